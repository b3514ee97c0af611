#include "storage/SameFile.h"

#include <system_error>

namespace pandolin {

bool namesSameFile(const std::filesystem::path& left, const std::filesystem::path& right)
{
    std::error_code error;
    return std::filesystem::equivalent(left, right, error) && !error;
}

} // namespace pandolin
