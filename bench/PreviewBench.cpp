// Times the live ReadMe preview on a large project in the real main window
// (offscreen): the user-interface thread's work per keystroke while typing
// with the preview shown, how long the preview takes to show what was typed,
// and what showing a ReadMe of that size costs the user-interface thread in
// the preview pane against a QPlainTextEdit.
// Usage: preview_bench PROJECT.pdl

#include "app/MainWindow.h"
#include "app/Application.h"
#include "app/ProjectDocument.h"
#include "system/IniSettings.h"
#include "ScriptedPrompts.h"
#include "system/SystemClock.h"
#include "ui/ReadMePreviewPane.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace pandolin;

namespace {

// Fifty keys type a to z and then a to x; the mean is taken over the same count.
constexpr int kKeystrokes = 50;

// Goes through nanoseconds because elapsed() gives whole milliseconds, which would turn a
// keystroke of 0.3 ms into 0.
double milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The longest time the user-interface thread went without running its
// event loop, seen from a timer that wants to run every millisecond.
class StallWatch {
public:
    StallWatch()
    {
        m_timer.setInterval(1);
        // Each tick measures the gap since the tick before it and restarts the clock, so a handler
        // that blocks the thread for 40 ms shows up as one gap of about 40 ms. The lambda holds
        // this, so the object must stay where it was made.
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
    // Only gaps closed by a tick count; the time from the last tick to this call is left out.
    double stop()
    {
        m_timer.stop();
        return m_longest;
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

// Runs the event loop until the pane shows the text; the milliseconds since
// the timer started, or -1 after a minute.
double waitFor(ReadMePreviewPane* pane, const QString& text, const QElapsedTimer& timer)
{
    QEventLoop loop;
    double shownAfter = -1;
    auto check = [&] {
        if (pane->text().text().contains(text)) {
            shownAfter = milliseconds(timer);
            loop.quit();
        }
    };
    // With the loop as context object the connection ends when this function returns, so the
    // lambda's references to the locals are not used after that.
    QObject::connect(pane, &ReadMePreviewPane::textChanged, &loop, check);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    // The pane may show the text already, and then no further signal need come. A quit() before
    // exec() has no effect, so the sign of shownAfter decides whether to wait at all.
    check();
    if (shownAfter < 0)
        loop.exec();
    return shownAfter;
}

// Types the letters one at a time, timing the handling of each, then waits for the pane to show
// the whole field. A second call goes on from the text that the first one left.
void typeAt(QLineEdit* edit, ReadMePreviewPane* pane, int pauseMs, const char* label)
{
    StallWatch stalls;
    std::vector<double> keys;
    // With the cursor at the end the letters are appended, so typed stays equal to what the field
    // holds.
    QTest::keyClick(edit, Qt::Key_End);
    QString typed = edit->text();
    stalls.start();
    QElapsedTimer sinceLastKey;
    for (int i = 0; i < kKeystrokes; ++i) {
        if (i > 0)
            pause(pauseMs);
        const char letter = static_cast<char>('a' + i % 26);
        typed += QLatin1Char(letter);
        // Restarted for each key, so after the loop it still counts from the last key and serves
        // waitFor as its starting point.
        sinceLastKey.start();
        QTest::keyClick(edit, letter);
        keys.push_back(milliseconds(sinceLastKey));
    }
    // The watch runs on through this wait, so the longest stall also covers the work done after
    // the last key.
    const double shownAfter = waitFor(pane, typed, sinceLastKey);
    const double longestStall = stalls.stop();
    double sum = 0;
    for (double k : keys)
        sum += k;
    std::printf("typing, %3d ms between keys (%s): keystroke mean %.2f ms, longest %.2f ms; "
                "longest UI stall %.1f ms; preview shows the text %.0f ms after the last key\n",
                pauseMs, label, sum / kKeystrokes, *std::max_element(keys.begin(), keys.end()), longestStall,
                shownAfter);
}

void compareDisplays(ReadMePreviewPane* pane)
{
    const LineIndexedText text = pane->text();
    QPlainTextEdit edit;
    edit.setReadOnly(true);
    edit.resize(pane->size());
    // Shown at the pane's size before any timing, since repaint() does nothing on a hidden widget
    // and the painted areas should be alike.
    edit.show();
    QElapsedTimer timer;
    timer.start();
    edit.setPlainText(text.text());
    const double plainSet = milliseconds(timer);
    timer.start();
    // repaint() paints before it returns, where update() would only queue the work and the timer
    // would miss it.
    edit.repaint();
    const double plainPaint = milliseconds(timer);

    // Copied before the timer starts, so that setText is charged only for taking the text over.
    LineIndexedText copy = text;
    timer.start();
    pane->setText(std::move(copy));
    const double paneSet = milliseconds(timer);
    timer.start();
    pane->viewport()->repaint();
    const double panePaint = milliseconds(timer);
    std::printf("showing %lld lines (%.1f MB of text): QPlainTextEdit setPlainText %.1f ms + paint %.1f ms; "
                "preview pane setText %.3f ms + paint %.1f ms\n",
                static_cast<long long>(text.lineCount()), text.text().size() * 2 / 1048576.0, plainSet, plainPaint,
                paneSet, panePaint);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: preview_bench PROJECT.pdl\n");
        return 2;
    }
    // The platform is chosen when QApplication is constructed, so this must come first. A value
    // that is already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    const SystemClock clock;
    IniSettings settings(folder.filePath(QStringLiteral("pandolin.ini")));
    AppServices services{prompts, settings, clock,
                         ProgramPaths(folder.filePath(QStringLiteral("pandolin")), folder.path())};
    Application app(services);

    QElapsedTimer timer;
    timer.start();
    app.initInstance({QString::fromLocal8Bit(argv[1])});
    std::printf("open %zu tree items: %.0f ms\n", app.document()->project().files.size(), milliseconds(timer));

    MainWindow* frame = app.mainFrame();
    ReadMePreviewPane* pane = frame->previewPane();
    timer.start();
    frame->action(QStringLiteral("ID_VIEW_PREVIEW"))->trigger();
    const double firstShown = waitFor(pane, QStringLiteral("DownLoad"), timer);
    std::printf("first ReadMe in the pane: %.0f ms after showing it (%lld lines)\n", firstShown,
                static_cast<long long>(pane->text().lineCount()));

    timer.start();
    Project copy = app.document()->project();
    const double fresh = milliseconds(timer);
    timer.start();
    copy = app.document()->project();
    std::printf(
        "snapshot of the project for the worker (UI thread): fresh copy %.1f ms, copied over the last one %.1f ms\n",
        fresh, milliseconds(timer));

    // setFocus() gives the field the keyboard only within the active window, hence
    // activateWindow() before it.
    auto* edit = frame->findChild<QLineEdit*>(QStringLiteral("IDC_NAME"));
    frame->activateWindow();
    edit->setFocus();
    // The labels hold only while the preview's own delay lies between 100 and 400 ms.
    typeAt(edit, pane, 100, "faster than the preview waits");
    typeAt(edit, pane, 400, "a new ReadMe after every key");
    compareDisplays(pane);
    return 0;
}
