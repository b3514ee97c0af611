/*
 * Lays out a resizable dialog with one address field and checks the address when OK is pressed.
 * The constructor places the controls and hands them to m_growing, which resizeEvent then uses to
 * fit them to each new size. The dialog closes as accepted only when downloadAddressFrom refuses
 * no character.
 */
#include "ui/DownloadUrlDialog.h"
#include "ui/WholeValueLineEdit.h"

#include "ui/DialogPlacement.h"
#include "ui/DialogUnits.h"
#include "readmeformats/DownloadAddress.h"
#include "ui/Prompts.h"
#include "ui/FormFont.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pandolin {
namespace {

const char* const kPurpose = "利用者があなたのｿﾌﾄｳｪｱを入手できるｱﾄﾞﾚｽで、ReadMeの最後に"
                             "「DownLoadはこちらから、」に続けて書きます (空欄なら書きません)。";
// The address and its explanation take the extra width, the buttons stay
// below them on the right.
constexpr ControlGrowth kGrowths[] = {
    {"IDC_STATIC_URL", 0, 0, 12, 12},
    {"IDC_DOWNLOAD_URL", 0, 12, 12, 0},
    {"IDOK", 12, 12, 0, 0},
    {"IDCANCEL", 12, 12, 0, 0},
};
const char* const kRefusedCharacterMessage =
    "ﾀﾞｳﾝﾛｰﾄﾞ先に使えない文字 %1 があります。\n制御文字と Shift-JIS で表せない文字は使えません。";

} // namespace

DownloadUrlDialog::DownloadUrlDialog(const QString& url, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("DownloadUrlDialog"));
    setWindowTitle(QString::fromUtf8("ReadMeのﾀﾞｳﾝﾛｰﾄﾞ先"));
    // The font must be set before the units are made, since every size below is computed from it.
    setFont(formFont());
    const DialogUnits units(font());
    setSizeGripEnabled(true);
    // The field's 226 units and a margin of 7 on each side make 240; the buttons end at 55 + 14 =
    // 69, which leaves 7 below them.
    resize(units.size(240, 76));

    auto* label = new QLabel(QString::fromUtf8(kPurpose), this);
    label->setObjectName(QStringLiteral("IDC_STATIC_URL"));
    label->setWordWrap(true);
    label->setGeometry(units.rect(7, 7, 226, 20));

    m_editUrl = newWholeValueLineEdit(this, url);
    m_editUrl->setObjectName(QStringLiteral("IDC_DOWNLOAD_URL"));
    m_editUrl->setGeometry(units.rect(7, 32, 226, 12));
    // A placeholder is not part of the text, so an untouched empty field still gives an empty
    // url().
    m_editUrl->setPlaceholderText(QStringLiteral("https://"));
    label->setBuddy(m_editUrl);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setGeometry(units.rect(129, 55, 50, 14));
    ok->setDefault(true);
    // accept is virtual, so the click reaches the override below and its check.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    cancel->setGeometry(units.rect(183, 55, 50, 14));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because remember looks up every control in kGrowths by name and takes its present
    // geometry as the starting point.
    m_growing.remember(this, kGrowths);
}

void DownloadUrlDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A resize that arrives before remember has run finds no stored places and moves nothing.
    m_growing.follow(size());
}

QString DownloadUrlDialog::url() const
{
    return m_editUrl->text();
}

void DownloadUrlDialog::accept()
{
    const DownloadAddress address = downloadAddressFrom(url());
    if (address.refused) {
        const char32_t refused = *address.refused;
        const QString code = characterCode(refused);
        // A control character has nothing to show, so it is named by its code alone; others appear
        // as themselves with the code in brackets.
        const QString named = QChar::category(refused) == QChar::Other_Control
                                  ? code
                                  : QString::fromUcs4(&refused, 1) + QStringLiteral(" (") + code + QLatin1Char(')');
        m_prompts.showError(this, QString::fromUtf8(kRefusedCharacterMessage).arg(named));
        // Returning without the base call keeps the dialog open with the text as typed.
        return;
    }
    QDialog::accept();
}

} // namespace pandolin
