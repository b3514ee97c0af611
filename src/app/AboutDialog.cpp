/*
 * Builds the About box once, in its constructor: a picture, three lines of text and an OK button
 * at fixed places. Positions are given in dialog units and turned into pixels by way of the form
 * font, so the box grows with the font.
 */
#include "app/AboutDialog.h"

#include "app/ToolBarIcons.h"
#include "platform/DialogUnits.h"
#include "ui/FormFont.h"

#include <QLabel>
#include <QPushButton>

namespace pandolin {
namespace {

QLabel* addLabel(QWidget* parent, const char* objectName, const QString& text, const QRect& at)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setGeometry(at);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QString::fromUtf8("Pandolinのﾊﾞｰｼﾞｮﾝ情報"));
    setFont(formFont());
    // Made after setFont(), because the units are worked out from the dialog's font; the other way
    // round, sizes and text would not match.
    const DialogUnits units(font());
    setFixedSize(units.size(217, 79));

    auto* icon = addLabel(this, "IDR_MAINFRAME", {}, units.rect(11, 17, 20, 20));
    icon->setPixmap(applicationIcon().pixmap(units.size(20, 20)));
    addLabel(this, "IDC_VERSION", QString::fromUtf8("Pandolin Version %1").arg(QStringLiteral(PANDOLIN_VERSION)),
             units.rect(40, 10, 160, 10));
    addLabel(this, "IDC_DESCRIPTION", QString::fromUtf8("ReadMe ﾌｧｲﾙ作成ﾂｰﾙ"), units.rect(40, 25, 160, 10));
    addLabel(this, "IDC_COPYRIGHT", QString::fromUtf8("Copyright (C) 2024 Pandolin の開発者"),
             units.rect(40, 40, 160, 10));

    // The dialog owns the button and the labels as their parent, so nothing here deletes them.
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setGeometry(units.rect(160, 58, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace pandolin
