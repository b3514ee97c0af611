/*
 * Turns a file system name into the bytes an archive entry carries, or into text for people. Both
 * functions try strict UTF-8 first and turn to code page 932 only when that fails, so bytes that
 * are valid in both encodings count as UTF-8.
 */
#include "archive/ArchiveName.h"

#include "encoding/ShiftJis.h"

#include <QStringDecoder>

#include <algorithm>

namespace pandolin {
namespace {

std::optional<QString> fromUtf8Strictly(std::string_view bytes)
{
    // Stateless makes a sequence cut off at the end of the input an error; otherwise the decoder
    // would hold it back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool holdsControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

std::optional<std::string> archiveName(std::string_view fileSystemName, ArchiveNameForm form)
{
    if (const auto text = fromUtf8Strictly(fileSystemName)) {
        if (holdsControlCharacter(*text))
            return std::nullopt;
        if (form == ArchiveNameForm::Utf8)
            return std::string(fileSystemName);
        ShiftJisText shiftJis = toShiftJis(*text);
        // One character without a code page 932 form is enough to refuse the name, so no
        // substitute gets into the archive.
        if (shiftJis.replaced > 0)
            return std::nullopt;
        return std::move(shiftJis.bytes);
    }
    if (form == ArchiveNameForm::Utf8)
        return std::nullopt;
    // Decoded only to validate the name; the original bytes are what is returned.
    const auto text = fromShiftJisStrictly(fileSystemName);
    if (!text || holdsControlCharacter(*text))
        return std::nullopt;
    return std::string(fileSystemName);
}

std::string shownName(std::string_view fileSystemName)
{
    if (const auto text = fromUtf8Strictly(fileSystemName))
        return std::string(fileSystemName);
    return fromShiftJis(fileSystemName).text.toStdString();
}

} // namespace pandolin
