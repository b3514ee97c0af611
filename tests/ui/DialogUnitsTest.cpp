/*
 * Checks that DialogUnits turns a rectangle in dialog units into pixels from the average character
 * size, scaling across by width / 4 and down by height / 8.
 */
#include "ui/DialogUnits.h"
#include "QtTestRegistry.h"

#include <QRect>
#include <QTest>

using namespace pandolin;

class DialogUnitsTest : public QObject {
    Q_OBJECT

private slots:
    void dialogUnitsScaleByTheFontsAverageCharacter_data();
    void dialogUnitsScaleByTheFontsAverageCharacter();
};

void DialogUnitsTest::dialogUnitsScaleByTheFontsAverageCharacter_data()
{
    QTest::addColumn<QRect>("units");
    QTest::addColumn<QRect>("pixels");
    // An average character of 6 x 13 pixels: 4 units across, 8 down.
    QTest::newRow("form edit") << QRect(48, 10, 107, 12) << QRect(72, 16, 161, 20);
    // 377 x 6 / 4 = 565.5 becomes 566, and 259 x 13 / 8 = 420.875 becomes 421, so halves round up.
    QTest::newRow("whole form") << QRect(0, 0, 377, 259) << QRect(0, 0, 566, 421);
    QTest::newRow("one unit rounds") << QRect(1, 1, 2, 3) << QRect(2, 2, 3, 5);
}

void DialogUnitsTest::dialogUnitsScaleByTheFontsAverageCharacter()
{
    QFETCH(QRect, units);
    QFETCH(QRect, pixels);
    const DialogUnits converter(6, 13);
    QCOMPARE(converter.rect(units.x(), units.y(), units.width(), units.height()), pixels);
}

PANDOLIN_TEST_MAIN(DialogUnitsTest);
#include "DialogUnitsTest.moc"
