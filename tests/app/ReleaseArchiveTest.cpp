/*
 * Drives the release archive dialog against a real temporary folder and checks both its widgets
 * and the bytes on disk. ScannedTool builds the folder and the project scanned from it; the dialog
 * is then opened through the menu command or constructed directly on that project. The dialog
 * fills its widgets some time after it is shown, so the tests wait with the QTRY_ macros for the
 * manifest, the create button or the state text before they click or compare. The cancelled run
 * also shares two atomic flags with the progress observer, which hold the packing until the click
 * on cancel has been delivered.
 */
#include "AppFixture.h"
#include "WhenModalRuns.h"

#include "scan/FolderScan.h"
#include "ui/ReleaseArchiveDialog.h"
#include "QtTestRegistry.h"

#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace pandolin;

namespace {

// QFile::encodeName gives the bytes Qt itself uses for a file name, so the scan and the QFile
// checks reach the same folder.
std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// A folder Tool with two files, scanned into a project whose data name is
// tool100.zip; then a file the tree does not list.
struct ScannedTool {
    // Declared first and so destroyed last; the folder goes then with everything in it, the
    // archive included.
    QTemporaryDir folder;
    Project project;

    ScannedTool()
    {
        makeFile(path("Tool/a.txt"));
        // These three bytes are the 3 in the manifest's size column; b.txt stays as makeFile
        // leaves it and is listed with 0.
        AppFixture::writeBytes(path("Tool/a.txt"), "abc");
        makeFile(path(u("Tool/漢字/b.txt")));
        FolderScanResult scanned = *FolderScan().run(fsPath(path("Tool")));
        // Only the tree is moved out, so folderPath can still be read from the result on the next
        // line.
        project.files = std::move(scanned.tree);
        project.folderPath = scanned.folderPath;
        project.dataName = "tool100.zip";
        // This has to come after the scan: made earlier, the file would be in project.files and
        // the dialog would have nothing to leave out.
        makeFile(path("Tool/forgotten.txt"));
    }

    QString path(const QString& relative) const { return folder.filePath(relative); }
    QString archive() const { return path("tool100.zip"); }
    // Hidden entries are listed too, so that a leftover with a dot name would also show in the
    // comparison before and after a run.
    QStringList beside() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

// Gives null when no child has both this type and this name; the callers use the result at once,
// so a renamed widget crashes the test instead of failing a check.
template <typename Widget> Widget* child(QDialog& dialog, const char* name)
{
    return dialog.findChild<Widget*>(QString::fromLatin1(name));
}

// An unreadable file gives an empty string, which cannot equal the digest the dialog shows, as
// that one is waited for until it has text.
QString sha256Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
}

} // namespace

class ReleaseArchiveTest : public QObject {
    Q_OBJECT

private slots:
    void theMenuCommandShowsTheManifestAndMakesTheArchiveWithItsSha256();
    void aCancelledRunLeavesNoArchive();
    void aFileGoneIsNamedAndNothingIsMade();
    void theNameFormIsChosenInTheDialog();
};

void ReleaseArchiveTest::theMenuCommandShowsTheManifestAndMakesTheArchiveWithItsSha256()
{
    ScannedTool tool;
    AppFixture fixture;
    fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), tool.project)});
    QString shownSha;
    // Set up before the command is clicked, because the handler has to run while the dialog is
    // modal. A failed check in it leaves only the handler, and shownSha carries the digest out for
    // the checks after the dialog has closed.
    WhenModalRuns<ReleaseArchiveDialog> pack([&](ReleaseArchiveDialog& dialog) {
        QTRY_VERIFY(!child<QPlainTextEdit>(dialog, "manifest")->toPlainText().isEmpty());
        const QString manifest = child<QPlainTextEdit>(dialog, "manifest")->toPlainText();
        // Each line begins with a column twelve characters wide, such as eleven spaces and a 3.
        // The size of ReadMe.txt depends on the text generated for it, so the fifth line's own
        // first twelve characters are put into the expected text and only the rest of that line is
        // really checked.
        QCOMPARE(manifest, u("      ﾌｫﾙﾀﾞｰ  Tool/\n"
                             "           3  Tool/a.txt\n"
                             "      ﾌｫﾙﾀﾞｰ  Tool/漢字/\n"
                             "           0  Tool/漢字/b.txt\n") +
                               QStringLiteral("%1  Tool/ReadMe.txt\n").arg(manifest.section('\n', 4, 4).left(12)));
        QVERIFY2(child<QLabel>(dialog, "counts")
                     ->text()
                     .contains(u("ﾌｧｲﾙ構成にない 1 個の項目は入れません: Tool/forgotten.txt")),
                 qPrintable(child<QLabel>(dialog, "counts")->text()));
        // The proposed archive lies beside the scanned Tool folder, with project.dataName as its
        // file name.
        QCOMPARE(child<QLineEdit>(dialog, "archivePath")->text(), QDir::toNativeSeparators(tool.archive()));
        QTest::mouseClick(child<QPushButton>(dialog, "create"), Qt::LeftButton);
        QTRY_VERIFY(!child<QLineEdit>(dialog, "sha256")->text().isEmpty());
        shownSha = child<QLineEdit>(dialog, "sha256")->text();
        QCOMPARE(child<QProgressBar>(dialog, "progress")->value(), child<QProgressBar>(dialog, "progress")->maximum());
        QTest::mouseClick(child<QPushButton>(dialog, "copySha256"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), shownSha);
        QCOMPARE(child<QPushButton>(dialog, "cancel")->text(), u("閉じる"));
        QTest::mouseClick(child<QPushButton>(dialog, "cancel"), Qt::LeftButton);
    });

    fixture.clickMenuCommand("ID_FILE_PACK");

    QVERIFY(pack.ran());
    QCOMPARE(shownSha, sha256Of(tool.archive()));
    // The ReadMe is not only packed: it is also found in the scanned folder afterwards.
    QVERIFY(QFile::exists(tool.path("Tool/ReadMe.txt")));
    QCOMPARE(fixture.window().statusBar()->currentMessage(),
             u("配布ﾌｧｲﾙを %1 に作成しました。").arg(QDir::toNativeSeparators(tool.archive())));
}

// The packing waits at its first step until ｷｬﾝｾﾙ has been clicked: the
// window answers meanwhile, and the run then stops, leaving no archive and
// nothing else beside it.
void ReleaseArchiveTest::aCancelledRunLeavesNoArchive()
{
    ScannedTool tool;
    ReleaseArchiveDialog dialog(tool.project, {}, "tool.pdl");
    // Atomic because the observer sets and reads them while the test goes on in the window's
    // thread.
    std::atomic<bool> reached = false;
    std::atomic<bool> released = false;
    dialog.setProgressObserver([&](std::size_t, std::uint64_t) {
        reached = true;
        // At most 500 waits of 10 ms, about five seconds, so a test that fails before setting
        // released does not hold the packing for good. The observer returns true either way: the
        // run is ended by the click, not by its answer.
        for (int i = 0; i < 500 && !released; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return true;
    });
    dialog.show();
    QTRY_VERIFY(!child<QPlainTextEdit>(dialog, "manifest")->toPlainText().isEmpty());
    // Listed once the manifest is there and before the run, so the later comparison shows only
    // what the run itself left.
    const QStringList before = tool.beside();

    QTest::mouseClick(child<QPushButton>(dialog, "create"), Qt::LeftButton);
    QTRY_VERIFY(reached.load());
    QTest::mouseClick(child<QPushButton>(dialog, "cancel"), Qt::LeftButton);
    released = true;

    QTRY_COMPARE(child<QLabel>(dialog, "state")->text(), u("取り消しました。配布ﾌｧｲﾙは作成していません。"));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.createdArchive().isEmpty());
    QVERIFY(!QFile::exists(tool.archive()));
    QCOMPARE(tool.beside(), before);
    QVERIFY(child<QLineEdit>(dialog, "sha256")->text().isEmpty());
}

void ReleaseArchiveTest::aFileGoneIsNamedAndNothingIsMade()
{
    ScannedTool tool;
    // Removed after the scan, so the tree still lists the file.
    QFile::remove(tool.path("Tool/a.txt"));
    ReleaseArchiveDialog dialog(tool.project, {}, "tool.pdl");
    dialog.show();

    QTRY_VERIFY(
        child<QLabel>(dialog, "state")->text().contains(u("Tool/a.txt はﾌｧｲﾙ構成にありますが、ﾌｫﾙﾀﾞｰにありません。")));
    QVERIFY(!child<QPushButton>(dialog, "create")->isEnabled());
    QVERIFY(child<QPlainTextEdit>(dialog, "manifest")->toPlainText().isEmpty());
    QVERIFY(!QFile::exists(tool.archive()));
}

// Shift-JIS names: the archive's name bytes are code page 932.
void ReleaseArchiveTest::theNameFormIsChosenInTheDialog()
{
    ScannedTool tool;
    ReleaseArchiveDialog dialog(tool.project, {}, "tool.pdl");
    dialog.show();
    QTRY_VERIFY(child<QPushButton>(dialog, "create")->isEnabled());

    // Index 1 is the Shift-JIS form. The button is waited for again afterwards, since a click on a
    // disabled button does nothing.
    child<QComboBox>(dialog, "nameForm")->setCurrentIndex(1);
    QTRY_VERIFY(child<QPushButton>(dialog, "create")->isEnabled());
    QTest::mouseClick(child<QPushButton>(dialog, "create"), Qt::LeftButton);

    QTRY_VERIFY(!dialog.createdArchive().isEmpty());
    const std::string bytes = AppFixture::readBytes(tool.archive());
    // A ZIP file holds its entry names uncompressed, so they can be searched for in the raw bytes.
    // In code page 932, 漢 is 8A BF and 字 is 8E 9A; the second search makes sure that no UTF-8 form
    // of the name stands beside it.
    QVERIFY(bytes.find("Tool/\x8A\xBF\x8E\x9A/b.txt") != std::string::npos);
    QVERIFY(bytes.find("\xE6\xBC\xA2\xE5\xAD\x97") == std::string::npos); // 漢字 in UTF-8
}

// The .moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
PANDOLIN_TEST_MAIN(ReleaseArchiveTest);
#include "ReleaseArchiveTest.moc"
