#pragma once

#include <QString>
#include <QStringList>

namespace pandolin {

// Whether text still holds an ASCII letter once the names that come from
// the file (keys, fields, paths) are taken out: the program's own wording
// for the desktop user must hold no English.
inline bool holdsEnglishBeside(QString text, const QStringList& names)
{
    for (const QString& name : names)
        text.remove(name);
    for (const QChar c : text) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            return true;
    }
    return false;
}

} // namespace pandolin
