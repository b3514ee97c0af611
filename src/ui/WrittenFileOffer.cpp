/*
 * Keeps a row of flat buttons in the status bar for files just written. An offer stores its paths
 * and message, fits the buttons to the paths, then shows the message and the row. A click looks
 * its path up in the stored list by position and hands it to Prompts. The status bar's own change
 * signal ends the offer, by comparing the new text with the stored message.
 */
#include "ui/WrittenFileOffer.h"

#include "ui/Prompts.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStatusBar>

namespace pandolin {
namespace {

const char* const kCannotOpen =
    "%1 を開けませんでした。開くｱﾌﾟﾘｹｰｼｮﾝが見つかりません。\nﾊﾟｽをｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました。";

const char* const kOpenFileTip = "書き出したﾌｧｲﾙを既定のｱﾌﾟﾘｹｰｼｮﾝで開く";

QPushButton* addOfferButton(QWidget* parent, const char* objectName, const char* text, const char* tip)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFlat(true);
    button->setToolTip(QString::fromUtf8(tip));
    // A status tip shown on hover would replace the message in the status bar, and
    // onMessageChanged would then hide the button under the pointer.
    button->setStatusTip(QString());
    button->setFocusPolicy(Qt::NoFocus);
    parent->layout()->addWidget(button);
    return button;
}

} // namespace

WrittenFileOffer::WrittenFileOffer(Prompts& prompts, QStatusBar* statusBar)
    : QWidget(statusBar), m_prompts(prompts), m_statusBar(statusBar)
{
    setObjectName(QStringLiteral("WrittenFileOffer"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton* file = addOfferButton(this, "IDC_OPEN_WRITTEN_FILE", "開く", kOpenFileTip);
    // The path is looked up at the click, so this lasting button serves later offers too; value(0)
    // gives an empty string when there are no paths.
    connect(file, &QPushButton::clicked, this, [this] { open(m_paths.value(0)); });
    m_fileButtons.push_back(file);
    m_folderButton =
        addOfferButton(this, "IDC_OPEN_WRITTEN_FOLDER", "ﾌｫﾙﾀﾞｰを開く", "書き出したﾌｧｲﾙのあるﾌｫﾙﾀﾞｰを開く");
    connect(m_folderButton, &QPushButton::clicked, this, [this] { open(QFileInfo(m_paths.value(0)).absolutePath()); });
    connect(statusBar, &QStatusBar::messageChanged, this, &WrittenFileOffer::onMessageChanged);
    hide();
}

void WrittenFileOffer::offer(const QStringList& paths, const QString& message)
{
    m_paths = paths;
    // Stored before showMessage, whose change signal onMessageChanged compares with it.
    m_message = message;
    showFileButtons();
    m_statusBar->showMessage(message);
    show();
}

// The first file's button stays; the others' come and go with the files.
void WrittenFileOffer::showFileButtons()
{
    while (m_fileButtons.size() > 1) {
        delete m_fileButtons.back();
        m_fileButtons.pop_back();
    }
    auto* row = static_cast<QHBoxLayout*>(layout());
    for (qsizetype i = 1; i < m_paths.size(); ++i) {
        QPushButton* button = addOfferButton(this, "IDC_OPEN_WRITTEN_FILE", "開く", kOpenFileTip);
        // addOfferButton has put the button last, after the folder button; this moves it to its
        // file's place. Three paths give file 0, file 1, file 2, folder.
        row->insertWidget(static_cast<int>(i), button);
        connect(button, &QPushButton::clicked, this, [this, i] { open(m_paths.value(i)); });
        m_fileButtons.push_back(button);
    }
    for (qsizetype i = 0; i < m_paths.size() && m_paths.size() > 1; ++i)
        m_fileButtons[static_cast<std::size_t>(i)]->setText(
            QString::fromUtf8("%1 を開く").arg(QFileInfo(m_paths[i]).fileName()));
    // An earlier offer of several files may have left a file name on this button.
    if (m_paths.size() == 1)
        m_fileButtons.front()->setText(QString::fromUtf8("開く"));
}

// Without an application for it, the path goes on the clipboard, for the
// user to open it some other way.
void WrittenFileOffer::open(const QString& path)
{
    // The answer may come after this widget is gone, hence the QPointer, or after another offer
    // has replaced m_paths, hence the copied path.
    m_prompts.openExternally(path, [offer = QPointer<WrittenFileOffer>(this), path](bool opened) {
        if (opened || !offer)
            return;
        QGuiApplication::clipboard()->setText(path);
        offer->m_prompts.showError(offer->window(), QString::fromUtf8(kCannotOpen).arg(path));
    });
}

void WrittenFileOffer::onMessageChanged(const QString& message)
{
    if (message != m_message)
        hide();
}

} // namespace pandolin
