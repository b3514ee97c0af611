/*
 * Runs the form's author and layout commands against real dialogs and checks what reaches the
 * project. Each data row picks a dialog and the button that closes it. The test registers a
 * handler that edits the dialog and presses that button, runs the command, and then compares the
 * signal count and the project with the row.
 */
#include "DialogFixture.h"

#include "model/Project.h"
#include "ui/FormView.h"
#include "ui/LayoutDialog.h"
#include "ui/UserInfoDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace pandolin;

// The form's two commands open the dialogs on the shown project and report a
// change only when the document is to be marked modified.
class ViewCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void commandsReportAChangeOnlyWhenTheDocumentBecomesModified_data();
    void commandsReportAChangeOnlyWhenTheDocumentBecomesModified();
};

void ViewCommandsTest::commandsReportAChangeOnlyWhenTheDocumentBecomesModified_data()
{
    QTest::addColumn<bool>("authorDialog");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("changes");
    QTest::newRow("author OK") << true << "IDOK" << 1;
    QTest::newRow("author Cancel") << true << "IDCANCEL" << 0;
    QTest::newRow("layout OK") << false << "IDOK" << 1;
    QTest::newRow("layout Cancel") << false << "IDCANCEL" << 0;
}

void ViewCommandsTest::commandsReportAChangeOnlyWhenTheDocumentBecomesModified()
{
    QFETCH(bool, authorDialog);
    QFETCH(QString, button);
    QFETCH(int, changes);
    DialogFixture fixture;
    Project project;
    FormView view(fixture.services());
    view.showProject(&project);
    // Created after showProject, so nothing emitted while the project is first shown can enter the
    // count.
    QSignalSpy modified(&view, &FormView::modified);
    auto press = [button](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    };
    std::shared_ptr<bool> found;
    // The Cancel rows make the same edit as the OK rows, so a count of 0 and an unchanged project
    // show that the edit was dropped.
    if (authorDialog) {
        found = whenDialogRuns<UserInfoDialog>([&](UserInfoDialog& dialog) {
            typeText(dialog.findChild<QLineEdit*>("authorName"), u("Taro"));
            press(dialog);
        });
        view.onUserInfo();
    } else {
        found = whenDialogRuns<LayoutDialog>([&](LayoutDialog& dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton*>("IDC_ADD_LINE_FEED"), Qt::LeftButton);
            press(dialog);
        });
        view.onReadMeSetting();
    }
    // Checked first because the Cancel rows expect no signal and no change, and would also pass if
    // no dialog had run.
    QVERIFY(*found);
    QCOMPARE(modified.count(), changes);
    const bool taken = changes > 0;
    if (authorDialog)
        QCOMPARE(project.author.authorName, taken ? "Taro" : "");
    else
        QCOMPARE(project.sequence.codes().size(), taken ? 1u : 0u);
}

QTEST_MAIN(ViewCommandsTest)
#include "ViewCommandsTest.moc"
