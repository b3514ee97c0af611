#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace pandolin {

// A bar above the form that tells the user something, or offers a choice,
// without stopping the work: it stays until one of its buttons is pressed.
class NoticeBar : public QFrame {
    Q_OBJECT

public:
    explicit NoticeBar(QWidget* parent = nullptr);

    // Shows the text with a button for each of two choices.
    void ask(const QString& text, const QString& acceptText, const QString& dismissText);
    // Shows the text with one button that closes the bar.
    void tell(const QString& text);
    void dismiss();

signals:
    void accepted();
    void dismissed();
    // The bar came into view (again, with another text) or went.
    void visibilityChanged(bool visible);

private:
    void showText(const QString& text);
    void hideBar();

    QLabel* m_text = nullptr;
    QPushButton* m_accept = nullptr;
    QPushButton* m_dismiss = nullptr;
};

} // namespace pandolin
