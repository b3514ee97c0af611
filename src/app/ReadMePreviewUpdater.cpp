#include "app/ReadMePreviewUpdater.h"

#include "document/ProjectDocument.h"
#include "system/FreedMemory.h"
#include "wording/JapaneseFaultText.h"
#include "readmeformats/MarkdownReadMe.h"
#include "readmeformats/ReadMeFormats.h"
#include "readmeformats/TextReadMe.h"
#include "readmeformats/TextReadMeRevision.h"
#include "usecases/ProjectOutputs.h"
#include "usecases/ReadMeWriting.h"
#include "ui/ReadMePreviewPane.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <exception>
#include <mutex>

namespace pandolin {
namespace {

const char* const kCannotGenerate = "ReadMe を作成できません。\n%1";

bool sameRequest(const ReadMeRequest& one, const ReadMeRequest& other)
{
    return one.downloadUrl == other.downloadUrl && one.options == other.options;
}

// The lines of the file tree's listing in a text or Markdown ReadMe, made
// from the project (which shares the document's tree) when the pane draws
// them, so that the pane holds no copy of the listing.
class ListingLines : public MadeLines {
public:
    ListingLines(Project project, const ReadMeOutputOptions& options)
        : m_project(std::move(project)), m_options(options)
    {
    }

    // The lines drawn together mostly share a group, whose width is measured
    // once for them: a folder of a hundred thousand files is measured once,
    // not once a line.
    std::string line(std::size_t index) const override
    {
        const auto item = static_cast<FileTree::Index>(index);
        const FileTree::Index parent = m_project.files.parent(item);
        const std::lock_guard lock(m_groupMutex);
        if (!m_group || m_group->parent != parent)
            m_group = Group{parent, isMarkdown() ? markdownTreeLineGroupWidth(m_project, item)
                                                 : treeLineGroupWidth(m_project, item, m_options)};
        return isMarkdown() ? markdownTreeLine(m_project, item, m_group->width)
                            : placedTextTreeLine(m_project, item, m_options, m_group->width).bytes;
    }

private:
    struct Group {
        FileTree::Index parent;
        std::size_t width;
    };

    bool isMarkdown() const { return m_options.format == ReadMeFormat::Markdown; }

    const Project m_project;
    const ReadMeOutputOptions m_options;
    mutable std::mutex m_groupMutex;
    mutable std::optional<Group> m_group;
};

// The file composition items' lines, where each tree item is one line of
// its own; the first shares its line with the heading unless the heading
// ends its own.
std::vector<MadeRun> listingRuns(std::string_view bytes, const ReadMePlaces& places)
{
    std::vector<MadeRun> runs;
    for (const ReadMeItemPlace& place : places) {
        if (place.item != kItemFileComposition || place.parts.empty())
            continue;
        const std::size_t first =
            place.parts.front().begin == 0 || bytes[place.parts.front().begin - 1] == '\n' ? 0 : 1;
        if (first == place.parts.size())
            continue;
        MadeRun run{place.parts[first].begin, place.parts.back().end, first, place.parts.size() - first, 0};
        for (std::size_t part = first; part < place.parts.size(); ++part) {
            const ReadMeSpan& line = place.parts[part];
            if (line.endLine != line.firstLine + 1 || (part > first && place.parts[part - 1].end != line.begin))
                return {};
            run.widest = std::max(run.widest, line.end - line.begin);
        }
        runs.push_back(run);
    }
    return runs;
}

// A revision keeps each made line one line.
bool keepsMadeLines(const LineIndexedText& text, const std::vector<ByteReplacement>& replacements)
{
    return std::all_of(replacements.begin(), replacements.end(), [&](const ByteReplacement& replacement) {
        return !text.isMade(replacement.begin) ||
               std::count(replacement.bytes.begin(), replacement.bytes.end(), '\n') == 1;
    });
}

} // namespace

// A ReadMe the pane was given and what it was made from, from which the next
// one may be made by replacing the places that changed.
struct ReadMePreviewUpdater::Made {
    Project project;
    ReadMeRequest request;
    LineIndexedText text;
    std::shared_ptr<const ReadMePlaces> places;
    std::size_t generatedBytes = 0;
    ReadMePreview preview = ReadMePreview::Text;
    bool isReadMe = false; // else the text says why there is none
    bool revised = false;
};

struct ReadMePreviewUpdater::Generated {
    std::uint64_t revision;
    std::shared_ptr<const Made> made;
    RenderedMarkdown page;
};

namespace {

using Made = ReadMePreviewUpdater::Made;

std::optional<TextReadMeRevision> revisionOf(const Made& before, const Project& project, const ReadMeRequest& request)
{
    switch (request.options.format) {
    case ReadMeFormat::Text:
        return revisedTextReadMe(before.project, *before.places, before.generatedBytes, project, request.options);
    case ReadMeFormat::Markdown:
        return revisedMarkdownReadMe(before.project, *before.places, before.generatedBytes, project);
    }
    return std::nullopt;
}

// The text or Markdown ReadMe of the project made from the one before by
// replacing the places of what changed, where that can be exact.
std::optional<Made> revised(const Made& before, const Project& project, const ReadMeRequest& request)
{
    if (!before.isReadMe || !sameRequest(before.request, request))
        return std::nullopt;
    std::optional<TextReadMeRevision> revision = revisionOf(before, project, request);
    if (!revision || !keepsMadeLines(before.text, revision->replacements))
        return std::nullopt;
    return Made{
        project,
        request,
        before.text.replaced(revision->replacements, std::make_shared<const ListingLines>(project, request.options)),
        std::make_shared<const ReadMePlaces>(std::move(revision->places)),
        revision->generatedBytes,
        before.preview,
        true,
        true};
}

Made madeWhole(const Project& project, const ReadMeRequest& request)
{
    Outcome<PlacedReadMe> placed = placedReadMeFor(project, request, {});
    if (!placed) {
        const QString text = QString::fromUtf8(kCannotGenerate).arg(japaneseText(placed.problem()));
        return {project,
                request,
                LineIndexedText::ofText(text),
                std::make_shared<const ReadMePlaces>(),
                0,
                ReadMePreview::Text,
                false,
                false};
    }
    return {project,
            request,
            LineIndexedText(placed.value().bytes, fileEncoding(request.options),
                            listingRuns(placed.value().bytes, placed.value().places),
                            std::make_shared<const ListingLines>(project, request.options)),
            std::make_shared<const ReadMePlaces>(std::move(placed.value().places)),
            placed.value().generatedBytes,
            describe(request.options.format).preview,
            true,
            false};
}

// On the worker, the rendered Markdown's page too, where it is small enough
// for one. The page goes to the pane's thread, which lays it out.
ReadMePreviewUpdater::Generated generate(std::uint64_t revision, const std::shared_ptr<const Made>& before,
                                         Project project, const ReadMeRequest& request,
                                         const ReadMePreviewPane::PageShape& shape, QThread* paneThread)
{
    std::optional<Made> made = before ? revised(*before, project, request) : std::nullopt;
    if (!made)
        made = madeWhole(project, request);
    RenderedMarkdown page;
    if (made->preview == ReadMePreview::RenderedMarkdown && isRenderedAsAPage(made->text.byteCount())) {
        page = renderedMarkdown(made->text.text(), shape.textFont, shape.codeFont);
        page.document->moveToThread(paneThread);
    }
    return {revision, std::make_shared<const Made>(std::move(*made)), std::move(page)};
}

} // namespace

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
                                             std::optional<bool> leaveOutEmptyItems)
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
    if (m_workingLayout && m_workingLayout->leaveOutEmptyItems)
        request.options.leaveOutEmptyItems = *m_workingLayout->leaveOutEmptyItems;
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
        if (result.made->revised)
            ++m_revisions;
        // Overtaken or not, it is what the next ReadMe starts from.
        std::shared_ptr<const Made> replaced = std::exchange(m_made, result.made);
        if (result.revision == m_revision)
            m_pane.setText(m_made->text, m_made->preview, m_made->places, std::move(result.page));
        // What only the one replaced still holds is freed on the worker, not
        // here while the user types, and then given back to the system.
        m_worker.start([replaced = std::move(replaced)]() mutable {
            replaced.reset();
            returnFreedMemory();
        });
        generateIfStale();
    });
    watcher->setFuture(QtConcurrent::run(&m_worker, [revision = m_revision, before = m_made, snapshot = takeSnapshot(),
                                                     request = takeRequest(), shape = m_pane.markdownPage(),
                                                     paneThread = m_pane.thread()]() mutable {
        return generate(revision, before, std::move(snapshot), request, shape, paneThread);
    }));
}

} // namespace pandolin
