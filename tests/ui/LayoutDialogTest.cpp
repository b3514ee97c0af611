#include "DialogFixture.h"
#include "WhenModalRuns.h"

#include "model/JoinedList.h"
#include "ui/DialogUnits.h"
#include "platform/ShiftJis.h"
#include "platform/StarterDefaults.h"
#include "ui/LayoutDialog.h"
#include "ui/ItemSettingDialog.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace pandolin;

namespace {

std::string sjis(const char* utf8)
{
    return toShiftJis(QString::fromUtf8(utf8)).bytes;
}

void retype(QWidget* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

const QString kNotANumber = QString::fromUtf8("正の整数を入力してください。");
const QString kOutOfRange = QString::fromUtf8("0 から 256 迄の整数を入力してください。");

// The layout dialog as the command sets it up for a project with the
// standard headings, a user item named "Extra", and the sequence データ名, 名称.
struct OpenDialog {
    explicit OpenDialog(DialogFixture& fixture) : dialog(fixture.store(), fixture.prompts)
    {
        for (int item = 0; item < kFixedHeadingCount; ++item)
            dialog.itemNames[static_cast<std::size_t>(item)] = std::string(fixedHeading(item));
        dialog.itemNames[20] = "Extra";
        for (std::size_t item = 0; item < dialog.itemLines.size(); ++item) {
            dialog.itemLines[item] = 1;
            dialog.itemIndent[item] = static_cast<std::uint32_t>(item);
        }
        dialog.sequenceCodes = "0\n1\n";
        dialog.sequenceNames = joinList({std::string(fixedHeading(0)), std::string(fixedHeading(1))});
        dialog.bracketLeft = sjis("［");
        dialog.bracketRight = sjis("］");
        dialog.line1 = "-";
        dialog.line1Count = 30;
        dialog.line2 = "*";
        dialog.line2Count = 10;
    }

    void show()
    {
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }

    template <typename T = QWidget> T* find(const char* name)
    {
        auto* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }
    QListWidget* names() { return find<QListWidget>("m_lbNames"); }
    QTreeWidget* items() { return find<QTreeWidget>("m_listItems"); }
    bool saveEnabled() { return find<QPushButton>("m_btnSave")->isEnabled(); }

    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

    QStringList shownNames()
    {
        QStringList shown;
        for (int row = 0; row < names()->count(); ++row)
            shown << names()->item(row)->text();
        return shown;
    }
    void selectEntry(int entry)
    {
        QTest::mouseClick(names()->viewport(), Qt::LeftButton, {},
                          names()->visualItemRect(names()->item(entry)).center());
    }
    void doubleClickEntry(int entry)
    {
        doubleClick(names()->viewport(), Qt::LeftButton, names()->visualItemRect(names()->item(entry)).center());
    }
    QPoint rowCentre(int row)
    {
        QTreeWidgetItem* item = items()->topLevelItem(row);
        items()->scrollToItem(item);
        return items()->visualItemRect(item).center();
    }
    void doubleClickRow(int row) { doubleClick(items()->viewport(), Qt::LeftButton, rowCentre(row)); }
    void rightDoubleClickRow(int row) { doubleClick(items()->viewport(), Qt::RightButton, rowCentre(row)); }
    QStringList rowTexts(int row)
    {
        QTreeWidgetItem* item = items()->topLevelItem(row);
        return {item->text(0), item->text(1), item->text(2)};
    }

    LayoutDialog dialog;
};

// Sets an item's values in the small dialog as the user would, once it runs.
std::unique_ptr<WhenModalRuns<ItemSettingDialog>> answerSettingInput(const QString& lines, const QString& indent,
                                                                     bool ok, QString* shownName = nullptr)
{
    return std::make_unique<WhenModalRuns<ItemSettingDialog>>([=](ItemSettingDialog& input) {
        if (shownName)
            *shownName = input.findChild<QLineEdit*>("inputName")->text();
        retype(input.findChild<QLineEdit*>("inputLines"), lines);
        retype(input.findChild<QLineEdit*>("inputIndent"), indent);
        QTest::mouseClick(input.findChild<QPushButton*>(ok ? "IDOK" : "IDCANCEL"), Qt::LeftButton);
    });
}

DefaultsLayoutPart layoutPartOf(const LayoutDialog& dialog)
{
    DefaultsLayoutPart part;
    part.layout.itemLines = dialog.itemLines;
    part.layout.itemIndent = dialog.itemIndent;
    part.layout.itemNames = dialog.itemNames;
    part.layout.bracketLeft = dialog.bracketLeft;
    part.layout.bracketRight = dialog.bracketRight;
    part.layout.line1 = dialog.line1;
    part.layout.line2 = dialog.line2;
    part.layout.line1Count = dialog.line1Count;
    part.layout.line2Count = dialog.line2Count;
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
    void addsGoDirectlyBelowTheSelectedEntry();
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
};

void LayoutDialogTest::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("dialogUnits");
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
    QTest::newRow("1062") << "m_listItems" << QRect(7, 93, 133, 123) << "";
    QTest::newRow("Save") << "m_btnSave" << QRect(92, 224, 36, 14) << u("保存");
    QTest::newRow("Default") << "IDC_DEFAULT" << QRect(133, 224, 36, 14) << u("ﾃﾞﾌｫﾙﾄ");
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
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), text);
        QVERIFY2(button->fontMetrics().horizontalAdvance(text) < button->width(), "the caption does not fit");
    }
    QCOMPARE(open.dialog.size(), units.size(225, 245));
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
    QCOMPARE(open.rowTexts(2), (QStringList{u("登 録 名"), "1", "2"}));
    QCOMPARE(open.rowTexts(20), (QStringList{"Extra", "1", "20"}));
    QCOMPARE(open.rowTexts(22), (QStringList{"", "1", "22"}));
    QVERIFY(items->selectedItems().isEmpty());

    QCOMPARE(open.shownNames(), (QStringList{u("データ名"), u("名    称")}));
    QVERIFY(open.names()->selectedItems().isEmpty());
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
    const QStringList order = {"bracketLeft", "bracketRight", "line1",         "line1Count",        "IDC_ADD_LINE1",
                               "line2",       "line2Count",   "IDC_ADD_LINE2", "IDC_ADD_LINE_FEED", "IDOK",
                               "IDCANCEL",    "IDC_CLEAR",    "m_lbNames",     "m_listItems",       "m_btnSave",
                               "IDC_DEFAULT", "bracketLeft"};
    QCOMPARE(QApplication::focusWidget()->objectName(), order.front());
    for (qsizetype step = 1; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[step]);
    }
}

void LayoutDialogTest::addsGoDirectlyBelowTheSelectedEntry()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    open.selectEntry(0);
    open.click("IDC_ADD_LINE_FEED");
    open.click("IDC_ADD_LINE1");
    open.doubleClickRow(9);

    QCOMPARE(open.shownNames(), (QStringList{u("データ名"), u("制作者名"), u("水平線１"), u("改行"), u("名    称")}));
    QCOMPARE(open.names()->selectedItems(), QList<QListWidgetItem*>{open.names()->item(0)});
    open.click("IDOK");
    QCOMPARE(open.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(open.dialog.sequenceCodes, "0\n9\n51\n50\n1\n");
    QCOMPARE(open.dialog.sequenceNames, joinList({std::string(fixedHeading(0)), std::string(fixedHeading(9)),
                                                  sjis("水平線１"), sjis("改行"), std::string(fixedHeading(1))}));
}

void LayoutDialogTest::addsWithNothingSelectedGoToTheEnd()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    open.click("IDC_ADD_LINE2");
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
    QVERIFY(open.names()->selectedItems().isEmpty());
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
    QCOMPARE(open.dialog.sequenceCodes, "");
    QCOMPARE(open.dialog.sequenceNames, "");
}

void LayoutDialogTest::countsAreChecked_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty when the count is taken
    QTest::addColumn<uint>("taken");
    QTest::newRow("257") << "line1Count"
                         << "257" << kOutOfRange << 0u;
    QTest::newRow("-1") << "line2Count"
                        << "-1" << kOutOfRange << 0u;
    QTest::newRow("far too many digits") << "line1Count"
                                         << "99999999999" << kOutOfRange << 0u;
    QTest::newRow("empty") << "line1Count"
                           << "" << kNotANumber << 0u;
    QTest::newRow("letters") << "line2Count"
                             << "abc" << kNotANumber << 0u;
    QTest::newRow("digits then letters") << "line1Count"
                                         << "12abc" << kNotANumber << 0u;
    QTest::newRow("blanks around") << "line2Count"
                                   << " 12 "
                                   << "" << 12u;
    QTest::newRow("0") << "line1Count"
                       << "0"
                       << "" << 0u;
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
        QCOMPARE(field == "line1Count" ? open.dialog.line1Count : open.dialog.line2Count, taken);
        QVERIFY(fixture.prompts.requests().empty());
        return;
    }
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
    open.click("m_btnSave");
    QVERIFY(!open.saveEnabled());
    QString shownName;
    const auto answer = answerSettingInput(u(" 7"), u("2 "), true, &shownName);
    open.rightDoubleClickRow(3);

    QCOMPARE(shownName, u("掲 載 日"));
    QCOMPARE(open.rowTexts(3), (QStringList{u("掲 載 日"), "7", "2"}));
    QVERIFY(open.saveEnabled());
    open.click("IDOK");
    QCOMPARE(open.dialog.itemLines[3], 7u);
    QCOMPARE(open.dialog.itemIndent[3], 2u);
    QCOMPARE(open.dialog.itemLines[4], 1u);
}

void LayoutDialogTest::settingInputRefusesACountOutOfRangeAndCancelChangesNothing()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
    bool stayedOpen = false;
    const WhenModalRuns<ItemSettingDialog> answer([&](ItemSettingDialog& input) {
        retype(input.findChild<QLineEdit*>("inputIndent"), u("257"));
        QTest::mouseClick(input.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
        stayedOpen = input.isVisible();
        QTest::mouseClick(input.findChild<QPushButton*>("IDCANCEL"), Qt::LeftButton);
    });
    open.rightDoubleClickRow(5);

    QVERIFY(stayedOpen);
    QCOMPARE(fixture.prompts.texts(ScriptedPrompts::Kind::Error), QStringList{kOutOfRange});
    QCOMPARE(open.rowTexts(5), (QStringList{u("注意事項"), "1", "5"}));
    open.click("IDOK");
    QCOMPARE(open.dialog.itemIndent[5], 5u);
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
    DefaultsLayoutPart expected = layoutPartOf(open.dialog);
    QCOMPARE(expected.layout.line2, sjis("＝"));
    QCOMPARE(expected.sequenceCodes, "0\n1\n50\n");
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
    QCOMPARE(after.substr(0, authorPartSize), before.substr(0, authorPartSize));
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
    QVERIFY(!fixture.defaultsExist());
    QVERIFY(!open.saveEnabled());
    QVERIFY(open.dialog.isVisible());
}

void LayoutDialogTest::saveButtonIsEnabledByEveryChange()
{
    DialogFixture fixture;
    OpenDialog open(fixture);
    open.show();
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
    open.selectEntry(1);
    open.click("IDC_DEFAULT");

    QCOMPARE(open.rowTexts(4), (QStringList{"Stored 4", "1", "4"}));
    QCOMPARE(open.rowTexts(22), (QStringList{"Stored 22", "1", "2"}));
    QCOMPARE(open.shownNames(), (QStringList{"Stored 0", u("改行"), "Stored 4"}));
    QCOMPARE(open.edit("bracketLeft")->text(), u("【"));
    QCOMPARE(open.edit("line1Count")->text(), u("40"));
    QCOMPARE(open.edit("line2Count")->text(), u("20"));
    QVERIFY(open.items()->selectedItems().isEmpty());

    open.click("IDOK");
    const Layout& layout = stored.layoutPart.layout;
    QCOMPARE(open.dialog.itemLines, layout.itemLines);
    QCOMPARE(open.dialog.itemIndent, layout.itemIndent);
    QCOMPARE(open.dialog.itemNames, layout.itemNames);
    QCOMPARE(open.dialog.sequenceCodes, stored.layoutPart.sequenceCodes);
    QCOMPARE(open.dialog.sequenceNames, joinList({"Stored 0", sjis("改行"), "Stored 4"}));
    QCOMPARE(open.dialog.line2, "=");
    QCOMPARE(open.dialog.line2Count, 20u);
}

void LayoutDialogTest::defaultLeavesTheDialogsOwnItemValuesForSaveAndTheSmallDialog()
{
    DialogFixture fixture;
    const DefaultsRecord stored = sampleRecord();
    fixture.writeDefaults(writeDefaultsRecord(stored));
    OpenDialog open(fixture);
    const auto ownLines = open.dialog.itemLines;
    const auto ownNames = open.dialog.itemNames;
    open.show();
    open.click("IDC_DEFAULT");

    QString shownName;
    const auto answer = answerSettingInput(u("9"), u("3"), true, &shownName);
    open.rightDoubleClickRow(4);
    QCOMPARE(shownName, u("Stored 4"));
    QCOMPARE(open.rowTexts(4), (QStringList{"Stored 4", "9", "3"}));

    open.click("m_btnSave");
    const DefaultsRecord saved = readDefaultsRecord(fixture.defaultsBytes());
    auto expectedLines = ownLines;
    expectedLines[4] = 9;
    QCOMPARE(saved.layoutPart.layout.itemLines, expectedLines);
    QCOMPARE(saved.layoutPart.layout.itemNames, ownNames);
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
    QCOMPARE(open.shownNames().mid(0, 3), (QStringList{u("水平線１"), u("データ名"), u("名    称")}));
    QCOMPARE(open.edit("bracketLeft")->text(), u("【"));
    QCOMPARE(open.edit("bracketRight")->text(), u("】"));
    QCOMPARE(open.edit("line1")->text(), u("="));
    QCOMPARE(open.edit("line1Count")->text(), u("76"));
    open.click("IDOK");
    const DefaultsLayoutPart starter = starterDefaults().layoutPart;
    QCOMPARE(open.dialog.sequenceCodes, starter.sequenceCodes);
    QCOMPARE(open.dialog.itemIndent, starter.layout.itemIndent);
    QVERIFY(!fixture.defaultsExist());
    QVERIFY(fixture.prompts.requests().empty());
}

void LayoutDialogTest::damagedFileIsReportedAndNeitherSavedNorLoaded()
{
    DialogFixture fixture;
    const std::string damaged = writeDefaultsRecord(sampleRecord()).substr(0, 200);
    fixture.writeDefaults(damaged);
    OpenDialog open(fixture);
    open.show();
    open.click("m_btnSave");
    QVERIFY(open.dialog.isVisible());
    open.click("IDC_DEFAULT");
    QCOMPARE(open.rowTexts(0), (QStringList{u("データ名"), "1", "0"}));
    QCOMPARE(open.shownNames(), (QStringList{u("データ名"), u("名    称")}));

    const QStringList errors = fixture.prompts.texts(ScriptedPrompts::Kind::Error);
    QCOMPARE(errors.size(), 2);
    for (const QString& error : errors)
        QVERIFY2(error.contains(QDir::toNativeSeparators(fixture.defaultsPath())), qPrintable(error));
    QCOMPARE(fixture.defaultsBytes(), damaged);
}

QTEST_MAIN(LayoutDialogTest)
#include "LayoutDialogTest.moc"
