/*
 * Creates and places dialog controls from dialog units, and moves or stretches them when the
 * dialog grows. Object names tie the steps together: the add functions set them, and remember and
 * explainButtons later find the controls by them, so those two must run once the controls exist.
 */
#include "ui/DialogPlacement.h"
#include "ui/WholeValueLineEdit.h"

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
    // The width comes from the font in force now, so the parent's font must be set before its
    // labels are added.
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
    auto* edit = newWholeValueLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    place(edit, units, at);
    return edit;
}

void GrowingControls::remember(QWidget* dialog, std::span<const ControlGrowth> growths)
{
    m_firstSize = dialog->size();
    dialog->setMinimumSize(m_firstSize);
    for (const ControlGrowth& growth : growths) {
        auto* widget = dialog->findChild<QWidget*>(QString::fromLatin1(growth.objectName));
        // A growth that names no control is a programming error, and qFatal ends the program.
        if (!widget)
            qFatal("no control %s to grow", growth.objectName);
        m_places.push_back({widget, widget->geometry(), growth});
    }
}

// Works from the remembered geometry, not the current one, so rounding does not add up over many
// resizes and shrinking back restores the first layout.
void GrowingControls::follow(const QSize& size) const
{
    constexpr int kShares = 12;
    const QSize extra = (size - m_firstSize).expandedTo({0, 0});
    for (const Place& place : m_places) {
        const ControlGrowth& growth = place.growth;
        const int moveX = extra.width() * growth.moveX / kShares;
        const int moveY = extra.height() * growth.moveY / kShares;
        // The far edges shift by move plus growth. With 120 extra pixels, moveX 3 and growX 6, the
        // left edge shifts 30 and the right edge 90, so the control becomes 60 wider.
        const int right = extra.width() * (growth.moveX + growth.growX) / kShares;
        const int bottom = extra.height() * (growth.moveY + growth.growY) / kShares;
        place.widget->setGeometry(place.first.adjusted(moveX, moveY, right, bottom));
    }
}

void explainButtons(QWidget* dialog, std::span<const ButtonTip> tips)
{
    for (const ButtonTip& tip : tips) {
        auto* button = dialog->findChild<QWidget*>(QString::fromLatin1(tip.objectName));
        Q_ASSERT(button);
        button->setToolTip(QString::fromUtf8(tip.tip));
        button->setStatusTip(button->toolTip());
    }
}

void chainTabOrder(const std::vector<QWidget*>& widgets)
{
    // The first widget has no predecessor, so three widgets make two links and a single one makes
    // none.
    QWidget* previous = nullptr;
    for (QWidget* next : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace pandolin
