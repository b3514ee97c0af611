/*
 * Checks how the entries of a layout sequence get their display names. entryNameForCode is tested
 * with one code per row, and sequenceForDialog with a joined code list and a joined name list
 * whose lengths agree or differ. Both take the headings from shownHeadings, where item 20 is named
 * and the two user items after it are left empty. Names are compared as Shift-JIS bytes.
 */
#include "DialogFixture.h"

#include "model/JoinedList.h"
#include "encoding/ShiftJis.h"
#include "ui/SequenceEntryNames.h"
#include "QtTestRegistry.h"

#include <QTest>

using namespace pandolin;

namespace {

std::string sjis(const char* utf8)
{
    return toShiftJis(QString::fromUtf8(utf8)).bytes;
}

// Slots 21 and 22 stay empty on purpose, which is what makes codes 21 and 22 fall back to a
// numbered placeholder.
ItemHeadings shownHeadings()
{
    ItemHeadings headings;
    for (int item = 0; item < kFixedHeadingCount; ++item)
        headings[static_cast<std::size_t>(item)] = std::string(fixedHeading(item));
    headings[20] = "Extra";
    return headings;
}

} // namespace

class SequenceEntryNamesTest : public QObject {
    Q_OBJECT

private slots:
    void everyCodeGetsANameThatSaysWhatItIs_data();
    void everyCodeGetsANameThatSaysWhatItIs();
    void listsOfEqualLengthKeepTheirNames();
    void listsOfDifferentLengthsGetNamesRebuiltFromEveryCode();
};

void SequenceEntryNamesTest::everyCodeGetsANameThatSaysWhatItIs_data()
{
    // The columns are byte arrays because the names are Shift-JIS; a QString built from those
    // bytes would decode them as UTF-8 and spoil them.
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("name");
    auto row = [](const char* tag, const char* code, const std::string& name) {
        QTest::newRow(tag) << QByteArray(code) << QByteArray::fromStdString(name);
    };
    row("fixed heading", "9", sjis("制作者名"));
    row("named user item", "20", "Extra");
    // The placeholder counts user items from 1 while the codes start at 20, so code 21 is item 2
    // and code 22 is item 3.
    row("unnamed user item 2", "21", sjis("(ﾕｰｻﾞｰ項目2)"));
    row("unnamed user item 3", "22", sjis("(ﾕｰｻﾞｰ項目3)"));
    row("line end", "50", sjis("改行"));
    row("line 1", "51", sjis("水平線１"));
    row("line 2", "52", sjis("水平線２"));
    // The leading blank, the leading zero and the trailing letter are ignored, so " 07x" is read
    // as 7 and gets that item's fixed heading.
    row("read as the ReadMe reads it", " 07x", sjis("更新履歴"));
    row("code without meaning", "30", sjis("(ｺｰﾄﾞ ") + "30)");
    // Text without digits must not be taken for 0, which would give it the first fixed heading.
    // The code is repeated as it stands instead.
    row("no number at all", "abc", sjis("(ｺｰﾄﾞ ") + "abc)");
}

void SequenceEntryNamesTest::everyCodeGetsANameThatSaysWhatItIs()
{
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, name);
    QCOMPARE(QByteArray::fromStdString(entryNameForCode(code.toStdString(), shownHeadings())), name);
}

void SequenceEntryNamesTest::listsOfEqualLengthKeepTheirNames()
{
    // Two codes and two names: the names are kept although they match no heading. The newline at
    // the end closes the last entry and does not start a third.
    const LayoutSequence sequence = sequenceForDialog("0\n50\n", "first\nsecond\n", shownHeadings());
    QCOMPARE(sequence.codes(), (std::vector<std::string>{"0", "50"}));
    QCOMPARE(sequence.names(), (std::vector<std::string>{"first", "second"}));
}

void SequenceEntryNamesTest::listsOfDifferentLengthsGetNamesRebuiltFromEveryCode()
{
    // An unnamed user item once left an empty name, which the split dropped.
    ItemHeadings headings = shownHeadings();
    // A line break inside a heading would split its name in two once the names are joined by
    // newlines. Each of \r and \n becomes a blank, hence the two blanks expected below.
    headings[0] = "Heading\r\nwith a break";
    // With three codes and two names there is no telling which name is missing, so even "old 0"
    // and "old 50" are dropped and all three names are made anew.
    const LayoutSequence sequence = sequenceForDialog("0\n21\n50\n", "old 0\nold 50\n", headings);
    QCOMPARE(sequence.codes(), (std::vector<std::string>{"0", "21", "50"}));
    QCOMPARE(sequence.names(), (std::vector<std::string>{"Heading  with a break", sjis("(ﾕｰｻﾞｰ項目2)"), sjis("改行")}));
    // Joining and splitting again must still give three names; a break left in the first one would
    // make it four.
    QCOMPARE(splitList(sequence.joinedNames()).size(), sequence.codes().size());
}

PANDOLIN_TEST_MAIN(SequenceEntryNamesTest);
#include "SequenceEntryNamesTest.moc"
