/*
 * A bar with one label and two buttons serves both questions and plain notices: ask and tell set
 * up the buttons, then both go through showText. A button press hides the bar first and then
 * reports the choice. Calling dismiss hides it with no choice reported, and visibilityChanged
 * follows each change made through showText or hideBar.
 */
#include "app/NoticeBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace pandolin {
namespace {

const char* const kClose = "閉じる";

} // namespace

NoticeBar::NoticeBar(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("noticeText"));
    m_text->setWordWrap(true);
    // Plain text keeps markup in a message, such as a file name with angle brackets, from being
    // rendered.
    m_text->setTextFormat(Qt::PlainText);
    m_accept = new QPushButton(this);
    m_accept->setObjectName(QStringLiteral("noticeAccept"));
    m_dismiss = new QPushButton(this);
    m_dismiss->setObjectName(QStringLiteral("noticeDismiss"));
    auto* row = new QHBoxLayout(this);
    row->addWidget(m_text, 1);
    row->addWidget(m_accept);
    row->addWidget(m_dismiss);
    connect(m_accept, &QPushButton::clicked, this, [this] {
        // Hiding comes before the signal, so that a slot which calls ask or tell again does not
        // have its new notice hidden.
        hideBar();
        emit accepted();
    });
    connect(m_dismiss, &QPushButton::clicked, this, [this] {
        hideBar();
        emit dismissed();
    });
    hide();
}

void NoticeBar::ask(const QString& text, const QString& acceptText, const QString& dismissText)
{
    m_accept->setText(acceptText);
    // An earlier tell may have hidden this button.
    m_accept->show();
    m_dismiss->setText(dismissText);
    showText(text);
}

void NoticeBar::tell(const QString& text)
{
    m_accept->hide();
    m_dismiss->setText(QString::fromUtf8(kClose));
    showText(text);
}

void NoticeBar::dismiss()
{
    hideBar();
}

void NoticeBar::showText(const QString& text)
{
    m_text->setText(text);
    QFrame::show();
    emit visibilityChanged(true);
}

void NoticeBar::hideBar()
{
    // isHidden asks about the bar's own state, so a bar shown inside a window not yet visible can
    // still be closed. A bar already hidden sends no second signal.
    if (isHidden())
        return;
    hide();
    emit visibilityChanged(false);
}

} // namespace pandolin
