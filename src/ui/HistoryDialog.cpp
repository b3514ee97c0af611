#include "ui/HistoryDialog.h"

#include "ui/DialogUnits.h"
#include "ui/DialogPlacement.h"
#include "ui/FormFont.h"
#include "ui/ShiftJisEdits.h"
#include "ui/StatusBarText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>

namespace pandolin {
namespace {

constexpr Placement kDialogSize = {0, 0, 177, 143};
constexpr Placement kDateEdit = {9, 13, 55, 12};
constexpr Placement kVersionEdit = {72, 13, 56, 12};
// In dialog units as x, y, width and height. The text box ends at 9 + 160 = 169 of the dialog's
// 177 units across and at 40 + 73 = 113 down, 9 units above the buttons at 122.
constexpr Placement kTextEdit = {9, 40, 160, 73};
constexpr Placement kOKButton = {9, 122, 33, 14};
constexpr Placement kCancelButton = {48, 122, 33, 14};
constexpr Placement kUpdateButton = {86, 122, 33, 14};

// The text takes the extra room; the buttons stay below it.
const std::array<ControlGrowth, 4> kGrowths = {{
    {"text", 0, 0, 12, 12},
    {"IDOK", 0, 12, 0, 0},
    {"IDCANCEL", 0, 12, 0, 0},
    {"updateButton", 0, 12, 0, 0},
}};

const char* const kCaption = "更新履歴";

} // namespace

HistoryDialog::HistoryDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HistoryDialog"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFont(formFont());
    // Dialog units are measured from the font, so the form font has to be set before this line.
    // createControls() measures from the same font again.
    const DialogUnits units(font());
    setSizeGripEnabled(true);
    resize(units.size(kDialogSize.width, kDialogSize.height));
    createControls();
    // kGrowths names controls that createControls() makes, so this has to come after it.
    m_growing.remember(this, kGrowths);
}

void HistoryDialog::askThrough(Prompts& prompts)
{
    m_prompts = &prompts;
}

void HistoryDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_growing.follow(size());
}

void HistoryDialog::createControls()
{
    const DialogUnits units(font());
    addLabel(this, units, "IDC_STATIC_HIST_DATE", "日付", 9, 3);
    m_dateEdit = addLineEdit(this, units, "date", kDateEdit);
    m_dateEdit->setAccessibleName(QString::fromUtf8("日付"));
    addLabel(this, units, "IDC_STATIC_HIST_VERSION", "Version", 72, 3);
    m_versionEdit = addLineEdit(this, units, "version", kVersionEdit);
    m_versionEdit->setAccessibleName(QStringLiteral("Version"));
    addLabel(this, units, "IDC_STATIC_HIST_TEXT", "更新履歴", 9, 30);
    // The text wraps at the edit's width and scrolls only up and down.
    m_textEdit = createMultiLineEdit(this);
    m_textEdit->setObjectName(QStringLiteral("text"));
    m_textEdit->setAccessibleName(QString::fromUtf8("更新履歴"));
    m_textEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(m_textEdit, units, kTextEdit);

    auto* ok = addButton(this, units, "IDOK", "OK", kOKButton);
    ok->setDefault(true);
    auto* cancel = addButton(this, units, "IDCANCEL", "ｷｬﾝｾﾙ", kCancelButton);
    m_updateButton = addButton(this, units, "updateButton", "更新", kUpdateButton);
    m_updateButton->setToolTip(QString::fromUtf8("入力を確定します。このあとｷｬﾝｾﾙしても確定した内容は残ります"));
    m_updateButton->setStatusTip(m_updateButton->toolTip());
    forwardStatusTips(this);
    connect(ok, &QPushButton::clicked, this, &HistoryDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &HistoryDialog::reject);
    connect(m_updateButton, &QPushButton::clicked, this, &HistoryDialog::takeValuesNow);
    connect(m_dateEdit, &QLineEdit::textChanged, this, [this] { fieldEdited(m_dateEdit); });
    connect(m_versionEdit, &QLineEdit::textChanged, this, [this] { fieldEdited(m_versionEdit); });
    connect(m_textEdit, &QPlainTextEdit::textChanged, this, [this] { fieldEdited(m_textEdit); });
    chainTabOrder({m_dateEdit, m_versionEdit, m_textEdit, ok, cancel, m_updateButton});
}

bool HistoryDialog::isAccepted(int result) const
{
    // With an update press followed by Cancel, result is Rejected but updated is true, so the row
    // counts. It then holds the values of the last press, because rejecting the dialog does not
    // read the fields again.
    return result == QDialog::Accepted || updated;
}

void HistoryDialog::showEvent(QShowEvent* event)
{
    // A show event can come more than once. Filling again would overwrite what the user typed, so
    // members set after the first show no longer reach the fields.
    if (!m_initialized) {
        m_initialized = true;
        showValues();
        m_dateEdit->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void HistoryDialog::accept()
{
    // The values are taken before the base class ends the run, since the caller reads the members
    // once exec() returns.
    takeValues();
    QDialog::accept();
}

// The members into the fields.
void HistoryDialog::showValues()
{
    // Filling the fields fires textChanged as typing does. The flag keeps fieldEdited() from
    // replacing characters in stored text or reporting them.
    m_showing = true;
    showStoredText(m_dateEdit, date);
    showStoredText(m_textEdit, text);
    showStoredText(m_versionEdit, version);
    m_showing = false;
}

// The fields into the members.
void HistoryDialog::takeValues()
{
    date = takeStoredText(m_dateEdit, date);
    text = takeStoredText(m_textEdit, text);
    version = takeStoredText(m_versionEdit, version);
}

void HistoryDialog::takeValuesNow()
{
    // Stays set for the rest of the run, so a later Cancel cannot take this press back.
    updated = true;
    takeValues();
    m_updateButton->setEnabled(false);
}

void HistoryDialog::fieldEdited(QWidget* edit)
{
    m_updateButton->setEnabled(true);
    if (m_showing)
        return;
    m_showing = true;
    const QString settled = settleTypedText(edit, fieldNameOf(edit), m_prompts, this);
    m_showing = false;
    if (!settled.isEmpty())
        emit statusMessage(settled);
}

} // namespace pandolin
