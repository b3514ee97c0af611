#include "readmeformats/ReadMeOutputOptions.h"

#include "readmeformats/ReadMeFormats.h"

namespace pandolin {
namespace {

constexpr std::string_view kShiftJisName = "shift_jis";
constexpr std::string_view kUtf8Name = "utf-8";
constexpr std::string_view kCrLfName = "crlf";
constexpr std::string_view kLfName = "lf";

} // namespace

ReadMeEncoding fileEncoding(const ReadMeOutputOptions& options)
{
    const std::optional<FixedChoices>& fixed = describe(options.format).fixed;
    return fixed ? fixed->encoding : options.encoding;
}

std::optional<ReadMeFormat> readMeFormatNamed(std::string_view name)
{
    for (const ReadMeFormatDescription& described : readMeFormats()) {
        if (described.name == name)
            return described.format;
    }
    return std::nullopt;
}

std::optional<ReadMeEncoding> readMeEncodingNamed(std::string_view name)
{
    if (name == kShiftJisName)
        return ReadMeEncoding::ShiftJis;
    if (name == kUtf8Name)
        return ReadMeEncoding::Utf8;
    return std::nullopt;
}

std::optional<ReadMeLineEnd> readMeLineEndNamed(std::string_view name)
{
    if (name == kCrLfName)
        return ReadMeLineEnd::CrLf;
    if (name == kLfName)
        return ReadMeLineEnd::Lf;
    return std::nullopt;
}

std::string_view nameOf(ReadMeFormat format)
{
    return describe(format).name;
}

std::string_view nameOf(ReadMeEncoding encoding)
{
    return encoding == ReadMeEncoding::Utf8 ? kUtf8Name : kShiftJisName;
}

std::string_view nameOf(ReadMeLineEnd lineEnd)
{
    return lineEnd == ReadMeLineEnd::Lf ? kLfName : kCrLfName;
}

} // namespace pandolin
