/*
 * Runs the author and layout commands on an empty document and leaves their dialogs once with OK
 * and once with Cancel. Because the dialogs are modal, the test first sets up a WhenModalRuns
 * handler, then calls the command, and the handler edits and presses the button while that call is
 * still running. Afterwards the undo stack, the modified flag and the project's own data have to
 * tell the same story.
 */
#include "DialogFixture.h"
#include "WhenModalRuns.h"

#include "app/OptionActions.h"
#include "document/ProjectDocument.h"
#include "model/Project.h"
#include "ui/FormView.h"
#include "ui/LayoutDialog.h"
#include "ui/UserInfoDialog.h"
#include "QtTestRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace pandolin;

// The author and layout commands open their dialogs on the project and hand
// the document one step to undo when the dialog is left with OK.
class OptionActionsTest : public QObject {
    Q_OBJECT

private slots:
    void commandsReportAChangeOnlyWhenTheDocumentBecomesModified_data();
    void commandsReportAChangeOnlyWhenTheDocumentBecomesModified();
};

void OptionActionsTest::commandsReportAChangeOnlyWhenTheDocumentBecomesModified_data()
{
    QTest::addColumn<bool>("authorDialog");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("changes");
    QTest::newRow("author OK") << true << "IDOK" << 1;
    QTest::newRow("author Cancel") << true << "IDCANCEL" << 0;
    QTest::newRow("layout OK") << false << "IDOK" << 1;
    QTest::newRow("layout Cancel") << false << "IDCANCEL" << 0;
}

void OptionActionsTest::commandsReportAChangeOnlyWhenTheDocumentBecomesModified()
{
    QFETCH(bool, authorDialog);
    QFETCH(QString, button);
    QFETCH(int, changes);
    DialogFixture fixture;
    ProjectDocument doc;
    FormView view(fixture.services());
    view.setEditor(doc);
    view.showProject();
    OptionActions options(doc, view, fixture.services(), nullptr);
    // Finds the button by object name, which the data rows give as IDOK or IDCANCEL, so one lambda
    // can close either dialog.
    auto press = [button](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    };
    bool found = false;
    if (authorDialog) {
        const WhenModalRuns<UserInfoDialog> answer([&](UserInfoDialog& dialog) {
            typeText(dialog.findChild<QLineEdit*>("authorName"), u("Taro"));
            press(dialog);
        });
        options.editAuthorInfo();
        found = answer.ran();
    } else {
        const WhenModalRuns<LayoutDialog> answer([&](LayoutDialog& dialog) {
            // Adds one code to the dialog's layout, so the project's sequence holds 1 code after
            // OK and still 0 after Cancel.
            QTest::mouseClick(dialog.findChild<QPushButton*>("IDC_ADD_LINE_FEED"), Qt::LeftButton);
            press(dialog);
        });
        options.editLayout();
        found = answer.ran();
    }
    // Without this check a dialog that never opened would pass the Cancel rows, since those expect
    // nothing to have changed.
    QVERIFY(found);
    QCOMPARE(doc.undoStack().count(), changes);
    QCOMPARE(doc.isModified(), changes > 0);
    const bool taken = changes > 0;
    const Project& project = doc.project();
    if (authorDialog)
        QCOMPARE(project.author.authorName, taken ? "Taro" : "");
    else
        QCOMPARE(project.sequence.codes().size(), taken ? 1u : 0u);
}

PANDOLIN_TEST_MAIN(OptionActionsTest);
#include "OptionActionsTest.moc"
