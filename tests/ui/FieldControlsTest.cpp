/*
 * Takes the field tables of the catalogue as test rows for the author, layout and item setting
 * dialogs. A row opens the dialog, types into one control, presses OK and compares the whole
 * result with an expected value in which just that field was changed through its member pointer. A
 * control tied to the wrong field, or one that alters a second field, therefore fails.
 */
#include "DialogFixture.h"
#include "WhenModalRuns.h"

#include "storage/FieldCatalogue.h"
#include "ui/ItemSettingDialog.h"
#include "ui/LayoutDialog.h"
#include "ui/SequenceEntryNames.h"
#include "ui/UserInfoDialog.h"
#include "QtTestRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace pandolin;

// Qt Test needs this to carry the function type in a data column. The macro must stand outside
// every namespace, before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(std::function<void(pandolin::Layout&)>)

namespace {

// The item whose values the item setting dialog is opened for.
constexpr int kItem = 7;

// Empties the box first, for fields that open with a value; plain typing could add to it.
void retype(QWidget* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

// Gives null when the dialog has no child of that name and type.
template <typename T = QWidget> T* control(QWidget& dialog, std::string_view name)
{
    return dialog.findChild<T*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

void show(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

} // namespace

// Every control that the field catalogue names is in its dialog, and typing
// into it and pressing OK changes that field and no other.
class FieldControlsTest : public QObject {
    Q_OBJECT

private slots:
    void authorControlsEditTheirFields_data();
    void authorControlsEditTheirFields();
    void layoutControlsEditTheirFields_data();
    void layoutControlsEditTheirFields();
    void itemSettingControlsEditTheSelectedItemsField_data();
    void itemSettingControlsEditTheSelectedItemsField();
};

void FieldControlsTest::authorControlsEditTheirFields_data()
{
    QTest::addColumn<int>("field");
    // Each row carries an index into kAuthorFields, so a new catalogue entry gets its test by
    // itself. Entries with an empty control name have nothing to type into and are skipped.
    for (std::size_t index = 0; index < kAuthorFields.size(); ++index) {
        if (!kAuthorFields[index].control.empty())
            QTest::addRow("%s", kAuthorFields[index].control.data()) << static_cast<int>(index);
    }
}

void FieldControlsTest::authorControlsEditTheirFields()
{
    QFETCH(int, field);
    const AuthorField& edited = kAuthorFields[static_cast<std::size_t>(field)];
    DialogFixture fixture;
    UserInfoDialog dialog(fixture.store(), fixture.prompts);
    // Every user item is in the layout, so that OK asks nothing.
    for (int item = kFirstUserItem; item < kLayoutItemCount; ++item)
        dialog.layoutCodes.push_back(sequenceCodeText(item));
    show(dialog);
    auto* edit = control(dialog, edited.control);
    QVERIFY2(edit, edited.control.data());

    typeText(edit, u("ab"));
    click(dialog, "IDOK");

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    AuthorInfo expected;
    expected.*edited.member = "ab";
    QVERIFY(dialog.author == expected);
}

void FieldControlsTest::layoutControlsEditTheirFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    // The change is a function because text and number fields have different member types; this
    // lets both tables feed one test.
    QTest::addColumn<std::function<void(Layout&)>>("expectedChange");
    // field refers to an element of the table, not to a loop copy, so the captured reference still
    // holds when the test runs later.
    for (const LayoutTextField& field : kLayoutTextFields) {
        if (!field.control.empty())
            QTest::addRow("%s", field.control.data())
                << QString::fromLatin1(field.control.data()) << u("<>")
                << std::function<void(Layout&)>([&field](Layout& layout) { layout.*field.member = "<>"; });
    }
    for (const LayoutNumberField& field : kLayoutNumberFields) {
        if (!field.control.empty())
            QTest::addRow("%s", field.control.data())
                << QString::fromLatin1(field.control.data()) << u("7")
                << std::function<void(Layout&)>([&field](Layout& layout) { layout.*field.member = 7; });
    }
}

void FieldControlsTest::layoutControlsEditTheirFields()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(std::function<void(Layout&)>, expectedChange);
    DialogFixture fixture;
    LayoutDialog dialog(fixture.store(), fixture.prompts);
    dialog.layout.itemReserved[kItem] = 3; // passes through untouched
    const Layout handedIn = dialog.layout;
    show(dialog);
    auto* edit = dialog.findChild<QLineEdit*>(name);
    QVERIFY2(edit, qPrintable(name));

    retype(edit, typed);
    click(dialog, "IDOK");

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    Layout expected = handedIn;
    expectedChange(expected);
    QVERIFY(dialog.layout == expected);
}

void FieldControlsTest::itemSettingControlsEditTheSelectedItemsField_data()
{
    QTest::addColumn<int>("field");
    for (std::size_t index = 0; index < kItemNumberFields.size(); ++index) {
        if (!kItemNumberFields[index].control.empty())
            QTest::addRow("%s", kItemNumberFields[index].control.data()) << static_cast<int>(index);
    }
}

void FieldControlsTest::itemSettingControlsEditTheSelectedItemsField()
{
    QFETCH(int, field);
    const ItemNumbersField& edited = kItemNumberFields[static_cast<std::size_t>(field)];
    DialogFixture fixture;
    LayoutDialog dialog(fixture.store(), fixture.prompts);
    show(dialog);
    auto* items = control<QTreeWidget>(dialog, "m_listItems");
    // Item views get their mouse events through the viewport, and visualItemRect is in viewport
    // coordinates.
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
                      items->visualItemRect(items->topLevelItem(kItem)).center());
    bool found = false;
    // Must exist before IDC_ITEM_SETTING is clicked, which opens the modal dialog. A missing
    // control is noted in found and reported by the test itself, as a failing QVERIFY in here
    // would leave just the lambda.
    const WhenModalRuns<ItemSettingDialog> answer([&](ItemSettingDialog& input) {
        auto* edit = control<QLineEdit>(input, edited.control);
        found = edit != nullptr;
        if (!found)
            return;
        retype(edit, u("5"));
        click(input, "IDOK");
    });

    click(dialog, "IDC_ITEM_SETTING");
    QTRY_VERIFY(answer.ran());
    QVERIFY2(found, edited.control.data());
    click(dialog, "IDOK");

    // The parentheses below are needed since [] binds tighter than .*; slot 7 alone becomes 5.
    Layout expected;
    (expected.*edited.member)[kItem] = 5;
    QVERIFY(dialog.layout == expected);
}

PANDOLIN_TEST_MAIN(FieldControlsTest);
#include "FieldControlsTest.moc"
