#include "ui/UserInfoDialog.h"
#include "ui/WholeValueLineEdit.h"

#include "ui/DefaultsFileStore.h"
#include "ui/DialogUnits.h"
#include "ui/Prompts.h"
#include "storage/DefaultsFile.h"
#include "storage/FieldCatalogue.h"
#include "ui/DialogPlacement.h"
#include "ui/FormFont.h"
#include "encoding/ShiftJis.h"
#include "ui/SequenceEntryNames.h"
#include "ui/StatusBarText.h"
#include "ui/ShiftJisEdits.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace pandolin {
namespace {

// The edits in tab order; the field catalogue says which field each edits.
// Labels stand to the left of their edits.
struct AuthorEdit {
    const char* objectName;
    Placement place;
    bool multiLine;
    const char* labelName; // none for the user items, whose name fields stand beside their texts
    const char* label;
};

const auto kAuthorEdits = std::to_array<AuthorEdit>({
    {"authorName", {44, 7, 107, 12}, false, "IDC_STATIC_AUTHOR", "制作者名"},
    {"softwareType", {44, 22, 107, 12}, false, "IDC_STATIC_SOFT_TYPE", "ソフト種別"},
    {"mail", {44, 37, 107, 12}, false, "IDC_STATIC_MAIL", "Ｍａｉｌ"},
    {"url", {44, 51, 107, 12}, false, "IDC_STATIC_URL", "ＵＲＬ"},
    {"devEnvironment", {44, 66, 107, 24}, true, "IDC_STATIC_DEV_ENV", "制作環境"},
    {"runEnvironment", {44, 92, 107, 24}, true, "IDC_STATIC_RUN_ENV", "動作環境"},
    {"testedEnvironment", {44, 119, 107, 24}, true, "IDC_STATIC_TESTED", "動作確認"},
    {"runCondition", {44, 146, 107, 24}, true, "IDC_STATIC_RUN_COND", "動作条件"},
    {"reprint", {199, 11, 107, 24}, true, "IDC_STATIC_REPRINT", "転載条件"},
    {"disclaimer", {199, 38, 107, 24}, true, "IDC_STATIC_DISCLAIMER", "免責"},
    {"copyright", {199, 66, 107, 24}, true, "IDC_STATIC_COPYRIGHT", "著作権"},
    {"userItem1", {161, 94, 35, 14}, false, nullptr, nullptr},
    {"userText1", {199, 93, 107, 24}, true, nullptr, nullptr},
    {"userItem2", {161, 120, 35, 14}, false, nullptr, nullptr},
    {"userText2", {199, 119, 107, 24}, true, nullptr, nullptr},
    {"userItem3", {161, 147, 35, 14}, false, nullptr, nullptr},
    {"userText3", {199, 146, 107, 24}, true, nullptr, nullptr},
});

constexpr Placement kDialogSize = {0, 0, 313, 197};
constexpr Placement kOKButton = {45, 176, 33, 14};
constexpr Placement kCancelButton = {82, 176, 33, 14};
constexpr Placement kSaveButton = {118, 176, 33, 14};
constexpr Placement kDefaultButton = {155, 176, 33, 14};

const std::array<ButtonTip, 4> kButtonTips = {{
    {"IDOK", "入力を確定してﾀﾞｲｱﾛｸﾞを閉じる"},
    {"IDCANCEL", "入力を捨ててﾀﾞｲｱﾛｸﾞを閉じる"},
    {"m_btnSave", "このﾕｰｻﾞｰ情報を既定値ﾌｧｲﾙに保存 (新規作成のときに使われます)"},
    {"IDC_DEFAULT", "既定値ﾌｧｲﾙに保存したﾕｰｻﾞｰ情報を読み込む"},
}};

// The twelfths of the extra room: the two columns share the width, and each
// column's multi-line boxes share its height, each box moving down by the
// growth of the boxes above it; the buttons stay below them.
constexpr int kShares = 12;
constexpr int kLeftColumnBoxes = 4;
constexpr int kRightColumnBoxes = 6;

// Left of the left column's edits, and left of the right column's, where the user item names stand.
constexpr int kLeftLabelX = 7;
constexpr int kRightLabelX = 161;
constexpr int kLabelOffsetY = 2;

const char* const kCaption = "ユーザー情報";
const char* const kUnshownUserItems =
    "%1 に記入がありますが、ReadMe.txt設定のﾌｫｰﾏｯﾄにないため ReadMe には書かれません。\n"
    "ﾌｫｰﾏｯﾄの最後に追加しますか?";

QString unshownUserItemsQuestion(const AuthorInfo& author, const std::vector<int>& items)
{
    QStringList names;
    for (const int item : items) {
        const std::string& name = author.*layoutItem(item).userName;
        names << QString::fromUtf8("「%1」").arg(toWidgetText(itemEntryName(item, name)));
    }
    return QString::fromUtf8(kUnshownUserItems).arg(names.join(QString::fromUtf8("と")));
}

} // namespace

UserInfoDialog::UserInfoDialog(const DefaultsFileStore& store, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_store(store), m_prompts(prompts)
{
    setObjectName(QStringLiteral("UserInfoDialog"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFont(formFont());
    setSizeGripEnabled(true);
    resize(DialogUnits(font()).size(kDialogSize.width, kDialogSize.height));
    createEdits();
    createButtons();
    setTabOrder();
    m_growing.remember(this, growths());
}

void UserInfoDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_growing.follow(size());
}

// A label goes with its edit, without growing.
std::vector<ControlGrowth> UserInfoDialog::growths()
{
    std::vector<ControlGrowth> growths;
    int leftBoxes = 0;
    int rightBoxes = 0;
    for (const AuthorEdit& form : kAuthorEdits) {
        const bool right = form.place.x >= kRightLabelX;
        ControlGrowth growth{form.objectName, right ? kShares / 2 : 0, 0,
                             form.place.x < kRightLabelX || form.multiLine ? kShares / 2 : 0, 0};
        if (right) {
            const int share = kShares / kRightColumnBoxes;
            growth.moveY = rightBoxes * share;
            growth.growY = form.multiLine ? share : 0;
            rightBoxes += form.multiLine ? 1 : 0;
        } else if (form.multiLine) {
            const int share = kShares / kLeftColumnBoxes;
            growth.moveY = leftBoxes * share;
            growth.growY = share;
            ++leftBoxes;
        }
        growths.push_back(growth);
        if (form.labelName)
            growths.push_back({form.labelName, growth.moveX, growth.moveY, 0, 0});
    }
    for (const char* button : {"IDOK", "IDCANCEL", "m_btnSave", "IDC_DEFAULT"})
        growths.push_back({button, 0, kShares, 0, 0});
    return growths;
}

void UserInfoDialog::createEdits()
{
    const DialogUnits units(font());
    for (const AuthorEdit& form : kAuthorEdits) {
        QWidget* edit = nullptr;
        if (form.multiLine) {
            // The lines wrap at the box's width, so that the box shows two whole lines.
            auto* multiLine = createMultiLineEdit(this, Qt::ScrollBarAlwaysOff);
            multiLine->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            connect(multiLine, &QPlainTextEdit::textChanged, this, [this, multiLine] { fieldEdited(multiLine); });
            edit = multiLine;
        } else {
            auto* singleLine = newWholeValueLineEdit(this);
            connect(singleLine, &QLineEdit::textChanged, this, [this, singleLine] { fieldEdited(singleLine); });
            edit = singleLine;
        }
        edit->setObjectName(QString::fromLatin1(form.objectName));
        place(edit, units, form.place);
        m_edits.push_back({edit, fieldEditedBy(kAuthorFields, form.objectName).member});
        if (form.label) {
            const int labelX = form.place.x < kRightLabelX ? kLeftLabelX : kRightLabelX;
            addLabel(this, units, form.labelName, form.label, labelX, form.place.y + kLabelOffsetY);
        }
    }
}

void UserInfoDialog::createButtons()
{
    const DialogUnits units(font());
    m_okButton = addButton(this, units, "IDOK", "OK", kOKButton);
    m_okButton->setDefault(true);
    m_cancelButton = addButton(this, units, "IDCANCEL", "ｷｬﾝｾﾙ", kCancelButton);
    m_saveButton = addButton(this, units, "m_btnSave", "保存", kSaveButton);
    m_defaultButton = addButton(this, units, "IDC_DEFAULT", "ﾃﾞﾌｫﾙﾄ", kDefaultButton);
    connect(m_okButton, &QPushButton::clicked, this, &UserInfoDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &UserInfoDialog::reject);
    connect(m_saveButton, &QPushButton::clicked, this, &UserInfoDialog::saveAsDefaults);
    connect(m_defaultButton, &QPushButton::clicked, this, &UserInfoDialog::showDefaults);
    explainButtons(this, kButtonTips);
    forwardStatusTips(this);
}

void UserInfoDialog::setTabOrder()
{
    QWidget* previous = nullptr;
    for (const BoundEdit& bound : m_edits) {
        if (previous)
            QWidget::setTabOrder(previous, bound.edit);
        previous = bound.edit;
    }
    chainTabOrder({previous, m_okButton, m_cancelButton, m_saveButton, m_defaultButton});
}

void UserInfoDialog::showEvent(QShowEvent* event)
{
    if (!m_handedInShown) {
        m_handedInShown = true;
        showFields();
        m_opened = author;
        m_edits.front().edit->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void UserInfoDialog::showFields()
{
    m_showing = true;
    for (const BoundEdit& bound : m_edits)
        showStoredText(bound.edit, author.*bound.field);
    m_showing = false;
}

void UserInfoDialog::takeFields()
{
    for (const BoundEdit& bound : m_edits)
        author.*bound.field = takeStoredText(bound.edit, author.*bound.field);
}

// A filled user item the layout does not show would not reach the ReadMe:
// Yes adds it, No leaves the layout as it is, Cancel goes back to the dialog.
void UserInfoDialog::accept()
{
    takeFields();
    const std::vector<int> unshown = filledUserItemsNotShown();
    addedUserItems.clear();
    if (!unshown.empty()) {
        const Prompts::Answer answer = m_prompts.askYesNoCancel(this, unshownUserItemsQuestion(author, unshown));
        if (answer == Prompts::Answer::Cancel)
            return;
        if (answer == Prompts::Answer::Yes)
            addedUserItems = unshown;
    }
    QDialog::accept();
}

// The user items whose text the author filled or changed in this run.
std::vector<int> UserInfoDialog::filledUserItemsNotShown() const
{
    std::vector<int> items;
    for (const LayoutItem& item : layoutItems()) {
        if (!item.isUserItem())
            continue;
        const std::string& text = author.*item.authorText;
        const bool shown =
            std::find(layoutCodes.begin(), layoutCodes.end(), sequenceCodeText(item.number)) != layoutCodes.end();
        if (!text.empty() && text != m_opened.*item.authorText && !shown)
            items.push_back(item.number);
    }
    return items;
}

// Stores the fields as the defaults for new projects; the layout part of the
// file stays as it is. A file that does not exist yet gets the starter layout.
void UserInfoDialog::saveAsDefaults()
{
    m_saveButton->setEnabled(false);
    defaultsSaved = true;
    takeFields();
    m_store.saveAuthorPart(this, author);
}

void UserInfoDialog::showDefaults()
{
    m_saveButton->setEnabled(true);
    const std::optional<DefaultsRecord> record = m_store.load(this);
    if (!record)
        return;
    author = record->author;
    showFields();
}

// Every change makes the fields differ from what Save stored.
void UserInfoDialog::fieldEdited(QWidget* edit)
{
    m_saveButton->setEnabled(true);
    settleTypedTextAndTell(edit, m_showing, m_prompts, this);
}

} // namespace pandolin
