/*
 * Opens three option dialogs by their menu command, enlarges them, and checks how their widgets
 * follow and that the new size is kept. The data rows name the command, the box meant to grow, and
 * whether it grows in height too. A handler set up before the command works on the modal dialog
 * and closes it; the measurements it leaves in local variables are compared once the command has
 * returned.
 */
#include "AppFixture.h"
#include "QtTestRegistry.h"
#include "WhenModalRuns.h"

#include <QDialog>
#include <QTest>

using namespace pandolin;

class OptionDialogSizeTest : public QObject {
    Q_OBJECT

private slots:
    void optionDialogsGrowWithTheirListOrLongText_data();
    void optionDialogsGrowWithTheirListOrLongText();
};

void OptionDialogSizeTest::optionDialogsGrowWithTheirListOrLongText_data()
{
    // With the 120 by 60 enlargement used below, IDC_EXCLUDE_PATTERNS must gain 120 and 60, while
    // IDC_DOWNLOAD_URL must gain 120 and 0.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("growing");
    QTest::addColumn<bool>("growsDown");
    QTest::newRow("除外設定") << "ID_SCAN_FILTER"
                              << "IDC_EXCLUDE_PATTERNS" << true;
    QTest::newRow("ﾀﾞｳﾝﾛｰﾄﾞ先") << "ID_DOWNLOAD_URL"
                                << "IDC_DOWNLOAD_URL" << false;
    QTest::newRow("形式と文字ｺｰﾄﾞ") << "ID_README_ENCODING"
                                    << "IDC_COMPATIBLE" << false;
}

// Dragged larger, the box takes the room and OK moves with the corner; the
// dialog opens at that size the next time, and never below its first size.
void OptionDialogSizeTest::optionDialogsGrowWithTheirListOrLongText()
{
    QFETCH(QString, command);
    QFETCH(QString, growing);
    QFETCH(bool, growsDown);
    AppFixture fixture;
    fixture.start();
    QSize first;
    QRect boxBefore, boxAfter, okBefore, okAfter;
    WhenModalRuns<QDialog> grow([&](QDialog& dialog) {
        first = dialog.size();
        QWidget* box = dialog.findChild<QWidget*>(growing);
        QWidget* ok = dialog.findChild<QWidget*>(QStringLiteral("IDOK"));
        boxBefore = box->geometry();
        okBefore = ok->geometry();
        // Equal minimum and maximum sizes would fix the dialog's size, and the resize below would
        // then change nothing.
        QVERIFY(dialog.minimumSize() != dialog.maximumSize());
        dialog.resize(first + QSize(120, 60));
        boxAfter = box->geometry();
        okAfter = ok->geometry();
        dialog.reject();
    });
    fixture.trigger(command.toLatin1().constData());
    QVERIFY(grow.ran());
    QCOMPARE(boxAfter.width(), boxBefore.width() + 120);
    QCOMPARE(boxAfter.height(), boxBefore.height() + (growsDown ? 60 : 0));
    QCOMPARE(okAfter.topLeft(), okBefore.topLeft() + QPoint(120, 60));

    // The second opening makes no resize of its own, so the larger size can only come from what
    // the first one left behind.
    QSize reopened, smallest;
    WhenModalRuns<QDialog> again([&](QDialog& dialog) {
        reopened = dialog.size();
        smallest = dialog.minimumSize();
        dialog.reject();
    });
    fixture.trigger(command.toLatin1().constData());
    QVERIFY(again.ran());
    QCOMPARE(reopened, first + QSize(120, 60));
    QCOMPARE(smallest, first);
}

PANDOLIN_TEST_MAIN(OptionDialogSizeTest);
#include "OptionDialogSizeTest.moc"
