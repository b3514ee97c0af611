#pragma once

#include "model/AuthorInfo.h"
#include "ui/DialogPlacement.h"

#include <QDialog>

#include <string>
#include <vector>

class QPushButton;

namespace pandolin {

class DefaultsFileStore;
class Prompts;

// The author dialog: edits the author fields; Save stores them as the
// defaults for new projects, Default loads the stored ones. The caller fills
// the members before running it and takes them back on OK. It can be
// resized; the multi-line boxes take the room and wrap their lines. OK
// offers to add a user item that the author filled but the layout does not
// show.
class UserInfoDialog : public QDialog {
    Q_OBJECT

public:
    UserInfoDialog(const DefaultsFileStore& store, Prompts& prompts, QWidget* parent = nullptr);

    // Whether Save stored the fields as the defaults during the run.
    bool defaultsSaved = false;
    AuthorInfo author;
    // The codes of the project's layout sequence, so that OK can tell a
    // filled user item that the ReadMe would leave out.
    std::vector<std::string> layoutCodes;
    // After OK: the user items (20 to 22) the author chose to add to the layout.
    std::vector<int> addedUserItems;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static std::vector<ControlGrowth> growths();
    void createEdits();
    void createButtons();
    void setTabOrder();
    void showFields();
    void takeFields();

    void saveAsDefaults();
    void showDefaults();
    void fieldEdited(QWidget* edit);
    std::vector<int> filledUserItemsNotShown() const;

    const DefaultsFileStore& m_store;
    Prompts& m_prompts;
    bool m_handedInShown = false;
    bool m_showing = false;
    AuthorInfo m_opened; // as the dialog showed them first
    struct BoundEdit {
        QWidget* edit;
        std::string AuthorInfo::*field;
    };
    std::vector<BoundEdit> m_edits; // in tab order
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_defaultButton = nullptr;
    GrowingControls m_growing;
};

} // namespace pandolin
