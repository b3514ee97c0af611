// Any bytes given to the project file reader give a project or a FormatError.

#include "storage/FormatError.h"
#include "storage/ProjectFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        pandolin::readProjectFile({reinterpret_cast<const char*>(data), size});
    } catch (const pandolin::FormatError&) {
    }
    return 0;
}
