#include "ui/DialogPlacement.h"

#include "ui/DialogUnits.h"

#include <QLabel>
#include <QLineEdit>

namespace pandolin {

void place(QWidget* widget, const DialogUnits& units, const Placement& at)
{
    widget->setGeometry(units.rect(at.x, at.y, at.width, at.height));
}

QLabel* addLabel(QWidget* parent, const DialogUnits& units, const char* objectName, const char* text, int x, int y)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->move(units.x(x), units.y(y));
    label->adjustSize();
    return label;
}

void addLabels(QWidget* parent, const DialogUnits& units, std::span<const LabelAt> labels)
{
    for (const LabelAt& label : labels)
        addLabel(parent, units, label.objectName, label.text, label.x, label.y);
}

QLineEdit* addLineEdit(QWidget* parent, const DialogUnits& units, const char* objectName, const Placement& at)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    place(edit, units, at);
    return edit;
}

void chainTabOrder(const std::vector<QWidget*>& widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* next : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace pandolin
