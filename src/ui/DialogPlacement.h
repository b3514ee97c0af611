#pragma once

#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;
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

QPushButton* addButton(QWidget* parent, const DialogUnits& units, const char* objectName, const char* text,
                       const Placement& at);

QLineEdit* addLineEdit(QWidget* parent, const DialogUnits& units, const char* objectName, const Placement& at);

// Chains the tab order through the widgets in the order given.
void chainTabOrder(std::initializer_list<QWidget*> widgets);

} // namespace pandolin
