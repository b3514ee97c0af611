#include "DialogFixture.h"

#include "ui/LayoutDialog.h"
#include "ui/UserInfoDialog.h"
#include "QtTestRegistry.h"

#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

using namespace pandolin;

// The author and layout dialogs' buttons explain themselves like the main
// window's commands: a tool tip, and the same text as the status-bar prompt.
// Buttons with the same caption (the layout dialog's three 追加) say what
// tells them apart.
class DialogButtonTipsTest : public QObject {
    Q_OBJECT

private slots:
    void everyButtonHasItsOwnTipAndPrompt_data();
    void everyButtonHasItsOwnTipAndPrompt();
};

void DialogButtonTipsTest::everyButtonHasItsOwnTipAndPrompt_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("buttons");
    QTest::newRow("layout") << "LayoutDialog" << 13;
    QTest::newRow("author") << "UserInfoDialog" << 4;
}

void DialogButtonTipsTest::everyButtonHasItsOwnTipAndPrompt()
{
    QFETCH(QString, dialog);
    QFETCH(int, buttons);
    DialogFixture fixture;
    std::unique_ptr<QDialog> shown;
    if (dialog == "LayoutDialog")
        shown = std::make_unique<LayoutDialog>(fixture.store(), fixture.prompts);
    else
        shown = std::make_unique<UserInfoDialog>(fixture.store(), fixture.prompts);
    const QList<QPushButton*> found = shown->findChildren<QPushButton*>();
    QCOMPARE(found.size(), buttons);
    QSet<QString> tips;
    for (const QPushButton* button : found) {
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
        QCOMPARE(button->statusTip(), button->toolTip());
        tips << button->toolTip();
    }
    QCOMPARE(tips.size(), buttons);
}

PANDOLIN_TEST_MAIN(DialogButtonTipsTest);
#include "DialogButtonTipsTest.moc"
