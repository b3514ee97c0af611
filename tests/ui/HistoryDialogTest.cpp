/*
 * These tests check the dialog for one history entry on its own, without a main window or a
 * document. ShownDialog puts values into the dialog's public members, shows it without blocking
 * and finds its controls by object name. Data goes in through the members before show() and comes
 * back into them only when OK or the update button is pressed. The tests therefore compare the
 * edits and the members separately, along with the updated flag that tells the two buttons apart.
 */
#include "AppFixture.h"

#include "ui/DialogUnits.h"
#include "ui/HistoryDialog.h"
#include "ui/FormFont.h"
#include "QtTestRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace pandolin;

namespace {

// The dialog shown as the history commands show it, without running it modally.
struct ShownDialog {
    // Owns the controls the accessors return, so those pointers are good only as long as this
    // struct lives.
    HistoryDialog dialog;

    // The members are set before show(), because the tests expect the edits to display them from
    // the start. updated starts as false so that a later true can only come from the update
    // button.
    ShownDialog(const std::string& date, const std::string& version, const std::string& text)
    {
        dialog.date = date;
        dialog.version = version;
        dialog.text = text;
        dialog.updated = false;
        dialog.show();
    }

    QLineEdit* date() const { return dialog.findChild<QLineEdit*>("date"); }
    QLineEdit* version() const { return dialog.findChild<QLineEdit*>("version"); }
    QPlainTextEdit* text() const { return dialog.findChild<QPlainTextEdit*>("text"); }
    QPushButton* button(const char* name) const { return dialog.findChild<QPushButton*>(name); }
};

} // namespace

class HistoryDialogTest : public QObject {
    Q_OBJECT

private slots:
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void captionLabelsAndButtonsShowTheirTexts();
    void tabVisitsTheControlsInOrder();
    void showsTheMembersAndOKTakesTheFields();
    void updateTakesTheFieldsAndWaitsForTheNextChange();
    void textBreaksLinesOnEnterAndWrapsAtTheEdge();
    void characterOutsideCodePage932BecomesQuestionMarkAndIsExplained();
};

void HistoryDialogTest::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("dialogUnits");
    QTest::newRow("1014") << "date" << QRect(9, 13, 55, 12);
    QTest::newRow("1015") << "version" << QRect(72, 13, 56, 12);
    QTest::newRow("1016") << "text" << QRect(9, 40, 160, 73);
    QTest::newRow("OK") << "IDOK" << QRect(9, 122, 33, 14);
    QTest::newRow("Cancel") << "IDCANCEL" << QRect(48, 122, 33, 14);
    QTest::newRow("3") << "updateButton" << QRect(86, 122, 33, 14);
}

void HistoryDialogTest::controlsStandAtTheirPlaces()
{
    QFETCH(QString, control);
    QFETCH(QRect, dialogUnits);
    ShownDialog shown({}, {}, {});
    const DialogUnits units(formFont());
    // size() leaves out the window frame, so this is the area the controls stand in.
    QCOMPARE(shown.dialog.size(), units.size(177, 143));
    auto* widget = shown.dialog.findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(),
             units.rect(dialogUnits.x(), dialogUnits.y(), dialogUnits.width(), dialogUnits.height()));
}

// Labels are matched by text and buttons by object name. The same words serve as the window's
// title and as one label, so the two are checked separately.
void HistoryDialogTest::captionLabelsAndButtonsShowTheirTexts()
{
    ShownDialog shown({}, {}, {});
    const DialogUnits units(formFont());
    QCOMPARE(shown.dialog.windowTitle(), u("更新履歴"));
    const struct {
        const char* text;
        int x, y;
    } labels[] = {{"日付", 9, 3}, {"Version", 72, 3}, {"更新履歴", 9, 30}};
    const QList<QLabel*> found = shown.dialog.findChildren<QLabel*>();
    QCOMPARE(found.size(), 3);
    for (const auto& label : labels) {
        const auto match =
            std::find_if(found.begin(), found.end(), [&](QLabel* l) { return l->text() == u(label.text); });
        QVERIFY2(match != found.end(), label.text);
        QCOMPARE((*match)->pos(), QPoint(units.x(label.x), units.y(label.y)));
        QVERIFY(shown.dialog.rect().contains((*match)->geometry()));
    }
    const std::pair<const char*, const char*> buttons[] = {
        {"IDOK", "OK"}, {"IDCANCEL", "ｷｬﾝｾﾙ"}, {"updateButton", "更新"}};
    for (const auto& [name, text] : buttons) {
        QPushButton* button = shown.button(name);
        QCOMPARE(button->text(), u(text));
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(), name);
    }
    // Being the default makes Enter in a one-line edit press OK; the text edit has to keep Enter
    // for itself.
    QVERIFY(shown.button("IDOK")->isDefault());
    QVERIFY(shown.button("updateButton")->isEnabled());
}

void HistoryDialogTest::tabVisitsTheControlsInOrder()
{
    ShownDialog shown({}, {}, {});
    shown.dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&shown.dialog));
    // No setFocus() here, unlike in the form's tests: the dialog must give the focus to the date
    // by itself. The window has to be active first, or there is no focus widget.
    QTRY_COMPARE(QApplication::focusWidget(), shown.date());
    QStringList visited{QApplication::focusWidget()->objectName()};
    // Six Tabs for six controls, so the seventh name is the first one again and the order is shown
    // to be a circle.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"date", "version", "text", "IDOK", "IDCANCEL", "updateButton", "date"}));
}

// Follows one entry through the dialog: "\r\n" in the member is shown as "\n" and is "\r\n" again
// after OK. The appended full-width ｂ is stored as the two code page 932 bytes 82 82.
void HistoryDialogTest::showsTheMembersAndOKTakesTheFields()
{
    ShownDialog shown("2024/05/06", "1.00", "one\r\ntwo");
    QCOMPARE(shown.date()->text(), QStringLiteral("2024/05/06"));
    QCOMPARE(shown.version()->text(), QStringLiteral("1.00"));
    QCOMPARE(shown.text()->toPlainText(), QStringLiteral("one\ntwo"));

    appendText(shown.version(), u("ｂ"));
    QCOMPARE(shown.dialog.version, "1.00"); // typing alone takes nothing
    QTest::mouseClick(shown.button("IDOK"), Qt::LeftButton);

    QCOMPARE(shown.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(shown.dialog.version, "1.00\x82\x82");
    QCOMPARE(shown.dialog.text, "one\r\ntwo");
    // OK takes the fields but leaves this flag alone, so a caller can tell whether the update
    // button was used.
    QVERIFY(!shown.dialog.updated);
}

void HistoryDialogTest::updateTakesTheFieldsAndWaitsForTheNextChange()
{
    ShownDialog shown("2024/05/06", {}, {});
    typeText(shown.version(), QStringLiteral("2.0"));
    QTest::mouseClick(shown.button("updateButton"), Qt::LeftButton);

    // Unlike OK, the update button takes the fields and leaves the dialog open.
    QVERIFY(shown.dialog.isVisible());
    QVERIFY(shown.dialog.updated);
    QCOMPARE(shown.dialog.version, "2.0");
    QCOMPARE(shown.dialog.date, "2024/05/06");
    QVERIFY(!shown.button("updateButton")->isEnabled());

    // The list type is spelled out because the accessors return different pointer types. For each
    // edit the button must wake on a change and go grey again once pressed; without the second
    // click the next edit would find it enabled already and prove nothing.
    for (QWidget* edit : std::initializer_list<QWidget*>{shown.date(), shown.version(), shown.text()}) {
        appendText(edit, QStringLiteral("x"));
        QVERIFY2(shown.button("updateButton")->isEnabled(), qPrintable(edit->objectName()));
        QTest::mouseClick(shown.button("updateButton"), Qt::LeftButton);
        QVERIFY(!shown.button("updateButton")->isEnabled());
    }
    QCOMPARE(shown.dialog.date, "2024/05/06x");
    QCOMPARE(shown.dialog.version, "2.0x");
    QCOMPARE(shown.dialog.text, "x");
}

// Enter in the text must start a new line and not reach the default button, which is why the
// dialog is checked to be still visible.
void HistoryDialogTest::textBreaksLinesOnEnterAndWrapsAtTheEdge()
{
    ShownDialog shown({}, {}, {});
    QTest::keyClicks(shown.text(), QStringLiteral("first"));
    QTest::keyClick(shown.text(), Qt::Key_Return);
    QTest::keyClicks(shown.text(), QStringLiteral("second"));
    QVERIFY(shown.dialog.isVisible());
    QCOMPARE(shown.text()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(shown.text()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    QTest::mouseClick(shown.button("IDOK"), Qt::LeftButton);
    // Only the line end that was typed is stored; wrapping at the edge is a matter of display.
    QCOMPARE(shown.dialog.text, "first\r\nsecond");
}

void HistoryDialogTest::characterOutsideCodePage932BecomesQuestionMarkAndIsExplained()
{
    ShownDialog shown({}, {}, {});
    // The spy is connected before the typing, since the message is sent while the text is being
    // entered. Here the character is replaced at once, without the question the form asks for
    // pasted text.
    QSignalSpy told(&shown.dialog, &HistoryDialog::statusMessage);
    typeText(shown.version(), u("a한b"));
    QCOMPARE(shown.version()->text(), QStringLiteral("a?b"));
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).toString(), u("Shift-JIS (ｺｰﾄﾞ ﾍﾟｰｼﾞ 932) で表せない文字を置き換えました。"));
    QTest::mouseClick(shown.button("IDOK"), Qt::LeftButton);
    QCOMPARE(shown.dialog.version, "a?b");
}

PANDOLIN_TEST_MAIN(HistoryDialogTest);
#include "HistoryDialogTest.moc"
