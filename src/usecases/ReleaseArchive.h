#pragma once

#include "archive/ArchiveNameForm.h"
#include "archive/PackingPlan.h"
#include "archive/ZipWriting.h"
#include "model/Project.h"
#include "usecases/Outcome.h"
#include "usecases/ReadMeWriting.h"

#include <QString>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pandolin {

// How the release archive of a project is to be made.
struct PackRequest {
    ReadMeRequest readMe;                         // for the outputs written before packing
    std::optional<std::filesystem::path> archive; // none: named by the project, beside its folder
    ArchiveNameForm names = ArchiveNameForm::Utf8;
    std::optional<std::int64_t> latestTime; // SOURCE_DATE_EPOCH
};

// What the archive will hold, checked against the folder, before it is made.
struct PackPreparation {
    std::filesystem::path archive;
    std::filesystem::path folder;
    std::vector<std::filesystem::path> outputs; // written (or, in a dry run, to be written) before packing
    ArchiveNameForm names = ArchiveNameForm::Utf8;
    PackingPlan plan;
};

struct PackedArchive {
    std::uint64_t bytes = 0;
    QString sha256;
    std::size_t entriesChecked = 0;
};

// The file name of the archive: the data name when it ends in .zip, else the
// name and .zip; nothing when neither is a file name.
std::optional<std::filesystem::path> archiveFileName(const Project& project);

// SOURCE_DATE_EPOCH's value as the latest time of the files packed: none when
// it is not set; a problem when it is no whole number of seconds.
Outcome<std::optional<std::int64_t>> latestTimeFrom(const char* sourceDateEpoch);

// Writes every output of the project (with writeOutputs false, only makes
// them, for a dry run), then plans the archive of the file tree; file names
// the project in a problem.
Outcome<PackPreparation> preparePacking(const Project& project, const PackRequest& request, bool writeOutputs,
                                        const std::string& file);

// Makes the archive beside its target and renames it over it, reads it back
// entry by entry and takes its SHA-256; a problem, a cancel through progress
// leaves an old archive as it was; a difference read back removes it.
Outcome<PackedArchive> packArchive(const PackPreparation& preparation, const PackingProgress& progress = {});

} // namespace pandolin
