#include "usecases/ReleaseArchive.h"

#include "archive/FileSha256.h"
#include "archive/PackingFault.h"
#include "archive/ZipCheck.h"
#include "encoding/ShiftJis.h"
#include "system/FileSystemPath.h"
#include "usecases/ProjectFiles.h"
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
    return toFileSystemPath(stored.path);
}

// The outputs of the project, as ReadMe出力 writes them: for now its one
// ReadMe, in the profile's format, in the scanned folder. An output whose
// bytes are those of its file is left as it is, so that packing twice packs
// the same times.
Outcome<std::vector<PackedOutput>> writeProjectOutputs(const Project& project, const ReadMeRequest& request,
                                                       const fs::path& folder, bool write, const std::string& file)
{
    const bool markdown = request.options.format == ReadMeFormat::Markdown;
    const fs::path path = folder / (markdown ? "README.md" : "ReadMe.txt");
    Outcome<std::string> bytes = readMeFor(project, request, file);
    if (!bytes)
        return bytes.problem();
    if (write) {
        const Outcome<HugePageBuffer> old = readInput(path);
        const bool same = old && std::string_view(old.value().data(), old.value().size()) == bytes.value();
        if (!same) {
            if (const Outcome<Done> written = writeOutput(path, bytes.value()); !written)
                return written.problem();
        }
    }
    return std::vector<PackedOutput>{{path, bytes.value().size()}};
}

fs::path defaultArchivePath(const fs::path& folder, const fs::path& name)
{
    const fs::path absolute = fs::absolute(folder).lexically_normal();
    const fs::path withoutSlash = absolute.has_filename() ? absolute : absolute.parent_path();
    return withoutSlash.parent_path() / name;
}

} // namespace

std::optional<fs::path> archiveFileName(const Project& project)
{
    const std::optional<QString> dataName = plainFileName(fromShiftJis(project.dataName).text);
    if (dataName && dataName->endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        return toFileSystemPath(*dataName);
    if (const std::optional<QString> name = plainFileName(fromShiftJis(project.name).text))
        return toFileSystemPath(*name + QLatin1String(".zip"));
    return std::nullopt;
}

Outcome<std::optional<std::int64_t>> latestTimeFrom(const char* sourceDateEpoch)
{
    if (!sourceDateEpoch)
        return std::optional<std::int64_t>();
    std::int64_t seconds = 0;
    const char* end = sourceDateEpoch + std::strlen(sourceDateEpoch);
    const auto [stop, error] = std::from_chars(sourceDateEpoch, end, seconds);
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
        Outcome<std::vector<PackedOutput>> outputs =
            writeProjectOutputs(project, request.readMe, folder.value(), writeOutputs, file);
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
        std::vector<std::uint32_t> crcs;
        try {
            const Outcome<Done> written = writeOutput(preparation.archive, [&](const ByteWrite& write) {
                crcs = writeZip(preparation.plan.entries, preparation.names, write, progress);
            });
            if (!written)
                return written.problem();
        } catch (const PackingError& error) {
            return packingProblem(file, error.fault());
        }
        try {
            checkZip(preparation.archive, preparation.plan.entries, crcs, preparation.names);
            PackedArchive packed{fs::file_size(preparation.archive), fileSha256(preparation.archive),
                                 preparation.plan.entries.size()};
            return packed;
        } catch (const PackingError& error) {
            std::error_code ignored;
            fs::remove(preparation.archive, ignored);
            return packingProblem(file, error.fault());
        } catch (const FileError& error) {
            return Problem{file, Problem::CannotRead{error.fault()}};
        } catch (const fs::filesystem_error& error) {
            return Problem{file, Problem::CannotRead{FileFault::system(error.code().value())}};
        }
    });
}

} // namespace pandolin
