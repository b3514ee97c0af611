/*
 * Carries projects to and from JSON text, either held in memory or streamed through a file. Both
 * ways out run writeImportableJson, so text past the import limit is refused when it is made and
 * not when it is read back. Both ways in end in readProjectJson with the same Shift-JIS codec and
 * line-end handling, and their faults become a Problem naming the file.
 */
#include "usecases/ProjectTransfer.h"

#include "encoding/ShiftJisTextCodec.h"
#include "storage/FileReader.h"
#include "storage/JsonError.h"
#include "storage/ProjectJson.h"
#include "usecases/ProjectFiles.h"

namespace pandolin {

namespace {

// The project's JSON text, given to write as it is made, and refused with a
// FileError naming output as soon as it grows larger than import reads.
void writeImportableJson(const Project& project, const ByteWrite& write, const std::filesystem::path& output)
{
    std::size_t written = 0;
    writeProjectJson(project, ShiftJisTextCodec(), [&](std::string_view bytes) {
        written += bytes.size();
        // The piece that crosses the limit is refused before it is passed on; text of exactly the
        // limit goes through.
        if (written > kMaxProjectJsonBytes)
            throw FileError(output, FileFault::withNumber(FileFault::Kind::TooLargeToReadBack, kMaxProjectJsonBytes));
        write(bytes);
    });
}

} // namespace

Outcome<std::string> projectAsJson(const Project& project, const std::string& output)
{
    return withinMemory<std::string>(output, [&]() -> Outcome<std::string> {
        std::string json;
        try {
            writeImportableJson(
                project, [&json](std::string_view bytes) { json.append(bytes); }, output);
        } catch (const FileError& error) {
            // The text gathered so far is dropped, so a caller gets the whole text or none.
            return Problem{output, Problem::CannotWrite{error.fault()}};
        }
        return json;
    });
}

Outcome<Done> exportProject(const std::filesystem::path& path, const Project& project)
{
    // The FileError for text too large crosses writeOutput, which reports it as CannotWrite with
    // the old file left in place.
    return writeOutput(path, [&](const ByteWrite& write) { writeImportableJson(project, write, path); });
}

Outcome<Project> projectFromJson(std::string_view json, const std::string& file)
{
    return withinMemory<Project>(file, [&]() -> Outcome<Project> {
        try {
            return readProjectJson(json, ShiftJisTextCodec(), JsonLineEnds::Settled);
        } catch (const JsonError& error) {
            return Problem{file, Problem::NotProjectJson{error}};
        }
    });
}

// Read a piece at a time: the text need not be held whole beside the
// project it makes.
Outcome<Project> importProject(const std::filesystem::path& path)
{
    const std::string file = path.string();
    return withinMemory<Project>(file, [&]() -> Outcome<Project> {
        try {
            FilePieces json(path, kMaxProjectJsonBytes);
            // The reader pulls its pieces through this callback, so json has to stay open for the
            // whole call.
            return readProjectJson([&json](char* into, std::size_t room) { return json.read(into, room); },
                                   json.sizeWhenOpened(), ShiftJisTextCodec(), JsonLineEnds::Settled);
        } catch (const FileError& error) {
            // Covers opening the file as well as a read that fails midway through parsing.
            return Problem{file, Problem::CannotRead{error.fault()}};
        } catch (const JsonError& error) {
            return Problem{file, Problem::NotProjectJson{error}};
        }
    });
}

} // namespace pandolin
