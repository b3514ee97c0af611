/*
 * Opens the real Qt file dialog through WidgetPrompts and checks that its headers, labels,
 * buttons, folder type and date come out in Japanese. The dialog is modal, so the test first
 * installs a WhenModalRuns handler, which copies the visible texts into local variables while
 * chooseOpenFile waits. The comparisons follow once that call has returned.
 */
#include "AppFixture.h"
#include "WhenModalRuns.h"

#include "ui/WidgetPrompts.h"
#include "QtTestRegistry.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace pandolin;

namespace {

// The row of the listed entry with this name, or an invalid index.
QModelIndex rowNamed(const QTreeView& view, const QString& name)
{
    // The view shows the children of its root index, not the model's top level, so rows are
    // counted and looked up below that index.
    const QAbstractItemModel* model = view.model();
    for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view.rootIndex());
        if (index.data().toString() == name)
            return index;
    }
    return {};
}

QString cell(const QModelIndex& row, int column)
{
    return row.sibling(row.row(), column).data().toString();
}

} // namespace

// Run in a C locale session: Qt's own dialogs still speak Japanese and write
// dates the Japanese way.
class QtDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void fileDialogSpeaksJapanese();
};

void QtDialogsTest::fileDialogSpeaksJapanese()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    makeFile(folder.filePath(QStringLiteral("a.txt")));
    AppFixture fixture;
    fixture.start();
    QStringList headers;
    QStringList texts;
    QString folderType;
    QString folderDate;
    WhenModalRuns<QFileDialog> look([&](QFileDialog& dialog) {
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(view);
        // Qt fills the file system model in the background, so the row may appear only after some
        // time; the macro keeps retrying.
        QTRY_VERIFY(rowNamed(*view, QStringLiteral("sub")).isValid());
        for (int column = 0; column < view->model()->columnCount(view->rootIndex()); ++column)
            headers << view->model()->headerData(column, Qt::Horizontal).toString();
        const QModelIndex sub = rowNamed(*view, QStringLiteral("sub"));
        folderType = cell(sub, 2);
        folderDate = cell(sub, 3);
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text();
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            if (button->isVisible() && !button->text().isEmpty())
                texts << button->text();
    });

    WidgetPrompts().chooseOpenFile(&fixture.window(), {u("開く"), folder.filePath(QStringLiteral("a.txt")), {}, {}});

    // A failed check inside the handler leaves only the handler, so whether it ran is checked
    // separately.
    QVERIFY(look.ran());
    QCOMPARE(headers, (QStringList{u("名前"), u("サイズ"), u("タイプ"), u("更新日")}));
    QVERIFY(!texts.isEmpty());
    // Two Latin letters in a row count as untranslated text; a single letter still passes.
    for (const QString& text : std::as_const(texts))
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))), qPrintable(text));
    QCOMPARE(folderType, u("フォルダー"));
    const QDateTime modified = QFileInfo(folder.filePath(QStringLiteral("sub"))).lastModified();
    // The locale is spelled out because the default one, C in this session, would give another
    // date format.
    QCOMPARE(folderDate, QLocale(QLocale::Japanese, QLocale::Japan).toString(modified, QLocale::ShortFormat));
}

PANDOLIN_TEST_MAIN(QtDialogsTest);
#include "QtDialogsTest.moc"
