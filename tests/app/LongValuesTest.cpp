// Values longer than an edit box's default limit (32,767 characters) go
// through the form, the dialogs and a save whole; one too long to lay out
// shows its start read-only and is saved whole.
#include "AppFixture.h"
#include "QtTestRegistry.h"
#include "WhenModalRuns.h"

#include "encoding/ShiftJis.h"
#include "storage/FieldCatalogue.h"
#include "storage/ProjectFile.h"
#include "ui/LayoutDialog.h"
#include "ui/ShiftJisEdits.h"
#include "ui/UserInfoDialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace pandolin;

namespace {

// Past 32,767, so an edit box left at Qt's default maximum would cut the text and the size checks
// would fail.
constexpr std::size_t kLong = 40000;

// Every text of the project, each long and each its own.
Project longValues()
{
    Project project = sampleProject();
    // The mark runs on through all three loops: the first field holds 40,000 times 'a', the second
    // 40,000 times 'b', and so on. No reset in between, or two fields would share a letter and a
    // swap of their values could pass unseen.
    char mark = 'a';
    for (const ProjectTextField& field : kProjectTextFields)
        project.*field.member = std::string(kLong, mark++);
    for (const AuthorField& field : kAuthorFields)
        project.author.*field.member = std::string(kLong, mark++);
    for (const LayoutTextField& field : kLayoutTextFields)
        project.layout.*field.member = std::string(kLong, mark++);
    return project;
}

void pressOk(QDialog& dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("IDOK")), Qt::LeftButton);
}

} // namespace

class LongValuesTest : public QObject {
    Q_OBJECT

private slots:
    void longValuesAreShownAndKeptWhole();
    void aValueTooLongToLayOutShowsItsStartAndIsSavedByteForByte_data();
    void aValueTooLongToLayOutShowsItsStartAndIsSavedByteForByte();
    void aLineAtTheLimitIsShownWholeAndEdited();
};

void LongValuesTest::longValuesAreShownAndKeptWhole()
{
    AppFixture fixture;
    const Project original = longValues();
    const QString file = fixture.writeProject(QStringLiteral("long.pdl"), original);
    fixture.start({file});
    QVERIFY(fixture.activate());
    auto* name = fixture.find<QLineEdit>("IDC_NAME");
    // QCOMPARE takes two values of one type, hence the conversion to qsizetype.
    QCOMPARE(name->text().size(), qsizetype(kLong));
    name->setFocus();
    // Moves the cursor behind the last character without selecting, so that the key adds to the
    // value instead of replacing it.
    name->end(false);
    QTest::keyClick(name, Qt::Key_Exclam);

    // Set up before the trigger, which does not return until the dialog is closed. OK with nothing
    // changed must write back the long values as they were.
    WhenModalRuns<UserInfoDialog> author([](UserInfoDialog& dialog) { pressOk(dialog); });
    fixture.trigger("ID_USER_INFO");
    QVERIFY(author.ran());
    WhenModalRuns<LayoutDialog> layout([](LayoutDialog& dialog) { pressOk(dialog); });
    fixture.trigger("ID_README_SETTING");
    QVERIFY(layout.ran());
    fixture.trigger("ID_FILE_SAVE");

    Project expected = original;
    expected.name += "!";
    const Project saved = readProjectFile(AppFixture::readBytes(file));
    // Sizes come first because a cut value then fails with two numbers, where the comparison of
    // whole projects only says false. The name is 40,001 long by now, so this loop asks the
    // expected project and not kLong.
    for (const ProjectTextField& field : kProjectTextFields)
        QCOMPARE((saved.*field.member).size(), (expected.*field.member).size());
    for (const AuthorField& field : kAuthorFields)
        QCOMPARE((saved.author.*field.member).size(), kLong);
    for (const LayoutTextField& field : kLayoutTextFields)
        QCOMPARE((saved.layout.*field.member).size(), kLong);
    QVERIFY(saved == expected);
}

void LongValuesTest::aValueTooLongToLayOutShowsItsStartAndIsSavedByteForByte_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::newRow("multi-line notes") << QByteArray("IDC_NOTES");
    QTest::newRow("one-line name") << QByteArray("IDC_NAME");
}

// A line a few megabytes past the limit, then for the notes a short second
// line. Another field's edit and Ctrl+S write the long value back whole.
void LongValuesTest::aValueTooLongToLayOutShowsItsStartAndIsSavedByteForByte()
{
    QFETCH(QByteArray, control);
    const ProjectTextField* field = nullptr;
    // Keeps the last match and leaves the pointer null if no field has this control; the check
    // below stops the test before the pointer is used.
    for (const ProjectTextField& candidate : kProjectTextFields)
        field = candidate.control == control.toStdString() ? &candidate : field;
    QVERIFY(field);
    const bool multiLine = control == "IDC_NOTES";
    const QString start = QString::fromUtf8("注意 begins");
    Project original = sampleProject();
    // The line holds the start in the project's own bytes, then kLongestShownLine + 3,145,728
    // times 'x', so it is over the limit whatever the start adds. Only the notes get a second
    // line.
    original.*field->member =
        toProjectText(start).bytes + std::string(kLongestShownLine + (3 << 20), 'x') + (multiLine ? "\r\nend" : "");
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("huge.pdl"), original);
    fixture.start({file});
    QVERIFY(fixture.activate());

    auto* edit = fixture.find<QWidget>(control.constData());
    const QString shown = editText(edit);
    QVERIFY2(shown.size() < 10000, qPrintable(QString::number(shown.size())));
    QVERIFY(shown.startsWith(QString::fromUtf8("（この値は長すぎるため、ここでは編集できません。")));
    QVERIFY(shown.contains(start + QStringLiteral("xxxx")));
    // Read as a property because the control is a QLineEdit in one row and a QPlainTextEdit in the
    // other.
    QVERIFY(edit->property("readOnly").toBool());
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("typed"));
    QCOMPARE(editText(edit), shown);
    QVERIFY(!fixture.doc().isModified());

    // The edit now holds a notice and a mere start. A save that took the value from there would
    // lose the rest, which the comparison with the expected project would show.
    auto* date = fixture.find<QLineEdit>("IDC_DATE");
    date->setFocus();
    date->end(false);
    QTest::keyClick(date, Qt::Key_Exclam);
    QTest::keyClick(date, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(fixture.prompts.texts(ScriptedPrompts::Kind::Error).isEmpty());
    Project expected = original;
    expected.date += "!";
    QVERIFY(readProjectFile(AppFixture::readBytes(file)) == expected);

    // The read-only state belongs to the long value, not to the control: a new document must get
    // an empty edit that takes typing again.
    fixture.trigger("ID_FILE_NEW");
    QVERIFY(!edit->property("readOnly").toBool());
    QCOMPARE(editText(edit), QString());
}

void LongValuesTest::aLineAtTheLimitIsShownWholeAndEdited()
{
    Project original = sampleProject();
    // Exactly the limit, which still counts as short enough to show. The typed character takes the
    // line one past it, and the save must keep that character too.
    original.notes = std::string(kLongestShownLine, 'x');
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("limit.pdl"), original);
    fixture.start({file});
    QVERIFY(fixture.activate());
    auto* notes = fixture.find<QPlainTextEdit>("IDC_NOTES");
    QCOMPARE(notes->toPlainText().size(), qsizetype(kLongestShownLine));
    QVERIFY(!notes->isReadOnly());
    notes->setFocus();
    notes->moveCursor(QTextCursor::End);
    QTest::keyClick(notes, Qt::Key_Exclam);
    QTest::keyClick(notes, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(readProjectFile(AppFixture::readBytes(file)).notes, original.notes + "!");
}

PANDOLIN_TEST_MAIN(LongValuesTest);
#include "LongValuesTest.moc"
