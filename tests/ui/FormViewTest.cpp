/*
 * These tests drive the form inside the running main window and check what a user would notice:
 * where controls stand, how focus moves, what typed or pasted text becomes, and what the lists
 * show. Each test starts an AppFixture, finds widgets by object name and then compares geometry,
 * focus, text or the document's project. formFields() ties the edits to project members, so the
 * typing, pasting and loading tests share one table. Expected places are written in dialog units
 * and turned into pixels with the form's font. Where focus matters, the window is activated first
 * and the test waits until the widget has it.
 */
#include "AppFixture.h"
#include "WhenModalRuns.h"

#include "storage/FieldCatalogue.h"
#include "ui/DialogUnits.h"
#include "ui/FormFont.h"
#include "ui/FormView.h"
#include "ui/ReadMePreviewPane.h"
#include "QtTestRegistry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTreeView>

#include <map>

using namespace pandolin;

namespace {

// The form's edits, each with the field the catalogue says it edits.
const std::map<QString, std::string Project::*>& formFields()
{
    // Built once, on the first call, and handed out by reference afterwards, so callers may keep
    // iterators and references into it. The key is the edit's object name, which makes the tests
    // walk the edits in name order and not in catalogue order.
    static const std::map<QString, std::string Project::*> fields = [] {
        std::map<QString, std::string Project::*> edits;
        for (const ProjectTextField& field : kProjectTextFields) {
            // Fields without a control have no edit on the form. Let in, they would all land under
            // one empty name, and the tests that look up a widget for each entry would fail.
            if (!field.control.empty())
                edits[QString::fromLatin1(field.control.data())] = field.member;
        }
        return edits;
    }();
    return fields;
}

// Returns what the edit displays, not what the project stores: line ends are a plain "\n" here,
// where the project holds "\r\n".
QString shownText(QWidget* edit)
{
    if (auto* multiLine = qobject_cast<QPlainTextEdit*>(edit))
        return multiLine->toPlainText();
    // Precondition: whatever is not a QPlainTextEdit is a QLineEdit. The cast does not check it,
    // so a form field of a third widget type needs its own branch here.
    return static_cast<QLineEdit*>(edit)->text();
}

// Leaves the window without the preview whichever way it started: the command is triggered only
// when the pane counts as shown. isVisibleTo() asks about the pane's own state relative to the
// window, so the answer does not depend on the window already being on screen.
void hidePreview(AppFixture& fixture)
{
    if (fixture.window().previewPane()->isVisibleTo(&fixture.window()))
        fixture.trigger("ID_VIEW_PREVIEW");
}

} // namespace

// Qt Test runs a slot that has a _data partner once for each row the partner adds. Each test slot
// makes its own AppFixture, so the tests do not build on one another's windows or documents.
class FormViewTest : public QObject {
    Q_OBJECT

private slots:
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void labelsStandAtTheirPlacesAndShowWhole();
    void tabVisitsTheControlsInOrder();
    void tabFromTheHistoryListGoesBackToTheFirstField();
    void theFormGrowsWithTheWindow();
    void typingInAnEditUpdatesTheProjectAndMarksItModified_data();
    void typingInAnEditUpdatesTheProjectAndMarksItModified();
    void multiLineEditsBreakLinesOnEnterWithoutWrapping();
    void characterOutsideCodePage932IsNamedBeforeItIsReplaced_data();
    void characterOutsideCodePage932IsNamedBeforeItIsReplaced();
    void showingALoadedOrNewProjectDoesNotMarkItModified();
    void historyListShowsTheRowsInThreeColumns();
    void fileTreeShowsTheProjectsTree();
    void historyKeyWorksFromAnEdit();
};

// Each rectangle is x, y, width and height in dialog units, not pixels, so the table stays valid
// whatever size the form font has on the machine.
void FormViewTest::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("dialogUnits");
    QTest::newRow("1030") << "IDC_DATA_NAME" << QRect(48, 10, 107, 12);
    QTest::newRow("1031") << "IDC_NAME" << QRect(48, 30, 107, 12);
    QTest::newRow("1032") << "IDC_REG_NAME" << QRect(48, 49, 107, 12);
    QTest::newRow("1017") << "IDC_DATE" << QRect(48, 69, 107, 12);
    QTest::newRow("1026") << "IDC_SUMMARY" << QRect(202, 10, 161, 32);
    QTest::newRow("1027") << "IDC_NOTES" << QRect(202, 48, 161, 33);
    QTest::newRow("1025") << "IDC_USAGE" << QRect(15, 100, 258, 49);
    QTest::newRow("1012") << "IDC_NEW_HISTORY" << QRect(15, 236, 75, 16);
    QTest::newRow("1047") << "fileTree" << QRect(287, 99, 76, 104);
    QTest::newRow("1028") << "IDC_FILE_COMMENT" << QRect(287, 215, 76, 14);
    QTest::newRow("1048") << "IDC_FILE_COMPOSITION" << QRect(287, 236, 54, 16);
    QTest::newRow("1029") << "historyList" << QRect(15, 165, 259, 65);
}

void FormViewTest::controlsStandAtTheirPlaces()
{
    QFETCH(QString, control);
    QFETCH(QRect, dialogUnits);
    AppFixture fixture;
    fixture.start();
    // The units must come from the same font the form uses; measured with another font, the
    // expected pixels would differ although the form is right.
    const DialogUnits units(formFont());
    auto* widget = fixture.view().findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(),
             units.rect(dialogUnits.x(), dialogUnits.y(), dialogUnits.width(), dialogUnits.height()));
    // geometry() is in the parent's coordinates, so this comparison holds for direct children of
    // the view. It catches a control that has its right place but is cut off by the view's edge.
    QVERIFY(fixture.view().rect().contains(widget->geometry()));
}

// Labels are found by their text, so a changed caption shows up as a label that is missing. The
// spaces inside some captions are part of the text compared.
void FormViewTest::labelsStandAtTheirPlacesAndShowWhole()
{
    AppFixture fixture;
    fixture.start();
    const DialogUnits units(formFont());
    const struct {
        const char* text;
        int x, y;
    } labels[] = {
        {"データ名", 15, 13},    {"掲 載 日", 15, 72},
        {"名     称", 15, 33},   {"注意事項", 166, 48},
        {"登 録 名", 15, 52},    {"使用方法", 15, 89},
        {"概      要", 165, 12}, {"ﾌｧｲﾙ構成", 287, 88},
        {"更新履歴", 15, 154},   {"ファイルのコメント", 287, 204},
    };
    const QList<QLabel*> shown = fixture.view().findChildren<QLabel*>();
    // The table has ten rows, one for each label. Checking the count first makes an extra label
    // fail too, which the search below would not notice.
    QCOMPARE(shown.size(), 10);
    for (const auto& label : labels) {
        const auto found =
            std::find_if(shown.begin(), shown.end(), [&](QLabel* l) { return l->text() == u(label.text); });
        // This has to come before the iterator is dereferenced; the label's text is the failure
        // message, since the loop alone would not tell which one was missing.
        QVERIFY2(found != shown.end(), label.text);
        QCOMPARE((*found)->pos(), QPoint(units.x(label.x), units.y(label.y)));
        // sizeHint() is the width the whole text needs, so a narrower label would cut its caption.
        QVERIFY((*found)->width() >= (*found)->sizeHint().width());
        QVERIFY(fixture.view().rect().contains((*found)->geometry()));
    }
    for (const char* button : {"IDC_NEW_HISTORY", "IDC_FILE_COMPOSITION"}) {
        auto* widget = fixture.find<QPushButton>(button);
        // Strictly less, because a text exactly as wide as the button would leave no pixel for the
        // frame.
        QVERIFY2(widget->fontMetrics().horizontalAdvance(widget->text()) < widget->width(), button);
    }
    QCOMPARE(fixture.find<QPushButton>("IDC_NEW_HISTORY")->text(), u("新規履歴(Ctrl + H )"));
    QCOMPARE(fixture.find<QPushButton>("IDC_FILE_COMPOSITION")->text(), u("ﾌｧｲﾙ構成"));
}

void FormViewTest::tabVisitsTheControlsInOrder()
{
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    QWidget* first = fixture.find<QWidget>("IDC_DATA_NAME");
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    QStringList visited{first->objectName()};
    // Eleven Tabs after the first field give twelve names, one for each control in the list below.
    // A control added to the form's tab chain changes both this number and the list.
    for (int i = 0; i < 11; ++i) {
        // The key goes to whichever widget has the focus now. That includes the multi-line edits,
        // which must pass Tab on and not insert it as a character.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"IDC_DATA_NAME", "IDC_NAME", "IDC_REG_NAME", "IDC_DATE", "IDC_SUMMARY", "IDC_NOTES",
                                   "IDC_USAGE", "IDC_NEW_HISTORY", "fileTree", "IDC_FILE_COMMENT",
                                   "IDC_FILE_COMPOSITION", "historyList"}));
}

// With the preview hidden nothing else takes the focus: the next stop after
// the history list is the first field again.
void FormViewTest::tabFromTheHistoryListGoesBackToTheFirstField()
{
    AppFixture fixture;
    fixture.start();
    hidePreview(fixture);
    QVERIFY(fixture.activate());
    QWidget* history = fixture.find<QWidget>("historyList");
    history->setFocus();
    QTRY_VERIFY(history->hasFocus());
    QTest::keyClick(history, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("IDC_DATA_NAME"));
}

// At its own size every control stands where the form places it; in a
// larger window the fields, lists and the tree take the room, and what
// stands below or beside them moves along.
void FormViewTest::theFormGrowsWithTheWindow()
{
    AppFixture fixture;
    fixture.start();
    hidePreview(fixture);
    FormView& view = fixture.view();
    // The comparison needs a known start: the view at exactly the form's own size. The wait is
    // there because resizing a window may take effect only after events have been processed.
    fixture.window().fitToForm();
    QTRY_COMPARE(view.size(), view.formSize());
    std::map<QString, QRect> before;
    // Only direct children, so inner parts such as viewports and scroll bars stay out. Children
    // without an object name would share one entry, which does no harm since only named ones are
    // read back.
    for (QWidget* child : view.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        before[child->objectName()] = child->geometry();

    fixture.window().resize(fixture.window().size() + QSize(400, 200));
    QTRY_COMPARE(view.size(), view.formSize() + QSize(400, 200));

    // Gives the change as x, y, width, height. The expected lists share out the extra 400 by 200:
    // across, IDC_USAGE grows by 200 and fileTree moves by 200 and grows by 200, 400 together;
    // down, IDC_USAGE grows by 100 and historyList moves by 100 and grows by 100, so
    // IDC_NEW_HISTORY below them moves by the full 200.
    const auto grown = [&](const char* name) {
        const QRect now = fixture.find<QWidget>(name)->geometry();
        const QRect was = before.at(QString::fromLatin1(name));
        return QList<int>{now.x() - was.x(), now.y() - was.y(), now.width() - was.width(), now.height() - was.height()};
    };
    QCOMPARE(grown("IDC_DATA_NAME"), (QList<int>{0, 0, 0, 0}));
    QCOMPARE(grown("IDC_SUMMARY"), (QList<int>{0, 0, 400, 0}));
    QCOMPARE(grown("IDC_USAGE"), (QList<int>{0, 0, 200, 100}));
    QCOMPARE(grown("historyList"), (QList<int>{0, 100, 200, 100}));
    QCOMPARE(grown("IDC_NEW_HISTORY"), (QList<int>{0, 200, 0, 0}));
    QCOMPARE(grown("fileTree"), (QList<int>{200, 0, 200, 200}));
    QCOMPARE(grown("IDC_FILE_COMMENT"), (QList<int>{200, 200, 200, 0}));
    QCOMPARE(grown("IDC_FILE_COMPOSITION"), (QList<int>{200, 200, 0, 0}));
}

// Adds three rows for each edit. In the last, U+301C and U+2212 must be stored as 81 60 and 81 7C,
// the bytes code page 932 has for the wave dash and the minus sign. The expected literal is split
// before "11" because the digits would otherwise be read as part of the hex escape \x60.
void FormViewTest::typingInAnEditUpdatesTheProjectAndMarksItModified_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    // The two kanji take two bytes each and the two half-width kana one byte each, so four
    // characters become six bytes.
    const QByteArray japanese("\x93\xfa\x96\x7b\xb6\xc5"); // 日本ｶﾅ
    for (const auto& [edit, field] : formFields()) {
        QTest::addRow("%s ascii", qPrintable(edit)) << edit << "Tool 1" << QByteArray("Tool 1");
        QTest::addRow("%s japanese", qPrintable(edit)) << edit << u("日本ｶﾅ") << japanese;
        // As the input methods of Linux and macOS type them.
        QTest::addRow("%s JIS X 0208 variants", qPrintable(edit)) << edit << u("10\u301C11\u2212")
                                                                  << QByteArray("10\x81\x60"
                                                                                "11\x81\x7C");
    }
}

void FormViewTest::typingInAnEditUpdatesTheProjectAndMarksItModified()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    auto* widget = fixture.find<QWidget>(qPrintable(edit));
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    // Checked before typing, so that the modified flag found afterwards can only come from the
    // typing.
    QVERIFY(!fixture.doc().isModified());

    typeText(widget, typed);

    // The call binds tighter than .*, so this reads the member that formFields() names for the
    // edit.
    QCOMPARE(QByteArray::fromStdString(fixture.doc().project().*formFields().at(edit)), stored);
    QVERIFY(fixture.doc().isModified());
    // Every other field must still be empty; an edit wired to a second field, or two edits sharing
    // one, fails here.
    for (const auto& [other, field] : formFields()) {
        if (other != edit)
            QVERIFY2((fixture.doc().project().*field).empty(), qPrintable(other));
    }
}

void FormViewTest::multiLineEditsBreakLinesOnEnterWithoutWrapping()
{
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    for (const char* name : {"IDC_SUMMARY", "IDC_NOTES", "IDC_USAGE"}) {
        auto* edit = fixture.find<QPlainTextEdit>(name);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClicks(edit, QStringLiteral("one"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("two"));
        // The edit holds a bare "\n" after Enter, but the project's text uses "\r\n", so the
        // conversion happens on the way into the project.
        QCOMPARE(fixture.doc().project().*formFields().at(QString::fromLatin1(name)), std::string("one\r\ntwo"));
        QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
}

// An empty question means that no prompt is expected, and then the replace column is not used.
// Where the answer is Yes, shown and stored differ only in their line ends.
void FormViewTest::characterOutsideCodePage932IsNamedBeforeItIsReplaced_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("status");
    const QString end = u("このように置き換えますか? (いいえ: 入力を取り消します)");
    const QString replaced = u("Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字を置き換えました。");
    // Each character is listed with its code point and its replacement. © and ™ become (C) and TM,
    // while 한 has no spelling of its own and becomes a question mark. A one-line edit gives no
    // line numbers.
    QTest::addRow("single-line, replaced")
        << "IDC_NAME" << u("Tool© 한™") << true
        << u("「名称」に Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字があります。\n© (U+00A9) → (C)\n"
             "한 (U+D55C) → ?\n™ (U+2122) → TM\n") +
               end
        << u("Tool(C) ?TM") << QByteArray("Tool(C) ?TM") << replaced;
    QTest::addRow("multi-line, by line")
        << "IDC_NOTES" << u("ok\nx\xC2\xAE\n\nb\xF0\x9F\x98\x80") << true
        << u("「注意事項」に Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字があります。\n2 行目: ® (U+00AE) → (R)\n"
             "4 行目: 😀 (U+1F600) → ?\n") +
               end
        << u("ok\nx(R)\n\nb?") << QByteArray("ok\r\nx(R)\r\n\r\nb?") << replaced;
    QTest::addRow("taken back")
        << "IDC_SUMMARY" << u("a€") << false
        << u("「概要」に Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字があります。\n1 行目: € (U+20AC) → ?\n") + end
        << u("") << QByteArray() << u("Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字の入力を取り消しました。");
    // "\n", "\r\n" and "\r" each become one space, so the pair must not give two. Nothing is
    // asked, since no character is lost; the status bar alone tells of it.
    QTest::addRow("line ends in a one-line edit")
        << "IDC_DATA_NAME" << u("a\nb\r\nc\rd") << true << QString() << u("a b c d") << QByteArray("a b c d")
        << u("1 行の欄なので、改行を空白に置き換えました。");
}

// Pasted text, as the user pastes it: the characters are named with their
// field and line and what each would become, before anything is replaced.
void FormViewTest::characterOutsideCodePage932IsNamedBeforeItIsReplaced()
{
    QFETCH(QString, edit);
    QFETCH(QString, pasted);
    QFETCH(bool, replace);
    QFETCH(QString, question);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    QFETCH(QString, status);
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    auto* widget = fixture.find<QWidget>(qPrintable(edit));
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    // The answer has to be queued before the paste, because the question comes up while the key is
    // being handled.
    if (!question.isEmpty())
        fixture.prompts.queueAnswer(replace ? ScriptedPrompts::Answer::Yes : ScriptedPrompts::Answer::No);

    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);

    // Compares the whole list of questions, so a second prompt for the same paste fails as well as
    // a missing or unexpected one.
    QCOMPARE(fixture.prompts.texts(ScriptedPrompts::Kind::Question),
             question.isEmpty() ? QStringList() : QStringList{question});
    QCOMPARE(shownText(widget), shown);
    QCOMPARE(QByteArray::fromStdString(fixture.doc().project().*formFields().at(edit)), stored);
    QCOMPARE(fixture.window().statusBar()->currentMessage(), status);
}

void FormViewTest::showingALoadedOrNewProjectDoesNotMarkItModified()
{
    AppFixture fixture;
    const Project sample = sampleProject();
    const QString file = fixture.writeProject(QStringLiteral("sample.pdl"), sample);
    fixture.start();
    QTest::keyClicks(fixture.find<QWidget>("IDC_NAME"), QStringLiteral("typed"));
    // The typing above leaves text that the loaded file has to replace. Clearing the flag
    // afterwards makes the check below see only what opening the file does.
    fixture.doc().setModified(false);

    fixture.prompts.queueFile(file);
    fixture.trigger("ID_FILE_OPEN");

    QVERIFY(!fixture.doc().isModified());
    QCOMPARE(shownText(fixture.find<QWidget>("IDC_NAME")), QStringLiteral("Tool"));
    QCOMPARE(shownText(fixture.find<QWidget>("IDC_REG_NAME")), u("ツール"));
    QCOMPARE(shownText(fixture.find<QWidget>("IDC_SUMMARY")), QStringLiteral("one\ntwo"));
    // Filling the edits must not write back into the project: a conversion to the screen and back
    // that changed even one byte would show here.
    for (const auto& [edit, field] : formFields())
        QCOMPARE(fixture.doc().project().*field, sample.*field);

    fixture.trigger("ID_FILE_NEW");
    QVERIFY(!fixture.doc().isModified());
    for (const auto& [edit, field] : formFields())
        QVERIFY2(shownText(fixture.find<QWidget>(qPrintable(edit))).isEmpty(), qPrintable(edit));
}

void FormViewTest::historyListShowsTheRowsInThreeColumns()
{
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("sample.pdl"), sampleProject());
    fixture.start({file});
    auto* list = fixture.find<QTreeView>("historyList");
    // The pointer is used again after ID_FILE_NEW, so the list has to keep this model and empty
    // it, not swap in another.
    const QAbstractItemModel* model = list->model();
    QCOMPARE(model->columnCount(), 3);
    QStringList titles;
    QList<int> widths;
    for (int column = 0; column < 3; ++column) {
        titles << model->headerData(column, Qt::Horizontal).toString();
        widths << list->columnWidth(column);
    }
    QCOMPARE(titles, (QStringList{u("日付"), "Version", u("更新履歴")}));
    QCOMPARE(widths, (QList<int>{100, 100, 300}));
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("2024/01/01"));
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("1.00"));
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("first"));
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("1.01"));

    fixture.trigger("ID_FILE_NEW");
    QCOMPARE(model->rowCount(), 0);
    // The columns belong to the list and not to its rows, so they stay when there are none.
    QCOMPARE(model->columnCount(), 3);
}

void FormViewTest::fileTreeShowsTheProjectsTree()
{
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("sample.pdl"), sampleProject());
    fixture.start({file});
    const QAbstractItemModel* model = fixture.find<QTreeView>("fileTree")->model();
    QCOMPARE(model->rowCount(), 1);
    const QModelIndex top = model->index(0, 0);
    QCOMPARE(top.data().toString(), QStringLiteral("/Tool"));
    QCOMPARE(model->rowCount(top), 2);
    // The inner index is the first child of "/Tool", a folder, and f.txt is its first child; g.txt
    // stands beside that folder as the second child.
    QCOMPARE(model->index(0, 0, model->index(0, 0, top)).data().toString(), QStringLiteral("f.txt"));
    QCOMPARE(model->index(1, 0, top).data().toString(), QStringLiteral("g.txt"));
}

// The history command's key is the program's, also while an edit has the focus.
void FormViewTest::historyKeyWorksFromAnEdit()
{
    AppFixture fixture;
    fixture.start();
    QVERIFY(fixture.activate());
    auto* edit = fixture.find<QLineEdit>("IDC_NAME");
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("abc"));
    QSignalSpy triggered(fixture.action("ID_HISTORY_ADD"), &QAction::triggered);
    // Must be in place before the key is sent: the key opens a modal dialog, and keyClick() does
    // not return until something closes it.
    WhenModalRuns<QDialog> historyDialog([](QDialog& dialog) { dialog.reject(); });
    QTest::keyClick(edit, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(triggered.count(), 1);
    QVERIFY(historyDialog.ran());
    // The shortcut must be taken by the program alone and leave no character behind in the edit.
    QCOMPARE(edit->text(), QStringLiteral("abc"));
}

// The Q_OBJECT class is defined in a .cpp file, so its generated moc code has to be included after
// the class.
PANDOLIN_TEST_MAIN(FormViewTest);
#include "FormViewTest.moc"
