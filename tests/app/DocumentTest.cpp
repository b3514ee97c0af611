/*
 * Drives the application window through creating, opening, saving and leaving a project and
 * through writing its ReadMe. A test first puts files and settings in place, then starts the
 * fixture, queues the answers the prompts will give, and triggers a command by its id. Afterwards
 * it compares the document, the bytes on disk, the caption, the status bar and the recorded
 * prompts. Answers have to be queued before the trigger, because the command asks for them while
 * it runs. The rule for the default ReadMe path is checked directly, without a window.
 */
#include "AppFixture.h"
#include "TestText.h"
#include "WhenModalRuns.h"

#include "app/DefaultReadMePath.h"
#include "readme/ReadMeGenerator.h"
#include "storage/DefaultsFile.h"
#include "storage/ProjectFile.h"
#include "ui/DownloadUrlDialog.h"
#include "usecases/NewProjects.h"
#include "QtTestRegistry.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

using namespace pandolin;
using Kind = ScriptedPrompts::Kind;
using Answer = Prompts::Answer;

// Lets Answer travel through QVariant, as the test table's column and QFETCH require. The macro
// has to stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(pandolin::Prompts::Answer)

namespace {

// The ReadMe as a profile without choices has it written: the clean text,
// empty items left out, the closing block only with an address.
std::string readMeOf(const Project& project, std::optional<std::string_view> url = std::nullopt)
{
    return generateReadMe(project, url, {.leaveOutEmptyItems = true});
}

} // namespace

// Qt Test runs the slots in this order and calls the one ending in _data first to fill the rows of
// its namesake. Each test builds its own fixture or temporary folder, so none depends on what an
// earlier one left behind.
class DocumentTest : public QObject {
    Q_OBJECT

private slots:
    void newProjectStartsFromTheDefaultsFile();
    void damagedDefaultsFileGivesTheStarterProjectAndSaysSo();
    void saveAsThenOpenRoundTripsTheProject();
    void saveWritesTheNamedFileWithoutAsking();
    void cancelledSaveAsWritesNothing();
    void saveProposesAFileNamedAfterTheProject_data();
    void saveProposesAFileNamedAfterTheProject();
    void ctrlQQuitsAfterTheSaveQuestion();
    void failedSaveIsReportedAndChangesNothing();
    void unreadableProjectFileIsReportedAndTheCurrentProjectKept_data();
    void unreadableProjectFileIsReportedAndTheCurrentProjectKept();
    void modifiedProjectIsOfferedForSavingBeforeItIsReplaced_data();
    void modifiedProjectIsOfferedForSavingBeforeItIsReplaced();
    void unmodifiedProjectIsReplacedWithoutAsking();
    void commandLineProjectIsOpenedIntoTheForm();
    void commandLineProjectThatCannotBeReadLeavesANewProject();
    void readMeCommandWritesTheCoresBytes();
    void readMeCommandProposesReadMeInTheScannedFolder_data();
    void readMeCommandProposesReadMeInTheScannedFolder();
    void readMeDefaultPathRule_data();
    void readMeDefaultPathRule();
    void cancelledReadMeWritesNothing();
    void failedReadMeWriteIsReportedAndKeepsTheOldFile();
    void downloadAddressIsChangedInItsDialogAndUsedInTheReadMe();
    void aProjectsOwnAddressTakesThePlaceOfTheProfilesAndOneUndoTakesItBack();
    void aProfilesBadDownloadAddressIsLeftOutWithAWord();
};

void DocumentTest::newProjectStartsFromTheDefaultsFile()
{
    AppFixture fixture;
    DefaultsRecord defaults;
    defaults.author.authorName = "Author";
    defaults.author.url = "";
    defaults.layoutPart.layout.bracketLeft = "<";
    defaults.layoutPart.layout.itemNames[1] = "renamed";
    // Codes and names are two lists with one entry a line, matched by position: "1" goes with
    // "name" and "50" with "line".
    defaults.layoutPart.sequenceCodes = "1\n50\n";
    defaults.layoutPart.sequenceNames = "name\nline\n";
    // Written before start() so that the file is there whenever the application comes to read it.
    AppFixture::writeBytes(fixture.defaultsPath(), writeDefaultsRecord(defaults));
    fixture.start();
    // The typed letter marks the project as modified, so the New command asks about saving and
    // uses up the queued No. It also shows below that the old name is gone.
    typeText(fixture.find<QWidget>("IDC_NAME"), QStringLiteral("x"));
    fixture.prompts.queueAnswer(Answer::No);

    fixture.trigger("ID_FILE_NEW");

    const Project& project = fixture.doc().project();
    QCOMPARE(project.author.authorName, std::string("Author"));
    QCOMPARE(project.author.url, std::string());
    QCOMPARE(project.layout.bracketLeft, std::string("<"));
    QCOMPARE(project.sequence.codes(), (std::vector<std::string>{"1", "50"}));
    // The bracket is taken from the defaults file but the item name is not: item 1 has its fixed
    // heading, although the file says "renamed".
    QCOMPARE(project.layout.itemNames[1], std::string(fixedHeading(1)));
    QVERIFY(project.name.empty());
    QVERIFY(!fixture.doc().isModified());
    QVERIFY(fixture.doc().filePath().isEmpty());
}

void DocumentTest::damagedDefaultsFileGivesTheStarterProjectAndSaysSo()
{
    AppFixture fixture;
    // The first byte announces a text of 5 bytes and only 3 follow, which are the two numbers in
    // the expected message. The literal is split because "a", "b" and "c" are hex digits and would
    // otherwise be read as part of the \x escape.
    AppFixture::writeBytes(fixture.defaultsPath(), std::string("\x05"
                                                               "abc",
                                                               4));
    fixture.start();
    QVERIFY(fixture.doc().project() == newStarterProject());
    const QString message = fixture.window().statusBar()->currentMessage();
    QVERIFY2(message.contains(fixture.defaultsPath()), qPrintable(message));
    QVERIFY2(message.contains(u("既定値ﾌｧｲﾙとして読めません。ﾊﾞｲﾄ位置 0: 作者情報の 1 番目の項目 (動作条件) の長さ (5 "
                                "ﾊﾞｲﾄ) がﾌｧｲﾙの残り 3 ﾊﾞｲﾄを超えています。")),
             qPrintable(message));
    // The damaged file must keep its bytes; starting up with the starter project may not overwrite
    // what the user could still repair.
    QCOMPARE(AppFixture::readBytes(fixture.defaultsPath()), std::string("\x05"
                                                                        "abc",
                                                                        4));
}

void DocumentTest::saveAsThenOpenRoundTripsTheProject()
{
    AppFixture fixture;
    const QString opened = fixture.writeProject(QStringLiteral("sample.pdl"), sampleProject());
    fixture.start({opened});
    appendText(fixture.find<QWidget>("IDC_NOTES"), u("追記"));
    // Copied after the edit, because the document's project is replaced by the New command further
    // down and the copy is what both the saved bytes and the reopened project are held against.
    const Project edited = fixture.doc().project();
    const QString saved = fixture.path(QStringLiteral("copy.pdl"));
    fixture.prompts.queueFile(saved);

    fixture.trigger("ID_FILE_SAVE_AS");

    const auto& request = fixture.prompts.requests().back();
    QCOMPARE(request.kind, Kind::SaveFile);
    QCOMPARE(request.file.filters.value(0), u("Pandolin ﾌｧｲﾙ (*.pdl)"));
    QCOMPARE(request.file.defaultSuffix, QStringLiteral("pdl"));
    QCOMPARE(AppFixture::readBytes(saved), writeProjectFile(edited));
    QVERIFY(!fixture.doc().isModified());
    QCOMPARE(fixture.caption(), QStringLiteral("copy.pdl - Pandolin"));

    // Saving cleared the modified flag, so New goes through without a question. The emptied notes
    // then prove that the text seen after reopening comes from the file and not from the form's
    // earlier state.
    fixture.trigger("ID_FILE_NEW");
    QVERIFY(fixture.doc().project().notes.empty());
    fixture.prompts.queueFile(saved);
    fixture.trigger("ID_FILE_OPEN");
    QVERIFY(fixture.doc().project() == edited);
    QCOMPARE(fixture.doc().filePath(), saved);
    QCOMPARE(fixture.find<QWidget>("IDC_NOTES")->property("plainText").toString(), u("note追記"));
    // Catches a prompt that came up with nothing queued for it, such as a save question before New
    // or Open.
    QVERIFY(fixture.prompts.unscripted().isEmpty());
}

void DocumentTest::saveWritesTheNamedFileWithoutAsking()
{
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("sample.pdl"), sampleProject());
    fixture.start({file});
    appendText(fixture.find<QWidget>("IDC_DATE"), QStringLiteral("!"));

    fixture.trigger("ID_FILE_SAVE");

    // Neither a file prompt nor a question may appear, since the project already has a path.
    QVERIFY(fixture.prompts.requests().empty());
    // Reads the file back from disk, so the edit must have gone from the form through the document
    // into the bytes: "2024/05/06" plus the typed "!".
    QCOMPARE(readProjectFile(AppFixture::readBytes(file)).date, std::string("2024/05/06!"));
    QVERIFY(!fixture.doc().isModified());
}

void DocumentTest::cancelledSaveAsWritesNothing()
{
    AppFixture fixture;
    fixture.start();
    typeText(fixture.find<QWidget>("IDC_NAME"), QStringLiteral("x"));
    // An empty path stands for a cancelled file prompt. Plain Save gets there too, because a new
    // project has no path yet.
    fixture.prompts.queueFile({});
    fixture.trigger("ID_FILE_SAVE");
    QCOMPARE(fixture.prompts.requests().size(), std::size_t{1});
    QCOMPARE(fixture.prompts.requests()[0].file.proposedPath, QStringLiteral("x.pdl"));
    QVERIFY(fixture.doc().isModified());
    // An empty name gives the fixture's folder itself, so the listing would show a project file
    // saved under any name there.
    QCOMPARE(QDir(fixture.path({})).entryList({"*.pdl"}), QStringList());
}

void DocumentTest::saveProposesAFileNamedAfterTheProject_data()
{
    QTest::addColumn<QString>("registeredName");
    QTest::addColumn<QString>("dataName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("registered name first") << u("ツール整理") << "tool.lzh"
                                           << "Tool" << u("ツール整理.pdl");
    // Only the last suffix is cut: "tool.tar.gz" becomes "tool.tar", and ".pdl" is added to that.
    QTest::newRow("data name without its suffix") << ""
                                                  << "tool.tar.gz"
                                                  << "Tool"
                                                  << "tool.tar.pdl";
    // Cutting the suffix from ".zip" leaves nothing, so the choice falls through to the project's
    // name.
    QTest::newRow("a data name of a suffix alone gives way") << ""
                                                             << ".zip"
                                                             << "Tool"
                                                             << "Tool.pdl";
    QTest::newRow("name last") << ""
                               << ""
                               << "Tool"
                               << "Tool.pdl";
    // The slash becomes an underscore; kept as it is, "a/b" would propose a file "b" in a folder
    // "a".
    QTest::newRow("a slash is no folder") << ""
                                          << ""
                                          << "a/b"
                                          << "a_b.pdl";
    // The other two names are empty here, so refusing ".." leaves only the fallback "Untitled".
    QTest::newRow("dots alone name no file") << ".."
                                             << ""
                                             << ""
                                             << "Untitled.pdl";
    // Two spaces count as no name, just like an empty box.
    QTest::newRow("nothing to name it by") << "  "
                                           << ""
                                           << ""
                                           << "Untitled.pdl";
}

// Typed into the form, as the user fills it in before the first save.
void DocumentTest::saveProposesAFileNamedAfterTheProject()
{
    QFETCH(QString, registeredName);
    QFETCH(QString, dataName);
    QFETCH(QString, name);
    QFETCH(QString, proposed);
    AppFixture fixture;
    fixture.start();
    // An empty column is skipped, so that box keeps what the new project put in it.
    for (const auto& [box, text] : {std::pair{"IDC_REG_NAME", registeredName}, std::pair{"IDC_DATA_NAME", dataName},
                                    std::pair{"IDC_NAME", name}}) {
        if (!text.isEmpty())
            typeText(fixture.find<QWidget>(box), text);
    }
    // Cancelling is enough, as the request has recorded the proposed path by then and no file
    // needs to be written.
    fixture.prompts.queueFile({});
    fixture.trigger("ID_FILE_SAVE");
    QCOMPARE(fixture.prompts.requests().at(0).file.proposedPath, proposed);
}

// Ctrl+Q is the exit item's key: the save question first, and No ends.
void DocumentTest::ctrlQQuitsAfterTheSaveQuestion()
{
    AppFixture fixture;
    fixture.start();
    // A shortcut only reaches its action while the window is active.
    QVERIFY(fixture.activate());
    QCOMPARE(fixture.action("ID_APP_EXIT")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QWidget* name = fixture.find<QWidget>("IDC_NAME");
    typeText(name, QStringLiteral("x"));
    // Cancel must stop the exit and leave the change unsaved; that is why the second Ctrl+Q asks
    // again and needs its own answer.
    fixture.prompts.queueAnswer(Answer::Cancel);
    QTest::keyClick(name, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(fixture.prompts.texts(Kind::Question).size(), 1);
    QVERIFY(fixture.window().isVisible());
    fixture.prompts.queueAnswer(Answer::No);
    QTest::keyClick(name, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!fixture.window().isVisible());
}

void DocumentTest::failedSaveIsReportedAndChangesNothing()
{
    AppFixture fixture;
    fixture.start();
    typeText(fixture.find<QWidget>("IDC_NAME"), QStringLiteral("x"));
    // Neither folder of this path exists and saving does not create them, so the write fails
    // whatever rights the test runs with.
    const QString target = fixture.path(QStringLiteral("missing/folder/tool.pdl"));
    fixture.prompts.queueFile(target);

    fixture.trigger("ID_FILE_SAVE_AS");

    const QStringList errors = fixture.prompts.texts(Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(target), qPrintable(errors[0]));
    QVERIFY2(errors[0].contains(u("ﾌｧｲﾙまたはﾌｫﾙﾀﾞｰがありません。")), qPrintable(errors[0]));
    // The path, the flag and the star in the caption may change only after a successful write.
    // Otherwise the user would take the project for saved, or a later Save would go to a file that
    // was never made.
    QVERIFY(fixture.doc().isModified());
    QVERIFY(fixture.doc().filePath().isEmpty());
    QCOMPARE(fixture.caption(), QStringLiteral("Untitled* - Pandolin"));
}

void DocumentTest::unreadableProjectFileIsReportedAndTheCurrentProjectKept_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no such file
    QTest::addColumn<QString>("reason");
    const std::string whole = writeProjectFile(sampleProject());
    // The expected reason stops just before the byte offset, so the row does not depend on the
    // length of the sample.
    QTest::newRow("cut short") << "cut.pdl" << QByteArray::fromStdString(whole.substr(0, whole.size() / 2))
                               << u("Pandolin ﾌｧｲﾙとして読めません。ﾊﾞｲﾄ位置 ");
    // QByteArray("") is empty but not null, so a file of zero bytes is written; the null
    // QByteArray() of the next rows writes none.
    QTest::newRow("empty") << "empty.pdl" << QByteArray("") << u("ﾌｧｲﾙが空です。");
    QTest::newRow("missing") << "missing.pdl" << QByteArray() << u("ﾌｧｲﾙまたはﾌｫﾙﾀﾞｰがありません。");
    // The empty name makes the path the fixture's own folder, which exists but cannot be opened as
    // a project.
    QTest::newRow("folder") << "" << QByteArray() << u("ﾌｫﾙﾀﾞｰです。ﾌｧｲﾙを選んでください。");
}

void DocumentTest::unreadableProjectFileIsReportedAndTheCurrentProjectKept()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    AppFixture fixture;
    const QString current = fixture.writeProject(QStringLiteral("current.pdl"), sampleProject());
    const QString damaged = fixture.path(name);
    if (!bytes.isNull())
        AppFixture::writeBytes(damaged, bytes.toStdString());
    fixture.start({current});
    // Leaves an unsaved change, so Open first asks about saving and then for the file; the answers
    // are queued in that order.
    appendText(fixture.find<QWidget>("IDC_NAME"), QStringLiteral(" 2"));
    const Project before = fixture.doc().project();
    fixture.prompts.queueAnswer(Answer::No);
    fixture.prompts.queueFile(damaged);

    fixture.trigger("ID_FILE_OPEN");

    const QStringList errors = fixture.prompts.texts(Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(damaged), qPrintable(errors[0]));
    QVERIFY2(errors[0].contains(reason), qPrintable(errors[0]));
    // Answering No does not yet discard the edit. The current project is given up only once the
    // new one has been read, so after a failure the name is still "Tool 2", with its path and
    // modified flag.
    QVERIFY(fixture.doc().project() == before);
    QCOMPARE(fixture.doc().filePath(), current);
    QVERIFY(fixture.doc().isModified());
    QCOMPARE(fixture.find<QLineEdit>("IDC_NAME")->text(), QStringLiteral("Tool 2"));
    QCOMPARE(fixture.caption(), QStringLiteral("current.pdl* - Pandolin"));
}

void DocumentTest::modifiedProjectIsOfferedForSavingBeforeItIsReplaced_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("replaced");
    // Three commands with three answers make nine rows. For the exit command, "replaced" means
    // that the window closes.
    for (const char* command : {"ID_FILE_NEW", "ID_FILE_OPEN", "ID_APP_EXIT"}) {
        QTest::addRow("%s yes", command) << command << Answer::Yes << true << true;
        QTest::addRow("%s no", command) << command << Answer::No << false << true;
        QTest::addRow("%s cancel", command) << command << Answer::Cancel << false << false;
    }
}

void DocumentTest::modifiedProjectIsOfferedForSavingBeforeItIsReplaced()
{
    QFETCH(QString, command);
    QFETCH(Answer, answer);
    QFETCH(bool, saved);
    QFETCH(bool, replaced);
    AppFixture fixture;
    const QString current = fixture.writeProject(QStringLiteral("current.pdl"), sampleProject());
    // An empty project, so that New and a successful Open both leave an empty name and can share
    // one expectation.
    const QString other = fixture.writeProject(QStringLiteral("other.pdl"), Project{});
    fixture.start({current});
    appendText(fixture.find<QWidget>("IDC_NAME"), QStringLiteral("!"));
    fixture.prompts.queueAnswer(answer);
    // The file prompt comes up only when the question was not cancelled. Queuing a path for the
    // Cancel row would leave it unused and fail the last check.
    if (command == "ID_FILE_OPEN" && replaced)
        fixture.prompts.queueFile(other);

    fixture.window().action(command)->trigger();

    QCOMPARE(fixture.prompts.texts(Kind::Question), QStringList{u("current.pdl への変更を保存しますか?")});
    // The file on disk tells whether the save happened: "Tool!" after Yes, "Tool" after No or
    // Cancel.
    QCOMPARE(readProjectFile(AppFixture::readBytes(current)).name, std::string(saved ? "Tool!" : "Tool"));
    if (command == "ID_APP_EXIT")
        QCOMPARE(fixture.window().isVisible(), !replaced);
    else
        QCOMPARE(fixture.doc().project().name, std::string(replaced ? "" : "Tool!"));
    // Cancel keeps the edited project. No on exit closes the window but leaves the document as it
    // was, still modified, while No on New or Open puts an unmodified project in its place.
    QCOMPARE(fixture.doc().isModified(),
             answer == Answer::Cancel || (answer == Answer::No && command == "ID_APP_EXIT"));
    QVERIFY(fixture.prompts.allAnswersUsed());
}

void DocumentTest::unmodifiedProjectIsReplacedWithoutAsking()
{
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("sample.pdl"), sampleProject());
    fixture.start({file});
    fixture.trigger("ID_FILE_NEW");
    QVERIFY(fixture.prompts.requests().empty());
    QVERIFY(fixture.doc().project().name.empty());
    // The new project has no changes either, so the window closes without an answer being queued.
    fixture.window().close();
    QVERIFY(!fixture.window().isVisible());
}

void DocumentTest::commandLineProjectIsOpenedIntoTheForm()
{
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    fixture.start({file});
    QVERIFY(fixture.doc().project() == sampleProject());
    QCOMPARE(fixture.find<QLineEdit>("IDC_NAME")->text(), QStringLiteral("Tool"));
    QCOMPARE(fixture.find<QLineEdit>("IDC_DATA_NAME")->text(), QStringLiteral("tool.lzh"));
    // Filling the form from the file must not count as an edit, or the user would be asked to save
    // a project that was only opened.
    QVERIFY(!fixture.doc().isModified());
    QCOMPARE(fixture.caption(), QStringLiteral("tool.pdl - Pandolin"));
    QVERIFY(fixture.window().isVisible());
    QVERIFY(fixture.prompts.requests().empty());
}

void DocumentTest::commandLineProjectThatCannotBeReadLeavesANewProject()
{
    AppFixture fixture;
    const QString missing = fixture.path(QStringLiteral("gone.pdl"));
    fixture.start({missing});
    const QStringList errors = fixture.prompts.texts(Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors[0].contains(missing));
    QVERIFY(fixture.window().isVisible());
    // The failed path is not kept: the window comes up with an untitled project and no star, so a
    // later Save cannot create the missing file by surprise.
    QCOMPARE(fixture.caption(), QStringLiteral("Untitled - Pandolin"));
}

void DocumentTest::readMeCommandWritesTheCoresBytes()
{
    AppFixture fixture;
    // The empty user item's heading stays.
    fixture.settings().setReadMeOutputOptions({.leaveOutEmptyItems = false});
    const QString file = fixture.writeProject(QStringLiteral("sample.pdl"), sampleProject());
    fixture.start({file});
    appendText(fixture.find<QWidget>("IDC_NAME"), u("２"));
    // The edit above set the flag. Clearing it lets the check below show that writing a ReadMe
    // does not mark the project as modified.
    fixture.doc().setModified(false);
    const QString readMe = fixture.path(QStringLiteral("out/ReadMe.txt"));
    QDir().mkpath(fixture.path(QStringLiteral("out")));
    // The old file is longer than the new text, so bytes left over at its end would show up in the
    // comparison.
    AppFixture::writeBytes(readMe, std::string(10000, 'x'));
    fixture.prompts.queueFile(readMe);

    fixture.trigger("ID_README_OUTPUT");

    const std::string written = AppFixture::readBytes(readMe);
    QCOMPARE(written, generateReadMe(fixture.doc().project(), std::nullopt));
    // The full-width digit is 82 51 in Shift_JIS, while UTF-8 would give EF BC 92; this pins the
    // encoding apart from the generator's own result.
    QVERIFY(written.find("Tool\x82\x51") != std::string::npos);
    QVERIFY(written.find("[Extra") != std::string::npos);
    QVERIFY(!fixture.doc().isModified());
    const auto& request = fixture.prompts.requests().back().file;
    QCOMPARE(request.filters, (QStringList{u("ﾃｷｽﾄ ﾌｧｲﾙ (*.txt)"), u("全てのﾌｧｲﾙ (*.*)")}));
    QCOMPARE(request.defaultSuffix, QStringLiteral("txt"));
}

void DocumentTest::readMeCommandProposesReadMeInTheScannedFolder_data()
{
    QTest::addColumn<QString>("scanned");
    QTest::addColumn<QString>("proposedFolder");
    QTest::newRow("existing folder") << "tool"
                                     << "tool";
    QTest::newRow("missing folder") << "gone"
                                    << "";
    // This is the project file the test itself writes, so the path exists without being a folder.
    QTest::newRow("a file, not a folder") << "sample.pdl"
                                          << "";
    QTest::newRow("no folder") << ""
                               << "";
}

void DocumentTest::readMeCommandProposesReadMeInTheScannedFolder()
{
    QFETCH(QString, scanned);
    QFETCH(QString, proposedFolder);
    AppFixture fixture;
    QDir().mkpath(fixture.path(QStringLiteral("tool")));
    Project project = sampleProject();
    // An absolute path is stored, except in the row without a folder, where the project's path
    // stays empty.
    project.folderPath = scanned.isEmpty() ? std::string() : fixture.path(scanned).toStdString();
    const QString file = fixture.writeProject(QStringLiteral("sample.pdl"), project);
    fixture.start({file});
    fixture.prompts.queueFile({});

    fixture.trigger("ID_README_OUTPUT");

    // The project lies directly in the fixture's folder, so an empty expected folder means the
    // ReadMe is proposed beside the project file.
    QCOMPARE(fixture.prompts.requests().back().file.proposedPath,
             QDir(fixture.path(proposedFolder)).filePath(QStringLiteral("ReadMe.txt")));
}

void DocumentTest::readMeDefaultPathRule_data()
{
    QTest::addColumn<bool>("scannedExists");
    QTest::addColumn<bool>("programWritable");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("expectedFolder"); // "home" for the home folder
    // The rows follow the order of preference, and each turns off the choices before it. In the
    // second row the project is saved as well, yet the writable program folder still comes first.
    QTest::newRow("scanned folder wins") << true << false << true << "scanned";
    QTest::newRow("program folder") << false << true << true << "program";
    QTest::newRow("beside the project file") << false << false << true << "project";
    QTest::newRow("home folder") << false << false << false << "home";
}

void DocumentTest::readMeDefaultPathRule()
{
    QFETCH(bool, scannedExists);
    QFETCH(bool, programWritable);
    QFETCH(bool, saved);
    QFETCH(QString, expectedFolder);
    // The scanned folder is looked up on disk, so it is created only for the row that needs it;
    // whether the program folder is writable is handed in as a flag.
    QTemporaryDir root;
    for (const char* folder : {"program", "project"})
        QDir(root.path()).mkdir(QString::fromLatin1(folder));
    if (scannedExists)
        QDir(root.path()).mkdir(QStringLiteral("scanned"));
    // An empty path stands for a project that was never saved, which leaves the home folder as the
    // last choice.
    const ReadMeFolders folders{root.filePath(QStringLiteral("scanned")), root.filePath(QStringLiteral("program")),
                                programWritable, saved ? root.filePath(QStringLiteral("project/tool.pdl")) : ""};
    const QString folder = expectedFolder == "home" ? QDir::homePath() : root.filePath(expectedFolder);
    QCOMPARE(defaultReadMePath(folders), QDir(folder).filePath(QStringLiteral("ReadMe.txt")));
    // The format changes the file's name only, not the choice of folder.
    QCOMPARE(defaultReadMePath(folders, ReadMeFormat::Markdown), QDir(folder).filePath(QStringLiteral("README.md")));
}

void DocumentTest::cancelledReadMeWritesNothing()
{
    AppFixture fixture;
    fixture.start();
    fixture.prompts.queueFile({});
    fixture.trigger("ID_README_OUTPUT");
    // Lists files of every name, so an empty or partly written ReadMe would be noticed too.
    QCOMPARE(QDir(fixture.path({})).entryList(QDir::Files), QStringList());
    QVERIFY(fixture.prompts.texts(Kind::Error).isEmpty());
}

void DocumentTest::failedReadMeWriteIsReportedAndKeepsTheOldFile()
{
    AppFixture fixture;
    fixture.start();
    // A folder already holds the chosen name, so the write cannot succeed, and the folder must
    // still be there afterwards.
    const QString folderInTheWay = fixture.path(QStringLiteral("ReadMe.txt"));
    QDir().mkpath(folderInTheWay);
    fixture.prompts.queueFile(folderInTheWay);

    fixture.trigger("ID_README_OUTPUT");

    const QStringList errors = fixture.prompts.texts(Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(folderInTheWay), qPrintable(errors[0]));
    QVERIFY2(errors[0].contains(u("ﾌｫﾙﾀﾞｰです。")), qPrintable(errors[0]));
    QVERIFY(QFileInfo(folderInTheWay).isDir());
}

// A profile's address holding a terminal's escape sequence and a line feed
// is left out of the ReadMe, with a word in the status bar.
void DocumentTest::aProfilesBadDownloadAddressIsLeftOutWithAWord()
{
    AppFixture fixture;
    fixture.settings().setDownloadUrl(QStringLiteral("https://e.jp/\x1b]0;x\x07\nDownLoad"));
    fixture.settings().setReadMeOutputOptions({.closingBlock = true});
    fixture.start();

    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    fixture.prompts.queueFile(readMe);
    fixture.trigger("ID_README_OUTPUT");

    // The file is still written; the refused address gives the same bytes as an empty one.
    QCOMPARE(AppFixture::readBytes(readMe), generateReadMe(fixture.doc().project(), "", {.leaveOutEmptyItems = true}));
    const QString message = fixture.window().statusBar()->currentMessage();
    QVERIFY2(message.contains(u("書き出しました")), qPrintable(message));
    // Only the first unusable character is named, the escape U+001B, although a bell and a line
    // feed follow it.
    QVERIFY2(message.contains(u("設定のﾀﾞｳﾝﾛｰﾄﾞ先は使えない文字 U+001B を含むため書きませんでした")),
             qPrintable(message));
}

void DocumentTest::downloadAddressIsChangedInItsDialogAndUsedInTheReadMe()
{
    AppFixture fixture;
    fixture.start();
    QString shown;
    // Set up before the trigger, because the dialog keeps control in its own event loop until it
    // closes. The timer fires inside that loop, fills in the address and presses OK; without it
    // the test would hang there.
    QTimer::singleShot(0, [&shown] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("IDC_DOWNLOAD_URL"));
        shown = edit->text();
        // The typed keys then replace the text instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("https://example.org/tool/"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("IDOK")), Qt::LeftButton);
    });
    fixture.trigger("ID_DOWNLOAD_URL");
    QCOMPARE(shown, QString()); // no built-in address
    QCOMPARE(fixture.doc().project().downloadUrl, std::optional<std::string>("https://example.org/tool/"));
    // The dialog changes the project alone; the profile's address stays empty, so other projects
    // are not affected.
    QCOMPARE(fixture.settings().downloadUrl(), QString());
    QVERIFY(fixture.doc().project().outputs.empty()); // the new project's bytes stay the original's but for it
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             u("ReadMeのﾀﾞｳﾝﾛｰﾄﾞ先を https://example.org/tool/ にしました (元に戻すで取り消せます)。"));

    const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
    fixture.prompts.queueFile(readMe);
    fixture.trigger("ID_README_OUTPUT");
    QCOMPARE(AppFixture::readBytes(readMe), readMeOf(fixture.doc().project(), "https://example.org/tool/"));

    // One undo brings back the missing address and the unmodified state, so writing the ReadMe in
    // between added no step of its own.
    fixture.trigger("ID_EDIT_UNDO");
    QCOMPARE(fixture.doc().project().downloadUrl, std::nullopt);
    QVERIFY(!fixture.doc().isModified());
}

// The profile's address stands for the project's until the project has its
// own; giving one switches back on a closing block an output had switched
// off, in the same step.
void DocumentTest::aProjectsOwnAddressTakesThePlaceOfTheProfilesAndOneUndoTakesItBack()
{
    AppFixture fixture;
    fixture.settings().setDownloadUrl(QStringLiteral("https://profile.example/"));
    Project project = sampleProject();
    // The first output switches the closing block off and the second says nothing about it, so
    // both starting points are covered.
    project.outputs = {{"ReadMe.txt", {.closingBlock = false}}, {"README.md", {.format = ReadMeFormat::Markdown}}};
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), project);
    fixture.start({file});
    const Project before = fixture.doc().project();
    QString shown;
    // Has to exist before the trigger, like the timer above. The ran() check makes sure the
    // callback really was called and the text in "shown" came from the dialog.
    WhenModalRuns<DownloadUrlDialog> dialog([&](DownloadUrlDialog& urlDialog) {
        auto* edit = urlDialog.findChild<QLineEdit*>(QStringLiteral("IDC_DOWNLOAD_URL"));
        shown = edit->text();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("https://tool.example/"));
        QTest::mouseClick(urlDialog.findChild<QPushButton*>(QStringLiteral("IDOK")), Qt::LeftButton);
    });
    fixture.trigger("ID_DOWNLOAD_URL");
    QVERIFY(dialog.ran());
    QCOMPARE(shown, QStringLiteral("https://profile.example/"));
    const Project& changed = fixture.doc().project();
    QCOMPARE(changed.downloadUrl, std::optional<std::string>("https://tool.example/"));
    // The switch is removed, not set to true: with no value of its own, the output follows the
    // general rule again.
    QCOMPARE(changed.outputs.at(0).options.closingBlock, std::nullopt);
    QCOMPARE(fixture.settings().downloadUrl(), QStringLiteral("https://profile.example/"));
    QCOMPARE(fixture.action("ID_EDIT_UNDO")->text(), u("元に戻す(&U): ReadMeのﾀﾞｳﾝﾛｰﾄﾞ先の変更\tCtrl+Z"));

    // No path is queued, as the project lists its outputs: both are written under their own names
    // beside the project file.
    fixture.trigger("ID_README_OUTPUT");
    for (const char* name : {"ReadMe.txt", "README.md"}) {
        const std::string written = AppFixture::readBytes(fixture.path(QString::fromLatin1(name)));
        QVERIFY2(written.find("https://tool.example/") != std::string::npos, name);
        QVERIFY2(written.find("profile.example") == std::string::npos, name);
    }

    fixture.trigger("ID_EDIT_UNDO");
    // Compares the whole project, so the output's closing block must be off again along with the
    // address being gone.
    QVERIFY(fixture.doc().project() == before);
}

// The .moc include after it is needed because a class with Q_OBJECT is defined in this source file
// and not in a header.
PANDOLIN_TEST_MAIN(DocumentTest);
#include "DocumentTest.moc"
