#include "app/HelpWindow.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace pandolin {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QString::fromUtf8("Pandolin ﾍﾙﾌﾟ"));
    auto* browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("helpText"));
    browser->setSource(QUrl(QStringLiteral("qrc:/help/pandolin.html")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    resize(640, 560);
}

} // namespace pandolin
