#pragma once

#include "ui/DialogPlacement.h"

#include <QDialog>

#include <string>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace pandolin {

class Prompts;

// The dialog that enters or edits one update history row: date, version and
// text. "更新" takes the fields as they stand without closing the dialog, so
// that a later Cancel still delivers them; a change of any field enables it
// again. The caller fills the members, sets updated to false and runs it. It can
// be resized; the text takes the room.
class HistoryDialog : public QDialog {
    Q_OBJECT

public:
    explicit HistoryDialog(QWidget* parent = nullptr);

    // Where the dialog asks about characters that Shift-JIS cannot hold;
    // without it, it puts in the usual replacements and says so.
    void askThrough(Prompts& prompts);

    // Whether "更新" was pressed; the caller clears it right before the run.
    bool updated = false;
    std::string date;
    std::string text;
    std::string version;

    // Whether the caller takes the values: after OK, or after any run in
    // which "更新" was pressed.
    bool isAccepted(int result) const;

    void accept() override;

signals:
    // Typed characters that Shift-JIS cannot hold were replaced or taken back.
    void statusMessage(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void showValues();
    void takeValues();
    void takeValuesNow();
    void fieldEdited(QWidget* edit);

    Prompts* m_prompts = nullptr;
    bool m_initialized = false;
    bool m_showing = false;
    QLineEdit* m_dateEdit = nullptr;
    QLineEdit* m_versionEdit = nullptr;
    QPlainTextEdit* m_textEdit = nullptr;
    QPushButton* m_updateButton = nullptr;
    GrowingControls m_growing;
};

} // namespace pandolin
