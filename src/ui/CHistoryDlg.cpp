/*
 * Edits one history row held in three public members. The caller fills them and sets m_bNotUpdated
 * to true before exec(); the first show copies them into the fields, and OK or the update button
 * copies the fields back. Afterwards the caller asks isAccepted() whether to take the members,
 * since the dialog's result alone does not tell.
 */
#include "ui/CHistoryDlg.h"

#include "platform/DialogUnits.h"
#include "ui/DialogPlacement.h"
#include "ui/FormFont.h"
#include "ui/ShiftJisEdits.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pandolin {
namespace {

// Left, top, width and height in dialog units, which DialogUnits turns into pixels for the form
// font.
constexpr Placement kDialogSize = {0, 0, 177, 143};
constexpr Placement kDateEdit = {9, 13, 55, 12};
constexpr Placement kVersionEdit = {72, 13, 56, 12};
constexpr Placement kTextEdit = {9, 40, 160, 73};
constexpr Placement kOKButton = {9, 122, 33, 14};
constexpr Placement kCancelButton = {48, 122, 33, 14};
constexpr Placement kUpdateButton = {86, 122, 33, 14};

const char* const kCaption = "更新履歴";

} // namespace

CHistoryDlg::CHistoryDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CHistoryDlg"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setFont(formFont());
    const DialogUnits units(font());
    setFixedSize(units.size(kDialogSize.width, kDialogSize.height));
    createControls();
}

void CHistoryDlg::createControls()
{
    const DialogUnits units(font());
    addLabel(this, units, "IDC_STATIC_HIST_DATE", "日付", 9, 3);
    m_editDate = addLineEdit(this, units, "m_strHistDate", kDateEdit);
    addLabel(this, units, "IDC_STATIC_HIST_VERSION", "Version", 72, 3);
    m_editVersion = addLineEdit(this, units, "m_strHistVersion", kVersionEdit);
    addLabel(this, units, "IDC_STATIC_HIST_TEXT", "更新履歴", 9, 30);
    // The text wraps at the edit's width and scrolls only up and down.
    m_editText = createMultiLineEdit(this);
    m_editText->setObjectName(QStringLiteral("m_strHistText"));
    m_editText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_editText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(m_editText, units, kTextEdit);

    auto* ok = addButton(this, units, "IDOK", "OK", kOKButton);
    ok->setDefault(true);
    auto* cancel = addButton(this, units, "IDCANCEL", "ｷｬﾝｾﾙ", kCancelButton);
    m_btnUpdate = addButton(this, units, "m_btnUpdate", "更新", kUpdateButton);
    connect(ok, &QPushButton::clicked, this, &CHistoryDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CHistoryDlg::reject);
    connect(m_btnUpdate, &QPushButton::clicked, this, &CHistoryDlg::OnUpdateButton);
    // textChanged comes for text set by the program as well as for typing, so OnUpdateField has to
    // tell the two apart.
    connect(m_editDate, &QLineEdit::textChanged, this, [this] { OnUpdateField(m_editDate); });
    connect(m_editVersion, &QLineEdit::textChanged, this, [this] { OnUpdateField(m_editVersion); });
    connect(m_editText, &QPlainTextEdit::textChanged, this, [this] { OnUpdateField(m_editText); });
    chainTabOrder({m_editDate, m_editVersion, m_editText, ok, cancel, m_btnUpdate});
}

// Cancel after a press of the update button still counts as accepted. If the user updates, types
// more and then cancels, the members hold the text as it was at the update.
bool CHistoryDlg::isAccepted(int result) const
{
    return result == QDialog::Accepted || !m_bNotUpdated;
}

void CHistoryDlg::showEvent(QShowEvent* event)
{
    // The members are set after construction, so the fields are filled at the first show. A later
    // show, as after minimizing, must not overwrite what the user has typed.
    if (!m_bInitialized) {
        m_bInitialized = true;
        UpdateData(false);
        m_editDate->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

// The fields must be read before the base class ends the dialog, as the caller reads the members
// once exec() returns.
void CHistoryDlg::accept()
{
    UpdateData(true);
    QDialog::accept();
}

// True: the fields into the members; false: the members into the fields.
void CHistoryDlg::UpdateData(bool saveAndValidate)
{
    if (saveAndValidate) {
        m_strHistDate = takeStoredText(m_editDate, m_strHistDate);
        m_strHistText = takeStoredText(m_editText, m_strHistText);
        m_strHistVersion = takeStoredText(m_editVersion, m_strHistVersion);
        return;
    }
    // Filling the fields fires their textChanged signals; the flag keeps OnUpdateField from
    // checking stored text as if it had just been typed.
    m_bShowing = true;
    showStoredText(m_editDate, m_strHistDate);
    showStoredText(m_editText, m_strHistText);
    showStoredText(m_editVersion, m_strHistVersion);
    m_bShowing = false;
}

// Takes the fields over while the dialog stays open. The button then stays disabled until a field
// changes again.
void CHistoryDlg::OnUpdateButton()
{
    m_bNotUpdated = false;
    UpdateData(true);
    m_btnUpdate->setEnabled(false);
}

void CHistoryDlg::OnUpdateField(QWidget* edit)
{
    // This runs even while the fields are being filled, so a row that brings text into them leaves
    // the button enabled.
    m_btnUpdate->setEnabled(true);
    if (!m_bShowing && replaceUnstorableCharacters(edit))
        emit statusMessage(unstorableCharactersMessage());
}

} // namespace pandolin
