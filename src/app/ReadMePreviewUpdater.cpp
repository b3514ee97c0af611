#include "app/ReadMePreviewUpdater.h"

#include "app/CPandolinDoc.h"
#include "ui/ReadMeBytes.h"
#include "ui/ReadMePreviewPane.h"

#include <QFutureWatcher>
#include <QtConcurrent>

#include <algorithm>
#include <exception>

namespace pandolin {
namespace {

constexpr int kDebounceMilliseconds = 200;
const char* const kCannotGenerate = "ReadMe を作成できません。\n%1";

// The byte length of the longest line: in Shift-JIS as many columns as the
// line takes in a font whose wide characters are two narrow ones.
qsizetype widestLineBytes(std::string_view bytes)
{
    std::size_t widest = 0;
    std::size_t start = 0;
    for (std::size_t end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n', start)) {
        widest = std::max(widest, end - start);
        start = end + 1;
    }
    return static_cast<qsizetype>(std::max(widest, bytes.size() - start));
}

struct Generated {
    std::uint64_t revision;
    LineIndexedText text;
};

Generated generate(std::uint64_t revision, Project& project, const QString& downloadUrl)
{
    try {
        const std::string bytes = readMeBytes(project, downloadUrl);
        return {revision, LineIndexedText(readMeText(bytes), widestLineBytes(bytes))};
    } catch (const std::exception& error) {
        const QString text = QString::fromUtf8(kCannotGenerate).arg(QString::fromLocal8Bit(error.what()));
        return {revision, LineIndexedText(text, 2 * text.size())};
    }
}

} // namespace

ReadMePreviewUpdater::ReadMePreviewUpdater(CPandolinDoc& doc, Settings& settings, ReadMePreviewPane& pane,
                                           QObject* parent)
    : QObject(parent), m_doc(doc), m_settings(settings), m_pane(pane)
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kDebounceMilliseconds);
    connect(&m_debounce, &QTimer::timeout, this, &ReadMePreviewUpdater::generateIfStale);
    connect(&m_pane, &ReadMePreviewPane::shown, this, &ReadMePreviewUpdater::generateIfStale);
}

void ReadMePreviewUpdater::OnSourceChanged()
{
    ++m_nRevision;
    m_debounce.start();
}

void ReadMePreviewUpdater::generateIfStale()
{
    if (!m_pane.isVisible() || m_nRequested == m_nRevision)
        return;
    m_nRequested = m_nRevision;
    ++m_nGenerations;
    auto* watcher = new QFutureWatcher<Generated>(this);
    connect(watcher, &QFutureWatcher<Generated>::finished, this, [this, watcher] {
        Generated result = watcher->result();
        watcher->deleteLater();
        if (result.revision == m_nRequested)
            m_pane.setText(std::move(result.text));
    });
    watcher->setFuture(QtConcurrent::run([revision = m_nRevision, project = m_doc.project(),
                                          url = m_settings.downloadUrl()]() mutable {
        return generate(revision, project, url);
    }));
}

} // namespace pandolin
