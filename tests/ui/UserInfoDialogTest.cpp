/*
 * Drives the user information dialog through simulated keys and mouse clicks, then checks its
 * controls, its author values and the defaults file on disk. OpenDialog couples a dialog to a
 * test's own DialogFixture, which supplies the store and the scripted prompts, and looks controls
 * up by object name. A test prepares the file or queued answers first, opens the dialog, types and
 * clicks, and then reads the edits, the dialog's result and author, or the file's bytes. Text
 * crosses two forms on the way: Unicode with \n in the edits, Shift-JIS bytes with \r\n in the
 * author.
 */
#include "DialogFixture.h"

#include "ui/DialogUnits.h"
#include "encoding/ShiftJis.h"
#include "system/StarterDefaults.h"
#include "ui/UserInfoDialog.h"
#include "QtTestRegistry.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QPushButton>
#include <QTest>

using namespace pandolin;

namespace {

// The widget must be one of the two edit kinds: the first cast gives null for a single-line edit,
// and the result of the second is used unchecked.
QString shown(QWidget* edit)
{
    if (auto* multiLine = qobject_cast<QPlainTextEdit*>(edit))
        return multiLine->toPlainText();
    return qobject_cast<QLineEdit*>(edit)->text();
}

// Selects everything in the edit and types the text over it.
void retype(QWidget* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Deleting before typing empties the edit even when the new text is empty.
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

// Gives the expected bytes for Japanese text and drops whatever else the conversion reports, so it
// suits only texts that Shift-JIS can hold.
std::string sjis(const char* utf8)
{
    return toShiftJis(QString::fromUtf8(utf8)).bytes;
}

// The dialog as editing the author details sets it up: the project's details.
struct OpenDialog {
    // The dialog is built on the fixture's store and prompts, so the fixture has to be declared
    // first and outlive it. The author is handed over before show(), and tests read the edits
    // straight after construction.
    explicit OpenDialog(DialogFixture& fixture, const AuthorInfo& author = sampleRecord().author)
        : dialog(fixture.store(), fixture.prompts)
    {
        dialog.author = author;
        dialog.show();
    }

    template <typename T = QWidget> T* find(const char* name)
    {
        auto* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        // A misspelt name, or a control of another type than T, ends the run here with the name in
        // the message instead of a null dereference in the test.
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

    // Held by value, so author, result() and defaultsSaved can still be read after OK or Cancel
    // has closed the window.
    UserInfoDialog dialog;
};

} // namespace

// Qt Test calls the private slots as tests in the order declared, and a slot ending in _data
// supplies the rows for its namesake. A test function builds its own fixture and dialog, so no
// test depends on what an earlier one left behind.
class UserInfoDialogTest : public QObject {
    Q_OBJECT

private slots:
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void labelsAndButtonsShowTheirTextsWhole_data();
    void labelsAndButtonsShowTheirTextsWhole();
    void tabVisitsTheControlsInOrder();
    void multiLineBoxesShowTwoWholeLines();
    void okTakesWhatWasTypedAndKeepsUntouchedFieldsByteForByte();
    void enterBreaksTheLineInMultiLineFieldsAndPressesOkElsewhere();
    void cancelLeavesTheValuesAsHandedIn();
    void saveWithoutFileCreatesOneWithTheStarterLayout();
    void saveWithFileKeepsItsLayoutPartByteForByte();
    void saveButtonIsDisabledBySaveAndEnabledByAnyChangeOrDefault();
    void defaultLoadsTheStoredAuthorPart();
    void defaultWithoutFileShowsTheStarterAuthorPart();
    void multiLineValueSurvivesSaveThenDefault();
    void damagedFileIsReportedAndNeitherSavedNorLoaded();
    void characterOutsideCodePage932BecomesQuestionMarkAndIsExplained();
};

void UserInfoDialogTest::controlsStandAtTheirPlaces_data()
{
    // The column names must match the variable names in QFETCH, which looks them up by that text
    // at run time.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("dialogUnits");
    // Rectangles are x, y, width and height in dialog units. The first edit covers y 7 to 19,
    // which leaves 3 units before the next one at 22.
    QTest::newRow("1010") << "authorName" << QRect(44, 7, 107, 12);
    QTest::newRow("1015") << "softwareType" << QRect(44, 22, 107, 12);
    QTest::newRow("1011") << "mail" << QRect(44, 37, 107, 12);
    QTest::newRow("1012") << "url" << QRect(44, 51, 107, 12);
    QTest::newRow("1018") << "devEnvironment" << QRect(44, 66, 107, 24);
    QTest::newRow("1024") << "runEnvironment" << QRect(44, 92, 107, 24);
    QTest::newRow("1020") << "testedEnvironment" << QRect(44, 119, 107, 24);
    QTest::newRow("1021") << "runCondition" << QRect(44, 146, 107, 24);
    QTest::newRow("1022") << "reprint" << QRect(199, 11, 107, 24);
    QTest::newRow("1023") << "disclaimer" << QRect(199, 38, 107, 24);
    QTest::newRow("1019") << "copyright" << QRect(199, 66, 107, 24);
    QTest::newRow("1034") << "userItem1" << QRect(161, 94, 35, 14);
    QTest::newRow("1027") << "userText1" << QRect(199, 93, 107, 24);
    QTest::newRow("1035") << "userItem2" << QRect(161, 120, 35, 14);
    QTest::newRow("1028") << "userText2" << QRect(199, 119, 107, 24);
    QTest::newRow("1036") << "userItem3" << QRect(161, 147, 35, 14);
    QTest::newRow("1029") << "userText3" << QRect(199, 146, 107, 24);
    // The four buttons share one row: from y 176 with height 14 they end at 190, 7 units above the
    // bottom of a dialog 197 units high.
    QTest::newRow("OK") << "IDOK" << QRect(45, 176, 33, 14);
    QTest::newRow("Cancel") << "IDCANCEL" << QRect(82, 176, 33, 14);
    QTest::newRow("Save") << "m_btnSave" << QRect(118, 176, 33, 14);
    QTest::newRow("Default") << "IDC_DEFAULT" << QRect(155, 176, 33, 14);
}

void UserInfoDialogTest::controlsStandAtTheirPlaces()
{
    QFETCH(QString, control);
    QFETCH(QRect, dialogUnits);
    DialogFixture fixture;
    OpenDialog open(fixture);
    // Dialog units scale with the font, so the expected pixels are worked out from the font the
    // dialog really has. Fixed pixel values would hold on only one platform's font.
    const DialogUnits units(open.dialog.font());
    QCOMPARE(open.find(control.toLatin1().constData())->geometry(),
             units.rect(dialogUnits.x(), dialogUnits.y(), dialogUnits.width(), dialogUnits.height()));
    QCOMPARE(open.dialog.size(), units.size(313, 197));
    QCOMPARE(open.dialog.windowTitle(), u("ユーザー情報"));
}

void UserInfoDialogTest::labelsAndButtonsShowTheirTextsWhole_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    // Names the edit a label belongs to. It stays empty for buttons, whose branch of the test
    // doesn't read it.
    QTest::addColumn<QString>("besideEdit");
    QTest::newRow("author") << "IDC_STATIC_AUTHOR" << u("制作者名") << "authorName";
    QTest::newRow("soft type") << "IDC_STATIC_SOFT_TYPE" << u("ソフト種別") << "softwareType";
    QTest::newRow("mail") << "IDC_STATIC_MAIL" << u("Ｍａｉｌ") << "mail";
    QTest::newRow("url") << "IDC_STATIC_URL" << u("ＵＲＬ") << "url";
    QTest::newRow("dev env") << "IDC_STATIC_DEV_ENV" << u("制作環境") << "devEnvironment";
    QTest::newRow("run env") << "IDC_STATIC_RUN_ENV" << u("動作環境") << "runEnvironment";
    QTest::newRow("tested") << "IDC_STATIC_TESTED" << u("動作確認") << "testedEnvironment";
    QTest::newRow("run cond") << "IDC_STATIC_RUN_COND" << u("動作条件") << "runCondition";
    QTest::newRow("reprint") << "IDC_STATIC_REPRINT" << u("転載条件") << "reprint";
    QTest::newRow("disclaimer") << "IDC_STATIC_DISCLAIMER" << u("免責") << "disclaimer";
    QTest::newRow("copyright") << "IDC_STATIC_COPYRIGHT" << u("著作権") << "copyright";
    QTest::newRow("OK") << "IDOK" << u("OK") << "";
    QTest::newRow("Cancel") << "IDCANCEL" << u("ｷｬﾝｾﾙ") << "";
    QTest::newRow("Save") << "m_btnSave" << u("保存") << "";
    QTest::newRow("Default") << "IDC_DEFAULT" << u("ﾃﾞﾌｫﾙﾄ") << "";
}

void UserInfoDialogTest::labelsAndButtonsShowTheirTextsWhole()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, besideEdit);
    DialogFixture fixture;
    OpenDialog open(fixture);
    QWidget* widget = open.find(control.toLatin1().constData());
    // The kind of widget found picks the checks: a label is measured against its edit, anything
    // else must be a push button.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), text);
        const QRect edit = open.find(besideEdit.toLatin1().constData())->geometry();
        // QRect::right() is the last pixel inside the rectangle, so with an edit starting at 50 a
        // label ending at 49 still passes and one ending at 50 overlaps.
        QVERIFY2(label->geometry().right() < edit.left(), "the label runs into its edit");
        // The label must start within the height of its edit, which ties it to the right row
        // without fixing an exact offset.
        QVERIFY(label->geometry().top() >= edit.top());
        QVERIFY(label->geometry().top() < edit.bottom());
        QVERIFY(label->geometry().left() >= 0);
    } else {
        auto* button = qobject_cast<QPushButton*>(widget);
        QCOMPARE(button->text(), text);
        // Compares the caption's width in the button's own font with the full button width; the
        // frame isn't subtracted.
        QVERIFY2(button->fontMetrics().horizontalAdvance(text) < button->width(), "the caption does not fit");
    }
}

// No scroll bar below takes the room of the second line.
void UserInfoDialogTest::multiLineBoxesShowTwoWholeLines()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    const QList<QPlainTextEdit*> boxes = open.dialog.findChildren<QPlainTextEdit*>();
    // Seven named fields and three user texts make ten. Without this count an empty list would
    // skip the loop and the test would pass unchecked.
    QCOMPARE(boxes.size(), 10);
    for (QPlainTextEdit* box : boxes) {
        // Three lines are more than the box has to show, so this is the case in which scroll bars
        // could appear and shrink the viewport.
        retype(box, u("一行目\n二行目\n三行目"));
        const int lineHeight = box->fontMetrics().lineSpacing();
        // The document keeps its margin above and below the text, hence twice. With a margin of 4
        // and a line height of 13, the viewport needs at least 34 pixels.
        const int room = box->viewport()->height() - 2 * int(box->document()->documentMargin());
        QVERIFY2(room >= 2 * lineHeight, qPrintable(box->objectName()));
        QVERIFY2(!box->horizontalScrollBar()->isVisible(), qPrintable(box->objectName()));
    }
}

void UserInfoDialogTest::tabVisitsTheControlsInOrder()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.dialog.activateWindow();
    // Keyboard focus belongs to the active window. Until the dialog is active, focusWidget() may
    // be null and the lines below would dereference it.
    QVERIFY(QTest::qWaitForWindowActive(&open.dialog));
    // The list holds all 21 controls and then authorName again, so the last Tab proves that the
    // order wraps round to the start.
    const QStringList order = {"authorName",     "softwareType",      "mail",         "url",       "devEnvironment",
                               "runEnvironment", "testedEnvironment", "runCondition", "reprint",   "disclaimer",
                               "copyright",      "userItem1",         "userText1",    "userItem2", "userText2",
                               "userItem3",      "userText3",         "IDOK",         "IDCANCEL",  "m_btnSave",
                               "IDC_DEFAULT",    "authorName"};
    QCOMPARE(QApplication::focusWidget()->objectName(), order.front());
    for (qsizetype step = 1; step < order.size(); ++step) {
        // The key goes to whichever control holds the focus now, so the walk follows the real
        // chain. It also shows that Tab leaves a multi-line box instead of being typed into it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[step]);
    }
}

void UserInfoDialogTest::okTakesWhatWasTypedAndKeepsUntouchedFieldsByteForByte()
{
    DialogFixture fixture;
    AuthorInfo author = sampleRecord().author;
    // These bytes don't survive a trip through the edit's text, so they come back intact only if
    // OK leaves an untouched field's bytes alone. The space after \xff matters: without it the b
    // of "bytes" would be read as another hex digit.
    author.reprint = "\x81\xff bytes no character stands for";
    OpenDialog open(fixture, author);
    QCOMPARE(shown(open.find("devEnvironment")), u("Windows 98\nVC++ 6.0"));
    QCOMPARE(shown(open.find("authorName")), u("山田"));

    retype(open.find("authorName"), u("鈴木"));
    retype(open.find("userItem2"), u("特記"));
    open.click("IDOK");

    QCOMPARE(open.dialog.result(), int(QDialog::Accepted));
    // Starts from the handed-in author and changes just the two retyped fields, so the comparison
    // also catches a change to any other field.
    AuthorInfo expected = author;
    expected.authorName = sjis("鈴木");
    expected.userItem2 = sjis("特記");
    QVERIFY(open.dialog.author == expected);
    // OK hands the values to the caller only; the defaults file is the business of Save.
    QVERIFY(!fixture.defaultsExist());
}

void UserInfoDialogTest::enterBreaksTheLineInMultiLineFieldsAndPressesOkElsewhere()
{
    DialogFixture fixture;
    OpenDialog open(fixture, AuthorInfo{});
    // The newline inside the text must end up in the box. Were it to reach the OK button, the
    // dialog would already be hidden at the next check.
    typeText(open.find("testedEnvironment"), u("XP\n動作確認済み"));
    QVERIFY(open.dialog.isVisible());
    QCOMPARE(shown(open.find("testedEnvironment")), u("XP\n動作確認済み"));

    // The same key in a single-line edit accepts the dialog.
    QTest::keyClick(open.find("mail"), Qt::Key_Return);

    QVERIFY(!open.dialog.isVisible());
    QCOMPARE(open.dialog.result(), int(QDialog::Accepted));
    // The one \n in the edit is stored as \r\n. That part is plain ASCII, which has the same bytes
    // in Shift-JIS, so only the Japanese text goes through sjis().
    QCOMPARE(open.dialog.author.testedEnvironment, "XP\r\n" + sjis("動作確認済み"));
}

void UserInfoDialogTest::cancelLeavesTheValuesAsHandedIn()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    retype(open.find("copyright"), u("changed"));
    open.click("IDCANCEL");
    QCOMPARE(open.dialog.result(), int(QDialog::Rejected));
    // The edit was changed before Cancel, so equality here means that typing alone doesn't write
    // through to author.
    QVERIFY(open.dialog.author == sampleRecord().author);
    QVERIFY(!open.dialog.defaultsSaved);
}

void UserInfoDialogTest::saveWithoutFileCreatesOneWithTheStarterLayout()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    retype(open.find("softwareType"), u("Shareware"));
    open.click("m_btnSave");

    // With no file to take a layout from, the saved record joins the starter's layout to the
    // author details in the dialog, including the edit made just before.
    DefaultsRecord expected = starterDefaults();
    expected.author = sampleRecord().author;
    expected.author.softwareType = "Shareware";
    QCOMPARE(fixture.defaultsBytes(), writeDefaultsRecord(expected));
    QVERIFY(open.dialog.defaultsSaved);
    // Save writes the file but doesn't close the dialog or reset its edits.
    QVERIFY(open.dialog.isVisible());
    QCOMPARE(shown(open.find("softwareType")), u("Shareware"));
    QVERIFY(fixture.prompts.requests().empty());
}

void UserInfoDialogTest::saveWithFileKeepsItsLayoutPartByteForByte()
{
    DialogFixture fixture;
    const DefaultsRecord stored = sampleRecord();
    const std::string before = writeDefaultsRecord(stored);
    // An empty author part is 17 empty strings of one length byte each.
    const std::size_t layoutPartSize = writeDefaultsRecord({AuthorInfo{}, stored.layoutPart}).size() - 17;
    // The layout part stands last in the record, so its bytes are cut from the end, using the size
    // worked out above.
    const std::string storedLayoutBytes = before.substr(before.size() - layoutPartSize);
    // Extra bytes follow the stored record. The comparison after saving is with the exact record,
    // so they are expected to be gone.
    fixture.writeDefaults(before + "bytes after the record");
    OpenDialog open(fixture, AuthorInfo{});
    typeText(open.find("url"), u("http://new.example/"));
    open.click("m_btnSave");

    AuthorInfo typed;
    typed.url = "http://new.example/";
    const std::string after = fixture.defaultsBytes();
    QCOMPARE(after, writeDefaultsRecord({typed, stored.layoutPart}));
    // Holds the new file's tail against the bytes that stood there before Save, in addition to the
    // comparison of the whole record.
    QVERIFY(after.ends_with(storedLayoutBytes));
}

void UserInfoDialogTest::saveButtonIsDisabledBySaveAndEnabledByAnyChangeOrDefault()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    auto* save = open.find<QPushButton>("m_btnSave");
    // The button starts enabled although nothing has been typed yet.
    QVERIFY(save->isEnabled());
    open.click("m_btnSave");
    QVERIFY(!save->isEnabled());
    typeText(open.find("userText3"), u("x"));
    QVERIFY(save->isEnabled());
    open.click("m_btnSave");
    QVERIFY(!save->isEnabled());
    // Default reloads what the second Save has just stored, so the values needn't differ from
    // those shown for the button to come back on.
    open.click("IDC_DEFAULT");
    QVERIFY(save->isEnabled());
}

void UserInfoDialogTest::defaultLoadsTheStoredAuthorPart()
{
    DialogFixture fixture;
    fixture.writeDefaults(writeDefaultsRecord(sampleRecord()));
    // The dialog starts empty, so whatever the edits show after Default can only have come from
    // the file.
    OpenDialog open(fixture, AuthorInfo{});
    open.click("IDC_DEFAULT");

    QCOMPARE(shown(open.find("authorName")), u("山田"));
    QCOMPARE(shown(open.find("copyright")), u("(C) 2001\nTaro"));
    QCOMPARE(shown(open.find("userItem1")), u("Extra"));
    // Loading defaults doesn't count as saving them.
    QVERIFY(!open.dialog.defaultsSaved);
    open.click("IDOK");
    QVERIFY(open.dialog.author == sampleRecord().author);
}

// The starter defaults stand in: every field empty but the web address.
void UserInfoDialogTest::defaultWithoutFileShowsTheStarterAuthorPart()
{
    DialogFixture fixture;
    // Opens with the sample's filled fields, so Default has to clear them and not merely leave
    // empty ones alone.
    OpenDialog open(fixture);
    open.click("IDC_DEFAULT");
    for (QWidget* edit : open.dialog.findChildren<QWidget*>(QRegularExpression("^m_str")))
        QVERIFY2(shown(edit).isEmpty(), qPrintable(edit->objectName()));
    QCOMPARE(shown(open.find("url")), u("http://"));
    open.click("IDOK");
    // Comparing the whole author shows that the fields other than url come back empty, not just
    // blank on screen.
    AuthorInfo expected;
    expected.url = "http://";
    QVERIFY(open.dialog.author == expected);
    QVERIFY(!fixture.defaultsExist());
}

void UserInfoDialogTest::multiLineValueSurvivesSaveThenDefault()
{
    DialogFixture fixture;
    OpenDialog open(fixture, AuthorInfo{});
    // The text holds an empty line in its middle, which must survive both the file and the edit.
    typeText(open.find("disclaimer"), u("無保証です。\n\n自己責任で"));
    open.click("m_btnSave");
    // Replaces the saved text first; otherwise the check after Default would pass even if nothing
    // were loaded.
    retype(open.find("disclaimer"), u("other"));
    open.click("IDC_DEFAULT");
    QCOMPARE(shown(open.find("disclaimer")), u("無保証です。\n\n自己責任で"));
    open.click("IDOK");
    // Both newlines are converted one by one, so \n\n in the edit becomes \r\n\r\n in the stored
    // bytes.
    QCOMPARE(open.dialog.author.disclaimer, sjis("無保証です。\r\n\r\n自己責任で"));
}

void UserInfoDialogTest::damagedFileIsReportedAndNeitherSavedNorLoaded()
{
    DialogFixture fixture;
    // Cutting the record to 40 bytes makes it end before it is complete, so it can't be read as a
    // defaults file.
    const std::string damaged = writeDefaultsRecord(sampleRecord()).substr(0, 40);
    fixture.writeDefaults(damaged);
    OpenDialog open(fixture, AuthorInfo{});
    typeText(open.find("authorName"), u("typed"));

    open.click("m_btnSave");
    QVERIFY(open.dialog.isVisible());
    QVERIFY(!open.find<QPushButton>("m_btnSave")->isEnabled());
    QVERIFY(open.dialog.defaultsSaved);
    open.click("IDC_DEFAULT");
    // A failed load leaves the typed text in place instead of clearing the edits.
    QCOMPARE(shown(open.find("authorName")), u("typed"));

    const QStringList errors = fixture.prompts.texts(ScriptedPrompts::Kind::Error);
    // One error for the Save click and one for the Default click. Both must name the file in the
    // platform's own path style.
    QCOMPARE(errors.size(), 2);
    for (const QString& error : errors)
        QVERIFY2(error.contains(QDir::toNativeSeparators(fixture.defaultsPath())), qPrintable(error));
    // Save must not replace a file it couldn't read, or the layout in it would be lost.
    QCOMPARE(fixture.defaultsBytes(), damaged);
}

void UserInfoDialogTest::characterOutsideCodePage932BecomesQuestionMarkAndIsExplained()
{
    DialogFixture fixture;
    OpenDialog open(fixture, AuthorInfo{});
    // The question comes up while the text is being typed, so its answer has to be queued
    // beforehand.
    fixture.prompts.queueAnswer(ScriptedPrompts::Answer::Yes);
    typeText(open.find("runEnvironment"), u("Linux 🐧 ok"));
    // The penguin takes two UTF-16 units in a QString but is replaced by a single question mark.
    QCOMPARE(shown(open.find("runEnvironment")), u("Linux ? ok"));
    // Exactly one question is expected. It names the field by its label, then gives the line, the
    // character with its code point and the replacement.
    QCOMPARE(fixture.prompts.texts(ScriptedPrompts::Kind::Question),
             QStringList{u("「動作環境」に Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字があります。\n"
                           "1 行目: 🐧 (U+1F427) → ?\n"
                           "このように置き換えますか? (いいえ: 入力を取り消します)")});
    QCOMPARE(fixture.prompts.statuses(), QStringList{u("Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字を置き換えました。")});
    open.click("IDOK");
    QCOMPARE(open.dialog.author.runEnvironment, "Linux ? ok");
}

// The Q_OBJECT class is defined in this source file, so the generated moc code has to be included
// after it for the test to link.
PANDOLIN_TEST_MAIN(UserInfoDialogTest);
#include "UserInfoDialogTest.moc"
