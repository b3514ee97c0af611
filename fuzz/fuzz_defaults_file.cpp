// Any bytes given as a defaults file give a new project, with the defaults or
// with a reason why they were not taken, and leave nothing half-read; the
// two writers either refuse the bytes or keep the other part.

#include "storage/DefaultsFile.h"
#include "storage/FormatError.h"
#include "storage/NewProject.h"

#include <cstdint>
#include <cstdlib>

using namespace pandolin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const NewProjectSetUp setUp = setUpNewProject(bytes);
    if (!setUp.defaultsError.empty() && setUp.project != newProject(nullptr))
        std::abort(); // a damaged file must give the project without defaults
    try {
        const DefaultsRecord record = readDefaultsRecord(bytes);
        AuthorInfo author;
        author.authorName = "fuzz";
        if (readDefaultsRecord(replaceAuthorPart(bytes, author, {})).layoutPart != record.layoutPart)
            std::abort();
        if (readDefaultsRecord(replaceLayoutPart(bytes, {})).author != record.author)
            std::abort();
    } catch (const FormatError&) {
    }
    return 0;
}
