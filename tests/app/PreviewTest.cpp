/*
 * Drives the running program and checks that the preview pane shows the ReadMe the output command
 * writes, through edits, dialogs, undo, focus changes and restarts. An edit reaches the pane by
 * way of the app's preview updater, which makes the ReadMe on a worker pool; the pane then emits
 * textChanged. As this happens after the edit has returned, tests poll with the QTRY macros or
 * wait until the updater is idle before comparing. Handlers for modal dialogs are set up before
 * the command that opens them. Line splitting and byte replacement are tested directly on
 * LineIndexedText, without a window.
 */
#include "AppFixture.h"
#include "WhenModalRuns.h"

#include "ui/DownloadUrlDialog.h"
#include "ui/ReadMeFormatDialog.h"
#include "app/ReadMePreviewUpdater.h"
#include "encoding/ShiftJis.h"
#include "ui/HistoryDialog.h"
#include "ui/LayoutDialog.h"
#include "ui/ReadMePreviewPane.h"
#include "ui/ShiftJisEdits.h"
#include "ui/SiteLikeMarkdown.h"
#include "QtTestRegistry.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QThreadPool>
#include <QCheckBox>
#include <QTreeView>

using namespace pandolin;

// Lets the options struct be a column of a data table: addColumn and QFETCH carry their values in
// a QVariant, which needs the type known to Qt's meta-type system.
Q_DECLARE_METATYPE(pandolin::ReadMeOutputOptions)

namespace {

// The pane is asked for on each call and not kept, so a test that calls start() again gets the
// pane of the window the fixture has then.
ReadMePreviewPane* pane(const AppFixture& fixture)
{
    return fixture.window().previewPane();
}

QString paneText(const AppFixture& fixture)
{
    return pane(fixture)->text().text();
}

// The count goes up when a ReadMe is begun, not when it is shown: with the worker held back, a
// test below sees it reach 2 while the pane still has its old text. A test that needs the result
// must therefore wait for the pane's text or for the updater to be idle as well.
int generations(const AppFixture& fixture)
{
    return fixture.app().previewUpdater()->generationCount();
}

// Starts the program on the sample project with the pane shown and its
// first ReadMe in it.
void startWithPreview(AppFixture& fixture)
{
    Project project = sampleProject();
    // Adds the file tree to the sample's layout, at the end, so that a test which changes a file
    // comment or scans a folder has a place in the ReadMe where the change can be seen.
    project.sequence.insert(-1, "8", "files");
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), project)});
    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("Tool")));
}

// A ReadMe longer than the pane: 120 lines of usage after the name, then the
// summary, the history, the tree and the notes, far below the first screen.
Project longProject()
{
    Project project = sampleProject();
    std::string usage;
    // Gives "step 1" to "step 120", one to a line. The last of them doubles as a sign for the
    // tests that the whole usage text has reached the pane.
    for (int line = 1; line <= 120; ++line)
        usage += "step " + std::to_string(line) + "\r\n";
    project.usage = usage;
    project.sequence = LayoutSequence();
    // The codes stand in ReadMe order, since an index of -1 adds at the end: name, usage, summary,
    // history, tree and notes. With the usage second, whatever follows it lies more than 120 lines
    // down, and bringing it into view has to scroll.
    for (const char* code : {"1", "6", "4", "7", "8", "5"})
        project.sequence.insert(-1, code, "");
    return project;
}

void startWithLongPreview(AppFixture& fixture, ReadMeFormat format)
{
    // The format is set before the program starts, so the first ReadMe the pane gets is in it
    // already and no second one is needed to switch over.
    fixture.settings().setReadMeOutputOptions({.format = format});
    fixture.start({fixture.writeProject(QStringLiteral("long.pdl"), longProject())});
    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("step 120")));
    // Focus tests depend on this: QApplication::focusWidget() gives a widget only while a window
    // of the program is active, and without one the clicks and keys sent later would leave no
    // focus to mark.
    QVERIFY(fixture.activate());
}

QTextBrowser* rendered(const AppFixture& fixture)
{
    return pane(fixture)->findChild<QTextBrowser*>(QStringLiteral("readMeRendered"));
}

// The text of the lines the pane marks, one after the other.
QString markedText(const AppFixture& fixture)
{
    QStringList lines;
    for (const ReadMePreviewPane::LineRange& range : pane(fixture)->markedLines()) {
        for (qsizetype line = range.first; line < range.end; ++line)
            lines << pane(fixture)->text().line(line);
    }
    return lines.join(QLatin1Char('\n'));
}

bool markedLinesInView(const AppFixture& fixture)
{
    const std::vector<ReadMePreviewPane::LineRange>& marked = pane(fixture)->markedLines();
    const ReadMePreviewPane::LineRange view = pane(fixture)->linesInView();
    return !marked.empty() && marked.front().first >= view.first && marked.front().end <= view.end;
}

// What the rendered Markdown marks, and whether its start is in view.
QString renderedMark(const AppFixture& fixture)
{
    QStringList texts;
    // The rendered page shows its mark as extra selections, which lie apart from the user's own
    // selection. A selection over several blocks gives its text with a paragraph separator between
    // them, not a line feed, and expected texts have to be written that way.
    for (const QTextEdit::ExtraSelection& selection : rendered(fixture)->extraSelections())
        texts << selection.cursor.selectedText();
    return texts.join(QLatin1Char('\n'));
}

bool renderedMarkInView(const AppFixture& fixture)
{
    const QList<QTextEdit::ExtraSelection> selections = rendered(fixture)->extraSelections();
    if (selections.isEmpty())
        return false;
    // The selection's cursor may stand at either end of it, so a copy is moved to the start.
    // Setting the position without keeping the anchor drops the copy's selection and leaves the
    // browser's own mark as it was. The rectangle of a text cursor is in viewport coordinates and
    // can be held against the viewport's rectangle directly.
    QTextCursor start = selections.front().cursor;
    start.setPosition(selections.front().cursor.selectionStart());
    return rendered(fixture)->viewport()->rect().contains(rendered(fixture)->cursorRect(start));
}

void clickRow(QTreeView* view, const QModelIndex& index)
{
    // The row has to be in view first, because the click goes to a point of the viewport and a row
    // scrolled away has its rectangle outside it. Item views take their mouse events on the
    // viewport, not on the view itself.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// Keeps every thread of the pool waiting, so that the ReadMes asked for
// meanwhile queue up and end together once it is released.
class HeldThreadPool {
public:
    // Starts one waiting task for each thread the pool may have. As long as they wait, no thread
    // is free, and a ReadMe begun meanwhile stays in the pool's queue. The tasks use this object's
    // semaphore, so the object has to live until they have got through; the test that uses it
    // waits for the pool to finish before it ends.
    explicit HeldThreadPool(QThreadPool& pool) : m_threads(pool.maxThreadCount())
    {
        for (int i = 0; i < m_threads; ++i)
            pool.start([this] { m_release.acquire(); });
    }
    // Lets the threads go also when a failed check returns from the test early. An object declared
    // after the fixture is destroyed before it, so the pool is no longer held when the program is
    // taken down.
    ~HeldThreadPool() { release(); }
    void release()
    {
        // One permit for each waiting task, for example 1 for a pool of one thread. Setting the
        // count to 0 afterwards makes a second call, such as the destructor's after an explicit
        // release, add no permits.
        m_release.release(m_threads);
        m_threads = 0;
    }

private:
    int m_threads;
    QSemaphore m_release;
};

} // namespace

// Each test builds a fixture of its own where it needs the program, so none relies on what another
// left in the profile or the document. A slot ending in _data fills the table for the test of the
// same name, which then runs once for each row.
class PreviewTest : public QObject {
    Q_OBJECT

private slots:
    void menuItemShowsAndHidesThePaneBesideTheForm();
    void profileKeepsThePaneShownOrHidden();
    void paneShowsTheFileTheReadMeCommandWrites_data();
    void paneShowsTheFileTheReadMeCommandWrites();
    void markdownIsShownRenderedOrAsItsSource();
    void markdownIsSpacedAsASitePageWithItsTreeInColumns();
    void markdownPageComesToThePaneWithoutTimersOfTheWorker();
    void markdownTooLargeForAPageShowsItsSourceAndSaysWhy();
    void paneFollowsTheChosenEncoding();
    void paneUsesAFixedPitchJapaneseFont();
    void paneFollowsEveryChange_data();
    void paneFollowsEveryChange();
    void paneShowsWhatTheReadMeCommandWritesAfterEveryKindOfEdit_data();
    void paneShowsWhatTheReadMeCommandWritesAfterEveryKindOfEdit();
    void nothingIsGeneratedWhileThePaneIsHidden();
    void resultOvertakenByALaterChangeIsThrownAway();
    void readMeThatCannotBeMadeShowsWhy();
    void downloadAddressShiftJisCannotHoldIsRefusedInTheDialog_data();
    void downloadAddressShiftJisCannotHoldIsRefusedInTheDialog();
    void updateKeepsTheScrollPosition();
    void aLineTooLongToDrawShowsItsStart_data();
    void aLineTooLongToDrawShowsItsStart();
    void textIsSplitIntoLines_data();
    void textIsSplitIntoLines();
    void replacedTextIsTheTextWithThoseBytesReplaced_data();
    void replacedTextIsTheTextWithThoseBytesReplaced();
    void paneFollowsTheLayoutDialogAndCancelPutsItBack_data();
    void paneFollowsTheLayoutDialogAndCancelPutsItBack();
    void paneFollowsTheEmptyItemsChoiceWhileTheLayoutDialogIsOpen();
    void focusMarksItsPlaceAndBringsItIntoView_data();
    void focusMarksItsPlaceAndBringsItIntoView();
    void markStaysOnTheFocusedItemAsThePreviewIsRenewed_data();
    void markStaysOnTheFocusedItemAsThePreviewIsRenewed();
    void focusOnAFieldWithoutAPlaceMarksNothing();
    void markdownHistoryTableRowsAndWhatFollowsAreMarked();
};

void PreviewTest::menuItemShowsAndHidesThePaneBesideTheForm()
{
    AppFixture fixture;
    fixture.start();
    QAction* command = fixture.action("ID_VIEW_PREVIEW");
    QVERIFY(command->isCheckable());
    QVERIFY(!command->isChecked());
    QVERIFY(!pane(fixture)->isVisible());
    // These sizes are taken before the pane is first shown. The window is to grow by the pane's
    // width and shrink back by it, so the form keeps its size in both directions instead of giving
    // up room.
    const QSize formSize = fixture.view().size();
    const int alone = fixture.window().width();
    auto* formArea = fixture.find<QScrollArea>("formScroller");
    const QSize formAreaSize = formArea->size();

    command->trigger();
    QVERIFY(pane(fixture)->isVisible());
    QVERIFY(command->isChecked());
    // The window's new size may arrive only after some events have been handled, hence the
    // polling. If the window was 600 wide alone and the pane's hint is 500, it has to end at 1100,
    // with the pane exactly 500 wide.
    QTRY_COMPARE(fixture.window().width(), alone + pane(fixture)->sizeHint().width());
    QTRY_COMPARE(pane(fixture)->width(), pane(fixture)->sizeHint().width());
    QCOMPARE(fixture.view().size(), formSize);
    QCOMPARE(formArea->size(), formAreaSize);
    // The pane begins where the form's area ends, so the two lie side by side with neither a gap
    // nor an overlap.
    QCOMPARE(pane(fixture)->x(), formArea->width());
    QVERIFY(fixture.settings().previewVisible());

    command->trigger();
    QVERIFY(!pane(fixture)->isVisible());
    QTRY_COMPARE(fixture.window().width(), alone);
    QCOMPARE(formArea->size(), formAreaSize);
    QVERIFY(!fixture.settings().previewVisible());
}

void PreviewTest::profileKeepsThePaneShownOrHidden()
{
    AppFixture fixture;
    fixture.start();
    fixture.trigger("ID_VIEW_PREVIEW");
    fixture.window().close();

    // Starting the same fixture again stands for the next run of the program with the same
    // profile. Three runs cover both directions: the first leaves the pane shown, the second finds
    // it shown and hides it, the third finds it hidden.
    fixture.start();
    QVERIFY(pane(fixture)->isVisible());
    QVERIFY(fixture.action("ID_VIEW_PREVIEW")->isChecked());
    // A pane shown because of the profile must also be filled without a command or an edit from
    // the user.
    QTRY_VERIFY(!paneText(fixture).isEmpty());
    fixture.trigger("ID_VIEW_PREVIEW");
    fixture.window().close();

    fixture.start();
    QVERIFY(!pane(fixture)->isVisible());
    QVERIFY(!fixture.action("ID_VIEW_PREVIEW")->isChecked());
}

// The pane decodes the very bytes the ReadMe command writes, in each of its
// encodings.
void PreviewTest::paneShowsTheFileTheReadMeCommandWrites_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("byteOrderMark");
    QTest::addColumn<int>("lineEnd");
    QTest::addColumn<int>("format");
    // Enum values travel through the table as int and are cast back in the test, so the enums
    // themselves need not be declared to Qt's meta-type system.
    const int text = int(ReadMeFormat::Text);
    QTest::newRow("Shift-JIS") << int(ReadMeEncoding::ShiftJis) << false << int(ReadMeLineEnd::CrLf) << text;
    QTest::newRow("UTF-8 with BOM, CR LF") << int(ReadMeEncoding::Utf8) << true << int(ReadMeLineEnd::CrLf) << text;
    QTest::newRow("UTF-8, LF") << int(ReadMeEncoding::Utf8) << false << int(ReadMeLineEnd::Lf) << text;
    // The text format's choices do not apply to Markdown.
    QTest::newRow("Markdown") << int(ReadMeEncoding::ShiftJis) << true << int(ReadMeLineEnd::CrLf)
                              << int(ReadMeFormat::Markdown);
}

void PreviewTest::paneShowsTheFileTheReadMeCommandWrites()
{
    QFETCH(int, encoding);
    QFETCH(bool, byteOrderMark);
    QFETCH(int, lineEnd);
    QFETCH(int, format);
    const bool markdown = ReadMeFormat(format) == ReadMeFormat::Markdown;
    AppFixture fixture;
    // The address is looked for in the written file further down, which shows that the file holds
    // the profile's settings as well as the project's data.
    fixture.settings().setDownloadUrl(QStringLiteral("https://example.jp/tool/"));
    fixture.settings().setReadMeOutputOptions(
        {ReadMeEncoding(encoding), byteOrderMark, ReadMeLineEnd(lineEnd), ReadMeFormat(format)});
    fixture.start({QStringLiteral(PANDOLIN_EXAMPLES "/sample.pdl")});
    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(!paneText(fixture).isEmpty());
    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    fixture.prompts.queueFile(readMe);

    fixture.trigger("ID_README_OUTPUT");

    // The file is decoded here by the rule of its encoding and not by the pane's own code, so the
    // comparison below sets two separate readings of the same bytes side by side.
    const std::string bytes = AppFixture::readBytes(readMe);
    QString decoded;
    if (markdown) {
        QVERIFY(bytes.starts_with("# "));
        decoded = QString::fromUtf8(bytes);
    } else if (ReadMeEncoding(encoding) == ReadMeEncoding::ShiftJis) {
        const UnicodeText shiftJis = fromShiftJis(bytes);
        // Every byte sequence has to be valid Shift-JIS; otherwise the decoded text would hold
        // substitutes and the comparison would say little about the file.
        QCOMPARE(shiftJis.invalid, 0);
        decoded = shiftJis.text;
    } else {
        // rfind with position 0 can match only at the very start, so this asks whether the file
        // begins with the three bytes of the mark, and the answer must be as chosen. Where the
        // mark is present, the next line skips those 3 bytes before decoding, as the pane does not
        // show them.
        QCOMPARE(bytes.rfind("\xEF\xBB\xBF", 0) == 0, byteOrderMark);
        decoded = QString::fromUtf8(bytes.data() + (byteOrderMark ? 3 : 0));
    }
    QVERIFY(decoded.contains(QStringLiteral("https://example.jp/tool/")));
    // The pane's text has a single line feed for each line end. A run of CRs before a line feed
    // goes with it, so "a\r\r\nb" becomes "a\nb". The check after this makes sure that the example
    // has no CR elsewhere, which the pane would keep.
    const QString lines = QString(decoded).replace(QRegularExpression(QStringLiteral("\r+\n")), QStringLiteral("\n"));
    QVERIFY(!lines.contains(QLatin1Char('\r')));
    QCOMPARE(paneText(fixture), lines);
    // Guards against a pass on a ReadMe that is nearly empty: the example must come to more than
    // 50 lines.
    QVERIFY(pane(fixture)->text().lineCount() > 50);
    QCOMPARE(pane(fixture)->text().line(0), lines.section(QLatin1Char('\n'), 0, 0));
    QCOMPARE(pane(fixture)->showsRendered(), markdown);
}

// Space between blocks and more before headings, as a site's page has; the
// file tree's code block in a fixed-pitch font in which the box-drawing
// characters and kanji take two columns, so its comments line up.
void PreviewTest::markdownIsSpacedAsASitePageWithItsTreeInColumns()
{
    AppFixture fixture;
    fixture.settings().setReadMeOutputOptions({.format = ReadMeFormat::Markdown});
    fixture.start({QStringLiteral(PANDOLIN_EXAMPLES "/sample.pdl")});
    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(!paneText(fixture).isEmpty());
    const QTextDocument* document =
        pane(fixture)->findChild<QTextBrowser*>(QStringLiteral("readMeRendered"))->document();
    // The counts make sure that the loop met each kind of block. Without them, a page with no
    // headings or no code block would pass, because the checks inside the loop would never have
    // run.
    int headings = 0;
    int paragraphs = 0;
    int codeLines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        // Level 1 is the ReadMe's title, which has nothing above it to be spaced from. It is not a
        // heading for this loop and falls through to the last branch, where it needs space below
        // it like a paragraph.
        if (format.headingLevel() > 1) {
            ++headings;
            QVERIFY2(format.topMargin() > 0, qPrintable(block.text()));
        } else if (format.hasProperty(QTextFormat::BlockCodeFence)) {
            // Each line of a fenced code block is a block of its own in a QTextDocument, so this
            // branch runs once for each line of the tree.
            ++codeLines;
            const QFontMetrics metrics(block.charFormat().font());
            // If "a" is 8 pixels wide, "├" has to be 16. In many fonts box-drawing characters are
            // one column wide, and the comments after them would then no longer stand under each
            // other.
            QCOMPARE(metrics.horizontalAdvance(u("├")), 2 * metrics.horizontalAdvance(QLatin1Char('a')));
            QCOMPARE(metrics.horizontalAdvance(u("実")), 2 * metrics.horizontalAdvance(QLatin1Char('.')));
        } else if (block.textList() == nullptr) {
            ++paragraphs;
            QVERIFY2(format.bottomMargin() > 0, qPrintable(block.text()));
        }
    }
    QVERIFY(headings > 10);
    QVERIFY(paragraphs > 10);
    // An exact number, not a lower bound: a tree line that had slipped out of the code block, or
    // another line drawn into it, would change it.
    QCOMPARE(codeLines, 9);
}

// A Markdown ReadMe is shown as a site shows it: headings, a table, the tree
// in a code block; its context menu switches to the source and back, and the
// rendering follows changes.
// What Qt warns of while it runs.
class QtWarnings {
public:
    // qInstallMessageHandler takes a plain function and returns the handler it replaces. The
    // function cannot carry an object with it, so the list and the former handler are static, and
    // two of these objects must not be alive at once: the second would take this class's own
    // handler as the former one and pass messages round in a circle.
    QtWarnings() { s_previous = qInstallMessageHandler(&QtWarnings::take); }
    ~QtWarnings() { qInstallMessageHandler(s_previous); }
    QStringList seen() const { return s_seen; }

private:
    static void take(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg)
            s_seen << message;
        // Each message goes on to the handler that was there before, so the test's log still shows
        // it and Qt Test still sees it.
        s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_seen;
};

// A page made on the worker leaves no timer of its layout running there:
// Qt warns when the pane's thread stops one, as it does when it deletes a
// page before the timers have followed it, such as the one of a ReadMe that
// came back as the program ends.
void PreviewTest::markdownPageComesToThePaneWithoutTimersOfTheWorker()
{
    // Created outside the inner block and read after it, so it also catches what Qt warns of while
    // the fixture is destroyed and the pages are deleted.
    const QtWarnings warnings;
    {
        AppFixture fixture;
        fixture.settings().setReadMeOutputOptions({.format = ReadMeFormat::Markdown});
        Project project = sampleProject();
        project.sequence.insert(-1, "8", "files");
        const auto top = project.files.appendChild(FileTree::kNone, "/More", "more files");
        // 3000 files under one folder make a page that takes a while to lay out, so that its
        // layout has work left for later. Waiting for file2999.txt, the last one, shows that the
        // whole tree has come.
        for (int file = 0; file < 3000; ++file)
            project.files.appendChild(top, "file" + std::to_string(file) + ".txt", "a file of the tool");
        fixture.start({fixture.writeProject(QStringLiteral("large.pdl"), project)});
        fixture.trigger("ID_VIEW_PREVIEW");
        QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("file2999.txt")));
        // The first change gives a page that replaces the one in the pane, so the old page is
        // deleted while the program runs. The second is followed only until its ReadMe has been
        // begun.
        fixture.doc().typeText(&Project::name, "Toola", QStringLiteral("name"));
        QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("Toola")));
        fixture.doc().typeText(&Project::name, "Toolab", QStringLiteral("name"));
        // Three ReadMes are counted: the one for showing the pane, then "Toola", then "Toolab".
        // Reaching 3 means that the last has been begun, not that the pane has it.
        QTRY_COMPARE(generations(fixture), 3);
        // Waits for the worker's tasks without handling events, so the last page can still be on
        // its way to the pane when the fixture is destroyed just after this.
        fixture.app().previewUpdater()->workerThread().waitForDone();
    }
    // Other warnings are let through here; the test fails only on those that name QBasicTimer, and
    // then prints everything that was seen.
    QVERIFY2(warnings.seen().filter(QStringLiteral("QBasicTimer")).isEmpty(), qPrintable(warnings.seen().join('\n')));
}

// A ReadMe past the size a page is laid out at shows its source, says why,
// and the context menu shows the source chosen and cannot be changed; under
// it again, the page and the user's own choice come back.
void PreviewTest::markdownTooLargeForAPageShowsItsSourceAndSaysWhy()
{
    AppFixture fixture;
    startWithLongPreview(fixture, ReadMeFormat::Markdown);
    QAction* showSource = pane(fixture)->findChild<QAction*>(QStringLiteral("previewShowSource"));
    auto* why = pane(fixture)->findChild<QLabel*>(QStringLiteral("previewWhySource"));
    // The two states are kept as lambdas because the test goes back and forth between them. Each
    // asks for all its signs together: which view is visible, whether the reason is shown, and
    // whether the source action can be used.
    const auto showsPage = [&] {
        return rendered(fixture)->isVisible() && !why->isVisible() && showSource->isEnabled() &&
               !rendered(fixture)->document()->isEmpty();
    };
    const auto showsSourceSayingWhy = [&] {
        // The rendered document must be empty too, so that a page made earlier is not kept behind
        // the source. The last condition puts the reason above the text, where it covers none of
        // it.
        return !rendered(fixture)->isVisible() && why->isVisible() && showSource->isChecked() &&
               !showSource->isEnabled() && rendered(fixture)->document()->isEmpty() &&
               why->geometry().bottom() < pane(fixture)->viewport()->geometry().top();
    };
    QVERIFY(showsPage());
    const std::string usage = fixture.doc().project().usage;
    std::string large;
    // Each line adds 26 bytes, 24 characters and the line end, so the usage passes the limit by at
    // most 26 bytes before the closing line is added. As the usage alone is over the limit, the
    // whole ReadMe is as well, whatever its other items come to.
    while (large.size() <= kLargestRenderedMarkdownBytes)
        large += "a usage line of the tool\r\n";
    large += "the last usage line";
    fixture.doc().typeText(&Project::usage, large, QStringLiteral("usage"));
    QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("the last usage line")));
    QVERIFY(pane(fixture)->text().byteCount() > kLargestRenderedMarkdownBytes);
    QVERIFY(showsSourceSayingWhy());
    QCOMPARE(why->text(), u("Markdownが大きいため、ｻｲﾄと同じ表示ではなくｿｰｽを表示しています。"));
    QCOMPARE(pane(fixture)->text().line(0), QStringLiteral("# Tool")); // the source, from its start

    fixture.doc().undo();
    QTRY_VERIFY(!paneText(fixture).contains(QStringLiteral("the last usage line")));
    QVERIFY(showsPage());
    // The action was checked while the source was forced on the user. Here it has to be unchecked
    // again, which shows that the forced state did not overwrite the user's choice.
    QVERIFY(!showSource->isChecked());

    // The same way there and back, now with the source chosen by the user. After the undo the
    // source stays, but the action can be used again and the reason is gone, which is what tells a
    // chosen source from a forced one.
    showSource->trigger();
    fixture.doc().redo();
    QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("the last usage line")));
    QVERIFY(showsSourceSayingWhy());
    fixture.doc().undo();
    QTRY_VERIFY(!paneText(fixture).contains(QStringLiteral("the last usage line")));
    QVERIFY(showSource->isChecked() && showSource->isEnabled() && !why->isVisible());
    QVERIFY(!rendered(fixture)->isVisible());
    QCOMPARE(fixture.doc().project().usage, usage);
}

void PreviewTest::markdownIsShownRenderedOrAsItsSource()
{
    AppFixture fixture;
    fixture.settings().setReadMeOutputOptions({.format = ReadMeFormat::Markdown});
    fixture.start({QStringLiteral(PANDOLIN_EXAMPLES "/sample.pdl")});
    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(!paneText(fixture).isEmpty());
    // This local hides the helper function of the same name for the rest of the test.
    auto* rendered = pane(fixture)->findChild<QTextBrowser*>(QStringLiteral("readMeRendered"));
    QVERIFY(rendered->isVisible());
    QCOMPARE(rendered->geometry(), pane(fixture)->rect());
    QVERIFY(rendered->verticalScrollBar()->maximum() > 0);
    // Both scroll bars have to stand at 0. Filling a document can leave the view somewhere else,
    // and the user would then first see the middle of the ReadMe.
    QCOMPARE(rendered->verticalScrollBar()->value(), 0); // the ReadMe's start in view
    QCOMPARE(rendered->horizontalScrollBar()->value(), 0);
    const QTextDocument* document = rendered->document();
    QVERIFY(document->toPlainText().contains(u("データ名: pandolin100.zip\n")));
    QVERIFY(document->toPlainText().contains(u("├bin............実行ファイル")));
    // A release's text keeps its lines.
    QVERIFY(document->toRawText().contains(u("最初の公開版。") + QChar(QChar::LineSeparator) + u("コマンドライン版")));
    QVERIFY(document->toPlainText().contains(u("2026/11/20 0.90\n試用版。")));
    QVERIFY(document->toPlainText().contains(u("ファイル構成\n└/pandolin")));
    QVERIFY(document->toPlainText().contains(u("著作権\nCopyright (C) 2026 Pandolin 開発チーム")));
    // Heading signs in the plain text would mean that a heading had not been read as Markdown but
    // shown as its source.
    QVERIFY(!document->toPlainText().contains(QStringLiteral("##")));
    QVERIFY(document->begin().next().textList() != nullptr); // the title items' list

    QAction* showSource = pane(fixture)->findChild<QAction*>(QStringLiteral("previewShowSource"));
    // With the ActionsContextMenu policy Qt builds the context menu from the widget's own actions,
    // so the action has to be added to the browser itself to be offered there.
    QVERIFY(rendered->actions().contains(showSource));
    QCOMPARE(rendered->contextMenuPolicy(), Qt::ActionsContextMenu);
    showSource->trigger();
    QVERIFY(!rendered->isVisible());
    QVERIFY(paneText(fixture).contains(u("- **データ名**: pandolin100.zip\n")));
    showSource->trigger();
    QVERIFY(rendered->isVisible());

    auto* name = fixture.window().findChild<QLineEdit*>(QStringLiteral("IDC_NAME"));
    name->selectAll();
    // The asterisks must come out as typed. Unescaped in the source, they would make "New"
    // emphasised and vanish from the plain text, so this checks the escaping of field text as well
    // as the renewal.
    QTest::keyClicks(name, QStringLiteral("*New* name"));
    QTRY_VERIFY(rendered->document()->toPlainText().contains(QStringLiteral("*New* name")));

    fixture.settings().setReadMeOutputOptions({});
    // The options are set in the profile directly, with no dialog to tell the updater, so the test
    // tells it. Default options give a text ReadMe, which has no rendered form to switch to, and
    // the action has to be disabled.
    fixture.app().previewUpdater()->onSourceChanged();
    QTRY_VERIFY(!rendered->isVisible());
    QVERIFY(!showSource->isEnabled());
}

// Choosing another encoding makes a new ReadMe for the pane, in that encoding.
void PreviewTest::paneFollowsTheChosenEncoding()
{
    AppFixture fixture;
    startWithPreview(fixture);
    // The decoded text can look the same in both encodings, so the test counts ReadMes instead of
    // comparing texts: exactly one more than before the dialog.
    const int before = generations(fixture);
    WhenModalRuns<ReadMeFormatDialog> dialog([](ReadMeFormatDialog& encoding) {
        // Clicks near the left edge, where a radio button has its indicator. The centre of a
        // button stretched wider than its label may lie outside the part that takes clicks.
        QTest::mouseClick(encoding.findChild<QRadioButton*>("IDC_UTF8"), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(encoding.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
    });
    fixture.trigger("ID_README_ENCODING");
    QVERIFY(dialog.ran());
    QTRY_COMPARE(generations(fixture), before + 1);
    QCOMPARE(fixture.doc().project().outputs.at(0).options.encoding, ReadMeEncoding::Utf8);
}

// Wide characters take two columns of a narrow one, so that the tree's
// lines and the rules line up as the ReadMe counts them.
void PreviewTest::paneUsesAFixedPitchJapaneseFont()
{
    AppFixture fixture;
    fixture.start();
    const QFont font = pane(fixture)->font();
    // QFontInfo tells which font is really in use, while QFont would only repeat the family asked
    // for, even if another had been put in its place.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("IPAGothic"));
    const QFontMetrics metrics(font);
    const int narrow = metrics.horizontalAdvance(QLatin1Char('0'));
    QCOMPARE(metrics.horizontalAdvance(QLatin1Char('W')), narrow);
    // Half-width kana count as one column like Latin letters, while kanji and box-drawing
    // characters count as two. With "0" at 8 pixels, the first two checks want 8 and the last two
    // 16.
    QCOMPARE(metrics.horizontalAdvance(u("ｶ")), narrow);
    QCOMPARE(metrics.horizontalAdvance(u("漢")), 2 * narrow);
    QCOMPARE(metrics.horizontalAdvance(u("├")), 2 * narrow);
}

void PreviewTest::paneFollowsEveryChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("shown");
    QTest::newRow("typing in a field") << "type"
                                       << "ToolZq";
    QTest::newRow("typing a file comment") << "comment" << u("ｺﾒﾝﾄ");
    QTest::newRow("history dialog OK") << "history"
                                       << "histmark";
    QTest::newRow("folder scan") << "scan"
                                 << "scanned_marker.txt";
    QTest::newRow("open") << "open"
                          << "OtherTool";
    QTest::newRow("new") << "new"
                         << "";
    QTest::newRow("download address") << "url"
                                      << "https://changed.example.jp/";
}

void PreviewTest::paneFollowsEveryChange()
{
    QFETCH(QString, change);
    QFETCH(QString, shown);
    AppFixture fixture;
    startWithPreview(fixture);
    const QString before = paneText(fixture);
    // Declared outside the branches, so that the scanned folder still exists while the pane
    // catches up; a QTemporaryDir removes its folder when it is destroyed.
    QTemporaryDir folder;
    if (change == "type") {
        // The sample's name is "Tool", so appending "Zq" gives the "ToolZq" that the table
        // expects.
        appendText(fixture.find<QLineEdit>("IDC_NAME"), QStringLiteral("Zq"));
    } else if (change == "comment") {
        auto* tree = fixture.find<QTreeView>("fileTree");
        // A comment belongs to the item chosen in the tree, so the top item is clicked before
        // anything is typed into the comment box.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(tree->model()->index(0, 0)).center());
        typeText(fixture.find<QLineEdit>("IDC_FILE_COMMENT"), shown);
    } else if (change == "history") {
        WhenModalRuns<HistoryDialog> dialog([](HistoryDialog& history) {
            appendText(history.findChild<QPlainTextEdit*>("text"), QStringLiteral("histmark"));
            QTest::mouseClick(history.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
        });
        fixture.trigger("ID_HISTORY_ADD");
        QVERIFY(dialog.ran());
    } else if (change == "scan") {
        QFile marker(folder.filePath(shown));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        // Both answers are queued before the click, because the prompts come up while the click is
        // being handled: first the folder, then the question about the comments.
        fixture.prompts.queueFile(folder.path());
        fixture.prompts.queueAnswer(Prompts::Answer::Yes); // to drop the comments of items gone
        QTest::mouseClick(fixture.find<QPushButton>("IDC_FILE_COMPOSITION"), Qt::LeftButton);
    } else if (change == "open") {
        Project other = sampleProject();
        other.name = "OtherTool";
        fixture.prompts.queueFile(fixture.writeProject(QStringLiteral("other.pdl"), other));
        fixture.trigger("ID_FILE_OPEN");
    } else if (change == "new") {
        fixture.trigger("ID_FILE_NEW");
    } else if (change == "url") {
        WhenModalRuns<DownloadUrlDialog> dialog([&](DownloadUrlDialog& urlDialog) {
            auto* edit = urlDialog.findChild<QLineEdit*>("IDC_DOWNLOAD_URL");
            edit->selectAll();
            typeText(edit, shown);
            QTest::mouseClick(urlDialog.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
        });
        fixture.trigger("ID_DOWNLOAD_URL");
        QVERIFY(dialog.ran());
    }
    // Waits for any change first and then looks for the expected text. If the pane changes to
    // something else, the test fails at once and prints what it shows, instead of running into the
    // time limit.
    QTRY_VERIFY(paneText(fixture) != before);
    QVERIFY2(paneText(fixture).contains(shown), qPrintable(paneText(fixture)));
    // A prompt nobody had queued an answer for would show up here, so a change that starts asking
    // the user something new does not go unnoticed.
    QVERIFY(fixture.prompts.unscripted().isEmpty());
}

// After each kind of edit, once the pane has caught up, it shows the very
// file that ReadMe出力 writes then, byte for byte. An edit of fields, history
// rows or file comments replaces only what changed in the text or Markdown
// ReadMe; the others and the compatible bytes make it whole.
void PreviewTest::paneShowsWhatTheReadMeCommandWritesAfterEveryKindOfEdit_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<ReadMeOutputOptions>("options");
    QTest::addColumn<bool>("revised");
    QTest::addColumn<int>("treeHeadingLines");
    // Edits that may be carried out by replacing parts of the finished ReadMe. The second list
    // holds edits after which it is made anew.
    const QStringList revisable{"field",
                                "field after the tree",
                                "field gains a line",
                                "field emptied",
                                "history row added",
                                "history row changed",
                                "history row deleted",
                                "comment",
                                "comment removed",
                                "comments of two items",
                                "author",
                                "undo",
                                "redo"};
    const QStringList remade{"tree item removed", "layout", "scan"};
    // Items that come or go as empty items are left out change the layout;
    // Markdown always leaves them out.
    const QStringList itemComesOrGoes{"field emptied", "author"};
    // Works out whether the updater should count a revision. "author" gives true for a text ReadMe
    // that keeps empty items, but false for Markdown, where the item appears only once it has
    // text. "field" gives true in both. With the compatible option each edit gives false.
    const auto revises = [&](const QString& edit, const ReadMeOutputOptions& options) {
        const bool leftOut = options.leaveOutEmptyItems || options.format == ReadMeFormat::Markdown;
        return !options.compatible && revisable.contains(edit) && !(leftOut && itemComesOrGoes.contains(edit));
    };
    // All 16 edits in both formats make 32 rows. The variants below add 6 edits for each of 4
    // option sets, 24 more, and the last loop adds 3, which makes 59 in all.
    for (const ReadMeFormat format : {ReadMeFormat::Text, ReadMeFormat::Markdown}) {
        const char* const formatName = format == ReadMeFormat::Markdown ? "Markdown" : "text";
        const ReadMeOutputOptions options{.format = format};
        for (const QString& edit : revisable + remade)
            QTest::addRow("%s, %s", qPrintable(edit), formatName) << edit << options << revises(edit, options) << 0;
    }
    const std::pair<const char*, ReadMeOutputOptions> variants[] = {
        {"UTF-8 with a mark and LF",
         {.encoding = ReadMeEncoding::Utf8, .byteOrderMark = true, .lineEnd = ReadMeLineEnd::Lf}},
        {"Shift-JIS with LF", {.shiftJisLineEnd = ReadMeLineEnd::Lf}},
        {"empty items kept", {.leaveOutEmptyItems = false}},
        {"compatible", {.compatible = true}},
    };
    for (const auto& [variant, options] : variants) {
        for (const char* edit :
             {"field", "field gains a line", "field emptied", "comment", "history row changed", "author"}) {
            const QString name = QString::fromLatin1(edit);
            QTest::addRow("%s, %s", edit, variant) << name << options << revises(name, options) << 0;
        }
    }
    // The tree's first line of its own, not the heading's.
    for (const char* edit : {"comment", "comments of two items", "field after the tree"})
        QTest::addRow("%s, tree heading on a line of its own", edit)
            << QString::fromLatin1(edit) << ReadMeOutputOptions{} << true << 1;
}

void PreviewTest::paneShowsWhatTheReadMeCommandWritesAfterEveryKindOfEdit()
{
    QFETCH(QString, edit);
    QFETCH(ReadMeOutputOptions, options);
    QFETCH(bool, revised);
    QFETCH(int, treeHeadingLines);
    AppFixture fixture;
    fixture.settings().setReadMeOutputOptions(options);
    // The summary twice, the tree before the name and the history.
    Project project = sampleProject();
    project.sequence = LayoutSequence();
    for (const char* code : {"4", "8", "1", "7", "20", "4"})
        project.sequence.insert(-1, code, "");
    project.layout.itemLines[kItemFileComposition] = std::uint32_t(treeHeadingLines);
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), project)});
    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("Tool")));
    ProjectDocument& doc = fixture.doc();
    const QString before = paneText(fixture);
    // Taken once the first ReadMe is in the pane, so the comparison further down counts only what
    // the edit under test has caused.
    const int revisionsBefore = fixture.app().previewUpdater()->revisionCount();
    const std::string comment = "\x90\xE0\x96\xBE"; // 説明
    if (edit == "field") {
        doc.typeText(&Project::summary, "new summary", QStringLiteral("summary"));
    } else if (edit == "field after the tree") {
        doc.typeText(&Project::name, "Tool, longer", QStringLiteral("name"));
    } else if (edit == "field gains a line") {
        // One line becomes three at both places of the summary, so the line numbers of all that
        // follows the first place change as well as the byte positions.
        doc.typeText(&Project::summary, "one\r\ntwo\r\nthree", QStringLiteral("summary"));
    } else if (edit == "field emptied") {
        doc.typeText(&Project::summary, "", QStringLiteral("summary"));
    } else if (edit == "history row added") {
        doc.addHistoryRow({"2025/01/01", "9.99", "added row"});
    } else if (edit == "history row changed") {
        doc.setHistoryRow(0, {"2025/02/02", "8.88", "changed row"});
    } else if (edit == "history row deleted") {
        doc.deleteHistoryRows({0});
    } else if (edit == "tree item removed") {
        doc.removeFileTreeItems({1});
    } else if (edit == "comment") {
        doc.typeFileComment(1, comment);
    } else if (edit == "comment removed") {
        doc.typeFileComment(1, "");
    } else if (edit == "comments of two items") {
        // The item further down gets its comment before the top one, so the two changes do not
        // come in the order in which the items stand in the ReadMe.
        doc.typeFileComment(3, comment);
        doc.endTyping();
        doc.typeFileComment(0, "a longer comment of the top");
    } else if (edit == "author") {
        AuthorInfo author = doc.project().author;
        author.userItem1 = "Another heading";
        author.userText1 = "its text";
        doc.setAuthor(author);
    } else if (edit == "layout") {
        Layout layout = doc.project().layout;
        layout.bracketLeft = "<<";
        LayoutSequence sequence;
        for (const char* code : {"1", "8", "7"})
            sequence.insert(-1, code, "");
        doc.setLayout(layout, sequence);
    } else if (edit == "scan") {
        FileTree tree;
        // The inner call adds the folder at the top level and returns its item, which the outer
        // call uses as the parent of the file.
        tree.appendChild(tree.appendChild(FileTree::kNone, "/Scanned", "top"), "scanned.txt", comment);
        doc.replaceFileTree(tree, "/src/Scanned", false);
    } else if (edit == "undo" || edit == "redo") {
        // Undo has to bring the pane back to the very text it had at first, and redo has to leave
        // the comment in. The edit and its undo follow each other without a wait, so the updater
        // may not have made a ReadMe in between.
        doc.typeFileComment(1, comment);
        doc.undo();
        if (edit == "redo")
            doc.redo();
    }
    // The updater stops being idle as soon as the document changes, so waiting for idle waits for
    // the last ReadMe and not for one on the way there. Polling for a text would not do for undo,
    // whose final text is the one shown at the start.
    QTRY_VERIFY(fixture.app().previewUpdater()->isIdle());
    if (edit != "undo")
        QVERIFY(paneText(fixture) != before);
    // Checked in both directions: an edit expected to replace parts must raise the revision count,
    // and one expected to make the ReadMe whole must leave it alone. Without this a revision that
    // silently fell back to a whole ReadMe would still show the right text.
    QCOMPARE(fixture.app().previewUpdater()->revisionCount() > revisionsBefore, revised);
    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    fixture.prompts.queueFile(readMe);

    fixture.trigger("ID_README_OUTPUT");

    const std::string bytes = AppFixture::readBytes(readMe);
    QVERIFY(!bytes.empty());
    // The bytes are compared first, line ends and byte-order mark included. The decoded text comes
    // after that, to show that the pane's lines were also kept up with the replaced bytes.
    QCOMPARE(pane(fixture)->text().bytes(), bytes);
    // Markdown is written in UTF-8 whatever encoding the options name, so the format is asked
    // before the encoding.
    const QString written = options.format == ReadMeFormat::Markdown || options.encoding == ReadMeEncoding::Utf8
                                ? QString::fromUtf8(bytes)
                                : fromShiftJis(bytes).text;
    QCOMPARE(paneText(fixture),
             QString(written).replace(QRegularExpression(QStringLiteral("\r*\n")), QStringLiteral("\n")));
    if (edit == "undo")
        QCOMPARE(paneText(fixture), before);
}

// Only a shown pane costs a ReadMe; showing it brings it up to date.
void PreviewTest::nothingIsGeneratedWhileThePaneIsHidden()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), sampleProject())});
    auto* name = fixture.find<QLineEdit>("IDC_NAME");
    appendText(name, QStringLiteral("Ab"));
    // Asked before waiting for idle. Otherwise the wait could end at once on the idle state from
    // before the edit, and a ReadMe wrongly made a little later would be missed.
    QVERIFY(!fixture.app().previewUpdater()->isIdle());
    QTRY_VERIFY(fixture.app().previewUpdater()->isIdle());
    // The updater has dealt with the change and come to rest, yet no ReadMe was made: hidden, the
    // pane only leaves it noted that its text is out of date.
    QCOMPARE(generations(fixture), 0);
    QVERIFY(paneText(fixture).isEmpty());

    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("ToolAb")));
    QCOMPARE(generations(fixture), 1);

    fixture.trigger("ID_VIEW_PREVIEW");
    appendText(name, QStringLiteral("Cd"));
    QVERIFY(!fixture.app().previewUpdater()->isIdle());
    QTRY_VERIFY(fixture.app().previewUpdater()->isIdle());
    QCOMPARE(generations(fixture), 1);
    QVERIFY(!paneText(fixture).contains(QStringLiteral("ToolAbCd")));

    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("ToolAbCd")));
    QCOMPARE(generations(fixture), 2);
    // Shown again with nothing changed, the pane makes no new ReadMe.
    fixture.trigger("ID_VIEW_PREVIEW");
    fixture.trigger("ID_VIEW_PREVIEW");
    QVERIFY(fixture.app().previewUpdater()->isIdle());
    QCOMPARE(generations(fixture), 2);
}

// A change while a ReadMe is under way: the one under way is the only one
// until it ends, the pane never shows it, and ends with the later one.
void PreviewTest::resultOvertakenByALaterChangeIsThrownAway()
{
    AppFixture fixture;
    startWithPreview(fixture);
    auto* name = fixture.find<QLineEdit>("IDC_NAME");
    QStringList shownTexts;
    // Collects each text the pane shows from here on. Looking at the final text alone would not
    // tell whether the overtaken ReadMe had been shown for a moment in between.
    connect(pane(fixture), &ReadMePreviewPane::textChanged, this, [&] { shownTexts << paneText(fixture); });
    QThreadPool& worker = fixture.app().previewUpdater()->workerThread();
    // From here the ReadMe with "ToolX" can be begun but not finished, which gives the second
    // keystroke time to overtake it, however fast the machine is.
    HeldThreadPool held(worker);

    appendText(name, QStringLiteral("X"));
    QTRY_COMPARE(generations(fixture), 2);
    appendText(name, QStringLiteral("Y"));
    // That something does not happen cannot be polled for, so the test handles events for 50 ms
    // and then checks that no third ReadMe was begun and nothing was shown.
    QTest::qWait(50);
    QCOMPARE(generations(fixture), 2);
    QVERIFY(shownTexts.isEmpty());

    held.release();
    worker.waitForDone();
    // Both ReadMes have come back once the updater is idle.
    QTRY_VERIFY(fixture.app().previewUpdater()->isIdle());
    // Three were made in all: the first for the start, the second for "ToolX" and the third for
    // "ToolXY". One signal for the last two means that the second was dropped.
    QCOMPARE(generations(fixture), 3);
    QCOMPARE(shownTexts.size(), 1);
    QVERIFY(shownTexts.front().contains(QStringLiteral("ToolXY")));
    QCOMPARE(paneText(fixture), shownTexts.front());
}

void PreviewTest::readMeThatCannotBeMadeShowsWhy()
{
    AppFixture fixture;
    Project huge = sampleProject();
    huge.sequence.insert(-1, "51", "line");
    huge.layout.line1 = "ab";
    // The largest 32-bit number as a count makes a line that no ReadMe can hold, so making it has
    // to fail.
    huge.layout.line1Count = 0xFFFFFFFF;
    fixture.start({fixture.writeProject(QStringLiteral("huge.pdl"), huge)});
    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(paneText(fixture).startsWith(u("ReadMe を作成できません。")));
    // The reason belongs in the pane alone. The preview is renewed without the user asking for it,
    // so a message box here would interrupt the typing.
    QVERIFY(fixture.prompts.requests().empty());
}

void PreviewTest::updateKeepsTheScrollPosition()
{
    AppFixture fixture;
    fixture.start({QStringLiteral(PANDOLIN_EXAMPLES "/sample.pdl")});
    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(!paneText(fixture).isEmpty());
    QScrollBar* bar = pane(fixture)->verticalScrollBar();
    QVERIFY(bar->maximum() > 10);
    // Scrolled away from the top first, since a view put back to its start could not be told from
    // one left alone at 0.
    bar->setValue(10);
    const QString before = paneText(fixture);

    appendText(fixture.find<QLineEdit>("IDC_NAME"), QStringLiteral("Zq"));

    QTRY_VERIFY(paneText(fixture) != before);
    QCOMPARE(bar->value(), 10);
}

void PreviewTest::aLineTooLongToDrawShowsItsStart_data()
{
    QTest::addColumn<int>("encoding");
    // The character is given in Shift-JIS, the encoding of the project's own text. The second
    // row's character takes two bytes there but three in a UTF-8 ReadMe, so the limit can fall
    // inside one.
    QTest::addColumn<QByteArray>("character");
    QTest::newRow("Shift-JIS") << int(ReadMeEncoding::ShiftJis) << QByteArray("x");
    QTest::newRow("UTF-8, cut before a character") << int(ReadMeEncoding::Utf8) << QByteArray("\x8A\xBF"); // 漢
}

// The project's notes as one line of far more than Qt can lay out: the pane
// shows its start as the edit boxes do, draws it and scrolls along it.
void PreviewTest::aLineTooLongToDrawShowsItsStart()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, character);
    Project project = sampleProject();
    project.sequence.insert(-1, "5", "notes");
    project.notes = "start";
    // Adds at least four times the length limit in Shift-JIS bytes. For the UTF-8 row two bytes
    // become three, so the line in the ReadMe is at least six times the limit.
    for (std::size_t bytes = 0; bytes < 4 * kLongestShownLine; bytes += std::size_t(character.size()))
        project.notes += character.toStdString();
    project.notes += "end";
    AppFixture fixture;
    fixture.settings().setReadMeOutputOptions({.encoding = ReadMeEncoding(encoding)});
    fixture.start({fixture.writeProject(QStringLiteral("long.pdl"), project)});
    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(pane(fixture)->text().lineCount() > 1);
    const LineIndexedText& text = pane(fixture)->text();
    qsizetype notes = 0;
    while (notes < text.lineCount() && !text.line(notes).contains(QStringLiteral("start")))
        ++notes;
    QVERIFY(notes < text.lineCount());

    const QString shown = text.line(notes);
    const QByteArray shownBytes = ReadMeEncoding(encoding) == ReadMeEncoding::Utf8
                                      ? shown.toUtf8()
                                      : QByteArray::fromStdString(toShiftJis(shown).bytes);
    QVERIFY(std::size_t(shownBytes.size()) <= kLongestShownLine);
    // A cut between whole characters can leave one or two bytes of the limit unused when a
    // character takes three, so the length is the limit or up to 2 bytes less. Anything shorter
    // would mean that more was dropped than needed.
    QVERIFY(std::size_t(shownBytes.size()) > kLongestShownLine - 3);
    // A character cut in the middle would decode to the replacement character at the end of the
    // line.
    QVERIFY(!shown.contains(QChar(QChar::ReplacementCharacter)));
    QVERIFY(shown.endsWith(fromShiftJis(character.toStdString()).text));
    // A one-byte character takes one column and a three-byte one two, so the columns never exceed
    // the bytes. It shows that the width comes from the shown start and not from the full line,
    // which would give far too long a scroll range.
    QVERIFY(text.widestColumns() <= qsizetype(kLongestShownLine));

    pane(fixture)->verticalScrollBar()->setValue(int(notes));
    QScrollBar* across = pane(fixture)->horizontalScrollBar();
    // Draws the line at its start, middle and end, since trouble with very long lines may show
    // only when scrolled far across.
    for (const int at : {0, across->maximum() / 2, across->maximum()}) {
        across->setValue(at);
        QVERIFY(!pane(fixture)->viewport()->grab().isNull());
    }
}

void PreviewTest::textIsSplitIntoLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QStringList>("lines");
    const int utf8 = int(ReadMeEncoding::Utf8);
    const int shiftJis = int(ReadMeEncoding::ShiftJis);
    // A text without bytes still has one line, an empty one. A line end closes its line and opens
    // no new one, so "ab\n" has one line and "a\n\n" has two.
    QTest::newRow("empty") << QByteArray() << utf8 << QStringList{""};
    QTest::newRow("one line") << QByteArray("ab") << utf8 << QStringList{"ab"};
    QTest::newRow("ending in a break") << QByteArray("ab\n") << utf8 << QStringList{"ab"};
    QTest::newRow("empty lines kept") << QByteArray("a\n\nb") << utf8 << QStringList{"a", "", "b"};
    QTest::newRow("empty last line before the break") << QByteArray("a\n\n") << utf8 << QStringList{"a", ""};
    // Only CRs directly before a line feed belong to the line end. The lone CR in "b\rc" stays in
    // its line, and so does the last one in "d\r", because no line feed follows it.
    QTest::newRow("CRs before a line feed end the line, others stay")
        << QByteArray("a\r\r\nb\rc\r\nd\r") << shiftJis << QStringList{"a", "b\rc", "d\r"};
    // The literal is written in two pieces because a hex escape takes in all hex digits that
    // follow, and the "a" would otherwise be read as part of the one before it.
    QTest::newRow("byte-order mark not shown, on the first line only")
        << QByteArray("\xEF\xBB\xBF"
                      "a\n\xEF\xBB\xBF")
        << utf8 << QStringList{"a", QString(QChar(0xFEFF))};
    QTest::newRow("Shift-JIS read per line")
        << QByteArray("\x82\xA0\r\n\x8A\xBF") << shiftJis << QStringList{u("あ"), u("漢")};
}

void PreviewTest::textIsSplitIntoLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QStringList, lines);
    const LineIndexedText indexed(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                  ReadMeEncoding(encoding));
    QStringList split;
    for (qsizetype number = 0; number < indexed.lineCount(); ++number)
        split << indexed.line(number);
    QCOMPARE(split, lines);
    QCOMPARE(indexed.bytes(), bytes.toStdString());
    // The joined text keeps a final line end although the lines do not show it: "a\n\n" has the
    // lines "a" and "", which join to "a\n", and one more line feed gives the text back.
    QCOMPARE(indexed.text(), lines.join(QLatin1Char('\n')) + (bytes.endsWith('\n') ? "\n" : ""));
}

using Replacements = std::vector<ByteReplacement>;

// Lines of a text long enough to lie in several blocks, each the same length.
constexpr std::size_t kLineBytes = 24;
constexpr std::size_t kTextLines = 9000;

std::size_t lineStart(std::size_t line)
{
    return line * kLineBytes;
}

void PreviewTest::replacedTextIsTheTextWithThoseBytesReplaced_data()
{
    QTest::addColumn<Replacements>("replacements");
    const std::size_t end = lineStart(kTextLines);
    // Positions in the replacements refer to the text before any of them is made. They stand in
    // ascending order and do not overlap, which the test below relies on when it works out the
    // expected text.
    QTest::newRow("first line, by more lines") << Replacements{{0, lineStart(1), "new\r\n\r\n"}};
    // Removes bytes 48000 to 144000 and puts 3 in their place, which leaves 120003 of the 216000
    // bytes.
    QTest::newRow("lines across blocks") << Replacements{{lineStart(2000), lineStart(6000), "x\r\n"}};
    QTest::newRow("several in one block, lines removed") << Replacements{{lineStart(10), lineStart(11), ""},
                                                                         {lineStart(20), lineStart(22), ""},
                                                                         {lineStart(30), lineStart(31), "y\r\n"}};
    QTest::newRow("in every block") << Replacements{{lineStart(5), lineStart(6), "a\r\n"},
                                                    {lineStart(4000), lineStart(4001), "b\r\n"},
                                                    {lineStart(8998), lineStart(8999), "c\r\n"}};
    // The text then no longer ends in a line break, so its last line has to be found without one.
    QTest::newRow("last line, without a line end") << Replacements{{lineStart(kTextLines - 1), end, "end"}};
    QTest::newRow("added at the end") << Replacements{{end, end, "more\r\n"}};
    QTest::newRow("inserted before a line") << Replacements{{lineStart(3), lineStart(3), "in\r\n"}};
    QTest::newRow("all") << Replacements{{0, end, "all\r\n"}};
    QTest::newRow("none") << Replacements{};
}

void PreviewTest::replacedTextIsTheTextWithThoseBytesReplaced()
{
    QFETCH(Replacements, replacements);
    std::string bytes;
    for (std::size_t line = 0; line < kTextLines; ++line) {
        char text[kLineBytes + 1];
        std::snprintf(text, sizeof text, "line %05zu of the text\r\n", line);
        bytes += text;
    }
    QCOMPARE(bytes.size(), lineStart(kTextLines));
    const LineIndexedText text(bytes, ReadMeEncoding::ShiftJis);
    std::string expected = bytes;
    // Carried out from the last to the first, so that a change in length never moves a range still
    // to be replaced. Going forwards, each position after the first would need correcting.
    for (auto it = replacements.rbegin(); it != replacements.rend(); ++it)
        expected.replace(it->begin, it->end - it->begin, it->bytes);

    const LineIndexedText replaced = text.replaced(replacements);

    QCOMPARE(replaced.bytes(), expected);
    // Built from the finished bytes in one go, as the measure for the replaced text. Equal bytes
    // are not enough: the line index and the widest line are kept separately and have to come out
    // the same.
    const LineIndexedText whole(expected, ReadMeEncoding::ShiftJis);
    QCOMPARE(replaced.lineCount(), whole.lineCount());
    for (qsizetype line = 0; line < whole.lineCount(); ++line)
        QCOMPARE(replaced.line(line), whole.line(line));
    QCOMPARE(replaced.widestColumns(), whole.widestColumns());
    // Replacing gives a new text and must leave the one it started from unchanged, even if the two
    // share parts.
    QCOMPARE(text.bytes(), bytes);
}

void PreviewTest::downloadAddressShiftJisCannotHoldIsRefusedInTheDialog_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("named");
    QTest::newRow("euro sign") << QString::fromUtf8("https://例え.jp/€") << QString::fromUtf8("€ (U+20AC)");
    QTest::newRow("control character") << QStringLiteral("https://x.jp/\x1b[2J") << QStringLiteral("U+001B");
}

// The dialog stays open with the address as typed; the profile keeps the
// address it had.
void PreviewTest::downloadAddressShiftJisCannotHoldIsRefusedInTheDialog()
{
    QFETCH(QString, address);
    QFETCH(QString, named);
    AppFixture fixture;
    fixture.start();
    const QString before = fixture.settings().downloadUrl();
    bool stayedOpen = false;
    WhenModalRuns<DownloadUrlDialog> dialog([&](DownloadUrlDialog& urlDialog) {
        auto* edit = urlDialog.findChild<QLineEdit*>("IDC_DOWNLOAD_URL");
        edit->setText(address);
        QTest::mouseClick(urlDialog.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
        // Has to be noted inside the handler, before reject() closes the dialog; after the command
        // has returned there is no open dialog left to ask.
        stayedOpen = urlDialog.isVisible() && urlDialog.url() == address;
        urlDialog.reject();
    });
    fixture.trigger("ID_DOWNLOAD_URL");
    QVERIFY(dialog.ran());
    QVERIFY(stayedOpen);
    const QStringList errors = fixture.prompts.texts(ScriptedPrompts::Kind::Error);
    // One message for one click on OK, and it has to name the character by its code, since a
    // control character could not be seen in the message.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains(named), qPrintable(errors.front()));
    QCOMPARE(fixture.settings().downloadUrl(), before);
}

void PreviewTest::paneFollowsTheLayoutDialogAndCancelPutsItBack_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("ok");
    QTest::newRow("bracket, Cancel") << "bracket" << false;
    QTest::newRow("bracket, OK") << "bracket" << true;
    QTest::newRow("clear, Cancel") << "clear" << false;
}

// While the dialog is open the pane shows its working layout; Cancel shows
// the project's again, OK keeps what the dialog showed.
void PreviewTest::paneFollowsTheLayoutDialogAndCancelPutsItBack()
{
    QFETCH(QString, change);
    QFETCH(bool, ok);
    AppFixture fixture;
    // The closing block, so that a cleared layout still shows a ReadMe.
    fixture.settings().setDownloadUrl(QStringLiteral("https://example.jp/"));
    startWithPreview(fixture);
    const QString before = paneText(fixture);
    // The name and other headings stand in brackets to begin with, so a changed left bracket is
    // sure to show in the pane.
    QVERIFY(before.contains(QStringLiteral("[")));
    QString duringDialog;
    WhenModalRuns<LayoutDialog> dialog([&](LayoutDialog& layout) {
        if (change == "bracket") {
            auto* edit = layout.findChild<QLineEdit*>("bracketLeft");
            edit->selectAll();
            typeText(edit, QStringLiteral("<<"));
            // Polls while the dialog is still open. The events handled meanwhile let the updater
            // work, so this checks that the pane follows before OK or Cancel is chosen.
            QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("<<")));
        } else {
            QTest::mouseClick(layout.findChild<QPushButton*>("IDC_CLEAR"), Qt::LeftButton);
            // Clearing takes the name out of the layout, and with it "Tool" out of the pane. What
            // is left is the closing block made from the download address.
            QTRY_VERIFY(!paneText(fixture).contains(QStringLiteral("Tool")));
        }
        duringDialog = paneText(fixture);
        QTest::mouseClick(layout.findChild<QPushButton*>(ok ? "IDOK" : "IDCANCEL"), Qt::LeftButton);
    });
    fixture.trigger("ID_README_SETTING");
    QVERIFY(dialog.ran());
    QVERIFY(!duringDialog.isEmpty());
    if (ok) {
        // The ReadMe made after OK, from the project, is the one the dialog showed.
        QSignalSpy shown(pane(fixture), &ReadMePreviewPane::textChanged);
        QTRY_VERIFY(shown.count() > 0);
        QCOMPARE(paneText(fixture), duringDialog);
        QCOMPARE(fixture.doc().project().layout.bracketLeft, "<<");
    } else {
        QTRY_COMPARE(paneText(fixture), before);
        // The project itself must never have taken on the dialog's working layout; the pane alone
        // went along with it.
        QCOMPARE(fixture.doc().project().layout.bracketLeft, "[");
    }
}

// The mail address is empty: its heading shows while the box is cleared, and
// Cancel puts the profile's choice back.
void PreviewTest::paneFollowsTheEmptyItemsChoiceWhileTheLayoutDialogIsOpen()
{
    AppFixture fixture;
    ReadMeOutputOptions options = fixture.settings().readMeOutputOptions();
    options.leaveOutEmptyItems = true;
    fixture.settings().setReadMeOutputOptions(options);
    Project project = sampleProject();
    project.sequence.insert(-1, "11", "mail");
    fixture.start({fixture.writeProject(QStringLiteral("mail.pdl"), project)});
    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("Tool")));
    const QString mailHeading = u("[Ｍａｉｌ]");
    QVERIFY(!paneText(fixture).contains(mailHeading));
    WhenModalRuns<LayoutDialog> dialog([&](LayoutDialog& layout) {
        auto* box = layout.findChild<QCheckBox*>("IDC_LEAVE_OUT_EMPTY");
        QVERIFY(box->isChecked());
        // Three clicks show the heading, hide it and show it again. The last one leaves the box
        // unchecked, so that Cancel has a change to take back.
        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_VERIFY(paneText(fixture).contains(mailHeading));
        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_VERIFY(!paneText(fixture).contains(mailHeading));
        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_VERIFY(paneText(fixture).contains(mailHeading));
        QTest::mouseClick(layout.findChild<QPushButton*>("IDCANCEL"), Qt::LeftButton);
    });
    fixture.trigger("ID_README_SETTING");
    QVERIFY(dialog.ran());
    QTRY_VERIFY(!paneText(fixture).contains(mailHeading));
    QVERIFY(fixture.settings().readMeOutputOptions().leaveOutEmptyItems);
}

void PreviewTest::focusMarksItsPlaceAndBringsItIntoView_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QStringList>("notMarked");
    // Each row names the widget that has to end up with the focus, some texts the mark must hold,
    // and some from neighbouring items that it must not. The second list is what catches a mark
    // that covers too much.
    const struct {
        const char* gesture;
        const char* focused;
        QStringList marked;
        QStringList notMarked;
    } gestures[] = {
        {"Tab from the summary", "IDC_NOTES", {"note"}, {"one", "step"}},
        {"Shift+Tab from the notes", "IDC_SUMMARY", {"one", "two"}, {"note"}},
        {"click on the second history row", "historyList", {"2024/02/02", "fixed", "bugs"}, {"2024/01/01"}},
        {"Down in the opened tree", "fileTree", {"A", "folder"}, {"top", "f.txt"}},
        {"Tab from the tree to the comment box", "IDC_FILE_COMMENT", {"/Tool", "top"}, {"folder"}},
    };
    // Five gestures in two formats make ten rows. Both formats share the expected texts, so these
    // are kept to pieces that read the same in each, without Markdown signs or tree lines.
    for (const ReadMeFormat format : {ReadMeFormat::Text, ReadMeFormat::Markdown}) {
        for (const auto& row : gestures) {
            const QString name = QStringLiteral("%1, %2").arg(format == ReadMeFormat::Text ? "text" : "Markdown",
                                                              QString::fromLatin1(row.gesture));
            QTest::newRow(qPrintable(name)) << int(format) << QString::fromLatin1(row.gesture)
                                            << QString::fromLatin1(row.focused) << row.marked << row.notMarked;
        }
    }
}

// The user moves the focus with keys and clicks while the pane shows the
// ReadMe's start; the pane marks the place of what has the focus, exactly
// that, in view, and the focus stays where the user put it.
void PreviewTest::focusMarksItsPlaceAndBringsItIntoView()
{
    QFETCH(int, format);
    QFETCH(QString, gesture);
    QFETCH(QString, focused);
    QFETCH(QStringList, marked);
    QFETCH(QStringList, notMarked);
    const bool markdown = ReadMeFormat(format) == ReadMeFormat::Markdown;
    AppFixture fixture;
    startWithLongPreview(fixture, ReadMeFormat(format));
    QCOMPARE(pane(fixture)->showsRendered(), markdown);
    auto* history = fixture.find<QTreeView>("historyList");
    auto* tree = fixture.find<QTreeView>("fileTree");
    QScrollBar* bar = markdown ? rendered(fixture)->verticalScrollBar() : pane(fixture)->verticalScrollBar();
    if (gesture.startsWith("Tab from the summary")) {
        QTest::mouseClick(fixture.find<QPlainTextEdit>("IDC_SUMMARY")->viewport(), Qt::LeftButton);
        // The click has already marked and shown the summary, which scrolled the pane. Going back
        // to the start makes sure that the key press alone has to bring the new place into view;
        // the other branches do the same before their last step.
        bar->setValue(0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else if (gesture.startsWith("Shift+Tab")) {
        QTest::mouseClick(fixture.find<QPlainTextEdit>("IDC_NOTES")->viewport(), Qt::LeftButton);
        bar->setValue(0);
        // Qt reports Shift+Tab as the key Backtab, still with the shift modifier, so a plain Tab
        // with shift would not be the same event.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (gesture.startsWith("click")) {
        bar->setValue(0);
        clickRow(history, history->model()->index(1, 0));
    } else if (gesture.startsWith("Down")) {
        clickRow(tree, tree->model()->index(0, 0));
        // Right opens the top item while it stays the current one; Down then goes to its first
        // child, the folder "A". Without opening it first there would be no row below to go to.
        QTest::keyClick(tree, Qt::Key_Right);
        bar->setValue(0);
        QTest::keyClick(tree, Qt::Key_Down);
    } else {
        // Tab leaves the tree for the comment box, which edits the comment of the current item.
        // The mark therefore has to be on the top item's line, though the focus is no longer in
        // the tree.
        clickRow(tree, tree->model()->index(0, 0));
        bar->setValue(0);
        QTest::keyClick(tree, Qt::Key_Tab);
    }
    QVERIFY(QApplication::focusWidget() != nullptr);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QVERIFY(pane(fixture)->text().text().indexOf(QStringLiteral("step 120")) > 0);

    const QString mark = markdown ? renderedMark(fixture) : markedText(fixture);
    for (const QString& text : marked)
        QVERIFY2(mark.contains(text), qPrintable(text + " not in: " + mark));
    for (const QString& text : notMarked)
        QVERIFY2(!mark.contains(text), qPrintable(text + " in: " + mark));
    // The scroll bar stood at 0 just before the gesture, so a value above 0 means that the pane
    // scrolled by itself.
    QVERIFY2(bar->value() > 0, "the place lies below the first screen");
    QVERIFY(markdown ? renderedMarkInView(fixture) : markedLinesInView(fixture));
    if (gesture.startsWith("Down") && !markdown)
        QCOMPARE(markedText(fixture).count(QLatin1Char('\n')), 0); // a tree item is one line
    // Asked a second time, after the mark and the scrolling have been looked at: the pane must not
    // draw the focus to itself.
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

void PreviewTest::markStaysOnTheFocusedItemAsThePreviewIsRenewed_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("text") << int(ReadMeFormat::Text);
    QTest::newRow("Markdown") << int(ReadMeFormat::Markdown);
}

// Typing a new line into the focused summary renews the preview; the mark
// is on the summary still, now with the new line, and the view stays put.
void PreviewTest::markStaysOnTheFocusedItemAsThePreviewIsRenewed()
{
    QFETCH(int, format);
    const bool markdown = ReadMeFormat(format) == ReadMeFormat::Markdown;
    AppFixture fixture;
    startWithLongPreview(fixture, ReadMeFormat(format));
    auto* summary = fixture.find<QPlainTextEdit>("IDC_SUMMARY");
    QTest::mouseClick(summary->viewport(), Qt::LeftButton);
    // Kept as a lambda, since the mark has to be read anew after the renewal; ranges and cursors
    // from before belong to the old text.
    const auto mark = [&] { return markdown ? renderedMark(fixture) : markedText(fixture); };
    QVERIFY(mark().contains(QStringLiteral("two")));
    QScrollBar* bar = markdown ? rendered(fixture)->verticalScrollBar() : pane(fixture)->verticalScrollBar();
    const int scrolled = bar->value();
    // Set up before the typing, so a signal counted here can only come from a renewal. The text is
    // checked too, because a renewal need not yet hold the new line.
    QSignalSpy renewed(pane(fixture), &ReadMePreviewPane::textChanged);

    appendText(summary, QStringLiteral("\nthree"));

    QTRY_VERIFY(renewed.count() > 0 && paneText(fixture).contains(QStringLiteral("three")));
    QVERIFY2(mark().contains(QStringLiteral("one")) && mark().contains(QStringLiteral("three")), qPrintable(mark()));
    // The usage stands directly before the summary, so a mark that had slipped or grown upwards
    // would take in one of its "step" lines.
    QVERIFY(!mark().contains(QStringLiteral("step")));
    QCOMPARE(bar->value(), scrolled);
    QCOMPARE(QApplication::focusWidget(), summary);
}

// A field whose item the layout leaves out, and one left out as empty,
// have no place: nothing is marked, and the focus goes where it was sent.
void PreviewTest::focusOnAFieldWithoutAPlaceMarksNothing()
{
    AppFixture fixture;
    Project project = longProject();
    project.notes.clear();
    fixture.start({fixture.writeProject(QStringLiteral("long.pdl"), project)});
    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("step 120")));
    QVERIFY(fixture.activate());
    QTest::mouseClick(fixture.find<QPlainTextEdit>("IDC_SUMMARY")->viewport(), Qt::LeftButton);
    // Makes sure there is a mark to begin with. An empty list after the next click then means that
    // the mark was taken away, not that there had never been one.
    QVERIFY(!pane(fixture)->markedLines().empty());

    for (const char* field : {"IDC_DATA_NAME", "IDC_NOTES"}) {
        QWidget* edit = fixture.find<QWidget>(field);
        auto* plain = qobject_cast<QPlainTextEdit*>(edit);
        // A QPlainTextEdit takes the mouse on its viewport, while a line edit takes it itself, so
        // the target of the click depends on the kind of field.
        QTest::mouseClick(plain != nullptr ? plain->viewport() : edit, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), edit);
        QVERIFY2(pane(fixture)->markedLines().empty(), field);
    }
}

// Rows of one line make the history a table: a row marks its table row, and
// the notes after the table and the tree still find their blocks.
void PreviewTest::markdownHistoryTableRowsAndWhatFollowsAreMarked()
{
    AppFixture fixture;
    Project project = longProject();
    // The second release of the sample has two lines of text, and one such row is enough to keep
    // the history from being a table. Shortened to one line, it lets the table appear, as the wait
    // for the row with bars confirms.
    project.history[1].text = "fixed";
    fixture.settings().setReadMeOutputOptions({.format = ReadMeFormat::Markdown});
    fixture.start({fixture.writeProject(QStringLiteral("long.pdl"), project)});
    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("| 2024/02/02 | 1.01 | fixed |")));
    QVERIFY(fixture.activate());
    auto* history = fixture.find<QTreeView>("historyList");

    clickRow(history, history->model()->index(1, 0));
    QVERIFY2(renderedMark(fixture).contains(QStringLiteral("2024/02/02")), qPrintable(renderedMark(fixture)));
    QVERIFY(renderedMark(fixture).contains(QStringLiteral("fixed")));
    QVERIFY(!renderedMark(fixture).contains(QStringLiteral("2024/01/01")));
    QVERIFY(renderedMarkInView(fixture));

    QTest::mouseClick(fixture.find<QPlainTextEdit>("IDC_NOTES")->viewport(), Qt::LeftButton);
    // An exact comparison, so the mark covers the heading and the text of the notes and nothing
    // from the tree before them. The two are separate blocks of the page, hence the paragraph
    // separator between them.
    QCOMPARE(renderedMark(fixture), QStringLiteral("注意事項") + QChar(QChar::ParagraphSeparator) + "note");
    QVERIFY(renderedMarkInView(fixture));

    // The source shows the same mark on its own lines, brought into view.
    pane(fixture)->findChild<QAction*>(QStringLiteral("previewShowSource"))->trigger();
    // The same item takes three lines in the source: the heading with its signs, the empty line
    // and the text. Switching the view must neither lose the mark nor take the focus from the
    // notes.
    QCOMPARE(markedText(fixture), u("## 注意事項\n\nnote"));
    QVERIFY(markedLinesInView(fixture));
    QCOMPARE(QApplication::focusWidget(), fixture.find<QWidget>("IDC_NOTES"));
}

PANDOLIN_TEST_MAIN(PreviewTest);
#include "PreviewTest.moc"
