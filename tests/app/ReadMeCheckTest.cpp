/*
 * Runs the ReadMe check, which lists the places that may look different in a reader's tools, and
 * follows its results into the window. A test loads a project with known findings, triggers the
 * command and works the modal dialog from a lambda that runs while it is open. What the lambda
 * collects is compared after the dialog has closed, together with the focus, the status bar and
 * the unchanged document. A project without findings gets a status message and no dialog.
 */
#include "AppFixture.h"
#include "WhenModalRuns.h"

#include "ui/ReadMeCheckDialog.h"
#include "QtTestRegistry.h"

#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

using namespace pandolin;

class ReadMeCheckTest : public QObject {
    Q_OBJECT

private slots:
    void listsTheFindingsAndADoubleClickGoesToTheField();
    void aFieldOutsideTheFormIsNamed();
    void aCleanProjectIsSaidToBeClean();
    void aHugeOneLineNoteOpensTheDialog_data();
    void aHugeOneLineNoteOpensTheDialog();
};

namespace {

QStringList rowTexts(QTreeWidget* list, int row)
{
    // The row must exist, as topLevelItem() returns null for an index out of range.
    QStringList texts;
    for (int column = 0; column < list->columnCount(); ++column)
        texts << list->topLevelItem(row)->text(column);
    return texts;
}

void doubleClickRow(QTreeWidget* list, int row)
{
    const QRect place = list->visualItemRect(list->topLevelItem(row));
    // A real double-click begins with a single click, so both are sent. They go to the viewport,
    // which is the widget that receives mouse events in an item view and whose coordinates
    // visualItemRect() uses.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

// The sample, its user item's text filled in: the layout shows it.
Project cleanProject()
{
    Project project = sampleProject();
    project.author.userText1 = "thanks";
    return project;
}

Project projectToCheck()
{
    // Starts from a project without findings and adds exactly two: one in the summary, which the
    // form shows, and one in the author name, which it does not.
    Project project = cleanProject();
    project.summary = "one\r\ntwo \x87\x40";        // ① on line 2
    project.author.authorName = "\xFB\xFC\x8B\xB4"; // 髙橋
    return project;
}

} // namespace

// Each finding with its field, line, what and offered replacement; the
// chosen one's field takes the focus at its line, and nothing is replaced.
void ReadMeCheckTest::listsTheFindingsAndADoubleClickGoesToTheField()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("check.pdl"), projectToCheck())});
    QVERIFY(fixture.activate());
    QStringList first;
    QStringList second;
    WhenModalRuns<ReadMeCheckDialog> check([&](ReadMeCheckDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("findings"));
        // Checked before the rows are read, since the lines below rely on two items being there.
        QCOMPARE(list->topLevelItemCount(), 2);
        first = rowTexts(list, 0);
        second = rowTexts(list, 1);
        // Choosing a finding also ends the dialog, so trigger() can return without a separate
        // reject().
        doubleClickRow(list, 0);
    });
    fixture.trigger("ID_README_CHECK");
    QVERIFY(check.ran());
    QCOMPARE(first,
             (QStringList{
                 u("概要"), u("2"),
                 u("① (U+2460) は NEC 特殊文字です。ｺｰﾄﾞ ﾍﾟｰｼﾞ 932 以外の Shift_JIS では読めないか別の文字になります"),
                 u("(1)")}));
    // The line and the replacement are empty here: a one-line field needs no line number, and this
    // character has no substitute to offer.
    QCOMPARE(second, (QStringList{u("制作者名"), QString(),
                                  u("髙 (U+9AD9) は IBM 拡張文字です。ｺｰﾄﾞ ﾍﾟｰｼﾞ 932 以外の Shift_JIS では読めず、"
                                    "文字ｺｰﾄﾞの判定も誤らせます"),
                                  QString()}));
    auto* summary = fixture.find<QPlainTextEdit>("IDC_SUMMARY");
    QTRY_COMPARE(fixture.window().focusWidget(), summary);
    // Block numbers start at 0, so 1 is the second line, the same place that the list shows as
    // "2".
    QCOMPARE(summary->textCursor().blockNumber(), 1);
    QCOMPARE(fixture.doc().project().summary, projectToCheck().summary);
    QVERIFY(!fixture.doc().isModified());
}

void ReadMeCheckTest::aFieldOutsideTheFormIsNamed()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("check.pdl"), projectToCheck())});
    QVERIFY(fixture.activate());
    WhenModalRuns<ReadMeCheckDialog> check([&](ReadMeCheckDialog& dialog) {
        // Row 1 is the author name. There is no field to focus, so the status bar has to say where
        // the value can be changed.
        doubleClickRow(dialog.findChild<QTreeWidget*>(QStringLiteral("findings")), 1);
    });
    fixture.trigger("ID_README_CHECK");
    QVERIFY(check.ran());
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             u("「制作者名」はﾌｫｰﾑにない欄です。ｵﾌﾟｼｮﾝのﾕｰｻﾞｰ情報、ReadMe.txt設定、新規履歴で変えられます。"));
}

void ReadMeCheckTest::aCleanProjectIsSaidToBeClean()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("clean.pdl"), cleanProject())});
    QVERIFY(fixture.activate());
    // No dialog is expected. Should one open, it is closed at once, so the test fails at ran()
    // instead of hanging in a modal loop.
    WhenModalRuns<ReadMeCheckDialog> unexpected([](ReadMeCheckDialog& dialog) { dialog.reject(); });
    fixture.trigger("ID_README_CHECK");
    QVERIFY(!unexpected.ran());
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             u("ReadMeの確認: 読む人のﾂｰﾙによって違って見えるところはありません。"));
}

// Notes of one 150 MB line, which the reader accepts: the dialog opens with
// each finding's text bounded, and past 1000 findings the rest are a count
// that no double-click goes to.
void ReadMeCheckTest::aHugeOneLineNoteOpensTheDialog_data()
{
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<QStringList>("lastRow");
    QTest::addColumn<int>("rows");
    QTest::addColumn<qlonglong>("found");
    const QStringList tab{u("注意事項"), QString(), u("ﾀﾌﾞがあります。読む人によって幅が変わります"), QString()};
    // With plain letters only the leading tab is found, so it is both the first and the last row.
    QTest::newRow("ASCII") << QByteArray("a") << tab << 1 << 1LL;
    // A long run is cut to 64 characters and an ellipsis, in the finding's text as well as in its
    // replacement.
    const QString kana = QString(64, QChar(0xFF71)) + u("…");
    const QString plain = QString(64, QChar(0x30A2)) + u("…");
    // The whole run of kana is one finding, which together with the tab makes two.
    QTest::newRow("half-width kana")
        << QByteArray("\xB1")
        << QStringList{u("注意事項"), QString(), u("「%1」は半角ｶﾅです。読む人のﾂｰﾙによって表示が変わります").arg(kana),
                       plain}
        << 2 << 2LL;
    // 150 << 19 is 78,643,200 characters of two bytes; with the tab that makes 78,643,201
    // findings. The first 1000 are listed, which leaves 78,642,201, or (150 << 19) - 999, for the
    // count in row 1001.
    QTest::newRow("NEC special characters")
        << QByteArray("\x87\x40")
        << QStringList{QString(), QString(), u("ほかに %1 件ありますが、一覧には載せていません").arg((150 << 19) - 999),
                       QString()}
        << 1001 << (150LL << 19) + 1;
}

void ReadMeCheckTest::aHugeOneLineNoteOpensTheDialog()
{
    QFETCH(QByteArray, unit);
    QFETCH(QStringList, lastRow);
    QFETCH(int, rows);
    QFETCH(qlonglong, found);
    Project project = cleanProject();
    project.notes = "\t";
    // The final size is known, so it is reserved once instead of growing the string again and
    // again.
    project.notes.reserve((std::size_t{150} << 20) + 1);
    // Adds a unit only while a whole one still fits, so a two-byte character is never cut in half.
    // With the tab, units of one or two bytes both end at exactly 157,286,401 bytes.
    while (project.notes.size() + static_cast<std::size_t>(unit.size()) <= (std::size_t{150} << 20) + 1)
        project.notes.append(unit.constData(), static_cast<std::size_t>(unit.size()));
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("check.pdl"), project)});
    int listed = 0;
    QStringList last;
    bool stayedOpen = false;
    WhenModalRuns<ReadMeCheckDialog> check([&](ReadMeCheckDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("findings"));
        listed = list->topLevelItemCount();
        last = rowTexts(list, listed - 1);
        doubleClickRow(list, listed - 1);
        // Only the count row has an empty first column, and only for it is staying open tested; on
        // the other rows this is false whatever the dialog does.
        stayedOpen = dialog.isVisible() && lastRow[0].isEmpty();
        // Closes the dialog where the double-click left it open, so that trigger() can return.
        dialog.reject();
    });
    fixture.trigger("ID_README_CHECK");
    QVERIFY(check.ran());
    QCOMPARE(listed, rows);
    QCOMPARE(last, lastRow);
    QCOMPARE(stayedOpen, lastRow[0].isEmpty());
    // The status bar gives the full number of findings, not the number of rows the list was
    // limited to.
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             u("ReadMeの確認: 読む人のﾂｰﾙによって違って見えるところが %1 か所あります。").arg(found));
    QCOMPARE(fixture.doc().project().notes.size(), project.notes.size());
}

PANDOLIN_TEST_MAIN(ReadMeCheckTest);
#include "ReadMeCheckTest.moc"
