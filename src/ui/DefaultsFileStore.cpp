/*
 * Loads the defaults record from one file or rewrites one part of it, and turns storage exceptions
 * into messages shown through Prompts. Both public save methods pass the shared save a function
 * that makes new file bytes from the existing ones. That method reads, replaces and then writes,
 * so a failure in the first two steps ends it before the disk is touched. By the time a caller
 * sees false or an empty result, the user has already been told why.
 */
#include "ui/DefaultsFileStore.h"

#include "system/FileSystemPath.h"
#include "system/StarterDefaults.h"
#include "ui/Prompts.h"
#include "storage/AtomicFile.h"
#include "storage/FormatError.h"
#include "wording/JapaneseFaultText.h"

#include <QDir>

namespace pandolin {
namespace {

// In the error messages %1 is the file's path and %2 the detail of the fault; the two messages for
// a successful save take the path alone.
const char* const kCannotRead = "既定値ﾌｧｲﾙ %1 を読めませんでした。\n%2";
const char* const kDamaged = "既定値ﾌｧｲﾙ %1 が壊れているため読めません。\n%2";
const char* const kNotSavedCannotRead = "既定値ﾌｧｲﾙ %1 を読めないため保存しませんでした。ﾌｧｲﾙは元のままです。\n%2";
const char* const kNotSavedDamaged = "既定値ﾌｧｲﾙ %1 が壊れているため保存しませんでした。ﾌｧｲﾙは元のままです。\n%2";
const char* const kCannotWrite = "既定値ﾌｧｲﾙ %1 に保存できませんでした。ﾌｧｲﾙは元のままです。\n%2";
const char* const kAuthorSaved = "ﾕｰｻﾞｰ情報を新規作成の既定値として %1 に保存しました。";
const char* const kLayoutSaved = "ReadMe.txt設定を新規作成の既定値として %1 に保存しました。";

} // namespace

DefaultsFileStore::DefaultsFileStore(QString path, Prompts& prompts) : m_path(std::move(path)), m_prompts(prompts) {}

std::optional<DefaultsRecord> DefaultsFileStore::load(QWidget* parent) const
{
    try {
        const std::optional<std::string> bytes = readFileIfExists(toFileSystemPath(m_path));
        return bytes ? readDefaultsRecord(*bytes) : starterDefaults();
    } catch (const FileError& error) {
        tell(parent, kCannotRead, japaneseText(error.fault()));
    } catch (const FormatError& error) {
        tell(parent, kDamaged, japaneseText(error.problem()));
    }
    return std::nullopt;
}

bool DefaultsFileStore::saveAuthorPart(QWidget* parent, const AuthorInfo& author) const
{
    // The lambda holds author by reference, which is enough because save calls it before returning
    // and keeps no copy.
    return save(parent, kAuthorSaved,
                [&](const std::string& existing) { return replaceAuthorPart(existing, author, {}); });
}

bool DefaultsFileStore::saveLayoutPart(QWidget* parent, const DefaultsLayoutPart& layoutPart) const
{
    return save(parent, kLayoutSaved,
                [&](const std::string& existing) { return replaceLayoutPart(existing, layoutPart); });
}

bool DefaultsFileStore::save(QWidget* parent, const char* savedMessage, const ReplacePart& replacePart) const
{
    const std::filesystem::path path = toFileSystemPath(m_path);
    // Built in full before anything is written, so an unreadable or damaged file is left as it was
    // and never replaced by starter values.
    std::string bytes;
    try {
        // Before the first save the starter stands in for the part kept.
        bytes = replacePart(readFileIfExists(path).value_or(starterDefaultsBytes()));
    } catch (const FileError& error) {
        tell(parent, kNotSavedCannotRead, japaneseText(error.fault()));
        return false;
    } catch (const FormatError& error) {
        tell(parent, kNotSavedDamaged, japaneseText(error.problem()));
        return false;
    }
    // The configuration folder may not be there before the first save; a
    // folder that cannot be made shows as the write's failure.
    std::error_code ignored;
    // The overload with an error code reports a failure through it instead of throwing a
    // filesystem_error, which the handlers here would not catch.
    std::filesystem::create_directories(path.parent_path(), ignored);
    try {
        writeFileAtomically(path, bytes);
    } catch (const FileError& error) {
        tell(parent, kCannotWrite, japaneseText(error.fault()));
        return false;
    }
    m_prompts.showStatus(parent, QString::fromUtf8(savedMessage).arg(QDir::toNativeSeparators(m_path)));
    return true;
}

void DefaultsFileStore::tell(QWidget* parent, const char* message, const QString& detail) const
{
    // Both places are filled by a single arg call, so a %1 or %2 that happens to stand in the path
    // is not itself replaced by the detail.
    const QString text = QString::fromUtf8(message).arg(QDir::toNativeSeparators(m_path), detail);
    m_prompts.showError(parent, text);
}

} // namespace pandolin
