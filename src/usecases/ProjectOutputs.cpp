/*
 * Works out which files a project is published as and where they lie, and writes them as one set.
 * Each output's name is resolved against outputFolder, and outputsToWrite pairs the path with a
 * source that makes the bytes only while writeFilesAtomically runs. The project file can join the
 * same set, as its last member. Both writing functions run inside written, which turns what is
 * thrown on the way into a Problem.
 */
#include "usecases/ProjectOutputs.h"

#include "readmeformats/ReadMeFormats.h"
#include "readmeformats/ReadMeOutput.h"
#include "storage/AtomicFile.h"
#include "storage/ProjectFile.h"
#include "storage/SameFile.h"
#include "system/StoredFolderPath.h"

#include <list>
#include <optional>

namespace pandolin {
namespace fs = std::filesystem;

std::vector<ProjectOutput> outputsOf(const Project& project, const ReadMeRequest& profile)
{
    if (!project.outputs.empty())
        return project.outputs;
    return {{describe(profile.options.format).fileName, profile.options}};
}

ReadMeOutputOptions newOutputOptions(const std::string& fileName)
{
    ReadMeOutputOptions options;
    // Only the last part of the name decides the format: for "docs/a.html" the lookup gets
    // "a.html".
    options.format = formatForFileName(fs::path(fileName).filename().string());
    return options;
}

// The project's address counts as soon as it is set, even when empty, so a project can ask for no
// address against the profile's. The result refers into one of the arguments, so neither may be a
// temporary that ends before the result is used.
const std::string& downloadUrlOf(const Project& project, const ReadMeRequest& profile)
{
    return project.downloadUrl ? *project.downloadUrl : profile.downloadUrl;
}

ReadMeRequest requestFor(const Project& project, const ProjectOutput& output, const ReadMeRequest& profile)
{
    return {downloadUrlOf(project, profile), output.options};
}

namespace {

std::optional<fs::path> scannedFolder(const Project& project)
{
    const fs::path scanned = storedFolderOnDisk(project);
    // With an error code, a folder that is missing or cannot be examined gives false instead of an
    // exception.
    std::error_code error;
    if (!scanned.empty() && fs::is_directory(scanned, error))
        return scanned;
    return std::nullopt;
}

bool isStandardInput(const fs::path& projectFile)
{
    return projectFile.empty() || projectFile == "-";
}

} // namespace

fs::path outputFolder(const Project& project, const fs::path& projectFile)
{
    if (std::optional<fs::path> scanned = scannedFolder(project))
        return *scanned;
    std::error_code error;
    // On failure this gives an empty path, and outputPath then yields the bare file name.
    if (isStandardInput(projectFile))
        return fs::current_path(error);
    // Made absolute first, since a bare name has an empty parent: "a.dat" in /work becomes
    // /work/a.dat, whose parent is /work.
    return fs::absolute(projectFile, error).parent_path();
}

bool hasOutputFolder(const Project& project, const fs::path& projectFile)
{
    return scannedFolder(project) || !isStandardInput(projectFile);
}

fs::path outputPath(const Project& project, const fs::path& projectFile, const ProjectOutput& output)
{
    // An absolute fileName takes the place of the folder altogether, by the rules of the path
    // operator.
    return outputFolder(project, projectFile) / fs::path(output.fileName);
}

namespace {

// A ReadMe too large, from the source of the output that made it.
struct OutputTooLarge {
    fs::path path;
    ReadMeExcess excess;
};

struct OutputsToWrite {
    std::vector<fs::path> paths;
    // A list, because its elements stay where they are as more are added; a vector would move them
    // and leave the sources with dangling references.
    std::list<ReadMeFileStream> streams; // the files' sources refer to them
    std::vector<FileToWrite> files;
};

OutputsToWrite outputsToWrite(const Project& project, const fs::path& projectFile, const ReadMeRequest& profile)
{
    OutputsToWrite outputs;
    for (const ProjectOutput& output : outputsOf(project, profile)) {
        const fs::path path = outputPath(project, projectFile, output);
        // Thrown while the set is still being put together, so no output has been written yet.
        if (namesSameFile(path, projectFile))
            throw FileError(path, {FileFault::Kind::IsTheProjectFile});
        const ReadMeFileStream& stream =
            outputs.streams.emplace_back(readMeFileStream(project, downloadUrlOf(project, profile), output.options));
        outputs.paths.push_back(path);
        outputs.files.push_back({path,
                                 [&stream, path](const ByteWrite& write) {
                                     try {
                                         stream.make(write);
                                     } catch (const ReadMeTooLarge& error) {
                                         // ReadMeTooLarge carries no path, so the output's is
                                         // added here for written to name.
                                         throw OutputTooLarge{path, error.excess()};
                                     }
                                 },
                                 stream.rewrite});
    }
    return outputs;
}

Outcome<std::vector<fs::path>> written(const fs::path& projectFile, const auto& write)
{
    try {
        return write();
    } catch (const FileError& error) {
        return Problem{error.path().string(), Problem::CannotWrite{error.fault()}};
    } catch (const OutputTooLarge& error) {
        return Problem{error.path.string(), Problem::ReadMeTooLarge{error.excess}};
    } catch (const ReadMeTooLarge& error) {
        // Reached when the excess shows outside a source, as while a stream is being prepared; the
        // project file is named then.
        return Problem{projectFile.string(), Problem::ReadMeTooLarge{error.excess()}};
    } catch (const std::bad_alloc&) {
        return Problem{projectFile.string(), Problem::NotEnoughMemory{}};
    }
}

} // namespace

Outcome<std::vector<fs::path>> writeProjectOutputs(const Project& project, const fs::path& projectFile,
                                                   const ReadMeRequest& profile)
{
    return written(projectFile, [&] {
        // Must live until writeFilesAtomically returns, since the files' sources refer to the
        // streams it holds.
        OutputsToWrite outputs = outputsToWrite(project, projectFile, profile);
        writeFilesAtomically(outputs.files);
        return outputs.paths;
    });
}

Outcome<std::vector<fs::path>> writeProjectWithOutputs(const Project& project, const fs::path& projectFile,
                                                       const ReadMeRequest& profile, const Replacing& projectReplacing)
{
    return written(projectFile, [&] {
        OutputsToWrite outputs = outputsToWrite(project, projectFile, profile);
        // Added to files but not to paths, so the caller gets back the outputs alone.
        outputs.files.push_back({projectFile,
                                 [&project](const ByteWrite& write) { writeProjectFile(project, write); },
                                 {},
                                 projectReplacing});
        writeFilesAtomically(outputs.files);
        return outputs.paths;
    });
}

} // namespace pandolin
