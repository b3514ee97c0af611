/*
 * Puts a problem into words by its kind, falling back to the file name followed by the detail.
 */
#include "cli/ProblemText.h"

namespace pandolin::cli {

std::string problemText(const Problem& problem)
{
    switch (problem.kind) {
    case Problem::Kind::EmptyFile:
        return problem.file + ": the file is empty, not a project file";
    case Problem::Kind::NotAProjectFile:
        // Without a format there is no detail shown, only that the file is of another sort.
        if (!problem.format)
            return problem.file + ": not a Pandolin project file";
        return problem.file + ": not a valid project file: " + problem.detail;
    case Problem::Kind::NotADefaultsFile:
        return problem.file + ": not a valid defaults file: " + problem.detail;
    case Problem::Kind::CannotWrite:
        return "cannot write " + problem.file + ": " + problem.detail;
    // Named instead of covered by a default, so compilers can warn when a new Kind has no case.
    case Problem::Kind::CannotRead:
    case Problem::Kind::NotProjectJson:
    case Problem::Kind::ReadMeTooLarge:
    case Problem::Kind::NotEnoughMemory:
        break;
    }
    return problem.file + ": " + problem.detail;
}

} // namespace pandolin::cli
