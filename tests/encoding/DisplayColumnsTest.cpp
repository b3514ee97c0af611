/*
 * Checks displayColumns, which takes Shift-JIS bytes and gives the number of columns their text
 * fills. One slot compares it with widths counted by hand in a table of named rows; another walks
 * the encoding itself and lets fromShiftJis decide which byte pairs are characters. Both rest on
 * one rule: a valid character is as many columns wide as it has bytes.
 */
#include "encoding/DisplayColumns.h"
#include "encoding/ShiftJis.h"
#include "QtTestRegistry.h"

#include <QTest>

using namespace pandolin;

class DisplayColumnsTest : public QObject {
    Q_OBJECT

private slots:
    void namesTakeTheirColumns_data();
    void namesTakeTheirColumns();
    void everyShiftJisCharacterTakesAColumnPerByte();
};

void DisplayColumnsTest::namesTakeTheirColumns_data()
{
    QTest::addColumn<QByteArray>("shiftJis");
    QTest::addColumn<int>("columns");
    QTest::newRow("ascii") << QByteArray("readme.txt") << 10;
    QTest::newRow("half-width katakana") << QByteArray("\xB6\xC0\xB6\xC5") << 4;                  // ｶﾀｶﾅ
    QTest::newRow("kanji and kana") << QByteArray("\x8A\xBF\x8E\x9A\x82\xA9\x82\xC8") << 8;       // 漢字かな
    QTest::newRow("full-width forms") << QByteArray("\x82\x60\x82\x61\x82\x50") << 6;             // ＡＢ１
    QTest::newRow("greek, ambiguous") << QByteArray("\x83\xBF\x83\xC0") << 4;                     // αβ
    QTest::newRow("cyrillic, ambiguous") << QByteArray("\x84\x60") << 2;                          // Я
    QTest::newRow("box drawing, ambiguous") << QByteArray("\x84\x9F\x84\xA0") << 4;               // ─│
    QTest::newRow("circle and reference mark, ambiguous") << QByteArray("\x81\x9B\x81\xA6") << 4; // ○※
    // One ASCII letter, a kanji, a half-width katakana and a box-drawing line: 1 + 2 + 1 + 2 = 6
    // columns, the same as the six bytes.
    QTest::newRow("mixed") << QByteArray("a\x8A\xBF\xB6\x84\x9F") << 6;                           // a漢ｶ─
    QTest::newRow("empty") << QByteArray("") << 0;
    // An invalid byte is shown as U+FFFD, which is ambiguous: two columns.
    QTest::newRow("invalid byte") << QByteArray("a\x80") << 3;
}

void DisplayColumnsTest::namesTakeTheirColumns()
{
    QFETCH(QByteArray, shiftJis);
    QFETCH(int, columns);
    QCOMPARE(displayColumns(shiftJis.toStdString()), static_cast<std::size_t>(columns));
}

// What keeps a UTF-8 ReadMe's columns those of its Shift-JIS form.
void DisplayColumnsTest::everyShiftJisCharacterTakesAColumnPerByte()
{
    int checked = 0;
    for (int byte = 0x20; byte <= 0xDF; ++byte) {
        // Skipping 0x7F to 0xA0 leaves printable ASCII and the half-width katakana 0xA1 to 0xDF,
        // the bytes that are a character on their own.
        if (byte >= 0x7F && byte <= 0xA0)
            continue;
        QCOMPARE(displayColumns(std::string(1, static_cast<char>(byte))), std::size_t{1});
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string character{static_cast<char>(lead), static_cast<char>(trail)};
            // A pair that does not decode holds an invalid byte, which is shown two columns wide,
            // so the rule of one column per byte does not apply to it.
            if (trail == 0x7F || fromShiftJis(character).invalid != 0)
                continue;
            QVERIFY2(
                displayColumns(character) == 2,
                qPrintable(
                    QStringLiteral("%1%2 (%3)").arg(lead, 0, 16).arg(trail, 0, 16).arg(fromShiftJis(character).text)));
            ++checked;
        }
    }
    // Without this floor the loop would pass with nothing compared if fromShiftJis reported each
    // pair as invalid.
    QVERIFY(checked > 7000);
}

PANDOLIN_TEST_MAIN(DisplayColumnsTest);
#include "DisplayColumnsTest.moc"
