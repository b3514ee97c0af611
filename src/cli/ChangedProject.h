#pragma once

#include "cli/Arguments.h"
#include "model/Project.h"
#include "usecases/SharedProjectFile.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

namespace pandolin::cli {

// How long a command waits for another program's lock on a project:
// --wait SECONDS, or the default.
std::chrono::milliseconds lockWait(const Arguments& parsed);

// A project that a command changes in place. It is read under the lock of its
// file (see SharedProjectFile), waiting as long as lockWait says, and the
// lock is held until the change is saved over the very file read, unchanged,
// or the command fails: no two changes are made from the same file, and no
// file another program put there meanwhile is replaced. "-" reads standard
// input and writes standard output.
class ChangedProject {
public:
    ChangedProject(std::filesystem::path path, const Arguments& parsed);

    Project& project() { return m_read.project; }

    // Saves the project whole or not at all.
    void save();
    // The same; a project file larger than any file the program reads could
    // never be opened again: that is a UsageError, which names the value given
    // that takes the most room (valueName, of valueSize bytes).
    void save(const std::string& valueName, std::size_t valueSize);

private:
    std::filesystem::path m_path;
    LockedProject m_read;
};

// Writes a project made anew (by an import, a conversion or a scan to
// another file) to path, under the lock of the file there and over that file
// as locked; where there is none, only where none appears meanwhile.
void saveProjectOutput(const std::filesystem::path& path, const Project& project, const Arguments& parsed);

} // namespace pandolin::cli
