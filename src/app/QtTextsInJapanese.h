#pragma once

#include <QTranslator>

namespace pandolin {

// Japanese for the few texts of Qt's dialogs that Qt's own Japanese
// translation lacks, such as the file dialog's "Folder" in its type column.
class QtTextsInJapanese : public QTranslator {
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace pandolin
