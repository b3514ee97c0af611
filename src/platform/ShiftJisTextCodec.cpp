/*
 * Converts between Shift-JIS and UTF-16 all or nothing: one byte or character without a
 * counterpart makes the whole result empty.
 */
#include "platform/ShiftJisTextCodec.h"

#include "platform/ShiftJis.h"

namespace pandolin {

std::optional<std::u16string> ShiftJisTextCodec::decode(std::string_view bytes) const
{
    const auto decoded = fromShiftJisStrictly(bytes);
    if (!decoded)
        return std::nullopt;
    return decoded->toStdU16String();
}

std::optional<std::string> ShiftJisTextCodec::encode(std::u16string_view text) const
{
    ShiftJisText encoded = toShiftJis(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
    if (encoded.replaced != 0)
        return std::nullopt;
    // Moved explicitly, since returning a member would copy it.
    return std::move(encoded.bytes);
}

} // namespace pandolin
