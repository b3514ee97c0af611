#pragma once

#include "model/Project.h"
#include "storage/AtomicFile.h"
#include "usecases/Outcome.h"
#include "usecases/ReadMeWriting.h"

#include <filesystem>
#include <string>
#include <vector>

namespace pandolin {

// The files the project is published with, as they are written: its own,
// or for a project file from before they were kept, the one the profile's
// request describes (its format's file name and its choices).
std::vector<ProjectOutput> outputsOf(const Project& project, const ReadMeRequest& profile);

// How a file added to the outputs is written unless the author chooses
// otherwise: in its name's suffix's format (see formatForFileName), as clean
// Shift-JIS text with CR LF where that is text.
ReadMeOutputOptions newOutputOptions(const std::string& fileName);

// The download address the project's outputs are written with (Shift-JIS,
// empty for none): its own, or the profile's where it keeps none.
const std::string& downloadUrlOf(const Project& project, const ReadMeRequest& profile);

// The request that writes one output of the project.
ReadMeRequest requestFor(const Project& project, const ProjectOutput& output, const ReadMeRequest& profile);

// The folder an output's file name is relative to: the scanned folder where
// it is a folder here, else the project file's folder (the current folder
// for a project read from standard input), so that a checkout elsewhere,
// where the author's folder is not, writes beside its project file.
std::filesystem::path outputFolder(const Project& project, const std::filesystem::path& projectFile);

// Whether the project has a folder of its own for its outputs: a scanned
// folder that is a folder here, or a project file.
bool hasOutputFolder(const Project& project, const std::filesystem::path& projectFile);

// Where an output's file lies.
std::filesystem::path outputPath(const Project& project, const std::filesystem::path& projectFile,
                                 const ProjectOutput& output);

// Writes every output of the project, all or none (see
// writeFilesAtomically), and gives their paths in the project's order. An
// output that is the project file itself is refused before anything is
// written.
Outcome<std::vector<std::filesystem::path>>
writeProjectOutputs(const Project& project, const std::filesystem::path& projectFile, const ReadMeRequest& profile);

// The same, and the project file with them, last, so that a project whose
// file says it was released has its outputs written; the project file only
// over what projectReplacing allows (the file read under its lock).
Outcome<std::vector<std::filesystem::path>> writeProjectWithOutputs(const Project& project,
                                                                    const std::filesystem::path& projectFile,
                                                                    const ReadMeRequest& profile,
                                                                    const Replacing& projectReplacing = {});

} // namespace pandolin
