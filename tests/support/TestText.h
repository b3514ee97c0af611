#pragma once

#include <QString>

class QWidget;

// Types the text into the widget as the user would: Latin letters and Enter
// as key presses, anything else as input method commits, as Japanese input
// arrives.
void typeText(QWidget* widget, const QString& text);

QString u(const char* utf8);
