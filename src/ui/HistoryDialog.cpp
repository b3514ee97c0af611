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
constexpr Placement kTextEdit = {9, 40, 160, 73};
constexpr Placement kOKButton = {9, 122, 33, 14};
constexpr Placement kCancelButton = {48, 122, 33, 14};
constexpr Placement kUpdateButton = {86, 122, 33, 14};

// The text takes the extra room; the buttons stay below it.
const std::array<ControlGrowth, 4> kGrowths = {{
    {"text", 0, 0, 12, 12},
    {"IDOK", 0, 12, 0, 0},
    {"IDCANCEL", 0, 12, 0, 0},
    {"m_btnUpdate", 0, 12, 0, 0},
}};

const char* const kCaption = "更新履歴";

} // namespace

HistoryDialog::HistoryDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HistoryDialog"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFont(formFont());
    const DialogUnits units(font());
    setSizeGripEnabled(true);
    resize(units.size(kDialogSize.width, kDialogSize.height));
    createControls();
    m_growing.remember(this, kGrowths);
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
    m_editDate = addLineEdit(this, units, "date", kDateEdit);
    addLabel(this, units, "IDC_STATIC_HIST_VERSION", "Version", 72, 3);
    m_editVersion = addLineEdit(this, units, "version", kVersionEdit);
    addLabel(this, units, "IDC_STATIC_HIST_TEXT", "更新履歴", 9, 30);
    // The text wraps at the edit's width and scrolls only up and down.
    m_editText = createMultiLineEdit(this);
    m_editText->setObjectName(QStringLiteral("text"));
    m_editText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_editText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(m_editText, units, kTextEdit);

    auto* ok = addButton(this, units, "IDOK", "OK", kOKButton);
    ok->setDefault(true);
    auto* cancel = addButton(this, units, "IDCANCEL", "ｷｬﾝｾﾙ", kCancelButton);
    m_btnUpdate = addButton(this, units, "m_btnUpdate", "更新", kUpdateButton);
    m_btnUpdate->setToolTip(QString::fromUtf8("入力を確定します。このあとｷｬﾝｾﾙしても確定した内容は残ります"));
    m_btnUpdate->setStatusTip(m_btnUpdate->toolTip());
    forwardStatusTips(this);
    connect(ok, &QPushButton::clicked, this, &HistoryDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &HistoryDialog::reject);
    connect(m_btnUpdate, &QPushButton::clicked, this, &HistoryDialog::onUpdateButton);
    connect(m_editDate, &QLineEdit::textChanged, this, [this] { onUpdateField(m_editDate); });
    connect(m_editVersion, &QLineEdit::textChanged, this, [this] { onUpdateField(m_editVersion); });
    connect(m_editText, &QPlainTextEdit::textChanged, this, [this] { onUpdateField(m_editText); });
    chainTabOrder({m_editDate, m_editVersion, m_editText, ok, cancel, m_btnUpdate});
}

bool HistoryDialog::isAccepted(int result) const
{
    return result == QDialog::Accepted || !notUpdated;
}

void HistoryDialog::showEvent(QShowEvent* event)
{
    if (!m_initialized) {
        m_initialized = true;
        updateData(false);
        m_editDate->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void HistoryDialog::accept()
{
    updateData(true);
    QDialog::accept();
}

// True: the fields into the members; false: the members into the fields.
void HistoryDialog::updateData(bool saveAndValidate)
{
    if (saveAndValidate) {
        date = takeStoredText(m_editDate, date);
        text = takeStoredText(m_editText, text);
        version = takeStoredText(m_editVersion, version);
        return;
    }
    m_showing = true;
    showStoredText(m_editDate, date);
    showStoredText(m_editText, text);
    showStoredText(m_editVersion, version);
    m_showing = false;
}

void HistoryDialog::onUpdateButton()
{
    notUpdated = false;
    updateData(true);
    m_btnUpdate->setEnabled(false);
}

void HistoryDialog::onUpdateField(QWidget* edit)
{
    m_btnUpdate->setEnabled(true);
    if (!m_showing && replaceUnstorableCharacters(edit))
        emit statusMessage(unstorableCharactersMessage());
}

} // namespace pandolin
