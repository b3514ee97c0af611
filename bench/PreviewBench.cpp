// Times the main window (offscreen) on a large project, as the user meets
// it: a key typed in a form field until the preview shows it, the longest
// stall of the window while typing, the memory after refreshes of the
// preview, expand all (`*` on the top item) and Delete on a tree item with
// its undo. Each timed thing runs several times; the median and the range
// are printed.
// Usage: preview_bench PROJECT.pdl [--markdown]

#include "app/Application.h"
#include "app/MainWindow.h"
#include "document/ProjectDocument.h"
#include "readmeformats/ReadMeOutputOptions.h"
#include "ScriptedPrompts.h"
#include "system/IniSettings.h"
#include "system/SystemClock.h"
#include "ui/FileTreeView.h"
#include "ui/ReadMePreviewPane.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace pandolin;

namespace {

constexpr int kKeys = 10;
constexpr int kPauseBetweenKeys = 220;
constexpr int kRefreshes = 28;
constexpr int kTreeRuns = 5;
constexpr int kGiveUpMilliseconds = 600'000;

// Goes through nanoseconds because elapsed() gives whole milliseconds, which would turn a
// keystroke of 0.3 ms into 0.
double milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The process's resident memory in MB, as the kernel counts it: all of it
// (VmRSS), or the part of it a field of /proc/self/status names (RssAnon,
// RssFile for mapped files such as fonts).
double residentMegabytes(const char* field = "VmRSS:")
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field))).trimmed().split(' ').front().toDouble() / 1024;
    }
    return -1;
}

// The longest time the user-interface thread went without running its
// event loop, seen from a timer that wants to run every millisecond.
class StallWatch {
public:
    StallWatch()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, milliseconds(m_sinceLast));
            m_sinceLast.start();
        });
    }
    void start()
    {
        m_longest = 0;
        m_sinceLast.start();
        m_timer.start();
    }
    double stop()
    {
        m_timer.stop();
        return std::max(m_longest, milliseconds(m_sinceLast));
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceLast;
    double m_longest = 0;
};

// Runs the event loop, without sleeping on the thread, for the time given.
void pause(int ms)
{
    // A local loop keeps timers and queued events going, the ticks of StallWatch among them; a
    // sleep would itself be seen as a stall.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Whether one of the pane's first lines, where the fields typed in are,
// holds the text: the check reads none of the rest of a large ReadMe.
bool firstLinesHold(const ReadMePreviewPane* pane, const QString& text)
{
    constexpr qsizetype kFirstLines = 100;
    const qsizetype lines = std::min(pane->text().lineCount(), kFirstLines);
    for (qsizetype line = 0; line < lines; ++line) {
        if (QStringView(pane->text().line(line)).contains(text))
            return true;
    }
    return false;
}

// Runs the event loop until the pane passes the check; the milliseconds
// since the timer started, or -1 when it never did.
template <typename Check> double waitForPane(ReadMePreviewPane* pane, const QElapsedTimer& timer, Check shows)
{
    QEventLoop loop;
    double shownAfter = -1;
    auto check = [&] {
        if (shownAfter < 0 && shows(pane)) {
            shownAfter = milliseconds(timer);
            loop.quit();
        }
    };
    QObject::connect(pane, &ReadMePreviewPane::textChanged, &loop, check);
    QTimer::singleShot(kGiveUpMilliseconds, &loop, &QEventLoop::quit);
    check();
    if (shownAfter < 0)
        loop.exec();
    return shownAfter;
}

struct Figures {
    std::vector<double> values;

    void add(double value) { values.push_back(value); }
    void print(const char* what, const char* unit = "ms") const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        if (sorted.empty())
            return;
        std::printf("  %-52s median %8.1f %s   range %8.1f – %8.1f   (%zu runs)\n", what, sorted[sorted.size() / 2],
                    unit, sorted.front(), sorted.back(), sorted.size());
    }
};

// A key typed 220 ms after the last one: how long until the pane shows it,
// and the longest stall of the window in the pause before the key and until then.
void typeKeys(QLineEdit* edit, ReadMePreviewPane* pane, const char* what)
{
    Figures shown;
    Figures stalls;
    Figures keys;
    QTest::keyClick(edit, Qt::Key_End);
    QString typed = edit->text();
    for (int i = 0; i < kKeys; ++i) {
        // The pause is watched too: what the last key left to the event
        // loop (a rendered page is laid out there) stalls the window then.
        StallWatch stall;
        stall.start();
        pause(kPauseBetweenKeys);
        const char letter = static_cast<char>('a' + i % 26);
        typed += QLatin1Char(letter);
        QElapsedTimer sinceKey;
        sinceKey.start();
        QTest::keyClick(edit, letter);
        keys.add(milliseconds(sinceKey));
        shown.add(waitForPane(pane, sinceKey,
                              [&typed](const ReadMePreviewPane* shown) { return firstLinesHold(shown, typed); }));
        stalls.add(stall.stop());
    }
    keys.print(what);
    shown.print("  ... until the preview shows it");
    stalls.print("  ... the longest stall, from the pause before it");
}

void refreshesAndMemory(QLineEdit* edit, ReadMePreviewPane* pane, double openMegabytes)
{
    QString typed = edit->text();
    for (int i = 0; i < kRefreshes; ++i) {
        typed += QLatin1Char('x');
        QElapsedTimer sinceKey;
        sinceKey.start();
        QTest::keyClick(edit, 'x');
        waitForPane(pane, sinceKey, [&typed](const ReadMePreviewPane* shown) { return firstLinesHold(shown, typed); });
    }
    pause(500);
    const double after = residentMegabytes();
    std::printf("  memory after %d preview refreshes: %.0f MB (%.0f MB anonymous, %.0f MB of mapped files), "
                "%.2f x the %.0f MB after opening\n",
                kRefreshes, after, residentMegabytes("RssAnon:"), residentMegabytes("RssFile:"), after / openMegabytes,
                openMegabytes);
}

// The time from the key until the event loop has run the deferred work
// (the view's layout, and for '*' every step of the expansion) and the
// longest stall meanwhile.
struct KeyCost {
    double total;
    double longestStall;
};

KeyCost pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    StallWatch stall;
    stall.start();
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(widget, key, modifiers);
    QApplication::processEvents();
    if (auto* tree = qobject_cast<FileTreeView*>(widget)) {
        while (tree->isExpandingInSteps())
            QApplication::processEvents();
    }
    widget->repaint();
    QApplication::processEvents();
    const double total = milliseconds(timer);
    pause(50);
    return {total, stall.stop()};
}

// Items with children under item (itself included) that the view shows closed.
int closedBelow(const QTreeView* tree, const QModelIndex& item)
{
    const QAbstractItemModel* model = tree->model();
    int closed = 0;
    std::vector<QModelIndex> toVisit{item};
    while (!toVisit.empty()) {
        const QModelIndex index = toVisit.back();
        toVisit.pop_back();
        if (!model->hasChildren(index))
            continue;
        closed += tree->isExpanded(index) ? 0 : 1;
        for (int row = 0; row < model->rowCount(index); ++row)
            toVisit.push_back(model->index(row, 0, index));
    }
    return closed;
}

void treeCommands(FileTreeView* tree)
{
    Figures expandTotal;
    Figures expandStall;
    Figures deleteTotal;
    Figures deleteStall;
    Figures undoTotal;
    tree->setFocus();
    for (int run = 0; run < kTreeRuns; ++run) {
        tree->collapseAll();
        QApplication::processEvents();
        const QModelIndex top = tree->model()->index(0, 0);
        tree->setCurrentIndex(top);
        const KeyCost expanded = pressKey(tree, Qt::Key_Asterisk);
        if (const int closed = closedBelow(tree, top))
            std::printf("  expand all left %d items closed\n", closed);
        expandTotal.add(expanded.total);
        expandStall.add(expanded.longestStall);

        tree->collapseAll();
        tree->expand(top);
        tree->setCurrentIndex(tree->model()->index(0, 0, top));
        QApplication::processEvents();
        const KeyCost deleted = pressKey(tree, Qt::Key_Delete);
        deleteTotal.add(deleted.total);
        deleteStall.add(deleted.longestStall);
        undoTotal.add(pressKey(tree, Qt::Key_Z, Qt::ControlModifier).total);
    }
    expandTotal.print("expand all (`*` on the top item): until the view is laid out");
    expandStall.print("  ... the longest stall of the window");
    deleteTotal.print("Delete on a tree item: until the view is laid out");
    deleteStall.print("  ... the longest stall of the window");
    undoTotal.print("  ... and its undo (Ctrl+Z)");
}

} // namespace

int main(int argc, char* argv[])
{
    const bool markdown = argc == 3 && std::strcmp(argv[2], "--markdown") == 0;
    if (argc != 2 && !markdown) {
        std::fprintf(stderr, "usage: preview_bench PROJECT.pdl [--markdown]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    const SystemClock clock;
    IniSettings settings(folder.filePath(QStringLiteral("pandolin.ini")));
    ReadMeOutputOptions options;
    if (markdown)
        options.format = ReadMeFormat::Markdown;
    settings.setReadMeOutputOptions(options);
    AppServices services{prompts, settings, clock,
                         ProgramPaths(folder.filePath(QStringLiteral("pandolin")), folder.path())};
    Application app(services);

    QElapsedTimer timer;
    timer.start();
    app.start({QString::fromLocal8Bit(argv[1])});
    const double openMegabytes = residentMegabytes();
    std::printf("%s preview; open %zu tree items: %.0f ms, %.0f MB resident\n", markdown ? "Markdown" : "text",
                app.document()->project().files.size(), milliseconds(timer), openMegabytes);

    MainWindow* frame = app.window();
    ReadMePreviewPane* pane = frame->previewPane();
    timer.start();
    frame->action(QStringLiteral("ID_VIEW_PREVIEW"))->trigger();
    const double firstShown =
        waitForPane(pane, timer, [](const ReadMePreviewPane* shown) { return shown->text().lineCount() > 1; });
    std::printf("  first ReadMe in the pane: %.0f ms after showing it (%lld lines)\n", firstShown,
                static_cast<long long>(pane->text().lineCount()));

    auto* edit = frame->findChild<QLineEdit*>(QStringLiteral("IDC_NAME"));
    frame->activateWindow();
    edit->setFocus();
    typeKeys(edit, pane, "a key typed in a form field: the key itself");
    refreshesAndMemory(edit, pane, openMegabytes);
    // The first item below the top one, whose line is near the ReadMe's start.
    auto* tree = frame->findChild<FileTreeView*>(QStringLiteral("fileTree"));
    const QModelIndex top = tree->model()->index(0, 0);
    tree->expand(top);
    tree->setCurrentIndex(tree->model()->index(0, 0, top));
    auto* comment = frame->findChild<QLineEdit*>(QStringLiteral("IDC_FILE_COMMENT"));
    comment->setFocus();
    typeKeys(comment, pane, "a key typed in a file comment: the key itself");
    treeCommands(tree);
    return 0;
}
