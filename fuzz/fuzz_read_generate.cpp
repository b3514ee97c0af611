// A project file that reads gives a ReadMe (or a clear refusal when it would
// be too large), and saving it and reading it back gives the same project.

#include "readme/ReadMeBuffer.h"
#include "readme/ReadMeGenerator.h"
#include "storage/FormatError.h"
#include "storage/ProjectFile.h"

#include <cstdint>
#include <cstdlib>

using namespace pandolin;

namespace {

// Small enough that huge counts are refused quickly instead of filling memory.
constexpr std::size_t kFuzzReadMeLimit = std::size_t{8} << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Project project;
    try {
        project = readProjectFile({reinterpret_cast<const char*>(data), size});
    } catch (const FormatError&) {
        return 0;
    }
    for (const ReadMeStyle style : {ReadMeStyle{}, ReadMeStyle{true, false}, ReadMeStyle{false, true}}) {
        try {
            const std::string readMe = generateReadMe(project, "https://example.org/", style, kFuzzReadMeLimit);
            if (readMe.size() > kFuzzReadMeLimit)
                std::abort();
        } catch (const ReadMeTooLarge&) {
        }
    }
    if (readProjectFile(writeProjectFile(project)) != project)
        std::abort();
    return 0;
}
