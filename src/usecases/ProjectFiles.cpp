/*
 * Reads and writes project and output files, turning the exceptions of the storage code into a
 * Problem that names the file. Loading goes through readInput, which applies the size limit, and
 * then projectFromFileBytes, which parses. Saving and other output both run writeFileAtomically
 * inside written; an exception that written does not catch passes on to the caller.
 */
#include "usecases/ProjectFiles.h"

#include "storage/AtomicFile.h"
#include "storage/FormatError.h"
#include "storage/ProjectFile.h"

namespace pandolin {

namespace {

// Every project file this program writes begins with its format number.
bool beginsAsProjectFile(std::string_view bytes)
{
    // The length is given because the view would otherwise end at the first zero byte. The four
    // bytes are 0x6F as a little-endian 32-bit number.
    constexpr std::string_view kFormatNumberBytes("\x6F\0\0\0", 4);
    static_assert(kProjectFormatNumber == 0x6F);
    return bytes.starts_with(kFormatNumberBytes);
}

} // namespace

Outcome<Project> projectFromFileBytes(HugePageBuffer bytes, const std::string& file)
{
    if (bytes.empty())
        return Problem{file, Problem::EmptyFile{}};
    // Asked now because the reader takes the buffer over; the handler below can no longer look at
    // the bytes.
    const bool begunAsProjectFile = beginsAsProjectFile(bytes);
    return withinMemory<Project>(file, [&]() -> Outcome<Project> {
        try {
            return readProjectFile(std::move(bytes));
        } catch (const FormatError& error) {
            // The reader's detail means nothing for a file of another kind.
            if (!begunAsProjectFile && error.problem().fault != FormatProblem::Fault::ZeroFilled)
                return Problem{file, Problem::NotAProjectFile{}};
            return Problem{file, Problem::NotAProjectFile{error.problem()}};
        }
    });
}

Outcome<HugePageBuffer> readInput(const std::filesystem::path& path, std::size_t limit)
{
    return withinMemory<HugePageBuffer>(path.string(), [&]() -> Outcome<HugePageBuffer> {
        try {
            return readFileBuffer(path, limit);
        } catch (const FileError& error) {
            return Problem{path.string(), Problem::CannotRead{error.fault()}};
        }
    });
}

Outcome<Project> loadProject(const std::filesystem::path& path)
{
    Outcome<HugePageBuffer> bytes = readInput(path);
    if (!bytes)
        return bytes.problem();
    return projectFromFileBytes(std::move(bytes.value()), path.string());
}

namespace {

// The file written, or the problem of the write.
template <typename Write> Outcome<std::optional<FileStamp>> written(const std::filesystem::path& path, Write write)
{
    try {
        return write();
    } catch (const FileError& error) {
        // The error's own path is named here, while running out of memory carries none and falls
        // back to path.
        return Problem{error.path().string(), Problem::CannotWrite{error.fault()}};
    } catch (const std::bad_alloc&) {
        return Problem{path.string(), Problem::NotEnoughMemory{}};
    }
}

} // namespace

Outcome<std::optional<FileStamp>> saveProject(const std::filesystem::path& path, const Project& project,
                                              const Replacing& replacing)
{
    const ByteSource readable = [&](const ByteWrite& write) {
        // Counted inside the source, so that each run of it starts from zero.
        std::size_t size = 0;
        writeProjectFile(project, [&](std::string_view bytes) {
            size += bytes.size();
            // Checked before the piece is passed on: a file of exactly the limit is written, one
            // byte more is refused. The exception leaves through writeFileAtomically, and written
            // makes it a CannotWrite problem.
            if (size > kMaxInputFileBytes)
                throw FileError(path, FileFault::withNumber(FileFault::Kind::TooLargeToReadBack, kMaxInputFileBytes));
            write(bytes);
        });
    };
    return written(path, [&] { return writeFileAtomically(path, readable, {}, replacing); });
}

Outcome<Done> writeOutput(const std::filesystem::path& path, std::string_view bytes)
{
    return writeOutput(path, [bytes](const ByteWrite& write) { write(bytes); });
}

Outcome<Done> writeOutput(const std::filesystem::path& path, const ByteSource& source, const ByteRewrite& rewrite)
{
    // The stamp of the new file is dropped, as these callers are told only whether the write
    // succeeded.
    const auto outcome = written(path, [&] { return writeFileAtomically(path, source, rewrite); });
    if (!outcome)
        return outcome.problem();
    return Done{};
}

} // namespace pandolin
