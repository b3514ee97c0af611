/*
 * Drives the dialog that sets a project's ReadMe outputs with simulated clicks and key presses,
 * then compares the project's outputs, the profile's options, the undo state, the preview and the
 * bytes written to disk. A test typically builds its own AppFixture, puts profile settings in
 * place before start(), arms a WhenModalRuns callback, and only then triggers the menu command
 * that opens the dialog. The callback clicks controls by object name and copies what it sees into
 * locals, which the test compares once the command has returned. Answers to file questions must be
 * queued in fixture.prompts before the command that asks. Project text is built as Shift-JIS
 * bytes, so the UTF-8 expectations also exercise the conversion.
 */
#include "AppFixture.h"
#include "TestText.h"
#include "WhenModalRuns.h"

#include "ui/ReadMeFormatDialog.h"
#include "app/MainWindow.h"
#include "document/ProjectDocument.h"
#include "readme/ReadMeGenerator.h"
#include "readmeformats/ReadMeFormats.h"
#include "ui/ReadMePreviewPane.h"
#include "ui/LayoutDialog.h"
#include "storage/NewProject.h"
#include "QtTestRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

using namespace pandolin;

namespace {

// Positional initialisers: encoding, byte order mark, line end. Members after these keep their
// defaults, so reordering the struct would silently change what the tests ask for.
const ReadMeOutputOptions kUtf8BomLf{ReadMeEncoding::Utf8, true, ReadMeLineEnd::Lf};
const QString kAddress = QStringLiteral("https://pandolin.example.jp/");

// A name, a two-line summary and a tree whose names are ASCII, half-width
// katakana, kanji and ambiguous characters.
Project encodingProject()
{
    Project project = newProject(nullptr);
    // Empties the sequence a new project starts with, so that only the items 1, 4 and 8 are
    // written, in that order: the name, the summary and the file tree of expectedUtf8ReadMe().
    project.sequence = {};
    project.sequence.insert(-1, "1", "");
    project.sequence.insert(-1, "4", "");
    project.sequence.insert(-1, "8", "");
    project.layout.bracketLeft = "[";
    project.layout.bracketRight = "]";
    // Item 1 gets no line break after its heading, so the name follows on the same line, "[名
    // 称]ツール"; 4 and 8 begin on the next line. The indent of 1 on item 4 gives the single space
    // before "one" and "two".
    for (const int item : {1, 4, 8}) {
        project.layout.itemLines[item] = item == 1 ? 0 : 1;
        project.layout.itemIndent[item] = item == 4 ? 1 : 0;
    }
    project.name = "\x83\x63\x81\x5B\x83\x8B"; // ツール
    // The CR LF inside the text matters: a ReadMe with LF line ends must turn it into LF, and the
    // compatible text treats it differently again.
    project.summary = "one\r\ntwo";
    // Keeps the new entry's handle so that the next two entries become its children; kNone as
    // parent puts an entry at the top level.
    const auto top = project.files.appendChild(FileTree::kNone, "\xB6\xC5", "\x96\x7B\x91\xCC"); // ｶﾅ, 本体
    project.files.appendChild(top, "\x83\xBF\x84\x9F", "x");                                     // α─
    project.files.appendChild(top, "a.txt", "y");
    project.files.appendChild(FileTree::kNone, "\x8A\xBF\x8E\x9A\x82\xCC\x96\xBC", "z"); // 漢字の名
    return project;
}

// The ReadMe of encodingProject() with the download address kAddress, in
// UTF-8 with LF line ends; the headings are the fixed ones a project gets
// when it is opened.
std::string expectedUtf8ReadMe()
{
    // Forty times "_/" makes the 80-character rule that stands above and below the closing block.
    std::string rule;
    for (int i = 0; i < 40; ++i)
        rule += "_/";
    // The dots line up the comments of entries at one level, counting half-width katakana and
    // ASCII as one column and kanji and ambiguous characters as two. At the top level ｶﾅ is 2 plus
    // 9 dots and 漢字の名 is 8 plus 3, both 11; one level down α─ is 4 plus 4 and a.txt is 5 plus 3,
    // both 8.
    return std::string("[名    称]ツール\n"
                       "[概    要]\n"
                       " one\n"
                       " two\n"
                       "[ﾌｧｲﾙ構成]\n"
                       "├ｶﾅ.........本体\n"
                       "│├α─....x\n"
                       "│└a.txt...y\n"
                       "└漢字の名...z\n"
                       "\n") +
           rule + "\nこのReadMeはPandolinで作成しました。\nDownLoadはこちらから、https://pandolin.example.jp/\n\n" +
           rule + "\n";
}

// Button cannot be deduced and has to be named by the caller; QAbstractButton matches radio
// buttons, check boxes and push buttons alike. The result is null when no child has both that name
// and that type, and the callers here dereference it unchecked, so a renamed control crashes the
// test instead of failing a comparison.
template <typename Button> Button* control(QDialog& dialog, const char* objectName)
{
    return dialog.findChild<Button*>(QString::fromLatin1(objectName));
}

// On the indicator of a radio button or check box, which reacts to clicks on
// itself and its text only; in the middle of a push button.
void click(QDialog& dialog, const char* objectName)
{
    auto* button = control<QAbstractButton>(dialog, objectName);
    // Half the height serves for both coordinates: a check box 20 pixels high is clicked at (10,
    // 10), near its left edge where the indicator is drawn, however wide the widget has been
    // stretched.
    const int middle = button->height() / 2;
    const bool choice = qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, choice ? QPoint(middle, middle) : button->rect().center());
}

// What the dialog shows: the checked choices and the ones that can be
// changed, each by its object name.
struct Shown {
    QString checked;
    QString enabled;

    // Compares the joined strings, so the order of the names counts as well; shownIn() and the
    // constants below must list them in the same order.
    bool operator==(const Shown&) const = default;
};

// Without IDC_BOM, since Shift-JIS text has no byte order mark to choose. The names stand in the
// order in which shownIn() walks the controls.
const QString kTextShiftJis = QStringLiteral("IDC_FORMAT_TEXT IDC_FORMAT_MARKDOWN IDC_SHIFT_JIS IDC_UTF8 "
                                             "IDC_CRLF IDC_LF IDC_COMPATIBLE IDC_CLOSING_BLOCK");
const QString kTextUtf8 = QStringLiteral("IDC_FORMAT_TEXT IDC_FORMAT_MARKDOWN IDC_SHIFT_JIS IDC_UTF8 IDC_BOM "
                                         "IDC_CRLF IDC_LF IDC_COMPATIBLE IDC_CLOSING_BLOCK");
// Markdown fixes its encoding and line end, so among these controls only the format itself and the
// closing block can still be changed.
const QString kMarkdown = QStringLiteral("IDC_FORMAT_TEXT IDC_FORMAT_MARKDOWN IDC_CLOSING_BLOCK");

// The project's one output, ReadMe.txt, as it keeps it.
std::vector<ProjectOutput> readMeTxt(const ReadMeOutputOptions& options)
{
    // Tests compare this whole list with the project's outputs, so a second output or another file
    // name fails the comparison just as a wrong option does.
    return {{"ReadMe.txt", options}};
}

// Checked and enabled are gathered separately because a disabled control can still be checked:
// IDC_BOM stays checked under Shift-JIS, and Markdown shows IDC_UTF8 and IDC_LF checked but not
// changeable. Controls outside this list, such as IDC_LEAVE_OUT_EMPTY and the add and remove
// buttons, have to be looked up by the test itself.
Shown shownIn(QDialog& dialog)
{
    QStringList checked, enabled;
    for (const char* name : {"IDC_FORMAT_TEXT", "IDC_FORMAT_MARKDOWN", "IDC_SHIFT_JIS", "IDC_UTF8", "IDC_BOM",
                             "IDC_CRLF", "IDC_LF", "IDC_COMPATIBLE", "IDC_CLOSING_BLOCK"}) {
        const auto* button = control<QAbstractButton>(dialog, name);
        if (button->isChecked())
            checked.append(QString::fromLatin1(name));
        if (button->isEnabled())
            enabled.append(QString::fromLatin1(name));
    }
    return {checked.join(' '), enabled.join(' ')};
}

} // namespace

// QtTest runs the private slots as test functions; the slot ending in _data supplies the rows for
// the slot of the same name without that ending, so the two must be renamed together.
class ReadMeFormatTest : public QObject {
    Q_OBJECT

private slots:
    void utf8ChosenInTheDialogIsWhatTheReadMeCommandWrites();
    void cancelChangesNothing();
    void choiceIsKeptInTheProjectFileAndShownAgain();
    void readmeMdIsAddedInOneStepAndWrittenBesideReadMeTxt();
    void eachFormatIsChosenProposedPreviewedAndWrittenAsDescribed_data();
    void eachFormatIsChosenProposedPreviewedAndWrittenAsDescribed();
    void shiftJisLineEndAndClosingBlockAreChosenInTheDialog();
    void compatibleTextAndAClosingBlockWithoutAnAddressAreChosenInTheDialog();
    void aFirstRunLeavesOutEmptyItemsUntilTheLayoutDialogKeepsThem();
    void outputsAreAddedRemovedAndChosenInOneStepThatUndoTakesBack();
    void cancelAndAnUnchangedOkLeaveTheProjectAsItWas();
    void anUnsavedProjectAsksWhereEachOutputGoesBeforeWritingAny();
    void anUnsavedProjectWritesItsOutputsInTheScannedFolderWithNoQuestion();
    void thePreviewShowsTheOutputChosenAboveIt();
};

void ReadMeFormatTest::utf8ChosenInTheDialogIsWhatTheReadMeCommandWrites()
{
    AppFixture fixture;
    // With an address in the profile and no explicit choice, the closing block is shown checked;
    // the tests that set no address expect it unchecked. The settings are filled in before
    // start().
    fixture.settings().setDownloadUrl(kAddress);
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), encodingProject())});
    QVERIFY(fixture.activate());
    // Filled in by the callback and compared after the command. A failing QCOMPARE returns only
    // from the function it stands in, so inside the lambda it would not end the test.
    Shown atFirst, afterUtf8;
    QString caption;
    WhenModalRuns<ReadMeFormatDialog> dialog([&](ReadMeFormatDialog& encoding) {
        caption = encoding.windowTitle();
        atFirst = shownIn(encoding);
        // UTF-8 has to come first: IDC_BOM is disabled while Shift-JIS is chosen. The line end is
        // still CR LF at this point, as afterUtf8 shows, until IDC_LF is clicked.
        click(encoding, "IDC_UTF8");
        afterUtf8 = shownIn(encoding);
        click(encoding, "IDC_BOM");
        click(encoding, "IDC_LF");
        click(encoding, "IDOK");
    });

    fixture.clickMenuCommand("ID_README_ENCODING");

    // Guards the comparisons below: had the dialog never opened, the locals would still be empty
    // and the failures would point at the wrong cause.
    QVERIFY(dialog.ran());
    QCOMPARE(caption, QString::fromUtf8("ReadMeの形式と文字ｺｰﾄﾞ"));
    QCOMPARE(atFirst.checked, QStringLiteral("IDC_FORMAT_TEXT IDC_SHIFT_JIS IDC_CRLF IDC_CLOSING_BLOCK"));
    QCOMPARE(atFirst.enabled, kTextShiftJis);
    QCOMPARE(afterUtf8.checked, QStringLiteral("IDC_FORMAT_TEXT IDC_UTF8 IDC_CRLF IDC_CLOSING_BLOCK"));
    QCOMPARE(afterUtf8.enabled, kTextUtf8);
    QVERIFY(fixture.doc().project().outputs == readMeTxt(kUtf8BomLf));
    QVERIFY2(fixture.settings().readMeOutputOptions() == ReadMeOutputOptions{}, "the profile is not the project's");
    QVERIFY(fixture.doc().isModified());

    // The project keeps its output, written beside its file with no question.
    fixture.trigger("ID_README_OUTPUT");
    // The project was opened from tool.pdl and now keeps an output of its own, so the place of
    // ReadMe.txt is known and no file question may appear.
    QVERIFY(fixture.prompts.requests().empty());
    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    // The mark is put in front here because expectedUtf8ReadMe() returns the text without one.
    // Bytes are compared, not decoded text, so a wrong line end or a missing mark is caught.
    QCOMPARE(QByteArray::fromStdString(AppFixture::readBytes(readMe)),
             QByteArray::fromStdString("\xEF\xBB\xBF" + expectedUtf8ReadMe()));
}

void ReadMeFormatTest::cancelChangesNothing()
{
    AppFixture fixture;
    fixture.settings().setDownloadUrl(kAddress);
    // The project file carries no outputs, so the dialog starts from these profile options, and
    // the ReadMe written after the cancel has to follow them too.
    fixture.settings().setReadMeOutputOptions({ReadMeEncoding::Utf8, false, ReadMeLineEnd::Lf});
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), encodingProject())});
    QVERIFY(fixture.activate());
    Shown shown, changed;
    WhenModalRuns<ReadMeFormatDialog> dialog([&](ReadMeFormatDialog& encoding) {
        shown = shownIn(encoding);
        // The mark and the line end are changed while UTF-8 is still chosen, because they belong
        // to it; after IDC_SHIFT_JIS the mark could no longer be clicked.
        click(encoding, "IDC_BOM");
        click(encoding, "IDC_CRLF");
        click(encoding, "IDC_SHIFT_JIS");
        click(encoding, "IDC_COMPATIBLE");
        click(encoding, "IDC_CLOSING_BLOCK");
        changed = shownIn(encoding);
        click(encoding, "IDCANCEL");
    });

    fixture.clickMenuCommand("ID_README_ENCODING");

    QVERIFY(dialog.ran());
    // The second pair of parentheses is needed: the preprocessor does not treat braces as
    // grouping, so the comma inside Shown{...} would otherwise split the macro's argument in two.
    QVERIFY((shown == Shown{QStringLiteral("IDC_FORMAT_TEXT IDC_UTF8 IDC_LF IDC_CLOSING_BLOCK"), kTextUtf8}));
    // Shift-JIS shows its own line end, CR LF.
    QVERIFY((changed ==
             Shown{QStringLiteral("IDC_FORMAT_TEXT IDC_SHIFT_JIS IDC_BOM IDC_CRLF IDC_COMPATIBLE"), kTextShiftJis}));
    QVERIFY((fixture.settings().readMeOutputOptions() ==
             ReadMeOutputOptions{ReadMeEncoding::Utf8, false, ReadMeLineEnd::Lf}));
    QVERIFY(fixture.doc().project().outputs.empty());
    QVERIFY(!fixture.doc().isModified());
    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    // Since the cancelled dialog left the project without outputs, the command asks where to
    // write, unlike in the test above; the answer must be queued before it runs.
    fixture.prompts.queueFile(readMe);
    fixture.trigger("ID_README_OUTPUT");
    QCOMPARE(QByteArray::fromStdString(AppFixture::readBytes(readMe)), QByteArray::fromStdString(expectedUtf8ReadMe()));
}

// The choice is the project's: saved in its file, shown again when the file
// is opened again, and not the profile's.
void ReadMeFormatTest::choiceIsKeptInTheProjectFileAndShownAgain()
{
    const QString profile = QStringLiteral("config/pandolin.ini");
    AppFixture fixture;
    fixture.start();
    WhenModalRuns<ReadMeFormatDialog> choose([](ReadMeFormatDialog& encoding) {
        click(encoding, "IDC_UTF8");
        click(encoding, "IDC_BOM");
        click(encoding, "IDC_LF");
        click(encoding, "IDOK");
    });
    fixture.trigger("ID_README_ENCODING");
    QVERIFY(choose.ran());
    const QString project = fixture.path(QStringLiteral("tool.pdl"));
    fixture.prompts.queueFile(project);
    // The project was never saved, so saving asks for a path and takes the queued one.
    fixture.trigger("ID_FILE_SAVE");
    fixture.trigger("ID_FILE_NEW");
    // A new project drops the outputs first. Without this step the check after reopening could
    // pass on values left in memory instead of those read from the file.
    QVERIFY(fixture.doc().project().outputs.empty());
    fixture.prompts.queueFile(project);
    fixture.trigger("ID_FILE_OPEN");

    QVERIFY(fixture.doc().project().outputs == readMeTxt(kUtf8BomLf));
    // Reads the profile's file through a separate IniSettings, so this checks what is stored there
    // and not what the running program holds.
    QVERIFY(IniSettings(fixture.path(profile)).readMeOutputOptions() == ReadMeOutputOptions{});
    Shown shown;
    WhenModalRuns<ReadMeFormatDialog> reopen([&](ReadMeFormatDialog& encoding) { shown = shownIn(encoding); });
    fixture.trigger("ID_README_ENCODING");
    QVERIFY(reopen.ran());
    // No address and the closing block never switched on: not written.
    QVERIFY((shown == Shown{QStringLiteral("IDC_FORMAT_TEXT IDC_UTF8 IDC_BOM IDC_LF"), kTextUtf8}));
}

// README.md is added in one step and shows what Markdown always is, UTF-8
// and LF without a mark; ReadMe.txt keeps its text choices meanwhile. Both
// are the project's and are written together, README.md as the
// command-line tool writes Markdown.
void ReadMeFormatTest::readmeMdIsAddedInOneStepAndWrittenBesideReadMeTxt()
{
    AppFixture fixture;
    fixture.settings().setDownloadUrl(kAddress);
    ReadMeOutputOptions text = kUtf8BomLf;
    // A value unlike the default in each of the text choices compared later makes it visible if
    // adding README.md disturbs them.
    text.compatible = true;
    fixture.settings().setReadMeOutputOptions(text);
    const QString project = fixture.writeProject(QStringLiteral("tool.pdl"), encodingProject());
    fixture.start({project});
    QVERIFY(fixture.activate());
    Shown before, markdown, textAgain;
    QStringList listed;
    // Starts at the value that fails, so the check below cannot pass merely because the callback
    // stopped before reading the button.
    bool canAddAgain = true;
    WhenModalRuns<ReadMeFormatDialog> dialog([&](ReadMeFormatDialog& format) {
        before = shownIn(format);
        // A failure here is recorded but returns only from the callback, so the clicks after it
        // are skipped and later checks are likely to fail as well.
        QVERIFY2(!control<QAbstractButton>(format, "IDC_REMOVE_OUTPUT")->isEnabled(), "a project keeps one output");
        click(format, "IDC_ADD_README_MD");
        // The added output becomes the current one without a click on its row, so the controls now
        // describe README.md.
        markdown = shownIn(format);
        canAddAgain = control<QAbstractButton>(format, "IDC_ADD_README_MD")->isEnabled();
        auto* list = format.findChild<QTreeWidget*>(QStringLiteral("IDC_OUTPUTS"));
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            listed << list->topLevelItem(row)->text(0) + QLatin1Char(' ') + list->topLevelItem(row)->text(1);
        // Item views take mouse input on their viewport, and visualItemRect() gives coordinates
        // relative to it; a click sent to the tree widget itself would not select the row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
        textAgain = shownIn(format);
        click(format, "IDOK");
    });
    fixture.clickMenuCommand("ID_README_ENCODING");
    QVERIFY(dialog.ran());
    QCOMPARE(listed, (QStringList{u("ReadMe.txt ﾃｷｽﾄ"), QStringLiteral("README.md Markdown")}));
    QVERIFY(!canAddAgain);
    QVERIFY((markdown == Shown{QStringLiteral("IDC_FORMAT_MARKDOWN IDC_UTF8 IDC_LF IDC_CLOSING_BLOCK"), kMarkdown}));
    QVERIFY(textAgain == before);
    QCOMPARE(before.checked,
             QStringLiteral("IDC_FORMAT_TEXT IDC_UTF8 IDC_BOM IDC_LF IDC_COMPATIBLE IDC_CLOSING_BLOCK"));
    // README.md is kept with only its format set. Its encoding and line end stay at the defaults,
    // Shift-JIS and CR LF, although the dialog showed UTF-8 and LF: what a fixed format dictates
    // is shown, not stored.
    QVERIFY((fixture.doc().project().outputs ==
             std::vector<ProjectOutput>{{"ReadMe.txt", text}, {"README.md", {.format = ReadMeFormat::Markdown}}}));
    QVERIFY(fixture.settings().readMeOutputOptions() == text);

    fixture.trigger("ID_README_OUTPUT");
    QVERIFY(fixture.prompts.requests().empty());
    QVERIFY(AppFixture::readBytes(fixture.path(QStringLiteral("ReadMe.txt"))).starts_with("\xEF\xBB\xBF"));
    // The summary's line break becomes a Markdown hard break, two spaces before the LF, and the
    // tree sits in a code fence so that its columns survive. The project's brackets and half-width
    // headings are not used: [ﾌｧｲﾙ構成] becomes "## ファイル構成".
    QCOMPARE(QString::fromStdString(AppFixture::readBytes(fixture.path(QStringLiteral("README.md")))),
             QStringLiteral("# ツール\n"
                            "\n"
                            "## 概要\n"
                            "\n"
                            "one  \n"
                            "two\n"
                            "\n"
                            "## ファイル構成\n"
                            "\n"
                            "```text\n"
                            "├ｶﾅ.........本体\n"
                            "│├α─....x\n"
                            "│└a.txt...y\n"
                            "└漢字の名...z\n"
                            "```\n"
                            "\n"
                            "---\n"
                            "\n"
                            "このReadMeはPandolinで作成しました。  \n"
                            "DownLoadはこちらから、<https://pandolin.example.jp/>\n"));
    const QString message = fixture.window().statusBar()->currentMessage();
    QVERIFY2(message.contains(QStringLiteral("ReadMe.txt")) && message.contains(QStringLiteral("README.md")),
             qPrintable(message));
    const auto openButtons = fixture.window().findChildren<QPushButton*>(QStringLiteral("IDC_OPEN_WRITTEN_FILE"));
    QStringList opens;
    // Buttons with this object name may exist while hidden, so only the visible ones count. Their
    // order is compared too and must follow the order of the outputs.
    for (QPushButton* button : openButtons) {
        if (button->isVisible())
            opens << button->text();
    }
    QCOMPARE(opens, (QStringList{u("ReadMe.txt を開く"), u("README.md を開く")}));
}

void ReadMeFormatTest::eachFormatIsChosenProposedPreviewedAndWrittenAsDescribed_data()
{
    // The enum travels as an int, and QFETCH must name the same type as the column. The rows come
    // from readMeFormats(), so a format added there is tested without a change here; newRow()
    // needs its name as a null-terminated string.
    QTest::addColumn<int>("format");
    for (const ReadMeFormatDescription& format : readMeFormats())
        QTest::newRow(format.name.data()) << int(format.format);
}

// The dialog offers the format under its label, shows its fixed choices as
// fixed; the preview shows it as described, and ReadMe出力 writes what its
// writer makes.
void ReadMeFormatTest::eachFormatIsChosenProposedPreviewedAndWrittenAsDescribed()
{
    QFETCH(int, format);
    const ReadMeFormatDescription& described = describe(ReadMeFormat(format));
    AppFixture fixture;
    fixture.settings().setDownloadUrl(kAddress);
    // The project's one output is the profile's, in another format.
    const ReadMeFormat other = described.format == ReadMeFormat::Text ? ReadMeFormat::Markdown : ReadMeFormat::Text;
    // Starting from another format makes the click a real change. If the dialog opened on the
    // format under test, OK would change nothing and the project would keep no output: the Text
    // row therefore starts from Markdown, the others from Text.
    fixture.settings().setReadMeOutputOptions({.format = other});
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), encodingProject())});
    QVERIFY(fixture.activate());
    fixture.trigger("ID_VIEW_PREVIEW");
    QString label;
    bool encodingChangeable = false;
    WhenModalRuns<ReadMeFormatDialog> dialog([&](ReadMeFormatDialog& dialog) {
        click(dialog, described.controlName);
        label = control<QAbstractButton>(dialog, described.controlName)->text();
        encodingChangeable = control<QAbstractButton>(dialog, "IDC_UTF8")->isEnabled();
        click(dialog, "IDOK");
    });
    fixture.clickMenuCommand("ID_README_ENCODING");
    QVERIFY(dialog.ran());
    QCOMPARE(label, QString::fromUtf8(described.label));
    QCOMPARE(encodingChangeable, !described.fixed);
    QCOMPARE(fixture.doc().project().outputs.size(), std::size_t{1});
    const ReadMeOutputOptions options = fixture.doc().project().outputs.front().options;
    QVERIFY(options.format == described.format);
    // The pane follows the change with a delay, so this keeps the event loop running until it
    // matches or the wait times out.
    QTRY_COMPARE(fixture.window().previewPane()->showsRendered(), described.preview == ReadMePreview::RenderedMarkdown);

    fixture.trigger("ID_README_OUTPUT");
    // The file is looked up under the other format's name because choosing a format does not
    // rename the output: on the Text row, README.md holds plain text. Comparing with
    // readMeFileBytes() shows that the command writes what the generator makes, not that the text
    // itself is right.
    QCOMPARE(AppFixture::readBytes(fixture.path(QString::fromUtf8(describe(other).fileName))),
             readMeFileBytes(fixture.doc().project(), kAddress.toStdString(), options));
}

// CR LF in Shift-JIS and no closing block although there is an address,
// chosen in the dialog; UTF-8 keeps its own line end meanwhile.
void ReadMeFormatTest::shiftJisLineEndAndClosingBlockAreChosenInTheDialog()
{
    AppFixture fixture;
    fixture.settings().setDownloadUrl(kAddress);
    // Each encoding has its own line end: lineEnd belongs to UTF-8, shiftJisLineEnd to Shift-JIS.
    // Both start at LF, so a click that changed the wrong one would show.
    fixture.settings().setReadMeOutputOptions({.lineEnd = ReadMeLineEnd::Lf, .shiftJisLineEnd = ReadMeLineEnd::Lf});
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), encodingProject())});
    QVERIFY(fixture.activate());
    Shown inUtf8;
    WhenModalRuns<ReadMeFormatDialog> dialog([&](ReadMeFormatDialog& format) {
        // Clicked while Shift-JIS is chosen, so only shiftJisLineEnd becomes CR LF; after the
        // switch to UTF-8 the dialog must still show LF.
        click(format, "IDC_CRLF");
        click(format, "IDC_CLOSING_BLOCK");
        click(format, "IDC_UTF8");
        inUtf8 = shownIn(format);
        click(format, "IDC_SHIFT_JIS");
        click(format, "IDOK");
    });
    fixture.clickMenuCommand("ID_README_ENCODING");
    QVERIFY(dialog.ran());
    QCOMPARE(inUtf8.checked, QStringLiteral("IDC_FORMAT_TEXT IDC_UTF8 IDC_LF"));
    // In order: encoding, mark, UTF-8 line end, format, closing block, Shift-JIS line end. The
    // closing block is an explicit false, which outweighs the address in the profile.
    QVERIFY((fixture.doc().project().outputs == readMeTxt({ReadMeEncoding::ShiftJis, false, ReadMeLineEnd::Lf,
                                                           ReadMeFormat::Text, false, ReadMeLineEnd::CrLf})));

    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    fixture.trigger("ID_README_OUTPUT");
    const std::string bytes = AppFixture::readBytes(readMe);
    const std::string summary = "[\x8A\x54    \x97\x76]\r\n one\r\n two\r\n"; // [概    要]
    QVERIFY(bytes.find(summary) != std::string::npos);
    QVERIFY(bytes.ends_with("\x8E\x9A\x82\xCC\x96\xBC...z\r\n")); // the tree's last line, no closing block
}

// The compatible switch gives the original program's bytes; the closing
// block switched on without an address has no download line.
void ReadMeFormatTest::compatibleTextAndAClosingBlockWithoutAnAddressAreChosenInTheDialog()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), encodingProject())});
    QVERIFY(fixture.activate());
    Shown chosen;
    WhenModalRuns<ReadMeFormatDialog> dialog([&](ReadMeFormatDialog& format) {
        // Without an address the closing block starts unchecked, so this sequence switches both
        // boxes on.
        click(format, "IDC_COMPATIBLE");
        click(format, "IDC_CLOSING_BLOCK");
        chosen = shownIn(format);
        click(format, "IDOK");
    });
    fixture.clickMenuCommand("ID_README_ENCODING");
    QVERIFY(dialog.ran());
    QCOMPARE(chosen.checked, QStringLiteral("IDC_FORMAT_TEXT IDC_SHIFT_JIS IDC_CRLF IDC_COMPATIBLE IDC_CLOSING_BLOCK"));
    QVERIFY((fixture.doc().project().outputs == readMeTxt({.closingBlock = true, .compatible = true})));

    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    fixture.trigger("ID_README_OUTPUT");
    const std::string bytes = AppFixture::readBytes(readMe);
    // The summary is "one\r\ntwo". In compatible text the CR of its own line break stays in front
    // of the line end written, giving "one\r\r\n", where the usual text gives "one\r\n".
    QVERIFY(bytes.find("\r\n one\r\r\n two\r\n") != std::string::npos);
    std::string rule;
    for (int i = 0; i < 40; ++i)
        rule += "_/";
    const std::string credit(kCreditLine);
    // The credit is followed directly by the blank line and the lower rule; with an address, a
    // download line would stand between them.
    QVERIFY(bytes.ends_with("z\r\n\r\n" + rule + "\r\n" + credit + "\r\n\r\n" + rule + "\r\n"));
}

// The starter layout's empty items (動作条件 among them) are left out of a
// first run's ReadMe; unchecked in the layout dialog, they come back with
// their headings only.
void ReadMeFormatTest::aFirstRunLeavesOutEmptyItemsUntilTheLayoutDialogKeepsThem()
{
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    const std::string conditions = "\x81\x79\x93\xAE\x8D\xEC\x8F\xF0\x8C\x8F\x81\x7A"; // 【動作条件】
    // Queues the path on each call because a project with neither a file nor a scanned folder asks
    // where to write. The two calls use different names, so the second file does not replace the
    // first.
    const auto written = [&fixture](const char* name) {
        const QString readMe = fixture.path(QString::fromLatin1(name));
        fixture.prompts.queueFile(readMe);
        fixture.trigger("ID_README_OUTPUT");
        return AppFixture::readBytes(readMe);
    };
    const std::string leftOut = written("first.txt");
    // An empty file would also lack the heading, so the absence checked next only means something
    // once there is text.
    QVERIFY(!leftOut.empty());
    QVERIFY(leftOut.find(conditions) == std::string::npos);
    QVERIFY(leftOut.find("DownLoad") == std::string::npos);

    WhenModalRuns<LayoutDialog> layout([](LayoutDialog& dialog) {
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("IDC_LEAVE_OUT_EMPTY"));
        QVERIFY(box->isChecked());
        click(dialog, "IDC_LEAVE_OUT_EMPTY");
        click(dialog, "IDOK");
    });
    fixture.clickMenuCommand("ID_README_SETTING");
    QVERIFY(layout.ran());
    const std::string kept = written("kept.txt");
    // The heading is followed at once by a line end, so the item has come back without any text;
    // the size check shows that the file as a whole has grown.
    QVERIFY(kept.find(conditions + "\r\n") != std::string::npos);
    QVERIFY(kept.size() > leftOut.size());
}

namespace {

QTreeWidget* outputList(QDialog& dialog)
{
    return dialog.findChild<QTreeWidget*>(QStringLiteral("IDC_OUTPUTS"));
}

// The row must exist: topLevelItem() returns null beyond the last one. Rows count from 0 and move
// up when an earlier output is removed.
void chooseRow(QDialog& dialog, int row)
{
    QTreeWidget* list = outputList(dialog);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
}

void typeFileName(QDialog& dialog, const QString& name)
{
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("IDC_OUTPUT_FILE_NAME"));
    // Selecting the old text first makes the typed name replace it instead of being added to it.
    edit->selectAll();
    // As an input method hands over the text typed.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, name, Qt::NoModifier);
}

// The first output has default options, so it is Shift-JIS text; the second differs in format,
// which lets the preview test tell from the pane which one is shown.
Project projectWithTwoOutputs()
{
    Project project = encodingProject();
    project.outputs = {{"ReadMe.txt", {}}, {"README.md", {.format = ReadMeFormat::Markdown}}};
    return project;
}

} // namespace

// Another file is added by its name, in its suffix's format; a name already
// there cannot be added twice; each output keeps its own choices; one is
// removed. OK makes it all one step, named in the undo menu, that undo takes
// back whole.
void ReadMeFormatTest::outputsAreAddedRemovedAndChosenInOneStepThatUndoTakesBack()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), encodingProject())});
    QVERIFY(fixture.activate());
    bool duplicateAddable = true;
    bool lastRemovable = true;
    Shown readMeTxtAgain;
    WhenModalRuns<ReadMeFormatDialog> dialog([&](ReadMeFormatDialog& format) {
        // Applies to ReadMe.txt, the only output so far. The choice must still be there when row 0
        // is chosen again, after two more outputs have been added.
        click(format, "IDC_UTF8");
        click(format, "IDC_ADD_README_MD");
        typeFileName(format, u("docs/使い方.markdown"));
        QTest::keyClick(format.findChild<QLineEdit*>(QStringLiteral("IDC_OUTPUT_FILE_NAME")), Qt::Key_Return);
        QVERIFY2(format.isVisible(), "Enter adds the name typed; the dialog stays");
        QCOMPARE(outputList(format)->currentItem()->text(1), QStringLiteral("Markdown"));
        // Changes the output just added, which is the current one. README.md is typed next but not
        // added, since only the state of the add button matters.
        click(format, "IDC_LEAVE_OUT_EMPTY");
        typeFileName(format, QStringLiteral("README.md"));
        duplicateAddable = control<QAbstractButton>(format, "IDC_ADD_OUTPUT")->isEnabled();
        chooseRow(format, 0);
        readMeTxtAgain = shownIn(format);
        // The rows are ReadMe.txt, README.md and docs/使い方.markdown. Removing row 1 moves the third
        // up to row 1, so the same row is removed twice, and the one output left can no longer be
        // removed.
        chooseRow(format, 1);
        click(format, "IDC_REMOVE_OUTPUT");
        chooseRow(format, 1);
        click(format, "IDC_REMOVE_OUTPUT");
        lastRemovable = control<QAbstractButton>(format, "IDC_REMOVE_OUTPUT")->isEnabled();
        click(format, "IDOK");
    });
    fixture.clickMenuCommand("ID_README_ENCODING");
    QVERIFY(dialog.ran());
    QVERIFY(!duplicateAddable);
    QVERIFY(!lastRemovable);
    QCOMPARE(readMeTxtAgain.checked, QStringLiteral("IDC_FORMAT_TEXT IDC_UTF8 IDC_CRLF"));
    QVERIFY((fixture.doc().project().outputs == readMeTxt({.encoding = ReadMeEncoding::Utf8})));
    QVERIFY(fixture.doc().isModified());
    QCOMPARE(fixture.action("ID_EDIT_UNDO")->text(), u("元に戻す(&U): ReadMeの出力の変更\tCtrl+Z"));
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             u("ReadMeの出力を変更しました (元に戻すで取り消せます)。"));

    // The same again, keeping the file added by name and its choice.
    WhenModalRuns<ReadMeFormatDialog> again([&](ReadMeFormatDialog& format) {
        // Undo needs a second accepted dialog, so that two steps lie on the stack and it can be
        // seen that each undo takes back exactly one.
        typeFileName(format, u("docs/使い方.markdown"));
        click(format, "IDC_ADD_OUTPUT");
        click(format, "IDC_LEAVE_OUT_EMPTY");
        click(format, "IDOK");
    });
    fixture.clickMenuCommand("ID_README_ENCODING");
    QVERIFY(again.ran());
    QVERIFY((fixture.doc().project().outputs ==
             std::vector<ProjectOutput>{{"ReadMe.txt", {.encoding = ReadMeEncoding::Utf8}},
                                        {u("docs/使い方.markdown").toStdString(),
                                         {.format = ReadMeFormat::Markdown, .leaveOutEmptyItems = false}}}));

    // Takes back the second OK whole, both the added file and its cleared check box; the next undo
    // takes back the first OK and returns the project to its state as loaded, which also clears
    // the modified flag.
    fixture.trigger("ID_EDIT_UNDO");
    QVERIFY((fixture.doc().project().outputs == readMeTxt({.encoding = ReadMeEncoding::Utf8})));
    fixture.trigger("ID_EDIT_UNDO");
    QVERIFY(fixture.doc().project().outputs.empty());
    QVERIFY(!fixture.doc().isModified());
}

// A new project keeps no outputs of its own, and neither Cancel nor an OK
// that changes nothing gives it any.
void ReadMeFormatTest::cancelAndAnUnchangedOkLeaveTheProjectAsItWas()
{
    AppFixture fixture;
    fixture.settings().setReadMeOutputOptions({.format = ReadMeFormat::Markdown});
    fixture.start();
    QVERIFY(fixture.activate());
    // A copy taken before either dialog. Comparing the whole project at the end also catches
    // changes outside its outputs.
    const Project before = fixture.doc().project();
    QStringList listed;
    WhenModalRuns<ReadMeFormatDialog> cancel([&](ReadMeFormatDialog& format) {
        listed << outputList(format)->topLevelItem(0)->text(0);
        // Edits an option and adds an output before cancelling, so that both kinds of change have
        // to be dropped.
        click(format, "IDC_FORMAT_TEXT");
        typeFileName(format, QStringLiteral("other.txt"));
        click(format, "IDC_ADD_OUTPUT");
        click(format, "IDCANCEL");
    });
    fixture.clickMenuCommand("ID_README_ENCODING");
    QVERIFY(cancel.ran());
    QCOMPARE(listed, QStringList{QStringLiteral("README.md")}); // the profile's one output
    WhenModalRuns<ReadMeFormatDialog> unchanged([&](ReadMeFormatDialog& format) { click(format, "IDOK"); });
    fixture.clickMenuCommand("ID_README_ENCODING");
    QVERIFY(unchanged.ran());

    QVERIFY(fixture.doc().project() == before);
    QVERIFY(!fixture.doc().isModified());
    QCOMPARE(fixture.window().statusBar()->currentMessage(), u("ReadMeの出力は変わりません。"));
}

// Without a folder or a file to write beside, each output's place is asked,
// its name proposed in its format; a cancel at any writes none.
void ReadMeFormatTest::anUnsavedProjectAsksWhereEachOutputGoesBeforeWritingAny()
{
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    WhenModalRuns<ReadMeFormatDialog> dialog([](ReadMeFormatDialog& format) {
        click(format, "IDC_ADD_README_MD");
        click(format, "IDOK");
    });
    fixture.clickMenuCommand("ID_README_ENCODING");
    QVERIFY(dialog.ran());
    // Creates the folder both answers point into.
    QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("out"))));
    const QString text = fixture.path(QStringLiteral("out/ReadMe.txt"));
    const QString markdown = fixture.path(QStringLiteral("out/README.md"));

    fixture.prompts.queueFile(text);
    fixture.prompts.queueFile(QString()); // cancelled
    fixture.trigger("ID_README_OUTPUT");
    // The first question was answered with this path and only the second was cancelled, so its
    // absence shows that nothing is written until the last question has an answer.
    QVERIFY(!QFileInfo::exists(text));

    fixture.prompts.queueFile(text);
    fixture.prompts.queueFile(markdown);
    fixture.trigger("ID_README_OUTPUT");
    const auto& requests = fixture.prompts.requests();
    // Two questions from the cancelled run and two from this one; the indexes 2 and 3 below are
    // therefore the second run's.
    QCOMPARE(requests.size(), std::size_t{4});
    QCOMPARE(QFileInfo(requests[2].file.proposedPath).fileName(), QStringLiteral("ReadMe.txt"));
    QCOMPARE(requests[2].file.defaultSuffix, QStringLiteral("txt"));
    QCOMPARE(QFileInfo(requests[3].file.proposedPath).fileName(), QStringLiteral("README.md"));
    QCOMPARE(requests[3].file.defaultSuffix, QStringLiteral("md"));
    QVERIFY(AppFixture::readBytes(text).find("\r\n") != std::string::npos);
    QVERIFY(AppFixture::readBytes(markdown).starts_with("# "));
    const QString message = fixture.window().statusBar()->currentMessage();
    // The message shows paths with the platform's separators, while the fixture's paths use
    // forward slashes.
    QVERIFY2(message.contains(QDir::toNativeSeparators(text)) && message.contains(QDir::toNativeSeparators(markdown)),
             qPrintable(message));
}

void ReadMeFormatTest::anUnsavedProjectWritesItsOutputsInTheScannedFolderWithNoQuestion()
{
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    const QString folder = fixture.path(QStringLiteral("tool"));
    QVERIFY(QDir().mkpath(folder));
    // Gives the scan a file to find; its name is looked for later in both ReadMe files, as part of
    // the tree.
    AppFixture::writeBytes(folder + QStringLiteral("/tool.exe"), "x");
    fixture.prompts.queueFile(folder);
    QTest::mouseClick(fixture.find<QPushButton>("IDC_FILE_COMPOSITION"), Qt::LeftButton);
    // The scan's result may arrive after the click has returned, so the test waits for the tree to
    // fill before it opens the dialog.
    QTRY_VERIFY(fixture.doc().project().files.size() > 0);
    WhenModalRuns<ReadMeFormatDialog> dialog([](ReadMeFormatDialog& format) {
        click(format, "IDC_ADD_README_MD");
        click(format, "IDOK");
    });
    fixture.clickMenuCommand("ID_README_ENCODING");
    QVERIFY(dialog.ran());
    // The scan has already asked for the folder, so the number of questions is compared before and
    // after; an empty list cannot be expected here.
    const std::size_t asked = fixture.prompts.requests().size();

    fixture.trigger("ID_README_OUTPUT");
    QCOMPARE(fixture.prompts.requests().size(), asked);
    QVERIFY(AppFixture::readBytes(folder + QStringLiteral("/ReadMe.txt")).find("tool.exe") != std::string::npos);
    QVERIFY(AppFixture::readBytes(folder + QStringLiteral("/README.md")).find("tool.exe") != std::string::npos);
}

// Above the pane, while the project has two outputs, a chooser: the pane
// shows the one chosen, in its format.
void ReadMeFormatTest::thePreviewShowsTheOutputChosenAboveIt()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), encodingProject())});
    QVERIFY(fixture.activate());
    fixture.trigger("ID_VIEW_PREVIEW");
    auto* chooser = fixture.find<QComboBox>("previewOutputChooser");
    // The opened project has only one output to show, so the chooser stays hidden although the
    // preview is open.
    QVERIFY(!chooser->isVisible());

    fixture.prompts.queueFile(fixture.writeProject(QStringLiteral("two.pdl"), projectWithTwoOutputs()));
    fixture.trigger("ID_FILE_OPEN");
    QTRY_VERIFY(chooser->isVisible());
    QCOMPARE(chooser->count(), 2);
    QCOMPARE(chooser->currentText(), u("ReadMe.txt (ﾃｷｽﾄ)"));
    // The text is filled in with a delay after the chooser appears, so it has to be waited for.
    QTRY_VERIFY(fixture.window().previewPane()->text().text().contains(u("[名    称]ツール")));
    QVERIFY(!fixture.window().previewPane()->showsRendered());

    QTest::keyClick(chooser, Qt::Key_Down);
    QCOMPARE(chooser->currentText(), QStringLiteral("README.md (Markdown)"));
    QTRY_VERIFY(fixture.window().previewPane()->showsRendered());

    // The choice stays with README.md where the list changes around it.
    fixture.doc().setOutputs({{"README.md", {.format = ReadMeFormat::Markdown}}, {"ReadMe.txt", {}}}, std::nullopt);
    // README.md was at index 1 and stands first in the new list, so the index must become 0: the
    // choice follows the file name, not the row.
    QCOMPARE(chooser->currentIndex(), 0);
    QTRY_VERIFY(fixture.window().previewPane()->showsRendered());
    fixture.trigger("ID_VIEW_PREVIEW");
    // The project still has two outputs; the chooser goes because the preview it belongs to has
    // been switched off.
    QVERIFY(!chooser->isVisible());
}

// The .moc file included below must stay: the class with Q_OBJECT is declared in a .cpp file, and
// its generated meta-object code is compiled only through that include.
PANDOLIN_TEST_MAIN(ReadMeFormatTest);
#include "ReadMeFormatTest.moc"
