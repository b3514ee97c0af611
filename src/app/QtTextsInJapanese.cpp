#include "app/QtTextsInJapanese.h"

#include <array>
#include <cstring>

namespace pandolin {
namespace {

struct QtText {
    const char* context;
    const char* source;
    const char* japanese;
};

// The kinds of entries that the file dialog's type column names, and the
// key names that menus show where Qt's translation keeps the English word:
// a Japanese keyboard's key says Enter.
const std::array<QtText, 8> kTexts = {{
    {"QAbstractFileIconProvider", "Drive", "ドライブ"},
    {"QAbstractFileIconProvider", "File", "ファイル"},
    {"QAbstractFileIconProvider", "File Folder", "ファイル フォルダー"},
    {"QAbstractFileIconProvider", "Folder", "フォルダー"},
    {"QAbstractFileIconProvider", "Alias", "エイリアス"},
    {"QAbstractFileIconProvider", "Shortcut", "ショートカット"},
    {"QAbstractFileIconProvider", "Unknown", "不明"},
    {"QShortcut", "Return", "Enter"},
}};

} // namespace

QString QtTextsInJapanese::translate(const char* context, const char* sourceText, const char*, int) const
{
    // strcmp needs two real strings, so a null argument ends the search before it starts.
    if (!context || !sourceText)
        return {};
    for (const QtText& text : kTexts) {
        if (std::strcmp(context, text.context) == 0 && std::strcmp(sourceText, text.source) == 0)
            return QString::fromUtf8(text.japanese);
    }
    // A null string, unlike an empty one, tells Qt that there is no translation here, so it goes
    // on to the next installed translator and at last to the source text.
    return {};
}

} // namespace pandolin
