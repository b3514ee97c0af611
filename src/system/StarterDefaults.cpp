#include "system/StarterDefaults.h"

namespace pandolin {
namespace {

// resources/starter/pandolin-starter.dat, as the build embeds it.
constexpr unsigned char kStarterDefaults[] = {
#include "StarterDefaultsBytes.inc"
};

} // namespace

std::string starterDefaultsBytes()
{
    return std::string(reinterpret_cast<const char*>(kStarterDefaults), sizeof kStarterDefaults);
}

DefaultsRecord starterDefaults()
{
    return readDefaultsRecord(starterDefaultsBytes());
}

} // namespace pandolin
