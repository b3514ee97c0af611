/*
 * Packs a project's files and outputs into a zip archive in two steps. preparePacking finds the
 * scanned folder, settles the archive's path, writes the outputs if asked and has the entries
 * planned. packArchive takes all it needs from that preparation, writes the archive, then reads it
 * back to check it and to take its size and hash. Faults of either step come back as a Problem.
 */
#include "usecases/ReleaseArchive.h"

#include "archive/FileSha256.h"
#include "archive/PackingFault.h"
#include "archive/ZipCheck.h"
#include "encoding/ShiftJis.h"
#include "system/FileSystemPath.h"
#include "usecases/ProjectFiles.h"
#include "usecases/ProjectOutputs.h"
#include "usecases/Rescan.h"

#include <charconv>
#include <cstring>
#include <system_error>

namespace pandolin {
namespace {

namespace fs = std::filesystem;

Problem packingProblem(const std::string& file, PackingFault fault)
{
    return Problem{file, Problem::CannotPack{std::move(fault)}};
}

// The name becomes the last part of a path, so one that is empty, a dot name, or holds a slash or
// control character gives nothing. Spaces at the ends are cut first: " a.zip " gives "a.zip",
// while "x/y" is refused.
std::optional<QString> plainFileName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String(".") || trimmed == QLatin1String("..") ||
        trimmed.contains(QLatin1Char('/')) ||
        std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return std::nullopt;
    return trimmed;
}

Outcome<fs::path> scannedFolder(const Project& project, const std::string& file)
{
    const StoredFolder stored = storedFolderToRescan(project);
    if (stored.state != StoredFolder::State::Usable)
        return packingProblem(file, {PackingFault::Kind::NoFolder, stored.path.toStdString()});
    return stored.onDisk;
}

// Every output of the project, written as readme writes them (all or none)
// unless each already holds its bytes: then none is touched, so that packing
// twice packs the same times. A dry run only makes them, for their sizes.
Outcome<std::vector<PackedOutput>> writeOutputsBeforePacking(const Project& project, const ReadMeRequest& profile,
                                                             bool write, const std::string& file)
{
    std::vector<PackedOutput> outputs;
    bool allUnchanged = true;
    for (const ProjectOutput& output : outputsOf(project, profile)) {
        // Here file is more than a name for problems: it is the project file's path, against which
        // the outputs are resolved when there is no scanned folder.
        const fs::path path = outputPath(project, file, output);
        const Outcome<std::string> bytes = readMeFor(project, requestFor(project, output, profile), file);
        if (!bytes)
            return bytes.problem();
        // An old file that is missing or cannot be read is no problem here; it merely counts as
        // changed.
        const Outcome<HugePageBuffer> old = readInput(path);
        allUnchanged = allUnchanged && old && std::string_view(old.value().data(), old.value().size()) == bytes.value();
        // The size comes from the bytes just made, so a dry run has it even where no file exists
        // yet.
        outputs.push_back({path, bytes.value().size()});
    }
    // One output that differs is enough to have the whole set written again.
    if (write && !allUnchanged) {
        if (const auto written = writeProjectOutputs(project, file, profile); !written)
            return written.problem();
    }
    return outputs;
}

fs::path defaultArchivePath(const fs::path& folder, const fs::path& name)
{
    // Puts the archive beside the folder, not inside it. "/work/game/" has no file name after its
    // last slash, so one parent_path gives "/work/game" and the next "/work"; without the slash
    // the first step is skipped.
    const fs::path absolute = fs::absolute(folder).lexically_normal();
    const fs::path withoutSlash = absolute.has_filename() ? absolute : absolute.parent_path();
    return withoutSlash.parent_path() / name;
}

} // namespace

std::optional<fs::path> archiveFileName(const Project& project)
{
    // The data name serves only if it already ends in .zip, in either case. With "setup.exe" there
    // and the project named "Foo", the result is "Foo.zip".
    const std::optional<QString> dataName = plainFileName(fromShiftJis(project.dataName).text);
    if (dataName && dataName->endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        return toFileSystemPath(*dataName);
    if (const std::optional<QString> name = plainFileName(fromShiftJis(project.name).text))
        return toFileSystemPath(*name + QLatin1String(".zip"));
    return std::nullopt;
}

Outcome<std::optional<std::int64_t>> latestTimeFrom(const char* sourceDateEpoch)
{
    // An empty optional is a success here: no latest time was given.
    if (!sourceDateEpoch)
        return std::optional<std::int64_t>();
    std::int64_t seconds = 0;
    const char* end = sourceDateEpoch + std::strlen(sourceDateEpoch);
    const auto [stop, error] = std::from_chars(sourceDateEpoch, end, seconds);
    // The whole text must be one number that is not negative: "12x" stops early, "-1" is below
    // zero, an empty string has no digits, and a number too large for 64 bits sets error.
    if (stop == sourceDateEpoch || stop != end || error != std::errc() || seconds < 0)
        return packingProblem("SOURCE_DATE_EPOCH", {PackingFault::Kind::BadSourceDateEpoch, sourceDateEpoch});
    return std::optional<std::int64_t>(seconds);
}

Outcome<PackPreparation> preparePacking(const Project& project, const PackRequest& request, bool writeOutputs,
                                        const std::string& file)
{
    return withinMemory<PackPreparation>(file, [&]() -> Outcome<PackPreparation> {
        Outcome<fs::path> folder = scannedFolder(project, file);
        if (!folder)
            return folder.problem();
        std::optional<fs::path> archive = request.archive;
        if (!archive) {
            const auto name = archiveFileName(project);
            if (!name)
                return packingProblem(file, {PackingFault::Kind::NoArchiveName});
            archive = defaultArchivePath(folder.value(), *name);
        }
        // Comes before planning, which takes the outputs' paths and sizes. If planning then fails,
        // outputs written here stay written.
        Outcome<std::vector<PackedOutput>> outputs =
            writeOutputsBeforePacking(project, request.readMe, writeOutputs, file);
        if (!outputs)
            return outputs.problem();
        try {
            PackingPlan plan = planPacking(
                {project.files, folder.value(), outputs.value(), request.names, request.latestTime, *archive});
            PackPreparation preparation{*archive, folder.value(), {}, request.names, std::move(plan)};
            for (const PackedOutput& output : outputs.value())
                preparation.outputs.push_back(output.path);
            return preparation;
        } catch (const PackingError& error) {
            return packingProblem(file, error.fault());
        }
    });
}

Outcome<PackedArchive> packArchive(const PackPreparation& preparation, const PackingProgress& progress)
{
    const std::string file = preparation.archive.native();
    return withinMemory<PackedArchive>(file, [&]() -> Outcome<PackedArchive> {
        // Filled while the archive is being written and needed afterwards by checkZip, hence
        // declared outside the source.
        std::vector<std::uint32_t> crcs;
        try {
            const Outcome<Done> written = writeOutput(preparation.archive, [&](const ByteWrite& write) {
                crcs = writeZip(preparation.plan.entries, preparation.names, write, progress);
            });
            if (!written)
                return written.problem();
        } catch (const PackingError& error) {
            // writeOutput turns only FileError and lack of memory into a Problem, so a
            // PackingError from writeZip passes through it to this handler.
            return packingProblem(file, error.fault());
        }
        try {
            checkZip(preparation.archive, preparation.plan.entries, crcs, preparation.names);
            // Size and hash are taken from the file on disk, after the check, and not from the
            // bytes handed to write.
            PackedArchive packed{fs::file_size(preparation.archive), fileSha256(preparation.archive),
                                 preparation.plan.entries.size()};
            return packed;
        } catch (const PackingError& error) {
            // The archive already stands at its final path, so one that fails the check is
            // removed. A failure to remove it is ignored, leaving the check's fault as the one
            // reported.
            std::error_code ignored;
            fs::remove(preparation.archive, ignored);
            return packingProblem(file, error.fault());
        } catch (const FileError& error) {
            // Not being able to read the archive back says nothing about its contents, so it is
            // left in place.
            return Problem{file, Problem::CannotRead{error.fault()}};
        } catch (const fs::filesystem_error& error) {
            // file_size reports by this exception type, so its system error code is carried over
            // into a FileFault.
            return Problem{file, Problem::CannotRead{FileFault::system(error.code().value())}};
        }
    });
}

} // namespace pandolin
