#include "AppFixture.h"
#include "QtTestRegistry.h"
#include "WhenModalRuns.h"
#include "ui/StatusBarText.h"
#include "ui/UserInfoDialog.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTreeView>

using namespace pandolin;

namespace {

// What the toolkit sends as the pointer enters a control with a tip, and
// the empty tip it sends as the pointer leaves.
void pointAt(QWidget* control)
{
    QStatusTipEvent tip(control->statusTip());
    QApplication::sendEvent(control, &tip);
}

void leave(QWidget* control)
{
    QStatusTipEvent tip{QString()};
    QApplication::sendEvent(control, &tip);
}

QString shown(const AppFixture& fixture)
{
    return fixture.window().statusBar()->currentMessage();
}

bool idleTextShows(const AppFixture& fixture)
{
    return shown(fixture).isEmpty() && fixture.find<QLabel>("idleText")->isVisible();
}

} // namespace

class StatusBarTest : public QObject {
    Q_OBJECT

private slots:
    void aResultGivesWayToTheNextCommandThenToTheIdleText();
    void aDialogsTipGoesWithTheDialogAndLeavesItsResult();
};

// The tree's Delete tells what it removed; the save after it tells of the
// save alone, and a few seconds later the idle text is back.
void StatusBarTest::aResultGivesWayToTheNextCommandThenToTheIdleText()
{
    AppFixture fixture;
    const QString file = fixture.writeProject(QStringLiteral("tool.pdl"), sampleProject());
    fixture.start({file});
    QVERIFY(fixture.activate());
    QTreeView* tree = fixture.find<QTreeView>("fileTree");
    tree->setFocus();
    tree->setCurrentIndex(tree->model()->index(0, 0, tree->model()->index(0, 0)));
    QTest::keyClick(tree, Qt::Key_Delete);
    QVERIFY2(shown(fixture).contains(u("削除しました")), qPrintable(shown(fixture)));

    QTest::keyClick(tree, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(shown(fixture), u("ﾌﾟﾛｼﾞｪｸﾄを %1 に保存しました。").arg(QDir::toNativeSeparators(file)));

    fixture.trigger("ID_VIEW_TOOLBAR");
    QVERIFY2(idleTextShows(fixture), qPrintable(shown(fixture)));

    fixture.trigger("ID_EDIT_COPY_README");
    QVERIFY(!shown(fixture).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(idleTextShows(fixture), kStatusResultMilliseconds + 5000);
}

// The pointer on 保存 shows its tip; the press tells what was saved where,
// which stays as the pointer leaves. A tip still shown as the dialog closes
// goes with it.
void StatusBarTest::aDialogsTipGoesWithTheDialogAndLeavesItsResult()
{
    AppFixture fixture;
    fixture.start();
    const QString saved = u("ﾕｰｻﾞｰ情報を新規作成の既定値として %1 に保存しました。")
                              .arg(QDir::toNativeSeparators(fixture.defaultsPath()));
    QString tipWhileInside;
    WhenModalRuns<UserInfoDialog> save([&](UserInfoDialog& dialog) {
        auto* button = dialog.findChild<QPushButton*>(QStringLiteral("m_btnSave"));
        pointAt(button);
        tipWhileInside = shown(fixture);
        QTest::mouseClick(button, Qt::LeftButton);
        leave(button);
        dialog.reject();
    });
    fixture.trigger("ID_USER_INFO");
    QVERIFY(save.ran());
    QCOMPARE(tipWhileInside, u("このﾕｰｻﾞｰ情報を既定値ﾌｧｲﾙに保存 (新規作成のときに使われます)"));
    QCOMPARE(shown(fixture), saved);

    WhenModalRuns<UserInfoDialog> leaveByOk([&](UserInfoDialog& dialog) {
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("IDOK"));
        pointAt(ok);
        QVERIFY(!shown(fixture).isEmpty());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    fixture.trigger("ID_USER_INFO");
    QVERIFY(leaveByOk.ran());
    QVERIFY2(idleTextShows(fixture), qPrintable(shown(fixture)));
}

PANDOLIN_TEST_MAIN(StatusBarTest);
#include "StatusBarTest.moc"
