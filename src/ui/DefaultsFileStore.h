#pragma once

#include "storage/DefaultsFile.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace pandolin {

class Prompts;

// The defaults file as the Save and Default buttons of the author and layout
// dialogs use it. Every failure is told to the user, naming the file and what
// is wrong; the file then keeps what it held.
class DefaultsFileStore {
public:
    DefaultsFileStore(QString path, Prompts& prompts);

    const QString& path() const { return m_path; }

    // The stored record, or the starter defaults when there is no file yet;
    // nothing when the file cannot be read or is damaged.
    std::optional<DefaultsRecord> load(QWidget* parent) const;

    // Read, replace, write: each keeps the other part of the record as the
    // file holds it, or as the starter defaults hold it when there is no file
    // yet. False when nothing was written.
    bool saveAuthorPart(QWidget* parent, const AuthorInfo& author) const;
    bool saveLayoutPart(QWidget* parent, const DefaultsLayoutPart& layoutPart) const;

private:
    using ReplacePart = std::function<std::string(const std::string& existing)>;

    bool save(QWidget* parent, const char* savedMessage, const ReplacePart& replacePart) const;
    void tell(QWidget* parent, const char* message, const QString& detail) const;

    QString m_path;
    Prompts& m_prompts;
};

} // namespace pandolin
