#pragma once

#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>

#include <span>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace pandolin {

class DialogUnits;

// A control's position and size in dialog units.
struct Placement {
    int x, y, width, height;
};

void place(QWidget* widget, const DialogUnits& units, const Placement& at);

// A text label whose top left corner stands at x, y dialog units, as wide as its text.
QLabel* addLabel(QWidget* parent, const DialogUnits& units, const char* objectName, const char* text, int x, int y);

struct LabelAt {
    const char* objectName;
    const char* text;
    int x, y;
};

void addLabels(QWidget* parent, const DialogUnits& units, std::span<const LabelAt> labels);

// A push button, check box or radio button with its text.
template <typename Button = QPushButton>
Button* addButton(QWidget* parent, const DialogUnits& units, const char* objectName, const char* text,
                  const Placement& at)
{
    auto* button = new Button(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(objectName));
    place(button, units, at);
    return button;
}

QLineEdit* addLineEdit(QWidget* parent, const DialogUnits& units, const char* objectName, const Placement& at);

// How a control follows a dialog grown past its first size: the twelfths of
// the extra width and height by which it moves and by which it grows.
struct ControlGrowth {
    const char* objectName;
    int moveX, moveY, growX, growY;
};

// The controls of a resizable dialog. At the first size every control stands
// where it was placed; the extra room goes to the controls that have a
// growth, and the others stay where they are.
class GrowingControls {
public:
    // Takes the dialog's size and the controls' places as they stand now as
    // the first size, and makes it the smallest the dialog may be.
    void remember(QWidget* dialog, std::span<const ControlGrowth> growths);
    void follow(const QSize& size) const;

private:
    struct Place {
        QWidget* widget;
        QRect first;
        ControlGrowth growth;
    };
    QSize m_firstSize;
    std::vector<Place> m_places;
};

struct ButtonTip {
    const char* objectName;
    const char* tip;
};

// Gives each named control of the dialog its tip, as the tool tip and as the
// status-bar prompt.
void explainButtons(QWidget* dialog, std::span<const ButtonTip> tips);

// Chains the tab order through the widgets in the order given.
void chainTabOrder(const std::vector<QWidget*>& widgets);

} // namespace pandolin
