#include "AppFixture.h"
#include "WhenModalRuns.h"

#include "app/ReadMeEncodingDialog.h"
#include "storage/NewProject.h"

#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace pandolin;

namespace {

const ReadMeOutputOptions kUtf8BomLf{ReadMeEncoding::Utf8, true, ReadMeLineEnd::Lf};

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

// The ReadMe of encodingProject() with the default download address, in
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

// What the dialog shows: which choices are checked and which can be changed.
struct Shown {
    bool utf8 = false, byteOrderMark = false, lf = false;
    bool utf8ChoicesEnabled = false;

    bool operator==(const Shown&) const = default;
};

Shown shownIn(QDialog& dialog)
{
    const std::array<QAbstractButton*, 3> utf8Choices = {control<QAbstractButton>(dialog, "IDC_BOM"),
                                                         control<QAbstractButton>(dialog, "IDC_CRLF"),
                                                         control<QAbstractButton>(dialog, "IDC_LF")};
    const bool allEnabled = std::all_of(utf8Choices.begin(), utf8Choices.end(), [](auto* b) { return b->isEnabled(); });
    const bool noneEnabled =
        std::none_of(utf8Choices.begin(), utf8Choices.end(), [](auto* b) { return b->isEnabled(); });
    Q_ASSERT(allEnabled || noneEnabled);
    return {control<QRadioButton>(dialog, "IDC_UTF8")->isChecked(), control<QCheckBox>(dialog, "IDC_BOM")->isChecked(),
            control<QRadioButton>(dialog, "IDC_LF")->isChecked(), allEnabled};
}

} // namespace

class ReadMeEncodingTest : public QObject {
    Q_OBJECT

private slots:
    void utf8ChosenInTheDialogIsWhatTheReadMeCommandWrites();
    void cancelChangesNothing();
    void choiceSurvivesInTheProfileAndIsShownAgain();
};

void ReadMeEncodingTest::utf8ChosenInTheDialogIsWhatTheReadMeCommandWrites()
{
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), encodingProject())});
    QVERIFY(fixture.activate());
    Shown atFirst, afterUtf8;
    QString caption;
    WhenModalRuns<ReadMeEncodingDialog> dialog([&](ReadMeEncodingDialog& encoding) {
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
    QCOMPARE(caption, QString::fromUtf8("ReadMeの文字ｺｰﾄﾞ"));
    QVERIFY(atFirst == Shown{});
    QVERIFY((afterUtf8 == Shown{true, false, false, true}));
    QVERIFY(fixture.settings().readMeOutputOptions() == kUtf8BomLf);

    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    fixture.prompts.queueFile(readMe);
    fixture.trigger("ID_README_OUTPUT");
    QCOMPARE(QByteArray::fromStdString(AppFixture::readBytes(readMe)),
             QByteArray::fromStdString("\xEF\xBB\xBF" + expectedUtf8ReadMe()));
    QVERIFY(!fixture.doc().isModified());
}

void ReadMeEncodingTest::cancelChangesNothing()
{
    AppFixture fixture;
    fixture.settings().setReadMeOutputOptions({ReadMeEncoding::Utf8, false, ReadMeLineEnd::Lf});
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), encodingProject())});
    QVERIFY(fixture.activate());
    Shown shown, changed;
    WhenModalRuns<ReadMeEncodingDialog> dialog([&](ReadMeEncodingDialog& encoding) {
        shown = shownIn(encoding);
        click(encoding, "IDC_BOM");
        click(encoding, "IDC_CRLF");
        click(encoding, "IDC_SHIFT_JIS");
        changed = shownIn(encoding);
        click(encoding, "IDCANCEL");
    });

    fixture.clickMenuCommand("ID_README_ENCODING");

    QVERIFY(dialog.ran());
    QVERIFY((shown == Shown{true, false, true, true}));
    QVERIFY((changed == Shown{false, true, false, false}));
    QVERIFY((fixture.settings().readMeOutputOptions() ==
             ReadMeOutputOptions{ReadMeEncoding::Utf8, false, ReadMeLineEnd::Lf}));
    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    fixture.prompts.queueFile(readMe);
    fixture.trigger("ID_README_OUTPUT");
    QCOMPARE(QByteArray::fromStdString(AppFixture::readBytes(readMe)), QByteArray::fromStdString(expectedUtf8ReadMe()));
}

// A later run of the program reads the choice from the profile and shows it.
void ReadMeEncodingTest::choiceSurvivesInTheProfileAndIsShownAgain()
{
    const QString profile = QStringLiteral("config/pandolin.ini");
    AppFixture fixture;
    fixture.start();
    WhenModalRuns<ReadMeEncodingDialog> choose([](ReadMeEncodingDialog& encoding) {
        click(encoding, "IDC_UTF8");
        click(encoding, "IDC_BOM");
        click(encoding, "IDC_LF");
        click(encoding, "IDOK");
    });
    fixture.trigger("ID_README_ENCODING");
    QVERIFY(choose.ran());

    QVERIFY(IniSettings(fixture.path(profile)).readMeOutputOptions() == kUtf8BomLf);
    Shown shown;
    WhenModalRuns<ReadMeEncodingDialog> reopen([&](ReadMeEncodingDialog& encoding) { shown = shownIn(encoding); });
    fixture.trigger("ID_README_ENCODING");
    QVERIFY(reopen.ran());
    QVERIFY((shown == Shown{true, true, true, true}));
}

QTEST_MAIN(ReadMeEncodingTest)
#include "ReadMeEncodingTest.moc"
