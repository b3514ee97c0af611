/*
 * Runs the user info dialog through runUserInfoCommand and checks the project, the defaults file
 * and the returned flag. The callback given to WhenModalRuns types into the open dialog and
 * presses the buttons, so it must be in place before the command is called. One test goes through
 * combinations of buttons, the other looks at the headings that depend on the user item names.
 */
#include "DialogFixture.h"
#include "WhenModalRuns.h"

#include "model/Project.h"
#include "ui/UserInfoDialog.h"
#include "ui/UserInfoCommand.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace pandolin;

namespace {

// The author details come from the shared sample record, so the dialog opens with known text. Each
// call gives an equal project, which serves as the expected value later.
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

class UserInfoCommandTest : public QObject {
    Q_OBJECT

private slots:
    void runsTheDialogOnACopyAndMarksTheDocumentAsTheButtonsSay_data();
    void runsTheDialogOnACopyAndMarksTheDocumentAsTheButtonsSay();
    void okLetsTheUserItemHeadingsFollowTheirNames();
};

void UserInfoCommandTest::runsTheDialogOnACopyAndMarksTheDocumentAsTheButtonsSay_data()
{
    QTest::addColumn<QStringList>("buttons");
    // The three flags are separate results: "modified" is what the command returns, "taken"
    // whether the typed name reached the project, and "saved" whether a defaults file exists
    // afterwards.
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("saved");
    QTest::newRow("OK without a change") << QStringList{"IDOK"} << true << true << false;
    QTest::newRow("Cancel") << QStringList{"IDCANCEL"} << false << false << false;
    // Save alone makes the command return true, even though Cancel keeps the typed name out of the
    // project. In the same case editLayout returns false.
    QTest::newRow("Save then Cancel") << QStringList{"m_btnSave", "IDCANCEL"} << true << false << true;
    QTest::newRow("Save then OK") << QStringList{"m_btnSave", "IDOK"} << true << true << true;
    QTest::newRow("Default then Cancel") << QStringList{"IDC_DEFAULT", "IDCANCEL"} << false << false << false;
}

// The user types a new author name, then presses the buttons in turn.
void UserInfoCommandTest::runsTheDialogOnACopyAndMarksTheDocumentAsTheButtonsSay()
{
    QFETCH(QStringList, buttons);
    QFETCH(bool, modified);
    QFETCH(bool, taken);
    QFETCH(bool, saved);
    DialogFixture fixture;
    Project project = sampleProject();
    QString shownAuthor;
    const WhenModalRuns<UserInfoDialog> found([&](UserInfoDialog& dialog) {
        auto* author = dialog.findChild<QLineEdit*>("authorName");
        shownAuthor = author->text();
        // With everything selected, the typed text replaces the old name instead of being added to
        // it.
        author->selectAll();
        typeText(author, u("Hanako"));
        for (const QString& button : buttons)
            click(dialog, button.toLatin1().constData());
    });

    QCOMPARE(runUserInfoCommand(nullptr, project, fixture.services()), modified);

    QVERIFY(found.ran());
    QCOMPARE(shownAuthor, u("山田"));
    Project expected = sampleProject();
    if (taken)
        expected.author.authorName = "Hanako";
    // The name is compared first because QCOMPARE prints both values on failure; the check of the
    // whole author part after it only tells that something differs.
    QCOMPARE(project.author.authorName, expected.author.authorName);
    QVERIFY(project.author == expected.author);
    QCOMPARE(fixture.defaultsExist(), saved);
    if (saved)
        QCOMPARE(readDefaultsRecord(fixture.defaultsBytes()).author.authorName, "Hanako");
}

void UserInfoCommandTest::okLetsTheUserItemHeadingsFollowTheirNames()
{
    DialogFixture fixture;
    Project project = sampleProject();
    const WhenModalRuns<UserInfoDialog> answer([&](UserInfoDialog& dialog) {
        typeText(dialog.findChild<QLineEdit*>("userItem2"), u("Notes"));
        click(dialog, "IDOK");
    });
    QVERIFY(runUserInfoCommand(nullptr, project, fixture.services()));
    // Headings 20 to 22 are worked out from the user item names when asked for. Item 21 therefore
    // reads "Notes" although its slot says "stale", and item 22, which has no name, gives an empty
    // heading.
    QCOMPARE(layoutItemHeading(project, 20), "Extra");
    QCOMPARE(layoutItemHeading(project, 21), "Notes");
    QCOMPARE(layoutItemHeading(project, 22), "");
}

QTEST_MAIN(UserInfoCommandTest)
#include "UserInfoCommandTest.moc"
