/*
 * Builds a scan's filter from the settings and words it for the user; the patterns are encoded to
 * file name bytes on the way in and decoded again for display.
 */
#include "platform/ScanFilterProfile.h"

#include <QFile>
#include <QStringList>

namespace pandolin {

// Patterns are matched against names as the file system holds them.
ScanFilter scanFilterFrom(const Settings& settings)
{
    ScanFilter filter;
    for (const QString& pattern : settings.scanExcludePatterns())
        filter.excludePatterns.push_back(QFile::encodeName(pattern).toStdString());
    filter.useGitIgnore = settings.scanUsesGitIgnore();
    return filter;
}

QString scanFilterSummary(const ScanFilter& filter)
{
    if (!filter.active())
        return {};
    QStringList parts;
    for (const std::string& pattern : filter.excludePatterns)
        parts << QFile::decodeName(QByteArray::fromStdString(pattern));
    if (filter.useGitIgnore)
        parts << QStringLiteral(".gitignore");
    // Patterns a and b with .gitignore in use give "除外: a, b, .gitignore".
    return QString::fromUtf8("除外: ") + parts.join(QStringLiteral(", "));
}

} // namespace pandolin
