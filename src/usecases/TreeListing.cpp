/*
 * Draws a project's file tree on its own into a buffer capped at the ReadMe's size limit, and
 * reports overrunning the cap or running out of memory as a Problem naming file.
 */
#include "usecases/TreeListing.h"

#include "readmeformats/ReadMeOutput.h"
#include "readme/FileTreeListing.h"
#include "readme/ReadMeBuffer.h"
#include "readme/ReadMeGenerator.h"

namespace pandolin {

Outcome<std::string> treeListingFor(const Project& project, const ReadMeOutputOptions& options, const std::string& file)
{
    return withinMemory<std::string>(file, [&]() -> Outcome<std::string> {
        if (project.files.empty())
            return std::string();
        // Names are measured by the encoding the options lead to, so the dots line up as in the
        // ReadMe itself.
        const NameWidth nameWidth = treeNameWidth(fileEncoding(options));
        try {
            ReadMeBuffer listing(kMaxReadMeBytes);
            writeFileTree(listing, project.files, std::string(), nameWidth);
            return listing.take();
        } catch (const ReadMeTooLarge& error) {
            return Problem{file, Problem::ReadMeTooLarge{error.excess()}};
        }
    });
}

} // namespace pandolin
