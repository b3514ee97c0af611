/*
 * Turns the profile's scan settings into a ScanFilter, and a ScanFilter into a line of text for
 * the user. Patterns cross from QString to the file system's encoding on the way in and back again
 * for display.
 */
#include "system/ScanFilterProfile.h"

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
    filter.maxDepth = settings.scanMaxDepth();
    return filter;
}

QString scanFilterSummary(const ScanFilter& filter)
{
    QStringList summary;
    if (filter.active()) {
        QStringList names;
        for (const std::string& pattern : filter.excludePatterns)
            names << QFile::decodeName(QByteArray::fromStdString(pattern));
        if (filter.useGitIgnore)
            names << QStringLiteral(".gitignore");
        summary << QString::fromUtf8("除外: ") + names.join(QStringLiteral(", "));
    }
    // This tests whether a limit is set, not its value, so a limit of 0 is shown too.
    if (filter.maxDepth)
        summary << QString::fromUtf8("深さ: %1 まで").arg(*filter.maxDepth);
    // With neither part present the join gives an empty string, which callers take as nothing to
    // report.
    return summary.join(QString::fromUtf8("、"));
}

} // namespace pandolin
