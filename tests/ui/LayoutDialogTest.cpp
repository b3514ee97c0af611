/*
 * Drives the layout dialog with mouse, keyboard, menus and drags, as a user would. OpenDialog sets
 * up the dialog's members and offers short ways to reach the item list, the format list and the
 * buttons. Many tests then compare three things: what the format list shows, the codes and the
 * names handed back. OK copies the state into the dialog's members, so tests that read them click
 * OK first, while Save writes a defaults record and leaves the dialog open. Commands that open the
 * small setting dialog need their answer prepared beforehand, because that dialog runs modally
 * inside the gesture.
 */
#include "ContextMenuClicks.h"
#include "DialogFixture.h"
#include "WhenModalRuns.h"

#include "model/JoinedList.h"
#include "ui/DialogUnits.h"
#include "encoding/ShiftJis.h"
#include "system/StarterDefaults.h"
#include "ui/LayoutDialog.h"
#include "ui/ItemSettingDialog.h"
#include "ui/SequenceEntryNames.h"
#include "ui/SequenceListModel.h"
#include "ui/SequenceListView.h"
#include "QtTestRegistry.h"
#include "QueuedCalls.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <map>

using namespace pandolin;

namespace {

// The dialog's members and the defaults record hold Shift-JIS bytes while the literals here are
// UTF-8, so expected values have to be converted before they are compared.
std::string sjis(const char* utf8)
{
    return toShiftJis(QString::fromUtf8(utf8)).bytes;
}

// Selects and deletes the old text with keys, so that the typed text replaces it and the edit sees
// the change as it would from a user. With an empty text the edit is simply left empty.
void retype(QWidget* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

// Two messages for two kinds of bad count: the first for text that is not a number, the second for
// a number outside 0 to 256. A number too long for an integer gets the second one.
const QString kNotANumber = QString::fromUtf8("正の整数を入力してください。");
const QString kOutOfRange = QString::fromUtf8("0 から 256 迄の整数を入力してください。");

// The layout dialog as the command sets it up for a project with the
// standard headings, a user item named "Extra", and the sequence データ名, 名称.
struct OpenDialog {
    // Only sets the members; nothing is shown yet. A test can therefore still change them before
    // it calls show, which brings them into the controls.
    explicit OpenDialog(DialogFixture& fixture) : dialog(fixture.store(), fixture.prompts)
    {
        for (int item = 0; item < kFixedHeadingCount; ++item)
            dialog.layout.itemNames[static_cast<std::size_t>(item)] = std::string(fixedHeading(item));
        // Items from 20 on are the user's own. 21 and 22 keep empty names, which some tests need.
        dialog.layout.itemNames[20] = "Extra";
        // The indent equals the item's own number, so a row that showed another item's values
        // would be noticed: row 20 has to read 1 and 20.
        for (std::size_t item = 0; item < dialog.layout.itemLines.size(); ++item) {
            dialog.layout.itemLines[item] = 1;
            dialog.layout.itemIndent[item] = static_cast<std::uint32_t>(item);
        }
        // Codes and names are two lists joined by line ends. They belong together by position:
        // code 0 with the first heading, code 1 with the second.
        dialog.sequenceCodes = "0\n1\n";
        dialog.sequenceNames = joinList({std::string(fixedHeading(0)), std::string(fixedHeading(1))});
        dialog.layout.bracketLeft = sjis("［");
        dialog.layout.bracketRight = sjis("］");
        dialog.layout.line1 = "-";
        dialog.layout.line1Count = 30;
        dialog.layout.line2 = "*";
        dialog.layout.line2Count = 10;
    }

    void show()
    {
        dialog.show();
        // The tests send keys and look at the focus widget, and both need an active window.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }

    template <typename T = QWidget> T* find(const char* name)
    {
        // A missing control ends the program with its name in the message, so callers may use the
        // result without checking it for null.
        auto* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }
    SequenceListView* names() { return find<SequenceListView>("m_lbNames"); }
    QModelIndex entry(int row) { return names()->model()->index(row, 0); }
    int entryCount() { return names()->model()->rowCount(); }
    std::vector<int> selectedEntries() { return names()->selectedRows(); }
    QTreeWidget* items() { return find<QTreeWidget>("m_listItems"); }
    bool saveEnabled() { return find<QPushButton>("m_btnSave")->isEnabled(); }

    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

    QStringList shownNames()
    {
        // Read from the view's model row by row, so it is what the user sees and not what the
        // dialog keeps in its members.
        QStringList shown;
        for (int row = 0; row < entryCount(); ++row)
            shown << entry(row).data().toString();
        return shown;
    }
    void selectEntry(int entry, Qt::KeyboardModifiers modifiers = {})
    {
        // A real click on the viewport, since a list's mouse positions are counted from there.
        // Control adds or removes an entry, Shift extends the selection from the last clicked one.
        QTest::mouseClick(names()->viewport(), Qt::LeftButton, modifiers, entryCentre(entry));
    }
    QPoint entryCentre(int row)
    {
        // Scrolls first: an entry outside the visible part has a rectangle outside the viewport,
        // and a click there would miss it.
        names()->scrollTo(entry(row));
        return names()->visualRect(entry(row)).center();
    }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(items()->viewport(), Qt::LeftButton, modifiers, rowCentre(row));
    }
    QMenu* menu(const char* name) { return find<QMenu>(name); }
    bool enabled(const char* button) { return find<QPushButton>(button)->isEnabled(); }
    // The five entries 0, 1, 50, 51, 52, nothing selected.
    void appendLineEntries()
    {
        // With nothing selected the first entry goes to the end. An added entry becomes the
        // selected one, so the next lands directly below it: 0, 1 becomes 0, 1, 50, 51, 52.
        click("IDC_ADD_LINE_FEED");
        click("IDC_ADD_LINE1");
        click("IDC_ADD_LINE2");
    }
    QByteArray shownCodes()
    {
        // Presses OK, which closes the dialog and copies the format list into the members. It
        // therefore has to come after the last gesture of a test, and before the names are read.
        click("IDOK");
        return QByteArray::fromStdString(dialog.sequenceCodes);
    }
    void doubleClickEntry(int entry) { doubleClick(names()->viewport(), Qt::LeftButton, entryCentre(entry)); }
    QPoint rowCentre(int row)
    {
        QTreeWidgetItem* item = items()->topLevelItem(row);
        // As with the entries, the row has to be in view before its rectangle can be used for a
        // click.
        items()->scrollToItem(item);
        return items()->visualItemRect(item).center();
    }
    void doubleClickRow(int row) { doubleClick(items()->viewport(), Qt::LeftButton, rowCentre(row)); }
    void rightDoubleClickRow(int row) { doubleClick(items()->viewport(), Qt::RightButton, rowCentre(row)); }
    QStringList rowTexts(int row)
    {
        QTreeWidgetItem* item = items()->topLevelItem(row);
        // The columns are the item's name, its line count and its indent.
        return {item->text(0), item->text(1), item->text(2)};
    }

    LayoutDialog dialog;
};

// Sets an item's values in the small dialog as the user would, once it runs.
std::unique_ptr<WhenModalRuns<ItemSettingDialog>> answerSettingInput(const QString& lines, const QString& indent,
                                                                     bool ok, QString* shownName = nullptr)
{
    // The handler waits for the small dialog and acts once it runs. The returned object has to be
    // kept until then, and so does the string behind shownName, as the handler holds copies of its
    // arguments but only a pointer to that string. It must be created before the gesture that
    // opens the dialog.
    return std::make_unique<WhenModalRuns<ItemSettingDialog>>([=](ItemSettingDialog& input) {
        if (shownName)
            *shownName = input.findChild<QLineEdit*>("inputName")->text();
        retype(input.findChild<QLineEdit*>("inputLines"), lines);
        retype(input.findChild<QLineEdit*>("inputIndent"), indent);
        QTest::mouseClick(input.findChild<QPushButton*>(ok ? "IDOK" : "IDCANCEL"), Qt::LeftButton);
    });
}

// A drag of the selected entries, dropped at that point of the list: the
// drag's entry, move and drop as the list gets them, carrying what the list's
// own drag carries.
void dropSelectedEntries(OpenDialog& open, QPoint at)
{
    QWidget* viewport = open.names()->viewport();
    QAbstractItemModel* model = open.names()->model();
    // The events keep a bare pointer to this data, so it has to live until the drop has been
    // delivered.
    const std::unique_ptr<QMimeData> dragged(model->mimeData(open.names()->selectionModel()->selectedIndexes()));
    const Qt::DropActions offered = model->supportedDragActions();
    // Enter, move and drop come in the order of a real drag, and all three go to the viewport,
    // where a list receives them.
    QDragEnterEvent enter(at, offered, dragged.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, offered, dragged.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(at, offered, dragged.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drop);
}

// The upper and the lower half of an entry: a drop there goes before or after it.
QPoint upperHalf(OpenDialog& open, int entry)
{
    // Two pixels off the centre are enough to choose the half. With entry 2 here, the dropped
    // entry goes between 1 and 2; with lowerHalf it goes between 2 and 3.
    return open.names()->visualRect(open.entry(entry)).center() - QPoint(0, 2);
}

QPoint lowerHalf(OpenDialog& open, int entry)
{
    return open.names()->visualRect(open.entry(entry)).center() + QPoint(0, 2);
}

void clickEntryMenuItem(OpenDialog& open, int entry, const char* item)
{
    // The right click comes first because it opens the menu for that entry, and the item can be
    // clicked only once the menu is showing.
    rightClick(open.names()->viewport(), open.entryCentre(entry));
    clickMenuItem(open.menu("entryMenu"), u(item));
}

using Gesture = std::function<void(OpenDialog&)>;

// Every gesture that changes the format list, starting from the entries
// データ名, 改行, 概要, Ｍａｉｌ, 水平線１ with none selected.
const std::map<QString, Gesture>& listGestures()
{
    // The keys are the row names in the data function further down. They are looked up with at(),
    // which throws for a name that is not here, so a gesture and its expected list have to be
    // added and renamed together.
    static const std::map<QString, Gesture> gestures = {
        {"drag up between two entries",
         [](OpenDialog& open) {
             // Takes entry 3, Ｍａｉｌ, and puts it before entry 2, which gives データ名, 改行, Ｍａｉｌ, 概要,
             // 水平線１.
             open.selectEntry(3);
             dropSelectedEntries(open, upperHalf(open, 2));
         }},
        {"drag up, then delete the entry below",
         [](OpenDialog& open) {
             open.selectEntry(3);
             dropSelectedEntries(open, upperHalf(open, 2));
             // After the drag entry 3 is 概要, the one that was pushed down. Deleting it shows
             // whether the rows and the sequence still agree after a move: if just the view had
             // changed, Ｍａｉｌ would go instead.
             open.selectEntry(3);
             QTest::keyClick(open.names(), Qt::Key_Delete);
         }},
        {"drag down",
         [](OpenDialog& open) {
             // When moving down, the entry's own removal shifts the target. データ名 is dropped behind
             // entry 3 and ends up in row 3, not 4.
             open.selectEntry(0);
             dropSelectedEntries(open, lowerHalf(open, 3));
         }},
        {"drag to the end",
         [](OpenDialog& open) {
             open.selectEntry(1);
             dropSelectedEntries(open, lowerHalf(open, 4));
         }},
        {"drag below the last entry",
         [](OpenDialog& open) {
             open.selectEntry(1);
             // A point near the bottom edge of the list, below the five entries. A drop on the
             // empty area has to count as the end of the list.
             dropSelectedEntries(open, QPoint(5, open.names()->viewport()->height() - 3));
         }},
        {"drag onto itself",
         [](OpenDialog& open) {
             // Dropping an entry on its own lower half must leave the order as it was.
             open.selectEntry(2);
             dropSelectedEntries(open, lowerHalf(open, 2));
         }},
        {"drag several entries",
         [](OpenDialog& open) {
             // The two entries are not neighbours. They arrive together and in their old order
             // behind the last one: 改行, Ｍａｉｌ, 水平線１, データ名, 概要.
             open.selectEntry(0);
             open.selectEntry(2, Qt::ControlModifier);
             dropSelectedEntries(open, lowerHalf(open, 4));
         }},
        {"line end button",
         [](OpenDialog& open) {
             open.selectEntry(3);
             open.click("IDC_ADD_LINE_FEED");
         }},
        {"horizontal line buttons",
         [](OpenDialog& open) {
             // The first button has no selected entry to go by and adds at the end. The second
             // adds below entry 0, so both ways of placing an entry are covered.
             open.click("IDC_ADD_LINE2");
             open.selectEntry(0);
             open.click("IDC_ADD_LINE1");
         }},
        {"add items button",
         [](OpenDialog& open) {
             open.selectEntry(0);
             open.clickRow(9);
             open.click("IDC_ADD_ITEMS");
         }},
        {"delete button",
         [](OpenDialog& open) {
             open.selectEntry(2);
             open.click("IDC_REMOVE_ENTRIES");
         }},
        {"up and down buttons",
         [](OpenDialog& open) {
             // First Ｍａｉｌ goes above 概要, then データ名 goes below 改行. The second move starts from the
             // order left by the first.
             open.selectEntry(3);
             open.click("IDC_MOVE_UP");
             open.selectEntry(0);
             open.click("IDC_MOVE_DOWN");
         }},
        {"clear button", [](OpenDialog& open) { open.click("IDC_CLEAR"); }},
        {"delete key",
         [](OpenDialog& open) {
             open.selectEntry(1);
             open.selectEntry(2, Qt::ShiftModifier);
             QTest::keyClick(open.names(), Qt::Key_Delete);
         }},
        {"ctrl arrow keys",
         [](OpenDialog& open) {
             // Moves 概要 and Ｍａｉｌ up as a pair, past 改行. Then the last entry, 水平線１, goes up past 改行
             // too, which leaves 改行 at the end.
             open.selectEntry(2);
             open.selectEntry(3, Qt::ShiftModifier);
             QTest::keyClick(open.names(), Qt::Key_Up, Qt::ControlModifier);
             open.selectEntry(4);
             QTest::keyClick(open.names(), Qt::Key_Up, Qt::ControlModifier);
         }},
        {"enter on an item",
         [](OpenDialog& open) {
             // Enter on a selected item adds it instead of pressing OK. No entry is selected, so
             // it goes to the end.
             open.clickRow(2);
             QTest::keyClick(open.items(), Qt::Key_Return);
         }},
        {"entry menu",
         [](OpenDialog& open) {
             // Each command works on the list left by the one before. Removing 改行 leaves four
             // entries, データ名 then goes below 概要, and 水平線１, now entry 3, goes above Ｍａｉｌ.
             clickEntryMenuItem(open, 1, "削除");
             clickEntryMenuItem(open, 0, "下へ");
             clickEntryMenuItem(open, 3, "上へ");
         }},
        {"item menu",
         [](OpenDialog& open) {
             // The entry selected first decides where the item goes: 掲載日 lands below 改行, entry 1.
             open.selectEntry(1);
             rightClick(open.items()->viewport(), open.rowCentre(3));
             clickMenuItem(open.menu("itemMenu"), u("追加"));
         }},
        {"double-click an item",
         [](OpenDialog& open) {
             open.selectEntry(2);
             open.doubleClickRow(6);
         }},
        {"double-click an entry", [](OpenDialog& open) { open.doubleClickEntry(2); }},
        {"right double-click an entry",
         [](OpenDialog& open) {
             // A double-click with the right button must not remove the entry as one with the left
             // button does. The menu may be open afterwards and is closed, so that the test's
             // click on OK reaches the dialog.
             rightDoubleClick(open.names()->viewport(), open.entryCentre(1));
             if (QMenu* menu = open.menu("entryMenu"); menu->isVisible())
                 menu->close();
         }},
    };
    return gestures;
}

DefaultsLayoutPart layoutPartOf(const LayoutDialog& dialog)
{
    // Collects what a save is expected to write, taken from the dialog's members. itemReserved is
    // not copied and keeps its default, which is how a saved record has to hold it.
    DefaultsLayoutPart part;
    part.layout.itemLines = dialog.layout.itemLines;
    part.layout.itemIndent = dialog.layout.itemIndent;
    part.layout.itemNames = dialog.layout.itemNames;
    part.layout.bracketLeft = dialog.layout.bracketLeft;
    part.layout.bracketRight = dialog.layout.bracketRight;
    part.layout.line1 = dialog.layout.line1;
    part.layout.line2 = dialog.layout.line2;
    part.layout.line1Count = dialog.layout.line1Count;
    part.layout.line2Count = dialog.layout.line2Count;
    part.sequenceCodes = dialog.sequenceCodes;
    part.sequenceNames = dialog.sequenceNames;
    return part;
}

} // namespace

class LayoutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void labelsStandAtTheirPlacesAndShowWhole_data();
    void labelsStandAtTheirPlacesAndShowWhole();
    void opensWithTheItemRowsTheSequenceAndTheEdits();
    void tabVisitsTheControlsInOrder();
    void addsGoDirectlyBelowTheSelectedEntryWhichTheyBecome();
    void anAddedEntryIsScrolledIntoView();
    void addsWithNothingSelectedGoToTheEnd();
    void doubleClickingAnEntryRemovesItsCodeAndName();
    void clearThenOkGivesAnEmptySequence();
    void countsAreChecked_data();
    void countsAreChecked();
    void rightDoubleClickSetsTheItemsLineCountAndIndent();
    void settingInputRefusesACountOutOfRangeAndCancelChangesNothing();
    void unnamedUserItemGetsANameThatKeepsBothListsInStep();
    void listsOfDifferentLengthsShowEveryCodeWithItsOwnName();
    void saveWithoutFileWritesTheStarterAuthorDetailsAndTheLayout();
    void saveWithFileKeepsItsAuthorPartByteForByte();
    void saveWithABadCountWritesNothing();
    void saveButtonIsEnabledByEveryChange();
    void defaultShowsTheStoredLayoutAndOkTakesIt();
    void defaultLeavesTheDialogsOwnItemValuesForSaveAndTheSmallDialog();
    void defaultWithoutFileShowsTheStarterLayout();
    void damagedFileIsReportedAndNeitherSavedNorLoaded();
    void commandsApplyOnlyWhenTheSelectionAllows();
    void buttonEnterAndMenuAddTheSelectedItemsInTheirOrder();
    void enterWithNoItemSelectedStillPressesOk();
    void rightDoubleClickOnAnItemOpensTheSmallDialogAndNoMenu();
    void settingButtonAndMenuOpenTheSmallDialog();
    void deleteButtonAndMenuRemoveTheSelectedEntries();
    void ctrlArrowsButtonsAndMenuMoveAnUnbrokenRun();
    void draggedEntriesMoveToWhereTheyAreDropped();
    void everyGestureKeepsTheListAndTheLayoutInStep_data();
    void everyGestureKeepsTheListAndTheLayoutInStep();
    void workingLayoutFollowsEveryChangeBeforeOk();
};

void LayoutDialogTest::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("dialogUnits");
    // The caption, compared for buttons only. The rows for edits and lists leave it empty.
    QTest::addColumn<QString>("text");
    QTest::newRow("1034") << "bracketLeft" << QRect(39, 8, 35, 12) << "";
    QTest::newRow("1035") << "bracketRight" << QRect(108, 8, 35, 12) << "";
    QTest::newRow("1224") << "line1" << QRect(77, 41, 24, 12) << "";
    QTest::newRow("1222") << "line1Count" << QRect(103, 41, 26, 12) << "";
    QTest::newRow("1223") << "IDC_ADD_LINE1" << QRect(39, 40, 28, 14) << u("追加");
    QTest::newRow("1227") << "line2" << QRect(77, 57, 24, 12) << "";
    QTest::newRow("1225") << "line2Count" << QRect(103, 57, 26, 12) << "";
    QTest::newRow("1226") << "IDC_ADD_LINE2" << QRect(39, 56, 28, 14) << u("追加");
    QTest::newRow("1228") << "IDC_ADD_LINE_FEED" << QRect(39, 74, 28, 14) << u("追加");
    QTest::newRow("OK") << "IDOK" << QRect(7, 224, 37, 14) << u("OK");
    QTest::newRow("Cancel") << "IDCANCEL" << QRect(50, 224, 36, 14) << u("ｷｬﾝｾﾙ");
    QTest::newRow("1057") << "IDC_CLEAR" << QRect(178, 224, 37, 14) << u("クリア");
    QTest::newRow("1054") << "m_lbNames" << QRect(151, 19, 65, 197) << "";
    QTest::newRow("1062") << "m_listItems" << QRect(7, 93, 133, 110) << "";
    QTest::newRow("Save") << "m_btnSave" << QRect(92, 224, 36, 14) << u("保存");
    QTest::newRow("Default") << "IDC_DEFAULT" << QRect(133, 224, 36, 14) << u("ﾃﾞﾌｫﾙﾄ");
    // The item list's commands above it, the format list's to its right.
    QTest::newRow("item setting") << "IDC_ITEM_SETTING" << QRect(72, 74, 30, 14) << u("設定...");
    QTest::newRow("add items") << "IDC_ADD_ITEMS" << QRect(104, 74, 36, 14) << u("追加→");
    QTest::newRow("remove entries") << "IDC_REMOVE_ENTRIES" << QRect(222, 19, 42, 14) << u("削除");
    QTest::newRow("move up") << "IDC_MOVE_UP" << QRect(222, 44, 42, 14) << u("上へ");
    QTest::newRow("move down") << "IDC_MOVE_DOWN" << QRect(222, 62, 42, 14) << u("下へ");
    QTest::newRow("leave out empty items") << "IDC_LEAVE_OUT_EMPTY" << QRect(7, 206, 70, 10) << u("空の項目は省く");
}

void LayoutDialogTest::controlsStandAtTheirPlaces()
{
    QFETCH(QString, control);
    QFETCH(QRect, dialogUnits);
    QFETCH(QString, text);
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.dialog.show();
    const DialogUnits units(open.dialog.font());
    QWidget* widget = open.find(control.toLatin1().constData());
    QCOMPARE(widget->geometry(),
             units.rect(dialogUnits.x(), dialogUnits.y(), dialogUnits.width(), dialogUnits.height()));
    // The check box is an abstract button too, so its caption is checked along with the others.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QCOMPARE(button->text(), text);
        QVERIFY2(button->fontMetrics().horizontalAdvance(text) < button->width(), "the caption does not fit");
    }
    // The dialog opens at its smallest allowed size, so the places in the table hold for the size
    // it starts with.
    QCOMPARE(open.dialog.size(), units.size(270, 245));
    QCOMPARE(open.dialog.minimumSize(), units.size(270, 245));
    QCOMPARE(open.dialog.windowTitle(), u("ReadMe出力設定"));
}

void LayoutDialogTest::labelsStandAtTheirPlacesAndShowWhole_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("dialogUnits");
    QTest::addColumn<QString>("controlToTheRight");
    QTest::newRow("left bracket") << "IDC_STATIC_BRACKET_LEFT" << u("左カッコ") << QPoint(10, 10) << "bracketLeft";
    QTest::newRow("right bracket") << "IDC_STATIC_BRACKET_RIGHT" << u("右カッコ") << QPoint(80, 10) << "bracketRight";
    QTest::newRow("text") << "IDC_STATIC_LINE_TEXT" << u("文字列") << QPoint(77, 31) << "";
    QTest::newRow("count") << "IDC_STATIC_LINE_COUNT" << u("回数") << QPoint(105, 31) << "";
    QTest::newRow("line 1") << "IDC_STATIC_LINE1" << u("水平線１") << QPoint(7, 42) << "IDC_ADD_LINE1";
    QTest::newRow("line 2") << "IDC_STATIC_LINE2" << u("水平線２") << QPoint(7, 58) << "IDC_ADD_LINE2";
    QTest::newRow("line feed") << "IDC_STATIC_LINE_FEED" << u("改行") << QPoint(7, 76) << "IDC_ADD_LINE_FEED";
    QTest::newRow("format") << "IDC_STATIC_FORMAT" << u("ReadMe.txtﾌｫｰﾏｯﾄ") << QPoint(152, 7) << "";
}

void LayoutDialogTest::labelsStandAtTheirPlacesAndShowWhole()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QPoint, dialogUnits);
    QFETCH(QString, controlToTheRight);
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.dialog.show();
    const DialogUnits units(open.dialog.font());
    auto* shown = open.find<QLabel>(label.toLatin1().constData());
    QCOMPARE(shown->text(), text);
    QCOMPARE(shown->pos(), QPoint(units.x(dialogUnits.x()), units.y(dialogUnits.y())));
    QVERIFY(open.dialog.rect().contains(shown->geometry()));
    // Labels beside a control must end before it begins, or a wider font could push the text under
    // the control. Rows without a neighbour skip this.
    if (!controlToTheRight.isEmpty())
        QVERIFY2(shown->geometry().right() < open.find(controlToTheRight.toLatin1().constData())->x(),
                 "the label runs into the control beside it");
}

void LayoutDialogTest::opensWithTheItemRowsTheSequenceAndTheEdits()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();

    QTreeWidget* items = open.items();
    QCOMPARE(items->topLevelItemCount(), kLayoutItemCount);
    QCOMPARE(items->headerItem()->text(0), u("項目名"));
    QCOMPARE(items->headerItem()->text(1), u("改行数"));
    QCOMPARE(items->headerItem()->text(2), u("ｲﾝﾃﾞﾝﾄ"));
    QCOMPARE(items->columnWidth(0), 100);
    QCOMPARE(items->columnWidth(1), 65);
    QCOMPARE(items->columnWidth(2), 65);
    // Row 2 shows line count 1 and indent 2, the values OpenDialog gave to item 2.
    QCOMPARE(open.rowTexts(2), (QStringList{u("登 録 名"), "1", "2"}));
    QCOMPARE(open.rowTexts(20), (QStringList{"Extra", "1", "20"}));
    QCOMPARE(open.rowTexts(22), (QStringList{"", "1", "22"}));
    QVERIFY(items->selectedItems().isEmpty());

    QCOMPARE(open.shownNames(), (QStringList{u("データ名"), u("名    称")}));
    // Nothing is selected at the start, neither item nor entry, so the first add goes to the end
    // of the list.
    QVERIFY(open.selectedEntries().empty());
    QCOMPARE(open.edit("bracketLeft")->text(), u("［"));
    QCOMPARE(open.edit("bracketRight")->text(), u("］"));
    QCOMPARE(open.edit("line1")->text(), u("-"));
    QCOMPARE(open.edit("line1Count")->text(), u("30"));
    QCOMPARE(open.edit("line2")->text(), u("*"));
    QCOMPARE(open.edit("line2Count")->text(), u("10"));
    QVERIFY(open.saveEnabled());
}

void LayoutDialogTest::tabVisitsTheControlsInOrder()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    // The first name is repeated at the end to check that the chain closes. The buttons that need
    // a selection are not in the chain: nothing is selected here, so they are disabled and Tab
    // passes over them.
    const QStringList order = {
        "bracketLeft", "bracketRight", "line1",         "line1Count",        "IDC_ADD_LINE1",
        "line2",       "line2Count",   "IDC_ADD_LINE2", "IDC_ADD_LINE_FEED", "IDC_LEAVE_OUT_EMPTY",
        "IDOK",        "IDCANCEL",     "IDC_CLEAR",     "m_lbNames",         "m_listItems",
        "m_btnSave",   "IDC_DEFAULT",  "bracketLeft"};
    QCOMPARE(QApplication::focusWidget()->objectName(), order.front());
    for (qsizetype step = 1; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[step]);
    }
}

void LayoutDialogTest::addsGoDirectlyBelowTheSelectedEntryWhichTheyBecome()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    // Entry 0 is selected, so the line end becomes entry 1. It is selected in turn, which sends
    // the horizontal line to 2 and item 9 to 3. The old entry 1 ends up last, and the codes read
    // 0, 50, 51, 9, 1.
    open.selectEntry(0);
    open.click("IDC_ADD_LINE_FEED");
    QCOMPARE(open.selectedEntries(), std::vector<int>{1});
    open.click("IDC_ADD_LINE1");
    open.doubleClickRow(9);

    QCOMPARE(open.shownNames(), (QStringList{u("データ名"), u("改行"), u("水平線１"), u("制作者名"), u("名    称")}));
    QCOMPARE(open.selectedEntries(), std::vector<int>{3});
    open.click("IDOK");
    QCOMPARE(open.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(open.dialog.sequenceCodes, "0\n50\n51\n9\n1\n");
    QCOMPARE(open.dialog.sequenceNames, joinList({std::string(fixedHeading(0)), sjis("改行"), sjis("水平線１"),
                                                  std::string(fixedHeading(9)), std::string(fixedHeading(1))}));
}

// However long the list, the added entry is in view.
void LayoutDialogTest::anAddedEntryIsScrolledIntoView()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    // Two entries and forty more make 42, so the last one is number 41.
    for (int entry = 0; entry < 40; ++entry)
        open.click("IDC_ADD_LINE1");
    // The whole entry has to lie inside the viewport; one that is cut at the edge does not count
    // as being in view.
    const auto inView = [&](int row) {
        return open.names()->viewport()->rect().contains(open.names()->visualRect(open.entry(row)));
    };
    QVERIFY(inView(41));
    // Back to the top of the list, so that the next add happens far away from the end shown
    // before.
    open.selectEntry(0);
    open.click("IDC_ADD_LINE_FEED");
    QCOMPARE(open.selectedEntries(), std::vector<int>{1});
    QVERIFY(inView(1));
    open.names()->clearSelection();
    open.click("IDC_ADD_LINE2");
    // The list held 43 entries after the line end was added, so an entry added at the end gets
    // number 43.
    QCOMPARE(open.selectedEntries(), std::vector<int>{43});
    QVERIFY(inView(43));
    QCOMPARE(open.shownNames().mid(0, 3), (QStringList{u("データ名"), u("改行"), u("名    称")}));
    QCOMPARE(open.shownNames().last(), u("水平線２"));
}

void LayoutDialogTest::addsWithNothingSelectedGoToTheEnd()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    open.click("IDC_ADD_LINE2");
    // The line added just before is selected, so the item goes below it, which is again the end.
    // Its code is its own row number, 20, while the added line is 52.
    open.doubleClickRow(20);
    QCOMPARE(open.shownNames(), (QStringList{u("データ名"), u("名    称"), u("水平線２"), u("Extra")}));
    open.click("IDOK");
    QCOMPARE(open.dialog.sequenceCodes, "0\n1\n52\n20\n");
}

void LayoutDialogTest::doubleClickingAnEntryRemovesItsCodeAndName()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    open.doubleClickEntry(0);
    QCOMPARE(open.shownNames(), QStringList{u("名    称")});
    // After a double-click no entry is selected, so the line end that follows goes to the end of
    // the list. The delete commands differ here: they select the entry that followed.
    QVERIFY(open.selectedEntries().empty());
    open.click("IDC_ADD_LINE_FEED");
    open.click("IDOK");
    QCOMPARE(open.dialog.sequenceCodes, "1\n50\n");
    QCOMPARE(open.dialog.sequenceNames, std::string(fixedHeading(1)) + "\n" + sjis("改行") + "\n");
}

void LayoutDialogTest::clearThenOkGivesAnEmptySequence()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    open.click("IDC_CLEAR");
    QVERIFY(open.shownNames().isEmpty());
    open.click("IDOK");
    QCOMPARE(open.dialog.result(), int(QDialog::Accepted));
    // An empty sequence is handed back as an empty string, without a single line end in it.
    QCOMPARE(open.dialog.sequenceCodes, "");
    QCOMPARE(open.dialog.sequenceNames, "");
}

void LayoutDialogTest::countsAreChecked_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty when the count is taken
    // Read only in the rows without a message; in the others the value plays no part.
    QTest::addColumn<uint>("taken");
    QTest::newRow("257") << "line1Count"
                         << "257" << kOutOfRange << 0u;
    QTest::newRow("-1") << "line2Count"
                        << "-1" << kOutOfRange << 0u;
    // Too large for a 32-bit number, but still made of digits, so it has to be reported as out of
    // range and not as something other than a number.
    QTest::newRow("far too many digits") << "line1Count"
                                         << "99999999999" << kOutOfRange << 0u;
    QTest::newRow("empty") << "line1Count"
                           << "" << kNotANumber << 0u;
    QTest::newRow("letters") << "line2Count"
                             << "abc" << kNotANumber << 0u;
    QTest::newRow("digits then letters") << "line1Count"
                                         << "12abc" << kNotANumber << 0u;
    // Blanks before and after the number are dropped, so this is taken as 12.
    QTest::newRow("blanks around") << "line2Count"
                                   << " 12 "
                                   << "" << 12u;
    QTest::newRow("0") << "line1Count"
                       << "0"
                       << "" << 0u;
    // Both ends of the range, 0 and 256, are allowed; 257 above is the first one refused.
    QTest::newRow("256") << "line2Count"
                         << "256"
                         << "" << 256u;
}

void LayoutDialogTest::countsAreChecked()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(uint, taken);
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    QLineEdit* edit = open.edit(field.toLatin1().constData());
    retype(edit, typed);
    open.click("IDOK");

    if (message.isEmpty()) {
        QCOMPARE(open.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(field == "line1Count" ? open.dialog.layout.line1Count : open.dialog.layout.line2Count, taken);
        QVERIFY(fixture.prompts.requests().empty());
        return;
    }
    // A refused count leaves the dialog open, shows one message and puts the focus on the faulty
    // edit. The sequence codes in the members still have their old value.
    QVERIFY(open.dialog.isVisible());
    QCOMPARE(fixture.prompts.texts(ScriptedPrompts::Kind::Error), QStringList{message});
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(open.dialog.sequenceCodes, "0\n1\n");
}

void LayoutDialogTest::rightDoubleClickSetsTheItemsLineCountAndIndent()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    // Saving disables the button, so finding it enabled after the small dialog shows that the new
    // values count as a change.
    open.click("m_btnSave");
    QVERIFY(!open.saveEnabled());
    QString shownName;
    // The blanks around both numbers are there on purpose: the row has to show 7 and 2 without
    // them.
    const auto answer = answerSettingInput(u(" 7"), u("2 "), true, &shownName);
    open.rightDoubleClickRow(3);

    QCOMPARE(shownName, u("掲 載 日"));
    QCOMPARE(open.rowTexts(3), (QStringList{u("掲 載 日"), "7", "2"}));
    QVERIFY(open.saveEnabled());
    open.click("IDOK");
    QCOMPARE(open.dialog.layout.itemLines[3], 7u);
    QCOMPARE(open.dialog.layout.itemIndent[3], 2u);
    // The next item must keep its line count, as the small dialog changes the one row it was
    // opened for.
    QCOMPARE(open.dialog.layout.itemLines[4], 1u);
}

void LayoutDialogTest::settingInputRefusesACountOutOfRangeAndCancelChangesNothing()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    // Noted inside the handler, since the small dialog has closed by the time the gesture returns.
    bool stayedOpen = false;
    const WhenModalRuns<ItemSettingDialog> answer([&](ItemSettingDialog& input) {
        retype(input.findChild<QLineEdit*>("inputIndent"), u("257"));
        QTest::mouseClick(input.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
        stayedOpen = input.isVisible();
        // Cancel is needed to end the modal run, which the refused OK has left going.
        QTest::mouseClick(input.findChild<QPushButton*>("IDCANCEL"), Qt::LeftButton);
    });
    open.rightDoubleClickRow(5);

    QVERIFY(stayedOpen);
    QCOMPARE(fixture.prompts.texts(ScriptedPrompts::Kind::Error), QStringList{kOutOfRange});
    // The row and, after OK, the member keep the old indent of 5: neither the refused 257 nor the
    // cancel may leave a trace.
    QCOMPARE(open.rowTexts(5), (QStringList{u("注意事項"), "1", "5"}));
    open.click("IDOK");
    QCOMPARE(open.dialog.layout.itemIndent[5], 5u);
}

void LayoutDialogTest::unnamedUserItemGetsANameThatKeepsBothListsInStep()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    open.doubleClickRow(21);
    QCOMPARE(open.shownNames().back(), u("(ﾕｰｻﾞｰ項目2)"));
    open.click("IDOK");
    QCOMPARE(open.dialog.sequenceCodes, "0\n1\n21\n");
    QCOMPARE(splitList(open.dialog.sequenceNames).size(), 3u);
}

void LayoutDialogTest::listsOfDifferentLengthsShowEveryCodeWithItsOwnName()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.dialog.sequenceCodes = "0\n21\n50\n";
    open.dialog.sequenceNames = std::string(fixedHeading(0)) + "\n\n" + sjis("改行") + "\n";
    open.show();
    QCOMPARE(open.shownNames(), (QStringList{u("データ名"), u("(ﾕｰｻﾞｰ項目2)"), u("改行")}));

    // Removes the entry that had no name of its own. Its code and its name have to go together, so
    // that 0 and 50 keep their names.
    open.doubleClickEntry(1);
    open.click("IDOK");
    QCOMPARE(open.dialog.sequenceCodes, "0\n50\n");
    QCOMPARE(open.dialog.sequenceNames, std::string(fixedHeading(0)) + "\n" + sjis("改行") + "\n");
}

void LayoutDialogTest::saveWithoutFileWritesTheStarterAuthorDetailsAndTheLayout()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    open.click("IDC_ADD_LINE_FEED");
    retype(open.edit("line2"), u("＝"));
    open.click("m_btnSave");

    QVERIFY(open.dialog.isVisible());
    QVERIFY(!open.saveEnabled());
    // Read after the save, so it also checks that Save takes the edits and the list into the
    // dialog's members, as the next two comparisons show.
    DefaultsLayoutPart expected = layoutPartOf(open.dialog);
    QCOMPARE(expected.layout.line2, sjis("＝"));
    QCOMPARE(expected.sequenceCodes, "0\n1\n50\n");
    // The file is compared byte for byte. Its author part comes from the starter values, because
    // no file existed to keep one from.
    QCOMPARE(fixture.defaultsBytes(), writeDefaultsRecord({starterDefaults().author, expected}));
    QVERIFY(fixture.prompts.requests().empty());
}

void LayoutDialogTest::saveWithFileKeepsItsAuthorPartByteForByte()
{
    DialogFixture fixture;
    const DefaultsRecord stored = sampleRecord();
    const std::string before = writeDefaultsRecord(stored);
    fixture.writeDefaults(before);
    // An empty layout part is 23 items of three numbers and an empty name, six empty strings and two numbers.
    const std::size_t authorPartSize = writeDefaultsRecord({stored.author, {}}).size() - (23 * 13 + 6 + 8);
    OpenDialog open(fixture);
    open.show();
    open.click("m_btnSave");

    const std::string after = fixture.defaultsBytes();
    QCOMPARE(after, writeDefaultsRecord({stored.author, layoutPartOf(open.dialog)}));
    // An empty layout part takes 23 * 13 + 6 + 8 = 313 bytes. Taking these from the size of a
    // record with an empty layout leaves the length of the author part, which stands first in the
    // file and has to be unchanged.
    QCOMPARE(after.substr(0, authorPartSize), before.substr(0, authorPartSize));
    // The save writes these values in their default state.
    QCOMPARE(readDefaultsRecord(after).layoutPart.layout.itemReserved, (decltype(Layout::itemReserved){}));
}

void LayoutDialogTest::saveWithABadCountWritesNothing()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    retype(open.edit("line2Count"), u("x"));
    open.click("m_btnSave");
    QCOMPARE(fixture.prompts.texts(ScriptedPrompts::Kind::Error), QStringList{kNotANumber});
    // The counts are checked before anything is written, so no file may appear.
    QVERIFY(!fixture.defaultsExist());
    QVERIFY(!open.saveEnabled());
    QVERIFY(open.dialog.isVisible());
}

void LayoutDialogTest::saveButtonIsEnabledByEveryChange()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    // The changes run one after the other on the same dialog, so each starts from what the earlier
    // ones left behind. The list is cleared only after the entry has been removed, since that step
    // needs an entry to double-click.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"bracket", [&] { typeText(open.edit("bracketLeft"), u("<")); }},
        {"count", [&] { typeText(open.edit("line1Count"), u("1")); }},
        {"add", [&] { open.click("IDC_ADD_LINE1"); }},
        {"item", [&] { open.doubleClickRow(0); }},
        {"remove", [&] { open.doubleClickEntry(0); }},
        {"clear", [&] { open.click("IDC_CLEAR"); }},
        {"default", [&] { open.click("IDC_DEFAULT"); }},
    };
    for (const auto& [what, change] : changes) {
        // Disables the button again, so that its being enabled after the change can only be due to
        // that change.
        open.click("m_btnSave");
        QVERIFY2(!open.saveEnabled(), what);
        change();
        QVERIFY2(open.saveEnabled(), what);
    }
}

void LayoutDialogTest::defaultShowsTheStoredLayoutAndOkTakesIt()
{
    DialogFixture fixture;
    const DefaultsRecord stored = sampleRecord();
    fixture.writeDefaults(writeDefaultsRecord(stored));
    OpenDialog open(fixture);
    open.show();
    // An entry is selected first, so the new list is brought in while there is still a selection
    // in the old one.
    open.selectEntry(1);
    open.click("IDC_DEFAULT");

    QCOMPARE(open.rowTexts(4), (QStringList{"Stored 4", "1", "4"}));
    QCOMPARE(open.rowTexts(22), (QStringList{"Stored 22", "1", "2"}));
    // The stored sequence is item 0, a line end and item 4; the entries for the items carry the
    // stored item names.
    QCOMPARE(open.shownNames(), (QStringList{"Stored 0", u("改行"), "Stored 4"}));
    QCOMPARE(open.edit("bracketLeft")->text(), u("【"));
    QCOMPARE(open.edit("line1Count")->text(), u("40"));
    QCOMPARE(open.edit("line2Count")->text(), u("20"));
    QVERIFY(open.items()->selectedItems().isEmpty());

    open.click("IDOK");
    const Layout& layout = stored.layoutPart.layout;
    // OK after Default hands back the item values of the stored layout, as the rows show them.
    // Save treats them differently, which the next test checks.
    QCOMPARE(open.dialog.layout.itemLines, layout.itemLines);
    QCOMPARE(open.dialog.layout.itemIndent, layout.itemIndent);
    QCOMPARE(open.dialog.layout.itemNames, layout.itemNames);
    QCOMPARE(open.dialog.sequenceCodes, stored.layoutPart.sequenceCodes);
    QCOMPARE(open.dialog.sequenceNames, joinList({"Stored 0", sjis("改行"), "Stored 4"}));
    QCOMPARE(open.dialog.layout.line2, "=");
    QCOMPARE(open.dialog.layout.line2Count, 20u);
}

void LayoutDialogTest::defaultLeavesTheDialogsOwnItemValuesForSaveAndTheSmallDialog()
{
    DialogFixture fixture;
    const DefaultsRecord stored = sampleRecord();
    fixture.writeDefaults(writeDefaultsRecord(stored));
    OpenDialog open(fixture);
    // Copies taken before Default is pressed, for comparing with what Save writes afterwards.
    const auto ownLines = open.dialog.layout.itemLines;
    const auto ownNames = open.dialog.layout.itemNames;
    open.show();
    open.click("IDC_DEFAULT");

    QString shownName;
    const auto answer = answerSettingInput(u("9"), u("3"), true, &shownName);
    open.rightDoubleClickRow(4);
    // The small dialog gets its name from the row shown, which now comes from the stored layout.
    QCOMPARE(shownName, u("Stored 4"));
    QCOMPARE(open.rowTexts(4), (QStringList{"Stored 4", "9", "3"}));

    open.click("m_btnSave");
    const DefaultsRecord saved = readDefaultsRecord(fixture.defaultsBytes());
    // Save writes the line counts the dialog had before Default, with just the newly set one for
    // item 4 changed. Default alone fills the rows but does not touch these values.
    auto expectedLines = ownLines;
    expectedLines[4] = 9;
    QCOMPARE(saved.layoutPart.layout.itemLines, expectedLines);
    QCOMPARE(saved.layoutPart.layout.itemNames, ownNames);
    // The sequence and the brackets do come from the stored layout, because Save reads those from
    // the list and the edits that Default has filled.
    QCOMPARE(saved.layoutPart.sequenceCodes, stored.layoutPart.sequenceCodes);
    QCOMPARE(saved.layoutPart.layout.bracketLeft, stored.layoutPart.layout.bracketLeft);
    QVERIFY(saved.author == stored.author);
}

// The starter layout stands in for the missing file.
void LayoutDialogTest::defaultWithoutFileShowsTheStarterLayout()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    open.click("IDC_DEFAULT");
    QCOMPARE(open.rowTexts(0), (QStringList{u("データ名"), "0", "1"}));
    QCOMPARE(open.rowTexts(4), (QStringList{u("概    要"), "1", "2"}));
    // The starter sequence begins with a horizontal line, not with an item.
    QCOMPARE(open.shownNames().mid(0, 3), (QStringList{u("水平線１"), u("データ名"), u("名    称")}));
    QCOMPARE(open.edit("bracketLeft")->text(), u("【"));
    QCOMPARE(open.edit("bracketRight")->text(), u("】"));
    QCOMPARE(open.edit("line1")->text(), u("="));
    QCOMPARE(open.edit("line1Count")->text(), u("76"));
    open.click("IDOK");
    const DefaultsLayoutPart starter = starterDefaults().layoutPart;
    QCOMPARE(open.dialog.sequenceCodes, starter.sequenceCodes);
    QCOMPARE(open.dialog.layout.itemIndent, starter.layout.itemIndent);
    // Neither showing the starter layout nor pressing OK may create the file; only Save writes
    // one.
    QVERIFY(!fixture.defaultsExist());
    QVERIFY(fixture.prompts.requests().empty());
}

void LayoutDialogTest::damagedFileIsReportedAndNeitherSavedNorLoaded()
{
    DialogFixture fixture;
    // The first 200 bytes of a record, which end before the record does, so reading it has to
    // fail.
    const std::string damaged = writeDefaultsRecord(sampleRecord()).substr(0, 200);
    fixture.writeDefaults(damaged);
    OpenDialog open(fixture);
    open.show();
    open.click("m_btnSave");
    QVERIFY(open.dialog.isVisible());
    open.click("IDC_DEFAULT");
    // A failed load must leave the rows and the list as they were. Half-loaded values would show
    // here.
    QCOMPARE(open.rowTexts(0), (QStringList{u("データ名"), "1", "0"}));
    QCOMPARE(open.shownNames(), (QStringList{u("データ名"), u("名    称")}));

    const QStringList errors = fixture.prompts.texts(ScriptedPrompts::Kind::Error);
    // One error from Save and one from Default, each naming the file in the platform's own path
    // form.
    QCOMPARE(errors.size(), 2);
    for (const QString& error : errors)
        QVERIFY2(error.contains(QDir::toNativeSeparators(fixture.defaultsPath())), qPrintable(error));
    // Save has to read the file to keep its author part. When that fails, it must not write over
    // the damaged bytes.
    QCOMPARE(fixture.defaultsBytes(), damaged);
}

void LayoutDialogTest::commandsApplyOnlyWhenTheSelectionAllows()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    open.click("IDC_ADD_LINE_FEED");
    // One digit for each button, 1 for enabled, in this order: add items, setting, remove, up,
    // down.
    const auto states = [&] {
        QString shown;
        for (const char* button :
             {"IDC_ADD_ITEMS", "IDC_ITEM_SETTING", "IDC_REMOVE_ENTRIES", "IDC_MOVE_UP", "IDC_MOVE_DOWN"})
            shown += open.enabled(button) ? QLatin1Char('1') : QLatin1Char('0');
        return shown;
    };
    QCOMPARE(states(), "00110"); // the added entry, last in the list, is selected
    open.names()->clearSelection();
    QCOMPARE(states(), "00000");
    open.clickRow(3);
    // A selected item enables the two commands of the item list and none of the format list's.
    QCOMPARE(states(), "11000");
    open.selectEntry(0);
    // The first entry can be removed or moved down, but there is nothing above it.
    QCOMPARE(states(), "11101");
    open.selectEntry(2);
    QCOMPARE(states(), "11110");
    // Selects entries 1 and 2. The run touches the end of the list, so it can go up but not down.
    open.selectEntry(1, Qt::ShiftModifier);
    QCOMPARE(states(), "11110");
    open.selectEntry(0, Qt::ShiftModifier);
    QCOMPARE(states(), "11100"); // the whole list has nowhere to go
    open.selectEntry(1, Qt::ControlModifier);
    QCOMPARE(states(), "11100"); // 0 and 2: not an unbroken run
    // The menu shows the same states as the buttons.
    rightClick(open.names()->viewport(), open.entryCentre(0));
    // The right click falls on one of two selected entries and has to keep both selected. Entry 0
    // alone could go down, so the disabled 下へ shows that the selection is still 0 and 2.
    QVERIFY(open.menu("entryMenu")->isVisible());
    QVERIFY(menuAction(open.menu("entryMenu"), u("削除"))->isEnabled());
    QVERIFY(!menuAction(open.menu("entryMenu"), u("上へ"))->isEnabled());
    QVERIFY(!menuAction(open.menu("entryMenu"), u("下へ"))->isEnabled());
    open.menu("entryMenu")->close();
}

// Each add goes below the entries added before it, in the items' order.
void LayoutDialogTest::buttonEnterAndMenuAddTheSelectedItemsInTheirOrder()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    open.selectEntry(0);
    // Item 5 is clicked before item 2, but they are added in the order of the item list: 2, then
    // 5.
    open.clickRow(5);
    open.clickRow(2, Qt::ControlModifier);
    open.click("IDC_ADD_ITEMS");
    QCOMPARE(open.shownNames().mid(0, 3), (QStringList{u("データ名"), u("登 録 名"), u("注意事項")}));
    // Both new entries are selected, and the next add goes below the last of them.
    QCOMPARE(open.selectedEntries(), (std::vector<int>{1, 2}));

    open.clickRow(9);
    // Return, and Enter below, act on the selected item here. The dialog has to stay open, as the
    // default button must not get the key.
    QTest::keyClick(open.items(), Qt::Key_Return);
    QVERIFY(open.dialog.isVisible());
    open.clickRow(10);
    QTest::keyClick(open.items(), Qt::Key_Enter);
    QVERIFY(open.dialog.isVisible());

    rightClick(open.items()->viewport(), open.rowCentre(20));
    QVERIFY(open.menu("itemMenu")->isVisible()); // at once, with no wait
    clickMenuItem(open.menu("itemMenu"), u("追加"));
    QVERIFY(!open.menu("itemMenu")->isVisible());

    // Items 9 and 10 became entries 3 and 4, so Extra is entry 5. データ名 still stands first and the
    // old entry 1 last.
    QCOMPARE(open.selectedEntries(), std::vector<int>{5});
    // Presses OK, so the names compared next are the ones just handed back.
    QCOMPARE(open.shownCodes(), "0\n2\n5\n9\n10\n20\n1\n");
    QCOMPARE(
        open.dialog.sequenceNames,
        joinList({std::string(fixedHeading(0)), std::string(fixedHeading(2)), std::string(fixedHeading(5)),
                  std::string(fixedHeading(9)), std::string(fixedHeading(10)), "Extra", std::string(fixedHeading(1))}));
}

void LayoutDialogTest::enterWithNoItemSelectedStillPressesOk()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    // Gives the list the focus without selecting a row. With nothing to add, Return has to go on
    // to the default button.
    open.items()->setFocus();
    QTest::keyClick(open.items(), Qt::Key_Return);
    QCOMPARE(open.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(open.dialog.sequenceCodes, "0\n1\n");
}

// A right double-click arrives as the window system sends it: each press
// also asks for the context menu. The small dialog takes the menu's place.
void LayoutDialogTest::rightDoubleClickOnAnItemOpensTheSmallDialogAndNoMenu()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    const auto answer = answerSettingInput(u("4"), u("6"), true);
    QWidget* viewport = open.items()->viewport();
    const QPoint at = open.rowCentre(3);
    rightDoubleClick(viewport, at);

    QVERIFY(answer->ran());
    QCOMPARE(open.rowTexts(3), (QStringList{u("掲 載 日"), "4", "6"}));
    // A menu that was put off until the event loop runs would appear here, so its absence is
    // checked after the waiting calls have been carried out.
    runQueuedCalls();
    QVERIFY(!open.menu("itemMenu")->isVisible());
}

void LayoutDialogTest::settingButtonAndMenuOpenTheSmallDialog()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    open.clickRow(4);
    // Rows 4 and 3 are both selected, and the one clicked last is above the other. The small
    // dialog takes the upper one, row 3, by position and not by the order of the clicks.
    open.clickRow(3, Qt::ControlModifier);
    {
        // The inner scope ends the first answer before the second is set up, so that the two do
        // not wait for the same small dialog.
        QString shownName;
        const auto answer = answerSettingInput(u("5"), u("1"), true, &shownName);
        open.click("IDC_ITEM_SETTING");
        QVERIFY(answer->ran());
        QCOMPARE(shownName, u("掲 載 日")); // the first selected row
    }
    rightClick(open.items()->viewport(), open.rowCentre(6));
    QVERIFY(open.menu("itemMenu")->isVisible());
    {
        const auto answer = answerSettingInput(u("8"), u("0"), true);
        clickMenuItem(open.menu("itemMenu"), u("設定..."));
        // Waits, as the menu command may open the small dialog only after the click has returned.
        QTRY_VERIFY(answer->ran());
    }
    QCOMPARE(open.rowTexts(3).mid(1), (QStringList{"5", "1"}));
    QCOMPARE(open.rowTexts(6).mid(1), (QStringList{"8", "0"}));
    // Row 4 was selected together with row 3 and must still have its old values: the command sets
    // a single item.
    QCOMPARE(open.rowTexts(4).mid(1), (QStringList{"1", "4"}));
}

void LayoutDialogTest::deleteButtonAndMenuRemoveTheSelectedEntries()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    open.appendLineEntries();
    open.selectEntry(1);
    open.selectEntry(2, Qt::ShiftModifier);
    // Takes out 名称 and 改行. 水平線１ moves up into row 1 and becomes the selected entry, so the next
    // command can remove it without another click.
    QTest::keyClick(open.names(), Qt::Key_Delete);
    QCOMPARE(open.shownNames(), (QStringList{u("データ名"), u("水平線１"), u("水平線２")}));
    // The entry that followed is selected, for the next removal.
    QCOMPARE(open.selectedEntries(), std::vector<int>{1});
    open.click("IDC_REMOVE_ENTRIES");
    QCOMPARE(open.shownNames(), (QStringList{u("データ名"), u("水平線２")}));

    rightClick(open.names()->viewport(), open.entryCentre(0));
    QVERIFY(open.menu("entryMenu")->isVisible());
    clickMenuItem(open.menu("entryMenu"), u("削除"));
    QCOMPARE(open.shownNames(), QStringList{u("水平線２")});
    // Reads the codes through OK, which also brings the names checked next into the dialog's
    // member.
    QCOMPARE(open.shownCodes(), "52\n");
    QCOMPARE(open.dialog.sequenceNames, sjis("水平線２") + "\n");
}

void LayoutDialogTest::ctrlArrowsButtonsAndMenuMoveAnUnbrokenRun()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    open.appendLineEntries();
    open.selectEntry(2);
    open.selectEntry(3, Qt::ShiftModifier);
    // The two selected entries move together by one place, and the selection goes with them, so
    // the same key can be pressed again.
    QTest::keyClick(open.names(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(open.shownNames(), (QStringList{u("データ名"), u("改行"), u("水平線１"), u("名    称"), u("水平線２")}));
    QCOMPARE(open.selectedEntries(), (std::vector<int>{1, 2}));
    // The first of these brings the pair to the top. The second finds nothing above it and must
    // change nothing, not even the order within the pair.
    QTest::keyClick(open.names(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(open.names(), Qt::Key_Up, Qt::ControlModifier); // at the top: nothing
    QCOMPARE(open.shownNames(), (QStringList{u("改行"), u("水平線１"), u("データ名"), u("名    称"), u("水平線２")}));
    open.click("IDC_MOVE_DOWN");
    open.click("IDC_MOVE_DOWN");
    open.names()->setFocus(); // the key works on the list, which the buttons took the focus from
    QTest::keyClick(open.names(), Qt::Key_Down, Qt::ControlModifier);
    // Three steps down have brought the pair from rows 0 and 1 to 3 and 4, the end of the list,
    // where the button has to be disabled.
    QVERIFY(!open.enabled("IDC_MOVE_DOWN"));
    QCOMPARE(open.shownNames(), (QStringList{u("データ名"), u("名    称"), u("水平線２"), u("改行"), u("水平線１")}));

    // This entry lies outside the selected pair, so the right click selects it alone. That is why
    // the command moves データ名 and leaves the pair where it is.
    rightClick(open.names()->viewport(), open.entryCentre(0));
    QVERIFY(open.menu("entryMenu")->isVisible());
    clickMenuItem(open.menu("entryMenu"), u("下へ"));
    QCOMPARE(open.selectedEntries(), std::vector<int>{1});
    QCOMPARE(open.shownCodes(), "1\n0\n52\n50\n51\n");
    QCOMPARE(open.dialog.sequenceNames, joinList({std::string(fixedHeading(1)), std::string(fixedHeading(0)),
                                                  sjis("水平線２"), sjis("改行"), sjis("水平線１")}));
}

// The drag starts for real; the platform here has no drag loop, so the drag's
// entry, move and drop arrive as the list would get them, carrying what the
// drag carried.
void LayoutDialogTest::draggedEntriesMoveToWhereTheyAreDropped()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    open.appendLineEntries();
    open.selectEntry(0);
    // Entries 0 and 2 are picked with a gap between them, so the drag has to gather them at the
    // drop.
    open.selectEntry(2, Qt::ControlModifier);
    QWidget* viewport = open.names()->viewport();
    const QPoint from = open.entryCentre(2);
    // The press falls on an entry that is already selected, and the second move goes well past the
    // distance at which Qt begins a drag. A shorter move would still count as a click.
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, from + QPoint(0, 1));
    QTest::mouseMove(viewport, from + QPoint(0, 3 * QApplication::startDragDistance()));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, from);
    QCOMPARE(open.entryCount(), 5); // an abandoned drag leaves every entry

    QAbstractItemModel* model = open.names()->model();
    // Made from rows 0 and 2 directly, so the data does not depend on what the mouse release has
    // done to the selection.
    const std::unique_ptr<QMimeData> dragged(model->mimeData({model->index(0, 0), model->index(2, 0)}));
    // The lower half of the last entry, which means behind it.
    const QPoint belowLast = open.entryCentre(4) + QPoint(0, 2);
    const Qt::DropActions offered = model->supportedDragActions(); // as the view's drag offers them
    QDragEnterEvent enter(open.entryCentre(2), offered, dragged.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    // The list must accept the entering drag. Qt sends no move or drop to a widget that refuses
    // it.
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(belowLast, offered, dragged.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(belowLast, offered, dragged.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drop);
    QVERIFY(drop.isAccepted());
    // データ名 and 改行 left rows 0 and 2 and stand at the end in their old order; the other three moved
    // up.
    QCOMPARE(open.shownNames(), (QStringList{u("名    称"), u("水平線１"), u("水平線２"), u("データ名"), u("改行")}));
    // Whatever the drag reports at its end, the list takes no rows away behind the sequence's back.
    QVERIFY(!model->removeRows(0, 1));
    // The count is still five after the refused removal. The move has already placed the rows, so
    // a further removal, as views do it after a move drag, would lose entries.
    QCOMPARE(open.entryCount(), 5);

    // Rows dragged out of another list are not this list's rows.
    SequenceListModel other;
    // A second model of the same class, so its data has the same form as the list's own and can be
    // told apart only by where it comes from.
    other.setSequence(LayoutSequence({"0", "1"}, {"a", "b"}));
    const std::unique_ptr<QMimeData> foreign(other.mimeData({other.index(1, 0)}));
    QDragEnterEvent foreignEnter(open.entryCentre(0), offered, foreign.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &foreignEnter);
    QVERIFY(!foreignEnter.isAccepted());
    // Sent although the entry was refused, so the drop has to make its own check of where the rows
    // come from.
    QDropEvent foreignDrop(open.entryCentre(0), offered, foreign.get(), Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &foreignDrop);
    QVERIFY(!foreignDrop.isAccepted());

    QCOMPARE(open.shownCodes(), "1\n51\n52\n0\n50\n");
    QCOMPARE(open.dialog.sequenceNames, joinList({std::string(fixedHeading(1)), sjis("水平線１"), sjis("水平線２"),
                                                  std::string(fixedHeading(0)), sjis("改行")}));
}

void LayoutDialogTest::everyGestureKeepsTheListAndTheLayoutInStep_data()
{
    const QString data = u("データ名");
    const QString end = u("改行");
    const QString summary = u("概    要");
    const QString mail = u("Ｍａｉｌ");
    const QString line1 = u("水平線１");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QStringList>("shown");
    // The name serves as the title of the row and as the key into listGestures, so it has to match
    // a key there exactly.
    const auto row = [](const char* gesture, const QStringList& shown) {
        QTest::newRow(gesture) << QString::fromUtf8(gesture) << shown;
    };
    // Each row gives the whole list after the gesture, starting from データ名, 改行, 概要, Ｍａｉｌ, 水平線１. An
    // entry lost, doubled or moved along by mistake is therefore noticed too.
    row("drag up between two entries", {data, end, mail, summary, line1});
    row("drag up, then delete the entry below", {data, end, mail, line1});
    row("drag down", {end, summary, mail, data, line1});
    row("drag to the end", {data, summary, mail, line1, end});
    row("drag below the last entry", {data, summary, mail, line1, end});
    row("drag onto itself", {data, end, summary, mail, line1});
    row("drag several entries", {end, mail, line1, data, summary});
    row("line end button", {data, end, summary, mail, end, line1});
    row("horizontal line buttons", {data, line1, end, summary, mail, line1, u("水平線２")});
    row("add items button", {data, u("制作者名"), end, summary, mail, line1});
    row("delete button", {data, end, mail, line1});
    row("up and down buttons", {end, data, mail, summary, line1});
    row("clear button", {});
    row("delete key", {data, mail, line1});
    row("ctrl arrow keys", {data, summary, mail, line1, end});
    row("enter on an item", {data, end, summary, mail, line1, u("登 録 名")});
    row("entry menu", {summary, data, line1, mail});
    row("item menu", {data, end, u("掲 載 日"), summary, mail, line1});
    row("double-click an item", {data, end, summary, u("使用方法"), mail, line1});
    row("double-click an entry", {data, end, mail, line1});
    row("right double-click an entry", {data, end, summary, mail, line1});
}

// What the list shows after the gesture is what the ReadMe holds after OK:
// the names handed back, and the codes the generator reads, in that order.
void LayoutDialogTest::everyGestureKeepsTheListAndTheLayoutInStep()
{
    QFETCH(QString, gesture);
    QFETCH(QStringList, shown);
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    // Builds the starting list through the dialog itself, not through its members. Each add lands
    // below the one before, so items 0, 4 and 11 and the two lines come out in the order of these
    // calls.
    open.click("IDC_CLEAR");
    open.doubleClickRow(0);
    open.click("IDC_ADD_LINE_FEED");
    open.doubleClickRow(4);
    open.doubleClickRow(11);
    open.click("IDC_ADD_LINE1");
    // The last add leaves its entry selected. Both lists are cleared, so that a gesture which
    // selects nothing really starts without a selection.
    open.names()->clearSelection();
    open.items()->clearSelection();

    listGestures().at(gesture)(open);
    QCOMPARE(open.shownNames(), shown);
    open.click("IDOK");
    QCOMPARE(open.dialog.result(), int(QDialog::Accepted));
    // Joins the two strings into one sequence again, the way they were handed back by OK.
    const LayoutSequence handedBack = LayoutSequence::fromJoined(open.dialog.sequenceCodes, open.dialog.sequenceNames);
    QStringList names;
    QStringList namesOfCodes;
    const ItemHeadings headings = open.dialog.layout.itemNames;
    // Works out a name for each code anew. Names and codes are separate lists, so comparing the
    // names alone would miss a gesture that moved a name but left its code behind.
    for (std::size_t entry = 0; entry < handedBack.codes().size(); ++entry)
        namesOfCodes << toWidgetText(entryNameForCode(handedBack.codes()[entry], headings));
    for (const std::string& name : handedBack.names())
        names << toWidgetText(name);
    QCOMPARE(names, shown);
    QCOMPARE(namesOfCodes, shown);
}

// The working layout is what OK would hand back, at every step before it.
void LayoutDialogTest::workingLayoutFollowsEveryChangeBeforeOk()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    int told = 0;
    // Connected before the dialog is shown: filling the controls at the start must not be told as
    // a change.
    QObject::connect(&open.dialog, &LayoutDialog::workingLayoutChanged, [&] { ++told; });
    open.show();
    QCOMPARE(told, 0);
    Layout base;
    // A name the dialog does not have, so the result shows whose item names were used.
    base.itemNames[0] = "kept";
    retype(open.edit("bracketLeft"), u("<"));
    retype(open.edit("line1Count"), u("x")); // not a count: the dialog's own stays
    open.click("IDC_ADD_LINE2");
    {
        const auto answer = answerSettingInput(u("3"), u("9"), true);
        open.rightDoubleClickRow(4);
    }
    // Four changes were made: the bracket, the count, the added line and the item's values.
    // Retyping an edit may tell more than once, so only the lower limit is fixed.
    QVERIFY(told >= 4);
    const Layout working = open.dialog.workingLayout(base);
    QCOMPARE(working.bracketLeft, "<");
    QCOMPARE(working.bracketRight, sjis("］"));
    // The text in the edit is not a number at this point, so the count the dialog was opened with
    // is used. No message appears, as this is not OK.
    QCOMPARE(working.line1Count, 30u);
    QCOMPARE(working.itemLines[4], 3u);
    QCOMPARE(working.itemIndent[4], 9u);
    // Item 5 was not touched and keeps the dialog's own indent, not the default of base.
    QCOMPARE(working.itemIndent[5], 5u);
    // Item names come from the layout passed in, while brackets, counts and item values come from
    // the dialog.
    QCOMPARE(working.itemNames[0], "kept");
    // The added line is already part of the sequence, although OK has not been pressed.
    QCOMPARE(open.dialog.workingSequence().joinedCodes(), "0\n1\n52\n");
}

PANDOLIN_TEST_MAIN(LayoutDialogTest);
#include "LayoutDialogTest.moc"
