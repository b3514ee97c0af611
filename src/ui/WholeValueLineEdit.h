#pragma once

#include <QLineEdit>

#include <limits>

namespace pandolin {

// A single-line edit box that holds a value of any length. Qt's default
// limit of 32,767 characters would cut a longer value as soon as it is shown,
// and the cut value would go back to the project with the next edit or OK.
inline QLineEdit* newWholeValueLineEdit(QWidget* parent, const QString& text = {})
{
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setText(text);
    return edit;
}

} // namespace pandolin
