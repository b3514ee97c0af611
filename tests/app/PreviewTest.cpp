#include "AppFixture.h"
#include "WhenModalRuns.h"

#include "ui/DownloadUrlDialog.h"
#include "ui/ReadMeFormatDialog.h"
#include "app/ReadMePreviewUpdater.h"
#include "encoding/ShiftJis.h"
#include "ui/HistoryDialog.h"
#include "ui/LayoutDialog.h"
#include "ui/ReadMePreviewPane.h"
#include "QtTestRegistry.h"

#include <QFile>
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
#include <QTreeView>

using namespace pandolin;

namespace {

ReadMePreviewPane* pane(const AppFixture& fixture)
{
    return fixture.window().previewPane();
}

QString paneText(const AppFixture& fixture)
{
    return pane(fixture)->text().text();
}

int generations(const AppFixture& fixture)
{
    return fixture.app().previewUpdater()->generationCount();
}

// Starts the program on the sample project with the pane shown and its
// first ReadMe in it.
void startWithPreview(AppFixture& fixture)
{
    Project project = sampleProject();
    project.sequence.insert(-1, "8", "files");
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), project)});
    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("Tool")));
}

// Keeps every thread of the pool waiting, so that the ReadMes asked for
// meanwhile queue up and end together once it is released.
class HeldThreadPool {
public:
    HeldThreadPool() : m_threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int i = 0; i < m_threads; ++i)
            QThreadPool::globalInstance()->start([this] { m_release.acquire(); });
    }
    ~HeldThreadPool() { release(); }
    void release()
    {
        m_release.release(m_threads);
        m_threads = 0;
    }

private:
    int m_threads;
    QSemaphore m_release;
};

} // namespace

class PreviewTest : public QObject {
    Q_OBJECT

private slots:
    void menuItemShowsAndHidesThePaneBesideTheForm();
    void profileKeepsThePaneShownOrHidden();
    void paneShowsTheFileTheReadMeCommandWrites_data();
    void paneShowsTheFileTheReadMeCommandWrites();
    void markdownIsShownRenderedOrAsItsSource();
    void markdownIsSpacedAsASitePageWithItsTreeInColumns();
    void paneFollowsTheChosenEncoding();
    void paneUsesAFixedPitchJapaneseFont();
    void paneFollowsEveryChange_data();
    void paneFollowsEveryChange();
    void nothingIsGeneratedWhileThePaneIsHidden();
    void resultOvertakenByALaterChangeIsThrownAway();
    void readMeThatCannotBeMadeShowsWhy();
    void downloadAddressShiftJisCannotHoldIsRefusedInTheDialog_data();
    void downloadAddressShiftJisCannotHoldIsRefusedInTheDialog();
    void updateKeepsTheScrollPosition();
    void textIsSplitIntoLines_data();
    void textIsSplitIntoLines();
    void paneFollowsTheLayoutDialogAndCancelPutsItBack_data();
    void paneFollowsTheLayoutDialogAndCancelPutsItBack();
};

void PreviewTest::menuItemShowsAndHidesThePaneBesideTheForm()
{
    AppFixture fixture;
    fixture.start();
    QAction* command = fixture.action("ID_VIEW_PREVIEW");
    QVERIFY(command->isCheckable());
    QVERIFY(!command->isChecked());
    QVERIFY(!pane(fixture)->isVisible());
    const QSize formSize = fixture.view().size();
    const int alone = fixture.window().width();
    auto* formArea = fixture.find<QScrollArea>("formScroller");
    const QSize formAreaSize = formArea->size();

    command->trigger();
    QVERIFY(pane(fixture)->isVisible());
    QVERIFY(command->isChecked());
    QTRY_COMPARE(fixture.window().width(), alone + pane(fixture)->sizeHint().width());
    QTRY_COMPARE(pane(fixture)->width(), pane(fixture)->sizeHint().width());
    QCOMPARE(fixture.view().size(), formSize);
    QCOMPARE(formArea->size(), formAreaSize);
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

    fixture.start();
    QVERIFY(pane(fixture)->isVisible());
    QVERIFY(fixture.action("ID_VIEW_PREVIEW")->isChecked());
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
    fixture.settings().setDownloadUrl(QStringLiteral("https://example.jp/tool/"));
    fixture.settings().setReadMeOutputOptions(
        {ReadMeEncoding(encoding), byteOrderMark, ReadMeLineEnd(lineEnd), ReadMeFormat(format)});
    fixture.start({QStringLiteral(PANDOLIN_EXAMPLES "/sample.pdl")});
    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(!paneText(fixture).isEmpty());
    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    fixture.prompts.queueFile(readMe);

    fixture.trigger("ID_README_OUTPUT");

    const std::string bytes = AppFixture::readBytes(readMe);
    QString decoded;
    if (markdown) {
        QVERIFY(bytes.starts_with("# "));
        decoded = QString::fromUtf8(bytes);
    } else if (ReadMeEncoding(encoding) == ReadMeEncoding::ShiftJis) {
        const UnicodeText shiftJis = fromShiftJis(bytes);
        QCOMPARE(shiftJis.invalid, 0);
        decoded = shiftJis.text;
    } else {
        QCOMPARE(bytes.rfind("\xEF\xBB\xBF", 0) == 0, byteOrderMark);
        decoded = QString::fromUtf8(bytes.data() + (byteOrderMark ? 3 : 0));
    }
    QVERIFY(decoded.contains(QStringLiteral("https://example.jp/tool/")));
    const QString lines = QString(decoded).replace(QRegularExpression(QStringLiteral("\r+\n")), QStringLiteral("\n"));
    QVERIFY(!lines.contains(QLatin1Char('\r')));
    QCOMPARE(paneText(fixture), lines);
    QVERIFY(pane(fixture)->text().lineCount() > 50);
    QCOMPARE(pane(fixture)->text().line(0).toString(), lines.section(QLatin1Char('\n'), 0, 0));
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
    int headings = 0;
    int paragraphs = 0;
    int codeLines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() > 1) {
            ++headings;
            QVERIFY2(format.topMargin() > 0, qPrintable(block.text()));
        } else if (format.hasProperty(QTextFormat::BlockCodeFence)) {
            ++codeLines;
            const QFontMetrics metrics(block.charFormat().font());
            QCOMPARE(metrics.horizontalAdvance(u("├")), 2 * metrics.horizontalAdvance(QLatin1Char('a')));
            QCOMPARE(metrics.horizontalAdvance(u("実")), 2 * metrics.horizontalAdvance(QLatin1Char('.')));
        } else if (block.textList() == nullptr) {
            ++paragraphs;
            QVERIFY2(format.bottomMargin() > 0, qPrintable(block.text()));
        }
    }
    QVERIFY(headings > 10);
    QVERIFY(paragraphs > 10);
    QCOMPARE(codeLines, 9);
}

// A Markdown ReadMe is shown as a site shows it: headings, a table, the tree
// in a code block; its context menu switches to the source and back, and the
// rendering follows changes.
void PreviewTest::markdownIsShownRenderedOrAsItsSource()
{
    AppFixture fixture;
    fixture.settings().setReadMeOutputOptions({.format = ReadMeFormat::Markdown});
    fixture.start({QStringLiteral(PANDOLIN_EXAMPLES "/sample.pdl")});
    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(!paneText(fixture).isEmpty());
    auto* rendered = pane(fixture)->findChild<QTextBrowser*>(QStringLiteral("readMeRendered"));
    QVERIFY(rendered->isVisible());
    QCOMPARE(rendered->geometry(), pane(fixture)->rect());
    QVERIFY(rendered->verticalScrollBar()->maximum() > 0);
    QCOMPARE(rendered->verticalScrollBar()->value(), 0); // the ReadMe's start in view
    QCOMPARE(rendered->horizontalScrollBar()->value(), 0);
    const QTextDocument* document = rendered->document();
    QVERIFY(document->toPlainText().contains(u("データ名: pandolin100.zip\n")));
    QVERIFY(document->toPlainText().contains(u("├bin............実行ファイル")));
    // A release's text keeps its lines.
    QVERIFY(document->toRawText().contains(u("最初の公開版。") + QChar(QChar::LineSeparator) + u("コマンドライン版")));
    QVERIFY(document->toPlainText().contains(u("2026/11/20 0.90\n試用版。")));
    QVERIFY(document->toPlainText().contains(u("ﾌｧｲﾙ構成\n└/pandolin")));
    QVERIFY(document->toPlainText().contains(u("著作権\nCopyright (C) 2026 Pandolin 開発チーム")));
    QVERIFY(!document->toPlainText().contains(QStringLiteral("##")));
    QVERIFY(document->begin().next().textList() != nullptr); // the title items' list

    QAction* showSource = pane(fixture)->findChild<QAction*>(QStringLiteral("previewShowSource"));
    QVERIFY(rendered->actions().contains(showSource));
    QCOMPARE(rendered->contextMenuPolicy(), Qt::ActionsContextMenu);
    showSource->trigger();
    QVERIFY(!rendered->isVisible());
    QVERIFY(paneText(fixture).contains(u("- **データ名**: pandolin100.zip\n")));
    showSource->trigger();
    QVERIFY(rendered->isVisible());

    auto* name = fixture.window().findChild<QLineEdit*>(QStringLiteral("IDC_NAME"));
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("*New* name"));
    QTRY_VERIFY(document->toPlainText().contains(QStringLiteral("*New* name")));

    fixture.settings().setReadMeOutputOptions({});
    fixture.app().previewUpdater()->onSourceChanged();
    QTRY_VERIFY(!rendered->isVisible());
    QVERIFY(!showSource->isEnabled());
}

// Choosing another encoding makes a new ReadMe for the pane, in that encoding.
void PreviewTest::paneFollowsTheChosenEncoding()
{
    AppFixture fixture;
    startWithPreview(fixture);
    const int before = generations(fixture);
    WhenModalRuns<ReadMeFormatDialog> dialog([](ReadMeFormatDialog& encoding) {
        QTest::mouseClick(encoding.findChild<QRadioButton*>("IDC_UTF8"), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(encoding.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
    });
    fixture.trigger("ID_README_ENCODING");
    QVERIFY(dialog.ran());
    QTRY_COMPARE(generations(fixture), before + 1);
    QCOMPARE(fixture.settings().readMeOutputOptions().encoding, ReadMeEncoding::Utf8);
}

// Wide characters take two columns of a narrow one, so that the tree's
// lines and the rules line up as the ReadMe counts them.
void PreviewTest::paneUsesAFixedPitchJapaneseFont()
{
    AppFixture fixture;
    fixture.start();
    const QFont font = pane(fixture)->font();
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("IPAGothic"));
    const QFontMetrics metrics(font);
    const int narrow = metrics.horizontalAdvance(QLatin1Char('0'));
    QCOMPARE(metrics.horizontalAdvance(QLatin1Char('W')), narrow);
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
    QTemporaryDir folder;
    if (change == "type") {
        appendText(fixture.find<QLineEdit>("IDC_NAME"), QStringLiteral("Zq"));
    } else if (change == "comment") {
        auto* tree = fixture.find<QTreeView>("fileTree");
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
    QTRY_VERIFY(paneText(fixture) != before);
    QVERIFY2(paneText(fixture).contains(shown), qPrintable(paneText(fixture)));
    QVERIFY(fixture.prompts.unscripted().isEmpty());
}

// Only a shown pane costs a ReadMe; showing it brings it up to date.
void PreviewTest::nothingIsGeneratedWhileThePaneIsHidden()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("sample.pdl"), sampleProject())});
    auto* name = fixture.find<QLineEdit>("IDC_NAME");
    appendText(name, QStringLiteral("Ab"));
    QTest::qWait(600);
    QCOMPARE(generations(fixture), 0);
    QVERIFY(paneText(fixture).isEmpty());

    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("ToolAb")));
    QCOMPARE(generations(fixture), 1);

    fixture.trigger("ID_VIEW_PREVIEW");
    appendText(name, QStringLiteral("Cd"));
    QTest::qWait(600);
    QCOMPARE(generations(fixture), 1);
    QVERIFY(!paneText(fixture).contains(QStringLiteral("ToolAbCd")));

    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("ToolAbCd")));
    QCOMPARE(generations(fixture), 2);
    // Shown again with nothing changed, the pane makes no new ReadMe.
    fixture.trigger("ID_VIEW_PREVIEW");
    fixture.trigger("ID_VIEW_PREVIEW");
    QTest::qWait(600);
    QCOMPARE(generations(fixture), 2);
}

// Two ReadMes under way at once: whichever ends last, the pane ends with
// the later one and never shows the earlier one.
void PreviewTest::resultOvertakenByALaterChangeIsThrownAway()
{
    AppFixture fixture;
    startWithPreview(fixture);
    auto* name = fixture.find<QLineEdit>("IDC_NAME");
    QStringList shownTexts;
    connect(pane(fixture), &ReadMePreviewPane::textChanged, this, [&] { shownTexts << paneText(fixture); });
    HeldThreadPool held;

    appendText(name, QStringLiteral("X"));
    QTRY_COMPARE(generations(fixture), 2);
    appendText(name, QStringLiteral("Y"));
    QTRY_COMPARE(generations(fixture), 3);
    QVERIFY(shownTexts.isEmpty());

    held.release();
    QThreadPool::globalInstance()->waitForDone();
    QTRY_COMPARE(shownTexts.size(), 1);
    QTest::qWait(50);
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
    huge.layout.line1Count = 0xFFFFFFFF;
    fixture.start({fixture.writeProject(QStringLiteral("huge.pdl"), huge)});
    fixture.trigger("ID_VIEW_PREVIEW");
    QTRY_VERIFY(paneText(fixture).startsWith(u("ReadMe を作成できません。")));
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
    bar->setValue(10);
    const QString before = paneText(fixture);

    appendText(fixture.find<QLineEdit>("IDC_NAME"), QStringLiteral("Zq"));

    QTRY_VERIFY(paneText(fixture) != before);
    QCOMPARE(bar->value(), 10);
}

void PreviewTest::textIsSplitIntoLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "" << QStringList{""};
    QTest::newRow("one line") << "ab" << QStringList{"ab"};
    QTest::newRow("ending in a break") << "ab\n" << QStringList{"ab"};
    QTest::newRow("empty lines kept") << "a\n\nb" << QStringList{"a", "", "b"};
    QTest::newRow("empty last line before the break") << "a\n\n" << QStringList{"a", ""};
}

void PreviewTest::textIsSplitIntoLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    const LineIndexedText indexed(text, 0);
    QStringList split;
    for (qsizetype number = 0; number < indexed.lineCount(); ++number)
        split << indexed.line(number).toString();
    QCOMPARE(split, lines);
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
        stayedOpen = urlDialog.isVisible() && urlDialog.url() == address;
        urlDialog.reject();
    });
    fixture.trigger("ID_DOWNLOAD_URL");
    QVERIFY(dialog.ran());
    QVERIFY(stayedOpen);
    const QStringList errors = fixture.prompts.texts(ScriptedPrompts::Kind::Error);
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
    QVERIFY(before.contains(QStringLiteral("[")));
    QString duringDialog;
    WhenModalRuns<LayoutDialog> dialog([&](LayoutDialog& layout) {
        if (change == "bracket") {
            auto* edit = layout.findChild<QLineEdit*>("bracketLeft");
            edit->selectAll();
            typeText(edit, QStringLiteral("<<"));
            QTRY_VERIFY(paneText(fixture).contains(QStringLiteral("<<")));
        } else {
            QTest::mouseClick(layout.findChild<QPushButton*>("IDC_CLEAR"), Qt::LeftButton);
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
        QCOMPARE(fixture.doc().project().layout.bracketLeft, "[");
    }
}

PANDOLIN_TEST_MAIN(PreviewTest);
#include "PreviewTest.moc"
