#include "AppFixture.h"
#include "WhenModalRuns.h"

#include "app/MainWindow.h"
#include "document/ProjectDocument.h"
#include "ui/ReleaseDialog.h"
#include "QtTestRegistry.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace pandolin;

namespace {

Project projectToRelease()
{
    Project project = sampleProject();
    project.name = "Tool ver 1.00";
    project.dataName = "tool100.lzh";
    project.date = "2024/01/01";
    return project;
}

QPushButton* publishButton(ReleaseDialog& dialog)
{
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

} // namespace

class ReleaseDialogTest : public QObject {
    Q_OBJECT

private slots:
    // ﾌｧｲﾙ > 新しい版の公開: the version typed shows each replacement of the
    // previous one, ticked; the one unticked is left as it was; the release
    // is one step that 元に戻す takes back whole, and the ReadMe is written.
    void aReleaseIsOneStepWithTheReplacementsTicked()
    {
        AppFixture fixture;
        const Project original = projectToRelease();
        fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), original)});
        const QString readMe = fixture.path(QStringLiteral("ReadMe.txt"));
        fixture.prompts.queueFile(readMe);
        WhenModalRuns<ReleaseDialog> release([](ReleaseDialog& dialog) {
            QCOMPARE(dialog.findChild<QLineEdit*>("IDC_RELEASE_DATE")->text(), QStringLiteral("2024/05/06"));
            QVERIFY(!publishButton(dialog)->isEnabled());
            QTest::keyClicks(dialog.findChild<QLineEdit*>("IDC_RELEASE_VERSION"), QStringLiteral("1.00"));
            QVERIFY2(!publishButton(dialog)->isEnabled(), "the project's own version is no new one");
            QTest::keyClick(dialog.findChild<QLineEdit*>("IDC_RELEASE_VERSION"), Qt::Key_Backspace);
            QTest::keyClick(dialog.findChild<QLineEdit*>("IDC_RELEASE_VERSION"), Qt::Key_Backspace);
            QTest::keyClicks(dialog.findChild<QLineEdit*>("IDC_RELEASE_VERSION"), QStringLiteral("10"));
            QTest::keyClicks(dialog.findChild<QPlainTextEdit*>("IDC_RELEASE_TEXT"), QStringLiteral("faster"));
            auto* replacements = dialog.findChild<QListWidget*>("IDC_RELEASE_REPLACEMENTS");
            QCOMPARE(replacements->count(), 2);
            QCOMPARE(replacements->item(0)->text(), QString::fromUtf8("名称: Tool ver 1.00 → Tool ver 1.10"));
            QCOMPARE(replacements->item(1)->text(), QString::fromUtf8("データ名: tool100.lzh → tool110.lzh"));
            QCOMPARE(replacements->item(1)->checkState(), Qt::Checked);
            replacements->item(1)->setCheckState(Qt::Unchecked);
            QTest::mouseClick(publishButton(dialog), Qt::LeftButton);
        });
        fixture.trigger("ID_FILE_RELEASE");
        QVERIFY(release.ran());

        const Project& project = fixture.doc().project();
        QCOMPARE(project.history.front(), (HistoryRow{"2024/05/06", "1.10", "faster"}));
        QCOMPARE(project.history.size(), original.history.size() + 1);
        QCOMPARE(project.date, std::string("2024/05/06"));
        QCOMPARE(project.name, std::string("Tool ver 1.10"));
        QCOMPARE(project.dataName, original.dataName);
        QVERIFY(fixture.doc().isModified());
        QVERIFY(AppFixture::readBytes(readMe).find("1.10") != std::string::npos);

        fixture.trigger("ID_EDIT_UNDO");
        QVERIFY(fixture.doc().project() == original);
    }

    // ReadMe出力 of a project that keeps its outputs writes every one, each
    // in its own format, beside the project file, with no question, and
    // names them all in the status bar.
    void readMeOutputWritesEveryOutputOfTheProject()
    {
        AppFixture fixture;
        Project project = projectToRelease();
        ReadMeOutputOptions markdown;
        markdown.format = ReadMeFormat::Markdown;
        project.outputs = {{"ReadMe.txt", {}}, {"README.md", markdown}};
        project.downloadUrl = "https://example.org/tool/";
        fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), project)});
        fixture.trigger("ID_README_OUTPUT");
        const std::string text = AppFixture::readBytes(fixture.path(QStringLiteral("ReadMe.txt")));
        const std::string md = AppFixture::readBytes(fixture.path(QStringLiteral("README.md")));
        QVERIFY(text.find("\r\n") != std::string::npos);
        QVERIFY(md.starts_with("# Tool ver 1.00\n"));
        QVERIFY(md.find("https://example.org/tool/") != std::string::npos);
        const QString message = fixture.window().statusBar()->currentMessage();
        QVERIFY2(message.contains(QStringLiteral("ReadMe.txt")) && message.contains(QStringLiteral("README.md")),
                 qPrintable(message));
    }

    void cancelChangesNothing()
    {
        AppFixture fixture;
        const Project original = projectToRelease();
        fixture.start({fixture.writeProject(QStringLiteral("tool.pdl"), original)});
        WhenModalRuns<ReleaseDialog> release([](ReleaseDialog& dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit*>("IDC_RELEASE_VERSION"), QStringLiteral("2.0"));
            dialog.reject();
        });
        fixture.trigger("ID_FILE_RELEASE");
        QVERIFY(release.ran());
        QVERIFY(fixture.doc().project() == original);
        QVERIFY(!fixture.doc().isModified());
    }
};

PANDOLIN_TEST_MAIN(ReleaseDialogTest);
#include "ReleaseDialogTest.moc"
