/*
 * Checks the size of three dialogs: how the controls share the room when a dialog grows, and how
 * its size is kept in the settings between openings. The layout test shows a dialog, records the
 * geometry of its named controls and compares it after resizing. The profile tests go through
 * rememberDialogSize, IniSettings, or the editing functions editLayout and editAuthorInfo, which
 * open the dialogs modally and are answered by WhenModalRuns callbacks.
 */
#include "DialogFixture.h"
#include "WhenModalRuns.h"

#include "model/Project.h"
#include "system/IniSettings.h"
#include "ui/DialogSizeMemory.h"
#include "ui/HistoryDialog.h"
#include "ui/LayoutDialog.h"
#include "ui/LayoutEditing.h"
#include "ui/AuthorInfoEditing.h"
#include "ui/UserInfoDialog.h"
#include "QtTestRegistry.h"

#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace pandolin;

namespace {

// Any name but the first two gives a HistoryDialog. The fixture lends its store and prompts to the
// dialog, so the caller declares it first and it is destroyed last.
std::unique_ptr<QDialog> makeDialog(const QString& name, DialogFixture& fixture)
{
    if (name == "LayoutDialog")
        return std::make_unique<LayoutDialog>(fixture.store(), fixture.prompts);
    if (name == "UserInfoDialog")
        return std::make_unique<UserInfoDialog>(fixture.store(), fixture.prompts);
    return std::make_unique<HistoryDialog>();
}

// Only direct children count, because their geometry is in the dialog's own coordinates and can be
// compared with its rect. isVisible is false until the dialog is shown, so call this after show();
// controls without an object name are skipped since the name is the key for comparing.
QList<QWidget*> shownControls(const QDialog& dialog)
{
    QList<QWidget*> controls;
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->objectName().isEmpty())
            controls << child;
    }
    return controls;
}

} // namespace

class DialogSizeTest : public QObject {
    Q_OBJECT

private slots:
    void grownDialogsGiveTheRoomToTheirListsAndBoxes_data();
    void grownDialogsGiveTheRoomToTheirListsAndBoxes();
    void authorBoxesWrapTheirLines();
    void sizeIsKeptInTheProfileWithinTheFirstSizeAndTheScreen();
    void profileValuesThatAreNoSizeAreIgnored_data();
    void profileValuesThatAreNoSizeAreIgnored();
    void editingKeepsTheDialogsSizes();
};

void DialogSizeTest::grownDialogsGiveTheRoomToTheirListsAndBoxes_data()
{
    QTest::addColumn<QString>("dialog");
    // growing lists the controls that must gain both width and height; bottomButton must keep its
    // distance from the lower edge.
    QTest::addColumn<QStringList>("growing");
    QTest::addColumn<QString>("bottomButton");
    QTest::newRow("layout") << "LayoutDialog" << QStringList{"m_listItems", "m_lbNames"} << "IDOK";
    QTest::newRow("author") << "UserInfoDialog"
                            << QStringList{"devEnvironment", "runCondition", "reprint", "copyright", "userText3"}
                            << "IDC_DEFAULT";
    QTest::newRow("history") << "HistoryDialog" << QStringList{"text"} << "updateButton";
}

// Every control keeps clear of every other, at the first size and grown, and
// of the dialog's edges, and
// the buttons stay below the lists and boxes, at the same distance.
void DialogSizeTest::grownDialogsGiveTheRoomToTheirListsAndBoxes()
{
    QFETCH(QString, dialog);
    QFETCH(QStringList, growing);
    QFETCH(QString, bottomButton);
    DialogFixture fixture;
    const std::unique_ptr<QDialog> shown = makeDialog(dialog, fixture);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    // The first size is also the smallest, and QWIDGETSIZE_MAX, Qt's default maximum, means that
    // growth has no limit.
    QCOMPARE(shown->minimumSize(), shown->size());
    QCOMPARE(shown->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QMap<QString, QRect> first;
    for (QWidget* control : shownControls(*shown))
        first[control->objectName()] = control->geometry();
    // Starting at the next entry compares each pair once and no control with itself.
    for (auto control = first.cbegin(); control != first.cend(); ++control) {
        for (auto other = std::next(control); other != first.cend(); ++other)
            QVERIFY2(!control.value().intersects(other.value()),
                     qPrintable(control.key() + " lies over " + other.key() + " at the first size"));
    }
    auto* button = shown->findChild<QWidget*>(bottomButton);
    // QRect::bottom() is y + height - 1, so this is one more than the free space; the same sum is
    // used after growing, so the difference does not matter.
    const int buttonGap = shown->height() - button->geometry().bottom();

    shown->resize(shown->size() + QSize(240, 180));
    for (const QString& name : growing) {
        auto* control = shown->findChild<QWidget*>(name);
        QVERIFY2(control->width() > first[name].width() && control->height() > first[name].height(), qPrintable(name));
    }
    QCOMPARE(shown->height() - button->geometry().bottom(), buttonGap);
    const QList<QWidget*> controls = shownControls(*shown);
    for (QWidget* control : controls) {
        QVERIFY2(shown->rect().contains(control->geometry()), qPrintable(control->objectName()));
        for (QWidget* other : controls) {
            if (other != control && first[control->objectName()].intersects(first[other->objectName()]) == false)
                QVERIFY2(!control->geometry().intersects(other->geometry()),
                         qPrintable(control->objectName() + " runs into " + other->objectName()));
        }
    }

    // Back at the first size each control must return to its exact place, so rounding may not add
    // up over several resizes.
    shown->resize(shown->minimumSize());
    for (QWidget* control : shownControls(*shown))
        QCOMPARE(control->geometry(), first[control->objectName()]);
}

void DialogSizeTest::authorBoxesWrapTheirLines()
{
    DialogFixture fixture;
    UserInfoDialog dialog(fixture.store(), fixture.prompts);
    for (QPlainTextEdit* box : dialog.findChildren<QPlainTextEdit*>())
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Without any box the loop above would pass without checking anything.
    QVERIFY(!dialog.findChildren<QPlainTextEdit*>().isEmpty());
}

void DialogSizeTest::sizeIsKeptInTheProfileWithinTheFirstSizeAndTheScreen()
{
    DialogFixture fixture;
    Settings& settings = fixture.services().settings;
    QSize firstSize;
    QSize grown;
    {
        HistoryDialog dialog;
        firstSize = dialog.size();
        // Applies a kept size now and stores the size when the dialog ends, as the reject() below
        // does.
        rememberDialogSize(dialog, settings);
        QCOMPARE(dialog.size(), firstSize); // nothing kept yet
        grown = firstSize + QSize(50, 30);
        dialog.resize(grown);
        dialog.reject();
    }
    QCOMPARE(settings.dialogSize("HistoryDialog"), grown);
    {
        HistoryDialog dialog;
        rememberDialogSize(dialog, settings);
        QCOMPARE(dialog.size(), grown);
    }
    // Smaller than the first size, so the dialog must open at its first size.
    settings.setDialogSize("HistoryDialog", QSize(10, 10));
    {
        HistoryDialog dialog;
        rememberDialogSize(dialog, settings);
        QCOMPARE(dialog.size(), firstSize);
    }
    settings.setDialogSize("HistoryDialog", QSize(90000, 90000));
    {
        HistoryDialog dialog;
        rememberDialogSize(dialog, settings);
        const QSize screen = dialog.screen()->availableSize();
        // The first size wins over the screen: if it is 900 wide and the screen 800, a width up to
        // 900 is accepted.
        QVERIFY(dialog.width() <= std::max(screen.width(), firstSize.width()));
        QVERIFY(dialog.height() <= std::max(screen.height(), firstSize.height()));
    }
}

void DialogSizeTest::profileValuesThatAreNoSizeAreIgnored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QSize>("read");
    QTest::newRow("size") << "400x300" << QSize(400, 300);
    QTest::newRow("blanks") << " 400 x 300 " << QSize(400, 300);
    QTest::newRow("letters") << "wide" << QSize();
    QTest::newRow("one side") << "400" << QSize();
    QTest::newRow("three sides") << "1x2x3" << QSize();
    QTest::newRow("negative") << "-400x300" << QSize();
    QTest::newRow("zero") << "0x300" << QSize();
    // 2000000000 still fits a 32-bit int, whose largest value is 2147483647, so a range check must
    // turn it away; 99999999999 in the next row does not fit at all.
    QTest::newRow("past any screen") << "400x2000000000" << QSize();
    QTest::newRow("past int") << "400x99999999999" << QSize();
}

void DialogSizeTest::profileValuesThatAreNoSizeAreIgnored()
{
    QFETCH(QString, stored);
    QFETCH(QSize, read);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pandolin.ini"));
    // The temporary QSettings is destroyed at the end of this statement and writes the file then,
    // before IniSettings reads it.
    QSettings(file, QSettings::IniFormat).setValue("Dialogs/LayoutDialog", stored);
    QCOMPARE(IniSettings(file).dialogSize("LayoutDialog"), read);
}

// Editing the layout and the author details hands the dialogs the kept size and keeps
// the new one, whether the dialog ends with OK or Cancel.
void DialogSizeTest::editingKeepsTheDialogsSizes()
{
    DialogFixture fixture;
    Settings& settings = fixture.services().settings;
    Project project;
    QSize layoutSize;
    {
        const WhenModalRuns<LayoutDialog> grow([&](LayoutDialog& dialog) {
            dialog.resize(dialog.size() + QSize(100, 40));
            layoutSize = dialog.size();
            click(dialog, "IDCANCEL");
        });
        editLayout(nullptr, project, fixture.services());
        QVERIFY(grow.ran());
    }
    QCOMPARE(settings.dialogSize("LayoutDialog"), layoutSize);
    QSize reopened;
    QSize authorSize;
    {
        // Grown by other amounts than the layout dialog, so a size stored under the wrong dialog's
        // name would show.
        const WhenModalRuns<UserInfoDialog> grow([&](UserInfoDialog& dialog) {
            dialog.resize(dialog.size() + QSize(30, 70));
            authorSize = dialog.size();
            click(dialog, "IDOK");
        });
        editAuthorInfo(nullptr, project, fixture.services());
        QVERIFY(grow.ran());
    }
    QCOMPARE(settings.dialogSize("UserInfoDialog"), authorSize);
    {
        const WhenModalRuns<LayoutDialog> look([&](LayoutDialog& dialog) {
            reopened = dialog.size();
            click(dialog, "IDOK");
        });
        editLayout(nullptr, project, fixture.services());
    }
    // If the last dialog never ran, reopened would still be the invalid default QSize and fail
    // here.
    QCOMPARE(reopened, layoutSize);
}

PANDOLIN_TEST_MAIN(DialogSizeTest);
#include "DialogSizeTest.moc"
