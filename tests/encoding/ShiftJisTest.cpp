/*
 * Checks the conversions between Unicode text and Shift-JIS bytes in both directions, and the pair
 * that also changes line breaks between a widget's LF and a project's CR LF. Each slot runs once
 * per row of the _data slot that shares its name, and fetches its columns by the names and types
 * declared there. Besides the converted text, the rows fix how many characters or bytes had no
 * counterpart.
 */
#include "encoding/ShiftJis.h"
#include "QtTestRegistry.h"

#include <QTest>

using namespace pandolin;

class ShiftJisTest : public QObject {
    Q_OBJECT

private slots:
    void textBecomesShiftJisBytes_data();
    void textBecomesShiftJisBytes();
    void bytesBecomeText_data();
    void bytesBecomeText();
    void lineBreaksTurnIntoCrLfAndBack_data();
    void lineBreaksTurnIntoCrLfAndBack();
};

void ShiftJisTest::textBecomesShiftJisBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("replaced");
    QTest::newRow("ascii") << "Tool 1.0" << QByteArray("Tool 1.0") << 0;
    QTest::newRow("kanji and kana") << QString::fromUtf8("日本語かな")
                                    << QByteArray("\x93\xfa\x96\x7b\x8c\xea\x82\xa9\x82\xc8") << 0;
    QTest::newRow("half-width kana") << QString::fromUtf8("ｶﾅ") << QByteArray("\xb6\xc5") << 0;
    QTest::newRow("wave dash of code page 932") << QString::fromUtf8("～") << QByteArray("\x81\x60") << 0;
    QTest::newRow("circled digit") << QString::fromUtf8("①") << QByteArray("\x87\x40") << 0;
    QTest::newRow("hangul") << QString::fromUtf8("a한b") << QByteArray("a?b") << 1;
    // The emoji is a surrogate pair in the QString, yet it gives one '?' and counts once:
    // replacements are counted by character, not by UTF-16 unit.
    QTest::newRow("emoji, one character of two units") << QString::fromUtf8("x😀y") << QByteArray("x?y") << 1;
    // é and ß are each replaced while 日 between them still becomes its two bytes, so the count is
    // 2 and the conversion goes on after a failure.
    QTest::newRow("several") << QString::fromUtf8("é日ß") << QByteArray("?\x93\xfa?") << 2;
}

void ShiftJisTest::textBecomesShiftJisBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(int, replaced);
    const ShiftJisText result = toShiftJis(text);
    QCOMPARE(QByteArray::fromStdString(result.bytes), bytes);
    QCOMPARE(result.replaced, replaced);
}

void ShiftJisTest::bytesBecomeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("invalid");
    QTest::newRow("kanji") << QByteArray("\x93\xfa\x96\x7b") << QString::fromUtf8("日本") << 0;
    QTest::newRow("half-width kana") << QByteArray("\xb6\xc5") << QString::fromUtf8("ｶﾅ") << 0;
    // A lead byte with nothing after it becomes one U+FFFD and must not make the decoder read past
    // the end.
    QTest::newRow("lead byte at the end") << QByteArray("ab\x82") << QString::fromUtf8("ab\uFFFD") << 1;
    // 0x20 cannot be a trail byte, so only the lead byte is invalid; the space is kept as a
    // character of its own and not swallowed with it.
    QTest::newRow("lead byte before a space") << QByteArray("\x82 x") << QString::fromUtf8("\uFFFD x") << 1;
    // QString treats a null and an empty string as equal, so the row holds whichever of the two
    // the conversion returns.
    QTest::newRow("empty") << QByteArray("") << QString() << 0;
}

void ShiftJisTest::bytesBecomeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, invalid);
    const UnicodeText result = fromShiftJis(bytes.toStdString());
    QCOMPARE(result.text, text);
    QCOMPARE(result.invalid, invalid);
}

void ShiftJisTest::lineBreaksTurnIntoCrLfAndBack_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QByteArray>("project");
    QTest::newRow("one break") << "one\ntwo" << QByteArray("one\r\ntwo");
    QTest::newRow("blank line and trailing break") << "a\n\nb\n" << QByteArray("a\r\n\r\nb\r\n");
    QTest::newRow("no break") << "single" << QByteArray("single");
}

void ShiftJisTest::lineBreaksTurnIntoCrLfAndBack()
{
    QFETCH(QString, widget);
    QFETCH(QByteArray, project);
    QCOMPARE(QByteArray::fromStdString(toProjectText(widget).bytes), project);
    // Decodes the expected bytes rather than the result above, so this direction is checked
    // independently of toProjectText.
    QCOMPARE(toWidgetText(project.toStdString()), widget);
}

PANDOLIN_TEST_MAIN(ShiftJisTest);
#include "ShiftJisTest.moc"
