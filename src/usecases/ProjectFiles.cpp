/*
 * Loads and saves project files, and writes output files for other use cases. Loading reads the
 * bytes and then parses them; both saving and the plain-bytes write end in the one writeOutput
 * that calls writeFileAtomically. Faults of file access, of format and of memory are caught here
 * and become a Problem.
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
    // The length is given because the zero bytes would otherwise end the text after its first
    // byte. The number is stored lowest byte first: 0x6F becomes 6F 00 00 00.
    constexpr std::string_view kFormatNumberBytes("\x6F\0\0\0", 4);
    static_assert(kProjectFormatNumber == 0x6F);
    return bytes.starts_with(kFormatNumberBytes);
}

} // namespace

Outcome<Project> projectFromFileBytes(HugePageBuffer bytes, const std::string& file)
{
    if (bytes.empty())
        return Problem{file, Problem::EmptyFile{}};
    // Must be asked before the bytes are moved into the reader; in the catch below they may be
    // gone.
    const bool begunAsProjectFile = beginsAsProjectFile(bytes);
    return withinMemory<Project>(file, [&]() -> Outcome<Project> {
        try {
            return readProjectFile(std::move(bytes));
        } catch (const FormatError& error) {
            // The reader's detail means nothing for a file of another kind.
            if (!begunAsProjectFile)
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

Outcome<Done> saveProject(const std::filesystem::path& path, const Project& project)
{
    return writeOutput(path, [&](const ByteWrite& write) { writeProjectFile(project, write); });
}

Outcome<Done> writeOutput(const std::filesystem::path& path, std::string_view bytes)
{
    // The lambda holds only a view, so the caller's bytes must stay alive until the write returns.
    return writeOutput(path, [bytes](const ByteWrite& write) { write(bytes); });
}

Outcome<Done> writeOutput(const std::filesystem::path& path, const ByteSource& source, const ByteRewrite& rewrite)
{
    try {
        writeFileAtomically(path, source, rewrite);
        return Done{};
    } catch (const FileError& error) {
        // The path comes from the error, since the file that failed need not be the one asked for.
        return Problem{error.path().string(), Problem::CannotWrite{error.fault()}};
    } catch (const std::bad_alloc&) {
        return Problem{path.string(), Problem::NotEnoughMemory{}};
    }
}

} // namespace pandolin
