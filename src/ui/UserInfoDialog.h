#pragma once

#include "model/AuthorInfo.h"
#include "model/LayoutItems.h"

#include <QDialog>

#include <array>
#include <string>

class QPushButton;

namespace pandolin {

class DefaultsFileStore;
class Prompts;

// The author dialog: edits the 17 author fields; Save stores them as the
// defaults for new projects, Default loads the stored ones. The caller fills
// the members before running it and takes them back on OK.
class UserInfoDialog : public QDialog {
    Q_OBJECT

public:
    UserInfoDialog(const DefaultsFileStore& store, Prompts& prompts, QWidget* parent = nullptr);

    // True until Save is used; the caller sets it before the run and reads it after.
    bool notSaved = false;
    AuthorInfo m_author;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createEdits();
    void createButtons();
    void setTabOrder();
    void updateData(bool saveAndValidate);

    void onSave();
    void onDefault();
    void onUpdateField(QWidget* edit);

    const DefaultsFileStore& m_store;
    Prompts& m_prompts;
    bool m_initialized = false;
    bool m_showing = false;
    struct BoundEdit {
        QWidget* edit;
        std::string AuthorInfo::*field;
    };
    std::array<BoundEdit, kAuthorFieldCount> m_edits{}; // in tab order
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnSave = nullptr;
    QPushButton* m_btnDefault = nullptr;
};

} // namespace pandolin
