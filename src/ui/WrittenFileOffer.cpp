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

QPushButton* addOfferButton(QWidget* parent, const char* objectName, const char* text, const char* tip)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFlat(true);
    button->setToolTip(QString::fromUtf8(tip));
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
    QPushButton* file = addOfferButton(this, "IDC_OPEN_WRITTEN_FILE", "開く", "書き出したﾌｧｲﾙを既定のｱﾌﾟﾘｹｰｼｮﾝで開く");
    QPushButton* folder =
        addOfferButton(this, "IDC_OPEN_WRITTEN_FOLDER", "ﾌｫﾙﾀﾞｰを開く", "書き出したﾌｧｲﾙのあるﾌｫﾙﾀﾞｰを開く");
    connect(file, &QPushButton::clicked, this, [this] { open(m_path); });
    connect(folder, &QPushButton::clicked, this, [this] { open(QFileInfo(m_path).absolutePath()); });
    connect(statusBar, &QStatusBar::messageChanged, this, &WrittenFileOffer::onMessageChanged);
    hide();
}

void WrittenFileOffer::offer(const QString& path, const QString& message)
{
    m_path = path;
    m_message = message;
    m_statusBar->showMessage(message);
    show();
}

// Without an application for it, the path goes on the clipboard, for the
// user to open it some other way.
void WrittenFileOffer::open(const QString& path)
{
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
