/*
 * These tests run editLayout() with its real modal dialog and then compare the project, the
 * settings and the stored defaults with what they were before. The call blocks until the dialog
 * closes, so each test first sets up a WhenModalRuns object whose callback presses the buttons and
 * notes what was shown. OK hands the layout and sequence back and makes the call return true;
 * Cancel returns false and leaves the project alone, even when the defaults were saved on the way.
 * The tests call sampleProject() again for the expected value, so it must give the same project
 * each time.
 */
#include "DialogFixture.h"
#include "WhenModalRuns.h"

#include "model/Project.h"
#include "system/Settings.h"
#include "ui/LayoutDialog.h"
#include "ui/LayoutEditing.h"
#include "QtTestRegistry.h"

#include <algorithm>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace pandolin;

namespace {

Project sampleProject()
{
    Project project;
    project.author.userItem1 = "Extra";
    applyStandardHeadings(project);
    // A heading left in the user item's slot is never shown nor stored.
    project.layout.itemNames[20] = "stale";
    // All items get the same values, and the reserved value is one a test can recognise later:
    // okHandsTheEditedLayoutBackButNotTheHeadings() looks for the 7 to see that the stored
    // defaults did not replace it.
    for (std::size_t item = 0; item < project.layout.itemLines.size(); ++item) {
        project.layout.itemLines[item] = 1;
        project.layout.itemIndent[item] = 2;
        project.layout.itemReserved[item] = 7;
    }
    // The entry for item 20 carries the outdated heading in the sequence too, while the author's
    // user item says "Extra".
    project.sequence.insert(-1, "0", std::string(fixedHeading(0)));
    project.sequence.insert(-1, "20", "stale");
    project.layout.bracketLeft = "[";
    project.layout.line1 = "-";
    project.layout.line1Count = 8;
    return project;
}

} // namespace

class LayoutEditingTest : public QObject {
    Q_OBJECT

private slots:
    void okWithoutChangeMarksTheDocumentAndKeepsTheLayout();
    void cancelAndSaveThenCancelLeaveTheProjectAsItWas_data();
    void cancelAndSaveThenCancelLeaveTheProjectAsItWas();
    void okHandsTheEditedLayoutBackButNotTheHeadings();
    void leavingOutEmptyItemsIsChosenInTheDialogAndKeptInTheProfile();
    void aProjectWithItsOwnOutputsShowsItsFirstOutputsChoiceUnchangeable();
};

// Such a project chooses per output, in the ReadMe format dialog: the box
// shows the first output's choice, cannot be changed, and OK leaves the
// profile and the preview's choice alone.
void LayoutEditingTest::aProjectWithItsOwnOutputsShowsItsFirstOutputsChoiceUnchangeable()
{
    DialogFixture fixture;
    const Settings& settings = fixture.services().settings;
    Project project = sampleProject();
    // The first output says false while the settings say true, as checked below, so the state of
    // the box tells which of the two the dialog read.
    project.outputs = {{"ReadMe.txt", {.leaveOutEmptyItems = false}},
                       {"README.md", {.format = ReadMeFormat::Markdown}}};
    // Both start with the value the test does not expect, so a callback that never ran cannot pass
    // for a good result.
    bool shown = true;
    bool changeable = true;
    const WhenModalRuns<LayoutDialog> found([&](LayoutDialog& dialog) {
        auto* box = dialog.findChild<QCheckBox*>("IDC_LEAVE_OUT_EMPTY");
        shown = box->isChecked();
        changeable = box->isEnabled();
        // Clicks near the left edge, at half the height, where the box itself is drawn; the middle
        // of a wide widget could lie beyond its text. The click must change nothing, as the box is
        // disabled.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
        auto* bracket = dialog.findChild<QLineEdit*>("bracketLeft");
        // Selecting first makes the typed "<" replace the "[" and not follow it. The edit also
        // gives the preview something to report.
        bracket->selectAll();
        QTest::keyClicks(bracket, QStringLiteral("<"));
        click(dialog, "IDOK");
    });
    std::vector<std::optional<bool>> previewed;
    QVERIFY(editLayout(nullptr, project, fixture.services(),
                       [&](const Layout&, const LayoutSequence&, std::optional<bool> leaveOutEmptyItems) {
                           previewed.push_back(leaveOutEmptyItems);
                       }));
    QVERIFY(found.ran());
    QVERIFY(!shown);
    QVERIFY(!changeable);
    QVERIFY(settings.readMeOutputOptions().leaveOutEmptyItems);
    // all_of() is true for an empty list, so the next check would mean nothing without this one.
    QVERIFY(!previewed.empty());
    // !choice asks whether the optional is empty, not whether it holds false: no call may carry a
    // choice made in the dialog.
    QVERIFY(std::all_of(previewed.begin(), previewed.end(), [](const auto& choice) { return !choice; }));
    QCOMPARE(project.layout.bracketLeft, std::string("<"));
}

// Shown as the profile has it (on when it says nothing); OK keeps a change in
// the profile, Cancel does not; the layout is not changed by it.
void LayoutEditingTest::leavingOutEmptyItemsIsChosenInTheDialogAndKeptInTheProfile()
{
    DialogFixture fixture;
    const Settings& settings = fixture.services().settings;
    // The order matters, since the setting carries over from one round to the next: it starts on,
    // Cancel keeps it on, the first OK turns it off and the second turns it on again, which the
    // last line of the test confirms.
    for (const std::string ending : {"IDCANCEL", "IDOK", "IDOK"}) {
        const bool before = settings.readMeOutputOptions().leaveOutEmptyItems;
        Project project = sampleProject();
        // Starts as the opposite of the expected value, so only the callback can make the two
        // equal.
        bool shown = !before;
        const WhenModalRuns<LayoutDialog> found([&](LayoutDialog& dialog) {
            auto* box = dialog.findChild<QCheckBox*>("IDC_LEAVE_OUT_EMPTY");
            shown = box->isChecked();
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
            click(dialog, ending.c_str());
        });
        QCOMPARE(editLayout(nullptr, project, fixture.services()), ending == "IDOK");
        QVERIFY(found.ran());
        QCOMPARE(shown, before);
        QCOMPARE(settings.readMeOutputOptions().leaveOutEmptyItems, ending == "IDOK" ? !before : before);
        QVERIFY(project == sampleProject());
    }
    QVERIFY(settings.readMeOutputOptions().leaveOutEmptyItems);
}

void LayoutEditingTest::okWithoutChangeMarksTheDocumentAndKeepsTheLayout()
{
    DialogFixture fixture;
    Project project = sampleProject();
    QString shownHeading;
    const WhenModalRuns<LayoutDialog> found([&](LayoutDialog& dialog) {
        // Row 20 must show the author's user item and not the heading kept in the layout. The
        // project still equals the sample after OK, so showing "Extra" does not overwrite what is
        // stored in that slot.
        shownHeading = dialog.findChild<QTreeWidget*>("m_listItems")->topLevelItem(20)->text(0);
        click(dialog, "IDOK");
    });

    QVERIFY(editLayout(nullptr, project, fixture.services()));

    QVERIFY(found.ran());
    QCOMPARE(shownHeading, u("Extra"));
    QVERIFY(project == sampleProject());
}

void LayoutEditingTest::cancelAndSaveThenCancelLeaveTheProjectAsItWas_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Cancel") << QStringList{"IDCANCEL"} << false;
    QTest::newRow("Save then Cancel") << QStringList{"m_btnSave", "IDCANCEL"} << true;
}

// The user clears the sequence and changes a bracket first.
void LayoutEditingTest::cancelAndSaveThenCancelLeaveTheProjectAsItWas()
{
    // Clearing the sequence and typing a bracket before the buttons are pressed gives Cancel
    // something to drop and Save something to store.
    QFETCH(QStringList, buttons);
    QFETCH(bool, saved);
    DialogFixture fixture;
    Project project = sampleProject();
    const WhenModalRuns<LayoutDialog> answer([&](LayoutDialog& dialog) {
        click(dialog, "IDC_CLEAR");
        typeText(dialog.findChild<QLineEdit*>("bracketRight"), u("]"));
        for (const QString& button : buttons)
            click(dialog, button.toLatin1().constData());
    });

    // False also after Save: saving writes the defaults but does not count as accepting the
    // dialog.
    QVERIFY(!editLayout(nullptr, project, fixture.services()));

    QVERIFY(project == sampleProject());
    QCOMPARE(fixture.defaultsExist(), saved);
    if (saved) {
        // The record holds the edited state, with an empty sequence and the new bracket, though
        // the project got neither. For item 20 it holds the heading that was shown, not the
        // outdated one.
        const DefaultsLayoutPart stored = readDefaultsRecord(fixture.defaultsBytes()).layoutPart;
        QCOMPARE(stored.sequenceCodes, "");
        QCOMPARE(stored.layout.bracketRight, "]");
        QCOMPARE(stored.layout.itemNames[20], "Extra");
    }
}

void LayoutEditingTest::okHandsTheEditedLayoutBackButNotTheHeadings()
{
    DialogFixture fixture;
    // The record has to exist before the dialog runs, because IDC_DEFAULT puts its layout in place
    // of the project's.
    fixture.writeDefaults(writeDefaultsRecord(sampleRecord()));
    Project project = sampleProject();
    const WhenModalRuns<LayoutDialog> answer([&](LayoutDialog& dialog) {
        click(dialog, "IDC_DEFAULT");
        click(dialog, "IDC_ADD_LINE2");
        click(dialog, "IDOK");
    });

    QVERIFY(editLayout(nullptr, project, fixture.services()));

    const DefaultsRecord stored = sampleRecord();
    const Layout& storedLayout = stored.layoutPart.layout;
    QCOMPARE(project.layout.itemLines, storedLayout.itemLines);
    QCOMPARE(project.layout.itemIndent, storedLayout.itemIndent);
    // Lines and indents come from the record, but the reserved values and the headings stay the
    // project's own.
    QCOMPARE(project.layout.itemReserved[3], 7u);
    QCOMPARE(project.layout.itemNames[0], std::string(fixedHeading(0)));
    QCOMPARE(layoutItemHeading(project, 20), "Extra");
    QCOMPARE(project.sequence.codes(), (std::vector<std::string>{"0", "50", "4", "52"}));
    // Each code has one heading at the same position, so both lists must keep the same length
    // whenever the sequence changes.
    QCOMPARE(project.sequence.names().size(), project.sequence.codes().size());
    QCOMPARE(project.layout.bracketLeft, storedLayout.bracketLeft);
    QCOMPARE(project.layout.line1Count, storedLayout.line1Count);
    QCOMPARE(project.layout.line2, storedLayout.line2);
}

PANDOLIN_TEST_MAIN(LayoutEditingTest);
#include "LayoutEditingTest.moc"
