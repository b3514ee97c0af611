#include "AppFixture.h"
#include "WhenModalRuns.h"

#include "ui/UserInfoDialog.h"
#include "QtTestRegistry.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace pandolin;

class UserItemOfferTest : public QObject {
    Q_OBJECT

private slots:
    void addedUserItemAndTheAuthorDetailsAreOneStep();
    void anAddedUserItemLandsInTheAuthorBlockOfTheStarterLayout();
};

// The author fills user item 2, which the layout leaves out, and lets it be
// added: the ReadMe then holds it, and one undo takes back both the text and
// the entry.
void UserItemOfferTest::addedUserItemAndTheAuthorDetailsAreOneStep()
{
    AppFixture fixture;
    Project before;
    // The layout holds the one entry with code 0, so user item 2 is missing from it and the offer
    // comes up.
    before.sequence.insert(-1, "0", "x");
    fixture.start({fixture.writeProject(QStringLiteral("items.pdl"), before)});
    // Taken from the opened document, so undo is compared with what was really loaded.
    const Project opened = fixture.doc().project();
    fixture.prompts.queueAnswer(Prompts::Answer::Yes);
    const WhenModalRuns<UserInfoDialog> fill([](UserInfoDialog& dialog) {
        auto* text = dialog.findChild<QPlainTextEdit*>("userText2");
        text->setFocus();
        typeText(text, QStringLiteral("Second"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
    });
    fixture.trigger("ID_USER_INFO");
    QVERIFY(fill.ran());

    QCOMPARE(fixture.doc().project().author.userText2, "Second");
    // The accepted item, code 21, is placed after the entry that was already there.
    QCOMPARE(fixture.doc().project().sequence.joinedCodes(), "0\n21\n");
    QVERIFY(fixture.doc().isModified());
    // A single undo has to restore both parts; with two steps, one of the next two comparisons
    // would fail.
    fixture.trigger("ID_EDIT_UNDO");
    QVERIFY(fixture.doc().project().author == opened.author);
    QVERIFY(fixture.doc().project().sequence == opened.sequence);
    QVERIFY(!fixture.doc().isModified());
    fixture.trigger("ID_EDIT_REDO");
    QCOMPARE(fixture.doc().project().sequence.joinedCodes(), "0\n21\n");
}

// The starter layout ends with 著作権, a line end and the closing rule: the
// item comes after 著作権's line end, with one of its own, before the rule,
// and the ReadMe shows it there.
void UserItemOfferTest::anAddedUserItemLandsInTheAuthorBlockOfTheStarterLayout()
{
    AppFixture fixture;
    fixture.start();
    std::vector<std::string> expected = fixture.doc().project().sequence.codes();
    QCOMPARE((std::vector<std::string>(expected.end() - 3, expected.end())),
             (std::vector<std::string>{"19", "50", "51"}));
    expected.insert(expected.end() - 1, {"20", "50"});
    fixture.prompts.queueAnswer(Prompts::Answer::Yes);
    const WhenModalRuns<UserInfoDialog> fill([](UserInfoDialog& dialog) {
        auto* text = dialog.findChild<QPlainTextEdit*>("userText1");
        text->setFocus();
        typeText(text, QStringLiteral("Thanks"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
    });
    fixture.trigger("ID_USER_INFO");
    QVERIFY(fill.ran());
    QCOMPARE(fixture.doc().project().sequence.codes(), expected);
}

PANDOLIN_TEST_MAIN(UserItemOfferTest);
#include "UserItemOfferTest.moc"
