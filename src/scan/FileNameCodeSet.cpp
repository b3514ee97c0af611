/*
 * Converts file names between the bytes the file system holds and QString. The code set is read
 * from the environment's locale on first use and kept for the life of the process, and both
 * directions choose their route by it: Qt for UTF-8, the project's own converter for Shift-JIS,
 * iconv for the rest. Where a route fails, decoding falls back to Qt and encoding to UTF-8, so
 * callers always get a name.
 */
#include "scan/FileNameCodeSet.h"

#include "encoding/ShiftJis.h"

#include <QFile>

#include <cerrno>
#include <optional>

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

namespace pandolin {
namespace {

// The name is handed to iconv only when the kind is Other; the other two kinds never need it.
struct CodeSet {
    FileNameCodeSet kind;
    std::string name; // as iconv knows it
};

// "Shift_JIS", "shift-jis" and "SHIFT_JIS" are one name.
std::string normalized(const char* name)
{
    std::string result;
    for (const char* c = name; *c; ++c) {
        // Letters are raised by hand so that no locale has a say in it. Dots and digits stay:
        // "ANSI_X3.4-1968" becomes "ANSIX3.41968".
        if (*c != '-' && *c != '_')
            result += static_cast<char>(*c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c);
    }
    return result;
}

FileNameCodeSet kindOf(const std::string& normalizedName)
{
    // Plain C reads as ASCII, of which UTF-8 is the superset Qt takes.
    if (normalizedName == "UTF8" || normalizedName == "ANSIX3.41968" || normalizedName == "ASCII")
        return FileNameCodeSet::Utf8;
    // Names in this list must be in normalized form, capitals without dashes or underscores, or
    // they can never match.
    for (const char* shiftJis : {"SHIFTJIS", "SJIS", "CP932", "WINDOWS31J", "MSKANJI", "CSSHIFTJIS"}) {
        if (normalizedName == shiftJis)
            return FileNameCodeSet::ShiftJis;
    }
    return FileNameCodeSet::Other;
}

bool iconvKnows(const char* codeSet)
{
    const iconv_t converter = iconv_open("UTF-8", codeSet);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    iconv_close(converter);
    return true;
}

CodeSet environmentCodeSet()
{
    // The empty name makes newlocale read the environment, and the program's current locale is
    // left as it is.
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return {FileNameCodeSet::Utf8, "UTF-8"};
    // Copied into a string before the locale is freed, as the text nl_langinfo_l returns may go
    // with it.
    CodeSet codeSet{FileNameCodeSet::Utf8, nl_langinfo_l(CODESET, locale)};
    freelocale(locale);
    codeSet.kind = kindOf(normalized(codeSet.name.c_str()));
    if (codeSet.kind == FileNameCodeSet::Other && !iconvKnows(codeSet.name.c_str()))
        codeSet.kind = FileNameCodeSet::Utf8;
    return codeSet;
}

const CodeSet& codeSet()
{
    static const CodeSet read = environmentCodeSet();
    return read;
}

// The bytes in the code set `to`, from those in `from`; nothing where a byte
// is no character of `from` or a character has no place in `to`, unless
// replacement is given: it then stands for each such byte.
std::optional<std::string> converted(std::string_view bytes, const char* to, const char* from,
                                     std::optional<std::string_view> replacement)
{
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string result;
    char buffer[1024];
    // iconv asks for a pointer to non-const input but only moves it along and does not write
    // through it.
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    bool failed = false;
    while (!failed) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        // At the end, a call without input writes what the state still holds.
        const std::size_t done = inLeft > 0 ? iconv(converter, &in, &inLeft, &out, &outLeft)
                                            : iconv(converter, nullptr, nullptr, &out, &outLeft);
        result.append(buffer, static_cast<std::size_t>(out - buffer));
        if (done != static_cast<std::size_t>(-1)) {
            // Done once the input is used up and a call wrote nothing. For "abc" to UTF-8 the
            // first call writes three bytes and goes round again, and the second, without input,
            // writes none.
            if (inLeft == 0 && out == buffer)
                break;
            continue;
        }
        // Only the buffer was full: its bytes are already in result and in has moved on, so the
        // next round continues with an empty buffer.
        if (errno == E2BIG)
            continue;
        if (!replacement || inLeft == 0) {
            failed = true;
            break;
        }
        result.append(*replacement);
        // Skips a single byte, so reading resumes at the very next one, which may start a good
        // character.
        ++in;
        --inLeft;
        // Puts the converter back in its initial state, so that the bytes after the bad one are
        // read afresh.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(converter);
    if (failed)
        return std::nullopt;
    return result;
}

} // namespace

FileNameCodeSet fileNameCodeSet()
{
    return codeSet().kind;
}

QString decodeFileName(std::string_view name)
{
    switch (codeSet().kind) {
    case FileNameCodeSet::Utf8:
        break;
    case FileNameCodeSet::ShiftJis:
        return fromShiftJis(name).text;
    case FileNameCodeSet::Other:
        // The replacement is U+FFFD in UTF-8. With it a bad byte does not end the conversion, so
        // Qt's decoding below serves mainly when no converter can be opened.
        if (const auto utf8 = converted(name, "UTF-8", codeSet().name.c_str(), "\xEF\xBF\xBD"))
            return QString::fromStdString(*utf8);
        break;
    }
    return QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
}

std::string encodeFileName(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    switch (codeSet().kind) {
    case FileNameCodeSet::Utf8:
        break;
    case FileNameCodeSet::ShiftJis:
        // Bytes with a substituted character could be the name of some other file, so they are
        // used only when nothing was replaced.
        if (ShiftJisText bytes = toShiftJis(name); bytes.replaced == 0)
            return std::move(bytes.bytes);
        break;
    case FileNameCodeSet::Other:
        // Without a replacement a character the code set lacks makes the conversion fail, which
        // leads to the UTF-8 bytes below.
        if (auto bytes = converted(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                                   codeSet().name.c_str(), "UTF-8", std::nullopt))
            return std::move(*bytes);
        break;
    }
    return utf8.toStdString();
}

} // namespace pandolin
