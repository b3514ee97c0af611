#pragma once

#include "model/Project.h"
#include "storage/AtomicFile.h"
#include "storage/FileReader.h"
#include "usecases/Outcome.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pandolin {

// The project a project file's bytes hold; file names them in a problem.
// The project keeps the bytes for its file tree.
Outcome<Project> projectFromFileBytes(HugePageBuffer bytes, const std::string& file);

// The bytes of a file the user named, refused past the limit.
Outcome<HugePageBuffer> readInput(const std::filesystem::path& path, std::size_t limit = kMaxInputFileBytes);

// Reads and checks a project file.
Outcome<Project> loadProject(const std::filesystem::path& path);

// Writes the project file as it is made, or leaves the old one as it was;
// replacing says which file it may take the place of (see Replacing). A
// project file larger than this program reads is refused before it takes any
// file's place. Gives the stamp of the new file (none for a descriptor or a
// device written into).
Outcome<std::optional<FileStamp>> saveProject(const std::filesystem::path& path, const Project& project,
                                              const Replacing& replacing = {});

// Writes any output file whole, or leaves the old one as it was.
Outcome<Done> writeOutput(const std::filesystem::path& path, std::string_view bytes);
// The same with bytes made as they are written and rewritten on their way
// where asked (see writeFileAtomically); an exception of the source other
// than running out of memory passes on.
Outcome<Done> writeOutput(const std::filesystem::path& path, const ByteSource& source, const ByteRewrite& rewrite = {});

} // namespace pandolin
