/*
 * Streams planned entries into a zip through libarchive, handing the bytes to a callback and
 * returning each entry's CRC-32 for a later check. For each entry, ZipWriter::add sends the
 * header, then the file's data, then the end of the entry; finish closes the archive. Results from
 * the library go through check, which also rethrows what the callback threw. A file whose size no
 * longer matches the plan stops the writing with an exception, by which time the callback may
 * already have received part of the archive.
 */
#include "archive/ZipWriting.h"

#include "archive/NameLocale.h"
#include "archive/PackingFault.h"
#include "storage/FileDescriptor.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <exception>
#include <memory>
#include <string>

namespace pandolin {
namespace {

constexpr std::size_t kPieceBytes = std::size_t{256} << 10;
constexpr int kBlockBytes = 64 << 10;

[[noreturn]] void fail(PackingFault::Kind kind, const PackedEntry& entry, int error = 0, std::string detail = {})
{
    PackingFault fault{kind, entry.shown};
    fault.error = error;
    fault.detail = std::move(detail);
    throw PackingError(fault);
}

// The writer's bytes go to write; what write throws is kept and thrown again
// once the library has returned, as it may not pass through the library.
struct Sink {
    const ByteWrite& write;
    std::exception_ptr thrown;
};

// Called by the library with the Sink as data. It returns the full length on success; -1 tells the
// library that the write failed, and check then finds the kept exception.
la_ssize_t giveBytes(struct archive*, void* data, const void* bytes, size_t length)
{
    auto* sink = static_cast<Sink*>(data);
    try {
        sink->write(std::string_view(static_cast<const char*>(bytes), length));
        return static_cast<la_ssize_t>(length);
    } catch (...) {
        sink->thrown = std::current_exception();
        return -1;
    }
}

class ZipWriter {
public:
    ZipWriter(const ByteWrite& write, const PackingProgress& progress)
        : m_archive(archive_write_new(), archive_write_free), m_sink{write, nullptr}, m_progress(progress)
    {
        if (!m_archive)
            throw std::bad_alloc();
        archive_write_set_format_zip(archive());
        archive_write_set_bytes_per_block(archive(), kBlockBytes);
        // A last block size of 1 means no padding; otherwise the end of the archive would be
        // filled up to a whole 64 KiB block.
        archive_write_set_bytes_in_last_block(archive(), 1);
        // The library keeps the address of m_sink, so the writer must not be moved once it is
        // constructed.
        check(archive_write_open(archive(), &m_sink, nullptr, giveBytes, nullptr), nullptr);
    }

    std::uint32_t add(const PackedEntry& entry)
    {
        std::unique_ptr<archive_entry, void (*)(archive_entry*)> header(archive_entry_new(), archive_entry_free);
        if (!header)
            throw std::bad_alloc();
        archive_entry_copy_pathname(header.get(), entry.name.c_str());
        archive_entry_set_filetype(header.get(), entry.folder() ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(header.get(), entry.folder() || entry.executable ? 0755 : 0644);
        archive_entry_set_mtime(header.get(), entry.time, 0);
        archive_entry_set_size(header.get(), static_cast<la_int64_t>(entry.size));
        check(archive_write_header(archive(), header.get()), &entry);
        const std::uint32_t crc = entry.folder() ? 0 : packFile(entry);
        check(archive_write_finish_entry(archive()), &entry);
        ++m_entriesDone;
        // Reported once more after the entry is counted, so folders and empty files, which have no
        // data to report on, also advance the progress and can be cancelled at.
        tell(entry);
        return crc;
    }

    void finish() { check(archive_write_close(archive()), nullptr); }

private:
    void tell(const PackedEntry& entry)
    {
        // An empty progress function is skipped; one that returns false cancels, and the entry
        // just handled is named in the fault.
        if (m_progress && !m_progress(m_entriesDone, m_bytesDone))
            fail(PackingFault::Kind::Cancelled, entry);
    }

    struct archive* archive() { return m_archive.get(); }

    std::uint32_t packFile(const PackedEntry& entry)
    {
        // O_NONBLOCK keeps the open from hanging if a pipe has taken the file's place since
        // planning. The kind is then checked on the open descriptor, so it is that of the very
        // file read.
        const FileDescriptor file(::open(entry.source.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (!file)
            fail(errno == ENOENT ? PackingFault::Kind::Gone : PackingFault::Kind::Unreadable, entry, errno);
        struct stat status {};
        if (::fstat(file.get(), &status) != 0)
            fail(PackingFault::Kind::Unreadable, entry, errno);
        if (!S_ISREG(status.st_mode))
            fail(PackingFault::Kind::NotFileOrFolder, entry);
        std::string piece(kPieceBytes, '\0');
        std::uint64_t packed = 0;
        uLong crc = crc32(0, nullptr, 0);
        for (;;) {
            const ssize_t got = ::read(file.get(), piece.data(), piece.size());
            // A signal interrupted the read before any byte arrived, so it is simply repeated.
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                fail(PackingFault::Kind::Unreadable, entry, errno);
            if (got == 0)
                break;
            packed += static_cast<std::uint64_t>(got);
            // Checked before the piece is written, so a growing file stops early. With 1000 bytes
            // planned, reading 1200 fails here, while a file that ends at 800 fails after the
            // loop.
            if (packed > entry.size)
                fail(PackingFault::Kind::ChangedWhilePacking, entry);
            crc = crc32(crc, reinterpret_cast<const Bytef*>(piece.data()), static_cast<uInt>(got));
            // A short count is a failure as well as a negative one; passing ARCHIVE_FATAL makes
            // check throw in either case.
            if (archive_write_data(archive(), piece.data(), static_cast<size_t>(got)) != got)
                check(ARCHIVE_FATAL, &entry);
            m_bytesDone += static_cast<std::uint64_t>(got);
            tell(entry);
        }
        if (packed != entry.size)
            fail(PackingFault::Kind::ChangedWhilePacking, entry);
        return static_cast<std::uint32_t>(crc);
    }

    void check(int status, const PackedEntry* entry)
    {
        // Comes first, so the caller gets its own exception back and not the library's general
        // report of a failed write.
        if (m_sink.thrown)
            std::rethrow_exception(m_sink.thrown);
        // Success and warnings pass; only failed and fatal results lie below ARCHIVE_WARN.
        if (status >= ARCHIVE_WARN)
            return;
        PackingFault fault{PackingFault::Kind::WriterFailed, entry ? entry->shown : std::string()};
        const char* word = archive_error_string(archive());
        fault.detail = word ? word : "unknown failure";
        throw PackingError(fault);
    }

    std::unique_ptr<struct archive, int (*)(struct archive*)> m_archive;
    Sink m_sink;
    const PackingProgress& m_progress;
    std::size_t m_entriesDone = 0;
    std::uint64_t m_bytesDone = 0;
};

} // namespace

std::vector<std::uint32_t> writeZip(const std::vector<PackedEntry>& entries, ArchiveNameForm form,
                                    const ByteWrite& write, const PackingProgress& progress)
{
    // Has to outlive the writer, since the library looks at the thread's character set when it
    // writes names.
    const NameLocale names(form);
    ZipWriter writer(write, progress);
    std::vector<std::uint32_t> crcs;
    crcs.reserve(entries.size());
    for (const PackedEntry& entry : entries)
        crcs.push_back(writer.add(entry));
    // Closing writes the zip's central directory through the callback, so it can still fail; the
    // CRCs are returned only once it has succeeded.
    writer.finish();
    return crcs;
}

} // namespace pandolin
