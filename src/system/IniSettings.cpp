/*
 * Reads and writes the program's settings as keys of one INI profile held by m_settings. The
 * constructor decides which file that is: the given path, or one in a temporary directory when the
 * given file cannot be used; the other methods work the same on either. Getters look their keys up
 * on each call and read missing or unusable text as a default or as no value. Setters sync at
 * once, so a change does not wait for the object to end.
 */
#include "system/IniSettings.h"

#include "system/FileSystemPath.h"
#include "system/ProfileText.h"

#include <cerrno>

#include <sys/stat.h>

namespace pandolin {
namespace {

constexpr const char* kRecentGroup = "Recent File List";
constexpr const char* kRecentKey = "File%1";
constexpr int kRecentSlots = 4;
constexpr const char* kWindowStateKey = "Window/State";
constexpr const char* kDialogSizeKey = "Dialogs/%1";
// Larger than any screen: a kept size past it is no size at all.
constexpr int kLargestDialogSide = 100000;
constexpr const char* kDownloadUrlKey = "ReadMe/DownloadUrl";
constexpr const char* kPreviewKey = "Window/Preview";
constexpr const char* kEncodingKey = "ReadMe/Encoding";
constexpr const char* kByteOrderMarkKey = "ReadMe/ByteOrderMark";
constexpr const char* kLineEndKey = "ReadMe/LineEnd";
constexpr const char* kShiftJisLineEndKey = "ReadMe/ShiftJisLineEnd";
constexpr const char* kFormatKey = "ReadMe/Format";
constexpr const char* kClosingBlockKey = "ReadMe/ClosingBlock"; // absent: as the download address has it
constexpr const char* kCompatibleKey = "ReadMe/Compatible";
constexpr const char* kLeaveOutEmptyItemsKey = "ReadMe/LeaveOutEmptyItems";
constexpr const char* kScanExcludePatternsKey = "Scan/ExcludePatterns";
constexpr const char* kScanUseGitIgnoreKey = "Scan/UseGitIgnore";
constexpr const char* kScanMaxDepthKey = "Scan/MaxDepth"; // empty: no limit

// Compares text, so it takes both a bool set in this run and the word read back from the file.
// Only the exact words count: a missing key, "1" or "True" gives nothing, and the caller picks the
// default.
std::optional<bool> flag(const QVariant& value)
{
    if (value.toString() == QLatin1String("true"))
        return true;
    if (value.toString() == QLatin1String("false"))
        return false;
    return std::nullopt;
}

QString latin1(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Checked as every file read is, without opening it, so that a FIFO is
// never waited on; a missing file is a first run.
std::optional<FileError> profileProblem(const QString& path)
{
    const std::filesystem::path file = toFileSystemPath(path);
    struct stat status {};
    // stat follows links, so a link to a plain file passes and one whose target is gone counts as
    // missing.
    if (stat(file.c_str(), &status) != 0)
        return errno == ENOENT ? std::nullopt : std::optional(FileError(file, FileFault::system(errno)));
    if (!S_ISREG(status.st_mode))
        return FileError(file, {FileFault::Kind::NotPlainFile});
    if (static_cast<std::uintmax_t>(status.st_size) > IniSettings::kMaxProfileBytes)
        return FileError(file, FileFault::withNumber(FileFault::Kind::TooLarge, IniSettings::kMaxProfileBytes));
    return std::nullopt;
}

std::unique_ptr<QTemporaryDir> standInFor(const std::optional<FileError>& problem)
{
    return problem ? std::make_unique<QTemporaryDir>() : nullptr;
}

} // namespace

// Each member is made from the one before, so the class must declare them in this order, whatever
// this list says. With a problem, the settings live in the temporary directory: the file at path
// is not opened here, and what is set is lost when that directory is removed.
IniSettings::IniSettings(const QString& path)
    : m_ignoredFileProblem(profileProblem(path)), m_standIn(standInFor(m_ignoredFileProblem)),
      m_settings(m_standIn ? m_standIn->filePath(QStringLiteral("pandolin.ini")) : path, profileTextFormat())
{
}

QStringList IniSettings::recentFiles() const
{
    QStringList paths;
    for (int slot = 1; slot <= kRecentSlots; ++slot) {
        // Empty slots are skipped, not kept as gaps: File1 and File3 alone give a list of two.
        const QString path = m_settings.value(QString(kRecentGroup) + '/' + QString(kRecentKey).arg(slot)).toString();
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}

void IniSettings::setRecentFiles(const QStringList& paths)
{
    // Clears the old slots first: going from four paths to two would otherwise leave File3 and
    // File4 behind. Paths past the fourth are dropped.
    m_settings.remove(kRecentGroup);
    m_settings.beginGroup(kRecentGroup);
    for (int slot = 1; slot <= kRecentSlots && slot <= paths.size(); ++slot)
        m_settings.setValue(QString(kRecentKey).arg(slot), paths[slot - 1]);
    m_settings.endGroup();
    m_settings.sync();
}

QByteArray IniSettings::windowState() const
{
    return m_settings.value(kWindowStateKey).toByteArray();
}

void IniSettings::setWindowState(const QByteArray& state)
{
    m_settings.setValue(kWindowStateKey, state);
    m_settings.sync();
}

// Kept as "width x height" in pixels, so that the file reads as what it says.
QSize IniSettings::dialogSize(const QString& dialog) const
{
    // "800x600" and "800 x 600" both read as 800 by 600; "800" or "800x600x2" has the wrong number
    // of parts and gives an invalid QSize, which the caller can tell from a real one.
    const QStringList sides = m_settings.value(QString::fromLatin1(kDialogSizeKey).arg(dialog)).toString().split('x');
    if (sides.size() != 2)
        return {};
    bool widthRead = false;
    bool heightRead = false;
    const int width = sides[0].trimmed().toInt(&widthRead);
    const int height = sides[1].trimmed().toInt(&heightRead);
    if (!widthRead || !heightRead || width <= 0 || height <= 0 || width > kLargestDialogSide ||
        height > kLargestDialogSide)
        return {};
    return {width, height};
}

void IniSettings::setDialogSize(const QString& dialog, const QSize& size)
{
    // An invalid QSize is written as "-1x-1", which dialogSize reads back as no size.
    m_settings.setValue(QString::fromLatin1(kDialogSizeKey).arg(dialog),
                        QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    m_settings.sync();
}

QString IniSettings::downloadUrl() const
{
    return m_settings.value(kDownloadUrlKey).toString();
}

void IniSettings::setDownloadUrl(const QString& url)
{
    m_settings.setValue(kDownloadUrlKey, url);
    m_settings.sync();
}

// A stored value that is not one of the names reads as the default. An
// older profile's empty Shift-JIS line end (the generator's bytes as they
// were) reads as CR LF too: the compatible switch stands for those bytes now.
ReadMeOutputOptions IniSettings::readMeOutputOptions() const
{
    // Starts from the type's own defaults; each value_or falls back on the field it is about to
    // set, so no default is repeated here.
    ReadMeOutputOptions options;
    const std::string encoding = m_settings.value(kEncodingKey).toString().toStdString();
    options.encoding = readMeEncodingNamed(encoding).value_or(options.encoding);
    options.byteOrderMark = flag(m_settings.value(kByteOrderMarkKey)).value_or(options.byteOrderMark);
    const std::string lineEnd = m_settings.value(kLineEndKey).toString().toStdString();
    options.lineEnd = readMeLineEndNamed(lineEnd).value_or(options.lineEnd);
    const std::string shiftJisLineEnd = m_settings.value(kShiftJisLineEndKey).toString().toStdString();
    options.shiftJisLineEnd = readMeLineEndNamed(shiftJisLineEnd).value_or(options.shiftJisLineEnd);
    const std::string format = m_settings.value(kFormatKey).toString().toStdString();
    options.format = readMeFormatNamed(format).value_or(options.format);
    // No fallback here: empty is a third state beside true and false and must survive the reading.
    options.closingBlock = flag(m_settings.value(kClosingBlockKey));
    options.compatible = flag(m_settings.value(kCompatibleKey)).value_or(options.compatible);
    options.leaveOutEmptyItems = flag(m_settings.value(kLeaveOutEmptyItemsKey)).value_or(options.leaveOutEmptyItems);
    return options;
}

void IniSettings::setReadMeOutputOptions(const ReadMeOutputOptions& options)
{
    m_settings.setValue(kEncodingKey, latin1(nameOf(options.encoding)));
    m_settings.setValue(kByteOrderMarkKey, options.byteOrderMark);
    m_settings.setValue(kLineEndKey, latin1(nameOf(options.lineEnd)));
    m_settings.setValue(kShiftJisLineEndKey, latin1(nameOf(options.shiftJisLineEnd)));
    m_settings.setValue(kFormatKey, latin1(nameOf(options.format)));
    // The unset state is kept as a missing key. Without the remove, an earlier true or false would
    // stay in the profile and come back on the next read.
    if (options.closingBlock)
        m_settings.setValue(kClosingBlockKey, *options.closingBlock);
    else
        m_settings.remove(kClosingBlockKey);
    m_settings.setValue(kCompatibleKey, options.compatible);
    m_settings.setValue(kLeaveOutEmptyItemsKey, options.leaveOutEmptyItems);
    m_settings.sync();
}

QStringList IniSettings::scanExcludePatterns() const
{
    // toStringList also turns one plain string into a list of one, so a profile with a single
    // pattern needs no case of its own.
    return m_settings.value(kScanExcludePatternsKey).toStringList();
}

void IniSettings::setScanExcludePatterns(const QStringList& patterns)
{
    m_settings.setValue(kScanExcludePatternsKey, patterns);
    m_settings.sync();
}

bool IniSettings::scanUsesGitIgnore() const
{
    return flag(m_settings.value(kScanUseGitIgnoreKey)).value_or(false);
}

void IniSettings::setScanUsesGitIgnore(bool use)
{
    m_settings.setValue(kScanUseGitIgnoreKey, use);
    m_settings.sync();
}

std::optional<int> IniSettings::scanMaxDepth() const
{
    bool isNumber = false;
    // Empty or missing text fails toInt and so means no limit, as does a negative number; "0" is a
    // real limit of 0.
    const int depth = m_settings.value(kScanMaxDepthKey).toString().toInt(&isNumber);
    if (!isNumber || depth < 0)
        return std::nullopt;
    return depth;
}

void IniSettings::setScanMaxDepth(std::optional<int> depth)
{
    // No limit is written as an empty value, which replaces an earlier number and which
    // scanMaxDepth reads back as nothing.
    m_settings.setValue(kScanMaxDepthKey, depth ? QString::number(*depth) : QString());
    m_settings.sync();
}

bool IniSettings::previewVisible() const
{
    return flag(m_settings.value(kPreviewKey)).value_or(false);
}

void IniSettings::setPreviewVisible(bool visible)
{
    m_settings.setValue(kPreviewKey, visible);
    m_settings.sync();
}

} // namespace pandolin
