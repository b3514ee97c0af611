#include "ui/UserInfoDialog.h"

#include "platform/DefaultsFileStore.h"
#include "ui/DialogUnits.h"
#include "platform/Prompts.h"
#include "storage/DefaultsFile.h"
#include "ui/DialogPlacement.h"
#include "ui/FormFont.h"
#include "ui/ShiftJisEdits.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pandolin {
namespace {

struct AuthorEdit {
    const char* objectName;
    std::string AuthorInfo::*field;
    Placement place;
    bool multiLine;
    const char* labelName; // none for the user items, whose name fields stand beside their texts
    const char* label;
};

// The edits in tab order. Labels stand to the left of their edits.
const std::array<AuthorEdit, kAuthorFieldCount> kAuthorEdits = {{
    {"authorName", &AuthorInfo::authorName, {44, 7, 107, 12}, false, "IDC_STATIC_AUTHOR", "制作者名"},
    {"softwareType", &AuthorInfo::softwareType, {44, 22, 107, 12}, false, "IDC_STATIC_SOFT_TYPE", "ソフト種別"},
    {"mail", &AuthorInfo::mail, {44, 37, 107, 12}, false, "IDC_STATIC_MAIL", "Ｍａｉｌ"},
    {"url", &AuthorInfo::url, {44, 51, 107, 12}, false, "IDC_STATIC_URL", "ＵＲＬ"},
    {"devEnvironment", &AuthorInfo::devEnvironment, {44, 66, 107, 24}, true, "IDC_STATIC_DEV_ENV", "制作環境"},
    {"runEnvironment", &AuthorInfo::runEnvironment, {44, 92, 107, 24}, true, "IDC_STATIC_RUN_ENV", "動作環境"},
    {"testedEnvironment", &AuthorInfo::testedEnvironment, {44, 119, 107, 24}, true, "IDC_STATIC_TESTED", "動作確認"},
    {"runCondition", &AuthorInfo::runCondition, {44, 146, 107, 24}, true, "IDC_STATIC_RUN_COND", "動作条件"},
    {"reprint", &AuthorInfo::reprint, {199, 11, 107, 24}, true, "IDC_STATIC_REPRINT", "転載条件"},
    {"disclaimer", &AuthorInfo::disclaimer, {199, 38, 107, 24}, true, "IDC_STATIC_DISCLAIMER", "免責"},
    {"copyright", &AuthorInfo::copyright, {199, 66, 107, 24}, true, "IDC_STATIC_COPYRIGHT", "著作権"},
    {"userItem1", &AuthorInfo::userItem1, {161, 94, 35, 14}, false, nullptr, nullptr},
    {"userText1", &AuthorInfo::userText1, {199, 93, 107, 24}, true, nullptr, nullptr},
    {"userItem2", &AuthorInfo::userItem2, {161, 120, 35, 14}, false, nullptr, nullptr},
    {"userText2", &AuthorInfo::userText2, {199, 119, 107, 24}, true, nullptr, nullptr},
    {"userItem3", &AuthorInfo::userItem3, {161, 147, 35, 14}, false, nullptr, nullptr},
    {"userText3", &AuthorInfo::userText3, {199, 146, 107, 24}, true, nullptr, nullptr},
}};

constexpr Placement kDialogSize = {0, 0, 313, 197};
constexpr Placement kOKButton = {45, 176, 33, 14};
constexpr Placement kCancelButton = {82, 176, 33, 14};
constexpr Placement kSaveButton = {118, 176, 33, 14};
constexpr Placement kDefaultButton = {155, 176, 33, 14};

// Left of the left column's edits, and left of the right column's, where the user item names stand.
constexpr int kLeftLabelX = 7;
constexpr int kRightLabelX = 161;
constexpr int kLabelOffsetY = 2;

const char* const kCaption = "ユーザー情報";

} // namespace

UserInfoDialog::UserInfoDialog(const DefaultsFileStore& store, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_store(store), m_prompts(prompts)
{
    setObjectName(QStringLiteral("UserInfoDialog"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFont(formFont());
    setFixedSize(DialogUnits(font()).size(kDialogSize.width, kDialogSize.height));
    createEdits();
    createButtons();
    setTabOrder();
}

void UserInfoDialog::createEdits()
{
    const DialogUnits units(font());
    for (std::size_t index = 0; index < kAuthorEdits.size(); ++index) {
        const AuthorEdit& form = kAuthorEdits[index];
        QWidget* edit = nullptr;
        if (form.multiLine) {
            // Without a scroll bar below, the box shows two whole lines.
            auto* multiLine = createMultiLineEdit(this, Qt::ScrollBarAlwaysOff);
            connect(multiLine, &QPlainTextEdit::textChanged, this, [this, multiLine] { onUpdateField(multiLine); });
            edit = multiLine;
        } else {
            auto* singleLine = new QLineEdit(this);
            connect(singleLine, &QLineEdit::textChanged, this, [this, singleLine] { onUpdateField(singleLine); });
            edit = singleLine;
        }
        edit->setObjectName(QString::fromLatin1(form.objectName));
        place(edit, units, form.place);
        m_edits[index] = {edit, form.field};
        if (form.label) {
            const int labelX = form.place.x < kRightLabelX ? kLeftLabelX : kRightLabelX;
            addLabel(this, units, form.labelName, form.label, labelX, form.place.y + kLabelOffsetY);
        }
    }
}

void UserInfoDialog::createButtons()
{
    const DialogUnits units(font());
    m_btnOK = addButton(this, units, "IDOK", "OK", kOKButton);
    m_btnOK->setDefault(true);
    m_btnCancel = addButton(this, units, "IDCANCEL", "ｷｬﾝｾﾙ", kCancelButton);
    m_btnSave = addButton(this, units, "m_btnSave", "保存", kSaveButton);
    m_btnDefault = addButton(this, units, "IDC_DEFAULT", "ﾃﾞﾌｫﾙﾄ", kDefaultButton);
    connect(m_btnOK, &QPushButton::clicked, this, &UserInfoDialog::accept);
    connect(m_btnCancel, &QPushButton::clicked, this, &UserInfoDialog::reject);
    connect(m_btnSave, &QPushButton::clicked, this, &UserInfoDialog::onSave);
    connect(m_btnDefault, &QPushButton::clicked, this, &UserInfoDialog::onDefault);
}

void UserInfoDialog::setTabOrder()
{
    QWidget* previous = nullptr;
    for (const BoundEdit& bound : m_edits) {
        if (previous)
            QWidget::setTabOrder(previous, bound.edit);
        previous = bound.edit;
    }
    chainTabOrder({previous, m_btnOK, m_btnCancel, m_btnSave, m_btnDefault});
}

void UserInfoDialog::showEvent(QShowEvent* event)
{
    if (!m_initialized) {
        m_initialized = true;
        updateData(false);
        m_edits.front().edit->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void UserInfoDialog::updateData(bool saveAndValidate)
{
    m_showing = !saveAndValidate;
    for (const BoundEdit& bound : m_edits) {
        if (saveAndValidate)
            m_author.*bound.field = takeStoredText(bound.edit, m_author.*bound.field);
        else
            showStoredText(bound.edit, m_author.*bound.field);
    }
    m_showing = false;
}

void UserInfoDialog::accept()
{
    updateData(true);
    QDialog::accept();
}

// Stores the fields as the defaults for new projects; the layout part of the
// file stays as it is. A file that does not exist yet gets the starter layout.
void UserInfoDialog::onSave()
{
    m_btnSave->setEnabled(false);
    notSaved = false;
    updateData(true);
    m_store.saveAuthorPart(this, m_author);
}

void UserInfoDialog::onDefault()
{
    m_btnSave->setEnabled(true);
    const std::optional<DefaultsRecord> record = m_store.load(this);
    if (!record)
        return;
    m_author = record->author;
    updateData(false);
}

// Every change makes the fields differ from what Save stored.
void UserInfoDialog::onUpdateField(QWidget* edit)
{
    m_btnSave->setEnabled(true);
    if (!m_showing && replaceUnstorableCharacters(edit))
        m_prompts.showError(this, unstorableCharactersMessage());
}

} // namespace pandolin
