#include "app/ReadMePreviewUpdater.h"

#include "document/ProjectDocument.h"
#include "system/FreedMemory.h"
#include "wording/JapaneseFaultText.h"
#include "readmeformats/ReadMeFormats.h"
#include "ui/ReadMeText.h"
#include "usecases/ProjectOutputs.h"
#include "usecases/ReadMeWriting.h"
#include "ui/ReadMePreviewPane.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <exception>

namespace pandolin {
namespace {

const char* const kCannotGenerate = "ReadMe を作成できません。\n%1";

// The byte length of the longest line: in Shift-JIS as many columns as the
// line takes in a font whose wide characters are two narrow ones; in UTF-8
// at least as many.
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

struct PreviewText {
    LineIndexedText text;
    ReadMePlaces places;
    ReadMePreview preview = ReadMePreview::Text;
    RenderedMarkdown page;
};

// On the worker, the rendered Markdown too: laying out a page of a large
// ReadMe takes seconds. The page goes to the pane's thread.
PreviewText generate(const Project& project, const ReadMeRequest& request, const ReadMePreviewPane::PageShape& shape,
                     QThread* paneThread)
{
    Outcome<PlacedReadMe> placed = placedReadMeFor(project, request, {});
    if (!placed) {
        const QString text = QString::fromUtf8(kCannotGenerate).arg(japaneseText(placed.problem()));
        return {LineIndexedText(text, 2 * text.size()), {}, ReadMePreview::Text, {}};
    }
    const std::string& bytes = placed.value().bytes;
    PreviewText shown{LineIndexedText(readMeText(bytes, fileEncoding(request.options)), widestLineBytes(bytes)),
                      std::move(placed.value().places),
                      describe(request.options.format).preview,
                      {}};
    if (shown.preview == ReadMePreview::RenderedMarkdown) {
        shown.page = renderedMarkdown(shown.text.text(), shape.textFont, shape.codeFont, shape.width);
        shown.page.document->moveToThread(paneThread);
    }
    return shown;
}

} // namespace

struct ReadMePreviewUpdater::Generated {
    std::uint64_t revision;
    PreviewText text;
};

ReadMePreviewUpdater::ReadMePreviewUpdater(ProjectDocument& doc, Settings& settings, ReadMePreviewPane& pane,
                                           QObject* parent)
    : QObject(parent), m_doc(doc), m_settings(settings), m_pane(pane)
{
    m_worker.setMaxThreadCount(1);
    m_changesIn.setSingleShot(true);
    m_changesIn.setInterval(0);
    connect(&m_changesIn, &QTimer::timeout, this, &ReadMePreviewUpdater::generateIfStale);
    connect(&m_pane, &ReadMePreviewPane::shown, this, &ReadMePreviewUpdater::generateIfStale);
    connect(&m_doc, &ProjectDocument::changed, this, &ReadMePreviewUpdater::onSourceChanged);
}

ReadMePreviewUpdater::~ReadMePreviewUpdater() = default;

void ReadMePreviewUpdater::onSourceChanged()
{
    ++m_revision;
    m_changesIn.start();
}

void ReadMePreviewUpdater::showWorkingLayout(const Layout& layout, const LayoutSequence& sequence,
                                             bool leaveOutEmptyItems)
{
    m_workingLayout = WorkingLayout{layout, sequence, leaveOutEmptyItems};
    onSourceChanged();
}

void ReadMePreviewUpdater::endWorkingLayout()
{
    if (!m_workingLayout)
        return;
    m_workingLayout.reset();
    onSourceChanged();
}

Project ReadMePreviewUpdater::takeSnapshot() const
{
    Project snapshot = m_doc.project();
    if (m_workingLayout) {
        snapshot.layout = m_workingLayout->layout;
        snapshot.sequence = m_workingLayout->sequence;
    }
    return snapshot;
}

void ReadMePreviewUpdater::chooseOutput(int index)
{
    m_chosenOutput = std::max(index, 0);
    onSourceChanged();
}

ReadMeRequest ReadMePreviewUpdater::takeRequest() const
{
    const ReadMeRequest profile = readMeRequestFrom(m_settings);
    const std::vector<ProjectOutput> outputs = outputsOf(m_doc.project(), profile);
    const auto chosen = std::min(static_cast<std::size_t>(m_chosenOutput), outputs.size() - 1);
    ReadMeRequest request = requestFor(m_doc.project(), outputs[chosen], profile);
    if (m_workingLayout)
        request.options.leaveOutEmptyItems = m_workingLayout->leaveOutEmptyItems;
    return request;
}

void ReadMePreviewUpdater::generateIfStale()
{
    if (m_running || !m_pane.isVisible() || m_requested == m_revision)
        return;
    m_requested = m_revision;
    ++m_generations;
    m_running = true;
    auto* watcher = new QFutureWatcher<Generated>(this);
    connect(watcher, &QFutureWatcher<Generated>::finished, this, [this, watcher] {
        Generated result = watcher->future().takeResult();
        watcher->deleteLater();
        m_running = false;
        if (result.revision == m_revision)
            m_pane.setText(std::move(result.text.text), result.text.preview, std::move(result.text.places),
                           std::move(result.text.page));
        QThreadPool::globalInstance()->start(returnFreedMemory);
        generateIfStale();
    });
    watcher->setFuture(
        QtConcurrent::run(&m_worker, [revision = m_revision, snapshot = takeSnapshot(), request = takeRequest(),
                                      shape = m_pane.markdownPage(), paneThread = m_pane.thread()]() mutable {
            return Generated{revision, generate(snapshot, request, shape, paneThread)};
        }));
}

} // namespace pandolin
