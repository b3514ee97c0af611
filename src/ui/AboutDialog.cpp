/*
 * Builds a fixed-size box of labels and an OK button, placed in dialog units. The widgets are
 * children of the dialog, which deletes them. Nothing changes after construction, so the path
 * shown is the one passed in.
 */
#include "ui/AboutDialog.h"

#include "ui/ToolBarIcons.h"
#include "ui/DialogUnits.h"
#include "ui/FormFont.h"

#include <QDir>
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

// A long path is shortened in the middle; the tool tip holds it whole.
void addDefaultsFileLine(QWidget* parent, const QString& path, const QRect& at)
{
    // The label starts empty because the shortening below measures with the label's own font,
    // which exists only once the label does.
    auto* label = addLabel(parent, "IDC_DEFAULTS_FILE", {}, at);
    const QString text = QString::fromUtf8("既定値ﾌｧｲﾙ: %1").arg(path);
    // The prefix and the path are shortened together to the label's width in pixels, so the prefix
    // uses up part of the room.
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, at.width()));
    label->setToolTip(path);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

} // namespace

AboutDialog::AboutDialog(const QString& defaultsFile, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QString::fromUtf8("Pandolinのﾊﾞｰｼﾞｮﾝ情報"));
    setFont(formFont());
    // The units are derived from the font, so the form font must be set before this line;
    // otherwise the box would be measured for another font.
    const DialogUnits units(font());
    // Taller than the classic 79 units by the line of the defaults file.
    setFixedSize(units.size(217, 95));

    auto* icon = addLabel(this, "IDR_MAINFRAME", {}, units.rect(11, 17, 20, 20));
    icon->setPixmap(applicationIcon().pixmap(units.size(20, 20)));
    addLabel(this, "IDC_VERSION", QString::fromUtf8("Pandolin Version %1").arg(QStringLiteral(PANDOLIN_VERSION)),
             units.rect(40, 10, 160, 10));
    addLabel(this, "IDC_DESCRIPTION", QString::fromUtf8("ReadMe ﾌｧｲﾙ作成ﾂｰﾙ"), units.rect(40, 25, 160, 10));
    addLabel(this, "IDC_COPYRIGHT", QString::fromUtf8("Copyright (C) 2024 Pandolin の開発者"),
             units.rect(40, 40, 160, 10));
    // The path is shown with the platform's own separators, in the tool tip as well.
    addDefaultsFileLine(this, QDir::toNativeSeparators(defaultsFile), units.rect(11, 56, 195, 10));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setGeometry(units.rect(160, 74, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace pandolin
