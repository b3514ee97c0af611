#include "AppFixture.h"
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
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace pandolin;

namespace {

const ReadMeOutputOptions kUtf8BomLf{ReadMeEncoding::Utf8, true, ReadMeLineEnd::Lf};
const QString kAddress = QStringLiteral("https://pandolin.example.jp/");

// A name, a two-line summary and a tree whose names are ASCII, half-width
// katakana, kanji and ambiguous characters.
Project encodingProject()
{
    Project project = newProject(nullptr);
    project.sequence = {};
    project.sequence.insert(-1, "1", "");
    project.sequence.insert(-1, "4", "");
    project.sequence.insert(-1, "8", "");
    project.layout.bracketLeft = "[";
    project.layout.bracketRight = "]";
    for (const int item : {1, 4, 8}) {
        project.layout.itemLines[item] = item == 1 ? 0 : 1;
        project.layout.itemIndent[item] = item == 4 ? 1 : 0;
    }
    project.name = "\x83\x63\x81\x5B\x83\x8B"; // ツール
    project.summary = "one\r\ntwo";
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
    std::string rule;
    for (int i = 0; i < 40; ++i)
        rule += "_/";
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

template <typename Button> Button* control(QDialog& dialog, const char* objectName)
{
    return dialog.findChild<Button*>(QString::fromLatin1(objectName));
}

// On the indicator of a radio button or check box, which reacts to clicks on
// itself and its text only; in the middle of a push button.
void click(QDialog& dialog, const char* objectName)
{
    auto* button = control<QAbstractButton>(dialog, objectName);
    const int middle = button->height() / 2;
    const bool choice = qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, choice ? QPoint(middle, middle) : button->rect().center());
}

// What the dialog shows: the checked choices and the ones that can be
// changed, each by its object name.
struct Shown {
    QString checked;
    QString enabled;

    bool operator==(const Shown&) const = default;
};

const QString kTextShiftJis = QStringLiteral("IDC_FORMAT_TEXT IDC_FORMAT_MARKDOWN IDC_SHIFT_JIS IDC_UTF8 "
                                             "IDC_CRLF IDC_LF IDC_COMPATIBLE IDC_CLOSING_BLOCK");
const QString kTextUtf8 = QStringLiteral("IDC_FORMAT_TEXT IDC_FORMAT_MARKDOWN IDC_SHIFT_JIS IDC_UTF8 IDC_BOM "
                                         "IDC_CRLF IDC_LF IDC_COMPATIBLE IDC_CLOSING_BLOCK");
const QString kMarkdown = QStringLiteral("IDC_FORMAT_TEXT IDC_FORMAT_MARKDOWN IDC_CLOSING_BLOCK");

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

class ReadMeFormatTest : public QObject {
    Q_OBJECT

private slots:
    void utf8ChosenInTheDialogIsWhatTheReadMeCommandWrites();
    void cancelChangesNothing();
    void choiceSurvivesInTheProfileAndIsShownAgain();
    void markdownIsChosenInTheDialogAndProposesReadmeMd();
    void eachFormatIsChosenProposedPreviewedAndWrittenAsDescribed_data();
    void eachFormatIsChosenProposedPreviewedAndWrittenAsDescribed();
    void shiftJisLineEndAndClosingBlockAreChosenInTheDialog();
    void compatibleTextAndAClosingBlockWithoutAnAddressAreChosenInTheDialog();
    void aFirstRunLeavesOutEmptyItemsUntilTheLayoutDialogKeepsThem();
};

void ReadMeFormatTest::utf8ChosenInTheDialogIsWhatTheReadMeCommandWrites()
{
    AppFixture fixture;
    fixture.settings().setDownloadUrl(kAddress);
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), encodingProject())});
    QVERIFY(fixture.activate());
    Shown atFirst, afterUtf8;
    QString caption;
    WhenModalRuns<ReadMeFormatDialog> dialog([&](ReadMeFormatDialog& encoding) {
        caption = encoding.windowTitle();
        atFirst = shownIn(encoding);
        click(encoding, "IDC_UTF8");
        afterUtf8 = shownIn(encoding);
        click(encoding, "IDC_BOM");
        click(encoding, "IDC_LF");
        click(encoding, "IDOK");
    });

    fixture.clickMenuCommand("ID_README_ENCODING");

    QVERIFY(dialog.ran());
    QCOMPARE(caption, QString::fromUtf8("ReadMeの形式と文字ｺｰﾄﾞ"));
    QCOMPARE(atFirst.checked, QStringLiteral("IDC_FORMAT_TEXT IDC_SHIFT_JIS IDC_CRLF IDC_CLOSING_BLOCK"));
    QCOMPARE(atFirst.enabled, kTextShiftJis);
    QCOMPARE(afterUtf8.checked, QStringLiteral("IDC_FORMAT_TEXT IDC_UTF8 IDC_CRLF IDC_CLOSING_BLOCK"));
    QCOMPARE(afterUtf8.enabled, kTextUtf8);
    QVERIFY(fixture.settings().readMeOutputOptions() == kUtf8BomLf);

    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    fixture.prompts.queueFile(readMe);
    fixture.trigger("ID_README_OUTPUT");
    QCOMPARE(QByteArray::fromStdString(AppFixture::readBytes(readMe)),
             QByteArray::fromStdString("\xEF\xBB\xBF" + expectedUtf8ReadMe()));
    QVERIFY(!fixture.doc().isModified());
}

void ReadMeFormatTest::cancelChangesNothing()
{
    AppFixture fixture;
    fixture.settings().setDownloadUrl(kAddress);
    fixture.settings().setReadMeOutputOptions({ReadMeEncoding::Utf8, false, ReadMeLineEnd::Lf});
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), encodingProject())});
    QVERIFY(fixture.activate());
    Shown shown, changed;
    WhenModalRuns<ReadMeFormatDialog> dialog([&](ReadMeFormatDialog& encoding) {
        shown = shownIn(encoding);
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
    QVERIFY((shown == Shown{QStringLiteral("IDC_FORMAT_TEXT IDC_UTF8 IDC_LF IDC_CLOSING_BLOCK"), kTextUtf8}));
    // Shift-JIS shows its own line end, CR LF.
    QVERIFY((changed ==
             Shown{QStringLiteral("IDC_FORMAT_TEXT IDC_SHIFT_JIS IDC_BOM IDC_CRLF IDC_COMPATIBLE"), kTextShiftJis}));
    QVERIFY((fixture.settings().readMeOutputOptions() ==
             ReadMeOutputOptions{ReadMeEncoding::Utf8, false, ReadMeLineEnd::Lf}));
    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    fixture.prompts.queueFile(readMe);
    fixture.trigger("ID_README_OUTPUT");
    QCOMPARE(QByteArray::fromStdString(AppFixture::readBytes(readMe)), QByteArray::fromStdString(expectedUtf8ReadMe()));
}

// A later run of the program reads the choice from the profile and shows it.
void ReadMeFormatTest::choiceSurvivesInTheProfileAndIsShownAgain()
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

    QVERIFY(IniSettings(fixture.path(profile)).readMeOutputOptions() == kUtf8BomLf);
    Shown shown;
    WhenModalRuns<ReadMeFormatDialog> reopen([&](ReadMeFormatDialog& encoding) { shown = shownIn(encoding); });
    fixture.trigger("ID_README_ENCODING");
    QVERIFY(reopen.ran());
    // No address and the closing block never switched on: not written.
    QVERIFY((shown == Shown{QStringLiteral("IDC_FORMAT_TEXT IDC_UTF8 IDC_BOM IDC_LF"), kTextUtf8}));
}

// Markdown shows what it always is, UTF-8 and LF without a mark, and leaves
// the text format's choices as they were; it proposes README.md and writes
// the Markdown the command-line tool writes.
void ReadMeFormatTest::markdownIsChosenInTheDialogAndProposesReadmeMd()
{
    AppFixture fixture;
    fixture.settings().setDownloadUrl(kAddress);
    ReadMeOutputOptions text = kUtf8BomLf;
    text.compatible = true;
    fixture.settings().setReadMeOutputOptions(text);
    const QString project = fixture.writeProject(QStringLiteral("tool.pdl"), encodingProject());
    fixture.start({project});
    QVERIFY(fixture.activate());
    Shown before, markdown, textAgain;
    WhenModalRuns<ReadMeFormatDialog> dialog([&](ReadMeFormatDialog& format) {
        before = shownIn(format);
        click(format, "IDC_FORMAT_MARKDOWN");
        markdown = shownIn(format);
        click(format, "IDC_FORMAT_TEXT");
        textAgain = shownIn(format);
        click(format, "IDC_FORMAT_MARKDOWN");
        click(format, "IDOK");
    });
    fixture.clickMenuCommand("ID_README_ENCODING");
    QVERIFY(dialog.ran());
    QVERIFY((markdown == Shown{QStringLiteral("IDC_FORMAT_MARKDOWN IDC_UTF8 IDC_LF IDC_CLOSING_BLOCK"), kMarkdown}));
    QVERIFY(textAgain == before);
    QCOMPARE(before.checked,
             QStringLiteral("IDC_FORMAT_TEXT IDC_UTF8 IDC_BOM IDC_LF IDC_COMPATIBLE IDC_CLOSING_BLOCK"));
    ReadMeOutputOptions expected = text;
    expected.format = ReadMeFormat::Markdown;
    QVERIFY(fixture.settings().readMeOutputOptions() == expected);

    const QString readMe = fixture.path(QStringLiteral("out/README.md"));
    QDir().mkpath(fixture.path(QStringLiteral("out")));
    fixture.prompts.queueFile(readMe);
    fixture.trigger("ID_README_OUTPUT");
    const FileDialogRequest& asked = fixture.prompts.requests().back().file;
    QCOMPARE(QFileInfo(asked.proposedPath).fileName(), QStringLiteral("README.md"));
    QCOMPARE(asked.defaultSuffix, QStringLiteral("md"));
    QCOMPARE(QString::fromStdString(AppFixture::readBytes(readMe)),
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
}

void ReadMeFormatTest::eachFormatIsChosenProposedPreviewedAndWrittenAsDescribed_data()
{
    QTest::addColumn<int>("format");
    for (const ReadMeFormatDescription& format : readMeFormats())
        QTest::newRow(format.name.data()) << int(format.format);
}

// The dialog offers the format under its label, shows its fixed choices as
// fixed; the preview shows it as described, and ReadMe出力 proposes its
// file name, filter and suffix and writes what its writer makes.
void ReadMeFormatTest::eachFormatIsChosenProposedPreviewedAndWrittenAsDescribed()
{
    QFETCH(int, format);
    const ReadMeFormatDescription& described = describe(ReadMeFormat(format));
    AppFixture fixture;
    fixture.settings().setDownloadUrl(kAddress);
    fixture.settings().setReadMeOutputOptions({.format = ReadMeFormat::Text});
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
    const ReadMeOutputOptions options = fixture.settings().readMeOutputOptions();
    QVERIFY(options.format == described.format);
    QTRY_COMPARE(fixture.window().previewPane()->showsRendered(), described.preview == ReadMePreview::RenderedMarkdown);

    const QString readMe = fixture.path(QStringLiteral("written"));
    fixture.prompts.queueFile(readMe);
    fixture.trigger("ID_README_OUTPUT");
    const FileDialogRequest& asked = fixture.prompts.requests().back().file;
    QCOMPARE(QFileInfo(asked.proposedPath).fileName(), QString::fromUtf8(described.fileName));
    QCOMPARE(asked.filters.value(0), QString::fromUtf8(described.filter));
    QCOMPARE(asked.defaultSuffix, QString::fromUtf8(described.suffix));
    QCOMPARE(AppFixture::readBytes(readMe), readMeFileBytes(fixture.doc().project(), kAddress.toStdString(), options));
}

// CR LF in Shift-JIS and no closing block although there is an address,
// chosen in the dialog; UTF-8 keeps its own line end meanwhile.
void ReadMeFormatTest::shiftJisLineEndAndClosingBlockAreChosenInTheDialog()
{
    AppFixture fixture;
    fixture.settings().setDownloadUrl(kAddress);
    fixture.settings().setReadMeOutputOptions({.lineEnd = ReadMeLineEnd::Lf, .shiftJisLineEnd = ReadMeLineEnd::Lf});
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), encodingProject())});
    QVERIFY(fixture.activate());
    Shown inUtf8;
    WhenModalRuns<ReadMeFormatDialog> dialog([&](ReadMeFormatDialog& format) {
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
    const ReadMeOutputOptions chosen = fixture.settings().readMeOutputOptions();
    QVERIFY((chosen == ReadMeOutputOptions{ReadMeEncoding::ShiftJis, false, ReadMeLineEnd::Lf, ReadMeFormat::Text,
                                           false, ReadMeLineEnd::CrLf}));
    QVERIFY(IniSettings(fixture.path(QStringLiteral("config/pandolin.ini"))).readMeOutputOptions() == chosen);

    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    fixture.prompts.queueFile(readMe);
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
        click(format, "IDC_COMPATIBLE");
        click(format, "IDC_CLOSING_BLOCK");
        chosen = shownIn(format);
        click(format, "IDOK");
    });
    fixture.clickMenuCommand("ID_README_ENCODING");
    QVERIFY(dialog.ran());
    QCOMPARE(chosen.checked, QStringLiteral("IDC_FORMAT_TEXT IDC_SHIFT_JIS IDC_CRLF IDC_COMPATIBLE IDC_CLOSING_BLOCK"));
    QVERIFY(
        (fixture.settings().readMeOutputOptions() == ReadMeOutputOptions{.closingBlock = true, .compatible = true}));

    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    fixture.prompts.queueFile(readMe);
    fixture.trigger("ID_README_OUTPUT");
    const std::string bytes = AppFixture::readBytes(readMe);
    QVERIFY(bytes.find("\r\n one\r\r\n two\r\n") != std::string::npos);
    std::string rule;
    for (int i = 0; i < 40; ++i)
        rule += "_/";
    const std::string credit(kCreditLine);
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
    const auto written = [&fixture](const char* name) {
        const QString readMe = fixture.path(QString::fromLatin1(name));
        fixture.prompts.queueFile(readMe);
        fixture.trigger("ID_README_OUTPUT");
        return AppFixture::readBytes(readMe);
    };
    const std::string leftOut = written("first.txt");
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
    QVERIFY(kept.find(conditions + "\r\n") != std::string::npos);
    QVERIFY(kept.size() > leftOut.size());
}

PANDOLIN_TEST_MAIN(ReadMeFormatTest);
#include "ReadMeFormatTest.moc"
