/*
 * Fills a dialog to its edges with a text browser showing the given local file.
 */
#include "app/HelpWindow.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace pandolin {

HelpWindow::HelpWindow(const QString& helpFile, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QString::fromUtf8("Pandolin ﾍﾙﾌﾟ"));
    auto* browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("helpText"));
    // A bare path such as "C:/help.html" would have its drive letter read as a URL scheme.
    browser->setSource(QUrl::fromLocalFile(helpFile));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    resize(640, 560);
}

} // namespace pandolin
