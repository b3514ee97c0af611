/*
 * Reads a finished zip file back and compares it with the planned entries. checkZip walks the plan
 * and the archive in step: ZipReader::next gives a header, readData drains that entry into a size
 * and CRC-32, and a final next must find the end. A mismatch and a reader failure both leave as
 * PackingError. crcs must hold one value for each entry, in the same order.
 */
#include "archive/ZipCheck.h"

#include "archive/NameLocale.h"
#include "archive/PackingFault.h"

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <memory>
#include <string>

namespace pandolin {
namespace {

constexpr std::size_t kBlockBytes = std::size_t{256} << 10;

[[noreturn]] void fail(PackingFault::Kind kind, std::string item, std::string detail)
{
    PackingFault fault{kind, std::move(item)};
    fault.detail = std::move(detail);
    throw PackingError(fault);
}

class ZipReader {
public:
    explicit ZipReader(const std::filesystem::path& path)
        : m_path(path), m_archive(archive_read_new(), archive_read_free)
    {
        if (!m_archive)
            throw std::bad_alloc();
        // The seekable reader goes by the central directory at the end of the file, as common
        // unpackers do.
        archive_read_support_format_zip_seekable(archive());
        if (archive_read_open_filename(archive(), path.c_str(), kBlockBytes) != ARCHIVE_OK)
            failed({});
    }

    // The next entry's header, or null after the last.
    archive_entry* next(const std::string& item)
    {
        archive_entry* header = nullptr;
        const int status = archive_read_next_header(archive(), &header);
        if (status == ARCHIVE_EOF)
            return nullptr;
        // libarchive's codes fall as they get worse, so this stops on failed and fatal results and
        // lets a header with a mere warning through.
        if (status < ARCHIVE_WARN)
            failed(item);
        return header;
    }

    struct Sum {
        std::uint64_t size = 0;
        std::uint32_t crc = 0;
    };

    // Must follow the next that gave the entry, before another call to next. An entry without data
    // gives size 0 and CRC 0, which is also what ZipWriter::add returns for a folder.
    Sum readData(const std::string& item)
    {
        Sum sum;
        uLong crc = crc32(0, nullptr, 0);
        std::string block(kBlockBytes, '\0');
        for (;;) {
            const la_ssize_t got = archive_read_data(archive(), block.data(), block.size());
            // Warnings are negative too, so unlike in next they count as failures here.
            if (got < 0)
                failed(item);
            if (got == 0)
                break;
            crc = crc32(crc, reinterpret_cast<const Bytef*>(block.data()), static_cast<uInt>(got));
            sum.size += static_cast<std::uint64_t>(got);
        }
        sum.crc = static_cast<std::uint32_t>(crc);
        return sum;
    }

private:
    struct archive* archive() { return m_archive.get(); }

    [[noreturn]] void failed(const std::string& item)
    {
        const char* word = archive_error_string(archive());
        // An empty item means that no single entry is concerned, so the archive's own path is
        // named.
        fail(PackingFault::Kind::ArchiveUnreadable, item.empty() ? m_path.native() : item,
             word ? word : "unknown failure");
    }

    std::filesystem::path m_path;
    std::unique_ptr<struct archive, int (*)(struct archive*)> m_archive;
};

} // namespace

void checkZip(const std::filesystem::path& path, const std::vector<PackedEntry>& entries,
              const std::vector<std::uint32_t>& crcs, ArchiveNameForm form)
{
    // Declared before the reader, so the form's character set is in force from opening the archive
    // until the reader is destroyed.
    const NameLocale names(form);
    ZipReader reader(path);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PackedEntry& entry = entries[i];
        archive_entry* header = reader.next(entry.shown);
        if (!header)
            fail(PackingFault::Kind::CheckFailed, entry.shown, "missing from the archive");
        const char* name = archive_entry_pathname(header);
        if (!name || name != entry.name)
            fail(PackingFault::Kind::CheckFailed, entry.shown, "another name stands in its place");
        if ((archive_entry_filetype(header) == AE_IFDIR) != entry.folder())
            fail(PackingFault::Kind::CheckFailed, entry.shown, "the archive holds it as another kind");
        const ZipReader::Sum sum = reader.readData(entry.shown);
        if (sum.size != entry.size)
            fail(PackingFault::Kind::CheckFailed, entry.shown,
                 std::to_string(sum.size) + " bytes instead of " + std::to_string(entry.size));
        if (sum.crc != crcs[i])
            fail(PackingFault::Kind::CheckFailed, entry.shown, "its CRC-32 differs from its file's");
    }
    // One read past the planned entries: without it an archive with extra entries at its end would
    // pass.
    if (reader.next({}))
        fail(PackingFault::Kind::CheckFailed, path.native(), "the archive holds more entries than were packed");
}

} // namespace pandolin
