/*
 * Settles a file's encoding: what the format fixes wins over what the options choose.
 */
#include "readmeformats/ReadMeOutputOptions.h"

#include "readmeformats/ReadMeFormats.h"

namespace pandolin {

ReadMeEncoding fileEncoding(const ReadMeOutputOptions& options)
{
    const std::optional<FixedChoices>& fixed = describe(options.format).fixed;
    return fixed ? fixed->encoding : options.encoding;
}

} // namespace pandolin
