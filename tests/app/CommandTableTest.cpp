#include "QtTestRegistry.h"

#include "app/CommandTable.h"

#include <QTest>

#include <cstring>

using namespace pandolin;

// Each menu item and tool button names a row of the command table, and every
// one the user can choose does something: a row left without its handler
// would be an item that silently does nothing. The recent files' placeholder
// and the print button are the greyed exceptions.
class CommandTableTest : public QObject {
    Q_OBJECT

private slots:
    void everyItemAndButtonRunsItsRowsHandler_data();
    void everyItemAndButtonRunsItsRowsHandler();
};

namespace {

const CommandInfo* rowOf(const char* id)
{
    for (const CommandInfo& command : commandTable()) {
        if (std::strcmp(command.id, id) == 0)
            return &command;
    }
    return nullptr;
}

} // namespace

void CommandTableTest::everyItemAndButtonRunsItsRowsHandler_data()
{
    QTest::addColumn<QByteArray>("id");
    for (const MenuInfo& menu : menuTable()) {
        for (const char* item : menu.items) {
            if (item)
                QTest::addRow("%s %s", menu.id, item) << QByteArray(item);
        }
    }
    for (const char* button : toolBarTable()) {
        if (button)
            QTest::addRow("toolBar %s", button) << QByteArray(button);
    }
}

void CommandTableTest::everyItemAndButtonRunsItsRowsHandler()
{
    QFETCH(QByteArray, id);
    const CommandInfo* row = rowOf(id.constData());
    QVERIFY(row);
    const bool greyed = id == kRecentFilePlaceholder || id == "ID_FILE_PRINT";
    QCOMPARE(row->run != nullptr, !greyed);
}

PANDOLIN_GUILESS_TEST_MAIN(CommandTableTest);
#include "CommandTableTest.moc"
