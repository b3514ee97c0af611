/*
 * Words a problem of a use case as one English line, most often the file, a colon and the cause.
 * The problem's detail is a variant, and visiting it picks the sentence; where the detail carries
 * a fault of its own, another englishText overload words that part. The overload for an oversized
 * ReadMe stands here too.
 */
#include "wording/EnglishFaultText.h"
#include "wording/Overloaded.h"

namespace pandolin {

std::string englishText(const ReadMeExcess& excess)
{
    // A listing is present when the file tree is to blame, and it is read only then; without one
    // the blame goes to the layout's counts.
    const std::string cause =
        excess.listing ? "the file tree's listing makes it too large: " + std::to_string(excess.listing->items) +
                             " items, down to " + std::to_string(excess.listing->depth) +
                             " levels deep, each level widening every line below it"
                       : "the line counts or repeat counts of the layout are too large";
    // The shift turns bytes into whole MiB, rounding down: 16777216 >> 20 is 16.
    return "the ReadMe would be larger than " + std::to_string(excess.limit >> 20) + " MiB; " + cause;
}

std::string englishText(const Problem& problem)
{
    const std::string& file = problem.file;
    // The lambdas must all return std::string, as std::visit allows one result type. An
    // alternative that no lambda accepts stops the build.
    return std::visit(
        Overloaded{
            [&](const Problem::CannotRead& detail) { return file + ": " + englishText(detail.fault); },
            [&](const Problem::EmptyFile&) { return file + ": the file is empty, not a project file"; },
            [&](const Problem::NotAProjectFile& detail) {
                // Without a format problem there is nothing more to tell, and the dereference
                // below relies on this check.
                if (!detail.format)
                    return file + ": not a Pandolin project file";
                return file + ": not a valid project file: " + englishText(*detail.format);
            },
            [&](const Problem::NotADefaultsFile& detail) {
                return file + ": not a valid defaults file: " + englishText(detail.format);
            },
            [&](const Problem::NotProjectJson& detail) { return file + ": " + englishText(detail.error); },
            [&](const Problem::CannotWrite& detail) {
                return "cannot write " + file + ": " + englishText(detail.fault);
            },
            [&](const Problem::ReadMeTooLarge& detail) { return file + ": " + englishText(detail.excess); },
            [&](const Problem::NotEnoughMemory&) { return file + ": not enough memory"; },
            [&](const Problem::CannotPack& detail) { return file + ": " + englishText(detail.fault); },
        },
        problem.detail);
}

} // namespace pandolin
