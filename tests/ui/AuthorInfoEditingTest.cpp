/*
 * Runs editAuthorInfo on a sample Project while a callback plays the user inside the modal
 * UserInfoDialog it opens. The callback is handed to a WhenModalRuns object before the call,
 * because editAuthorInfo does not return until the dialog has ended. The checks come afterwards
 * and look at the return value, the project, the defaults file of the DialogFixture and the
 * questions asked through its scripted prompts. Two of the tests take their rows from the matching
 * _data slot, which Qt Test runs first.
 */
#include "DialogFixture.h"
#include "WhenModalRuns.h"

#include "model/JoinedList.h"
#include "model/Project.h"
#include "encoding/ShiftJis.h"
#include "ui/UserInfoDialog.h"
#include "ui/AuthorInfoEditing.h"
#include "QtTestRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace pandolin;

namespace {

Project sampleProject()
{
    Project project;
    project.author = sampleRecord().author;
    applyStandardHeadings(project);
    // A heading left in a user item's slot is never shown nor stored.
    project.layout.itemNames[21] = "stale";
    return project;
}

} // namespace

class AuthorInfoEditingTest : public QObject {
    Q_OBJECT

private slots:
    void runsTheDialogOnACopyAndMarksTheDocumentAsTheButtonsSay_data();
    void runsTheDialogOnACopyAndMarksTheDocumentAsTheButtonsSay();
    void okLetsTheUserItemHeadingsFollowTheirNames();
    void okOffersToAddAFilledUserItemTheLayoutLeavesOut_data();
    void okOffersToAddAFilledUserItemTheLayoutLeavesOut();
};

void AuthorInfoEditingTest::runsTheDialogOnACopyAndMarksTheDocumentAsTheButtonsSay_data()
{
    // modified is what editAuthorInfo returns, taken tells whether the typed name reaches the
    // project, and saved whether a defaults file exists afterwards.
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("saved");
    QTest::newRow("OK without a change") << QStringList{"IDOK"} << true << true << false;
    QTest::newRow("Cancel") << QStringList{"IDCANCEL"} << false << false << false;
    // Saving reports a change even when Cancel follows, although the project's author stays as it
    // was and only the defaults file holds the new name.
    QTest::newRow("Save then Cancel") << QStringList{"m_btnSave", "IDCANCEL"} << true << false << true;
    QTest::newRow("Save then OK") << QStringList{"m_btnSave", "IDOK"} << true << true << true;
    QTest::newRow("Default then Cancel") << QStringList{"IDC_DEFAULT", "IDCANCEL"} << false << false << false;
}

// The user types a new author name, then presses the buttons in turn.
void AuthorInfoEditingTest::runsTheDialogOnACopyAndMarksTheDocumentAsTheButtonsSay()
{
    QFETCH(QStringList, buttons);
    QFETCH(bool, modified);
    QFETCH(bool, taken);
    QFETCH(bool, saved);
    DialogFixture fixture;
    Project project = sampleProject();
    // Filled by the callback and compared after the call, since a failing QCOMPARE inside the
    // lambda would leave just the lambda and not the test.
    QString shownAuthor;
    const WhenModalRuns<UserInfoDialog> found([&](UserInfoDialog& dialog) {
        auto* author = dialog.findChild<QLineEdit*>("authorName");
        shownAuthor = author->text();
        author->selectAll();
        typeText(author, u("Hanako"));
        for (const QString& button : buttons)
            click(dialog, button.toLatin1().constData());
    });

    QCOMPARE(editAuthorInfo(nullptr, project, fixture.services()), modified);

    QVERIFY(found.ran());
    QCOMPARE(shownAuthor, u("山田"));
    // The expectation starts from a new sample, so comparing the whole author also shows that no
    // other field has changed. The name goes first because a failing QCOMPARE prints both values.
    Project expected = sampleProject();
    if (taken)
        expected.author.authorName = "Hanako";
    QCOMPARE(project.author.authorName, expected.author.authorName);
    QVERIFY(project.author == expected.author);
    QCOMPARE(fixture.defaultsExist(), saved);
    if (saved)
        QCOMPARE(readDefaultsRecord(fixture.defaultsBytes()).author.authorName, "Hanako");
}

void AuthorInfoEditingTest::okLetsTheUserItemHeadingsFollowTheirNames()
{
    DialogFixture fixture;
    Project project = sampleProject();
    const WhenModalRuns<UserInfoDialog> answer([&](UserInfoDialog& dialog) {
        typeText(dialog.findChild<QLineEdit*>("userItem2"), u("Notes"));
        click(dialog, "IDOK");
    });
    QVERIFY(editAuthorInfo(nullptr, project, fixture.services()));
    // Headings 20, 21 and 22 belong to the three user items. The stale text in 21 gives way to the
    // typed name, and the third item, which has no name, has an empty heading.
    QCOMPARE(layoutItemHeading(project, 20), "Extra");
    QCOMPARE(layoutItemHeading(project, 21), "Notes");
    QCOMPARE(layoutItemHeading(project, 22), "");
}

void AuthorInfoEditingTest::okOffersToAddAFilledUserItemTheLayoutLeavesOut_data()
{
    QTest::addColumn<QStringList>("typed");  // "box=text", in turn
    QTest::addColumn<QByteArray>("codes");   // the layout's codes before
    QTest::addColumn<QList<int>>("answers"); // to the questions, in turn
    QTest::addColumn<QStringList>("asked");  // what the questions name
    QTest::addColumn<QByteArray>("codesAfter");
    const int yes = int(Prompts::Answer::Yes);
    const int no = int(Prompts::Answer::No);
    const int cancel = int(Prompts::Answer::Cancel);
    // The added code goes behind the one already there, and the question calls the item by its
    // newly typed name; without a name, as in the next row, it uses a placeholder with the item's
    // number.
    QTest::newRow("filled, yes") << QStringList{"userItem2=Notes", "userText2=read me"} << QByteArray("0\n")
                                 << QList<int>{yes} << QStringList{u("「Notes」")} << QByteArray("0\n21\n");
    QTest::newRow("filled, no") << QStringList{"userText2=read me"} << QByteArray("0\n") << QList<int>{no}
                                << QStringList{u("「(ﾕｰｻﾞｰ項目2)」")} << QByteArray("0\n");
    // Cancel answers the question but leaves the dialog open, so the second OK asks the same
    // question again and No then closes it with nothing added.
    QTest::newRow("cancel, then no") << QStringList{"userText3=x"} << QByteArray("") << QList<int>{cancel, no}
                                     << QStringList{u("「(ﾕｰｻﾞｰ項目3)」"), u("「(ﾕｰｻﾞｰ項目3)」")} << QByteArray("");
    // One question names both items, and their codes follow item order, 20 before 22, though item
    // 3 was typed first.
    QTest::newRow("two filled, yes") << QStringList{"userText3=x", "userText1=more"} << QByteArray("4\n")
                                     << QList<int>{yes} << QStringList{u("「Extra」と「(ﾕｰｻﾞｰ項目3)」")}
                                     << QByteArray("4\n20\n22\n");
    QTest::newRow("already shown") << QStringList{"userText1=more"} << QByteArray("20\n") << QList<int>{}
                                   << QStringList{} << QByteArray("20\n");
    // The test names user item 1 "Extra" but gives it no text, so this row also shows that a name
    // alone raises no question.
    QTest::newRow("left as it was") << QStringList{"authorName=x"} << QByteArray("") << QList<int>{} << QStringList{}
                                    << QByteArray("");
    QTest::newRow("filled and emptied") << QStringList{"userText2=x", "userText2="} << QByteArray("") << QList<int>{}
                                        << QStringList{} << QByteArray("");
}

void AuthorInfoEditingTest::okOffersToAddAFilledUserItemTheLayoutLeavesOut()
{
    QFETCH(QStringList, typed);
    QFETCH(QByteArray, codes);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QByteArray, codesAfter);
    DialogFixture fixture;
    Project project;
    project.author.userItem1 = "Extra";
    applyStandardHeadings(project);
    for (const std::string& code : splitList(codes.toStdString()))
        project.sequence.insert(-1, code, "shown");
    for (const int answer : answers)
        fixture.prompts.queueAnswer(Prompts::Answer(answer));
    bool stayedOpen = false;
    const WhenModalRuns<UserInfoDialog> found([&](UserInfoDialog& dialog) {
        for (const QString& step : typed) {
            // section splits at the first equals sign: userText2=read me gives the box userText2
            // and the text read me, while userText2= gives empty text and leaves the box cleared.
            auto* box = dialog.findChild<QWidget*>(step.section('=', 0, 0));
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            typeText(box, step.section('=', 1));
        }
        // One press for each queued answer, but at least one, as rows without a question still
        // need OK to close the dialog. The cancel row has two answers and so presses twice.
        for (qsizetype press = 0; press < std::max<qsizetype>(1, answers.size()); ++press) {
            click(dialog, "IDOK");
            stayedOpen = stayedOpen || dialog.isVisible();
        }
    });

    QVERIFY(editAuthorInfo(nullptr, project, fixture.services()));

    QVERIFY(found.ran());
    // Comparing the counts first keeps the index in the loop within the list of questions.
    QCOMPARE(fixture.prompts.texts(ScriptedPrompts::Kind::Question).size(), asked.size());
    for (qsizetype question = 0; question < asked.size(); ++question)
        QVERIFY2(fixture.prompts.texts(ScriptedPrompts::Kind::Question)[question].contains(asked[question]),
                 qPrintable(fixture.prompts.texts(ScriptedPrompts::Kind::Question)[question]));
    QCOMPARE(stayedOpen, answers.contains(int(Prompts::Answer::Cancel)));
    QCOMPARE(QByteArray::fromStdString(project.sequence.joinedCodes()), codesAfter);
    // An added entry carries the item's name as the layout dialog would show it.
    const std::vector<std::string>& names = project.sequence.names();
    for (std::size_t entry = 0; entry < names.size(); ++entry) {
        if (project.sequence.codes()[entry] == "21")
            QCOMPARE(names[entry], "Notes");
        if (project.sequence.codes()[entry] == "22")
            QCOMPARE(toWidgetText(names[entry]), u("(ﾕｰｻﾞｰ項目3)"));
    }
    QVERIFY(fixture.prompts.unscripted().isEmpty());
}

PANDOLIN_TEST_MAIN(AuthorInfoEditingTest);
#include "AuthorInfoEditingTest.moc"
