/*
 * Runs Markdown through external renderers and takes the resulting HTML apart, so that tests can
 * compare what a reader would see. renderMarkdown() picks a command, feeds it the documents on
 * standard input and gives back one HTML page per document, or an error text. readHtml() turns
 * such a page into blocks, links, element names and tag problems, with character references
 * decoded; asShown() then reduces block text to its visible lines. lintMarkdown() stands apart and
 * runs a linter on a temporary file. Failures of the tools come back as error texts, not
 * exceptions.
 */
#include "MarkdownRendering.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace pandolin::test {
namespace {

// Room for a few hundred documents on a busy machine; a renderer that hangs
// fails the test instead.
constexpr int kRunMilliseconds = 120000;

const QString kRendererFolder = QStringLiteral(PANDOLIN_MARKDOWN_RENDERERS);
const QString kRendererScripts = QStringLiteral(PANDOLIN_MARKDOWN_RENDERER_SCRIPTS);

// Begins with a colon because it is appended to a message, as in "pandoc is not installed: run
// scripts/setup.sh, ...".
const QString kSetUpHint =
    QStringLiteral(": run scripts/setup.sh, then build the tests, which install the npm packages");

// An empty program means that it was not found; missing is then the message to report.
struct Command {
    QString program;
    QStringList arguments;
    QString missing;
};

// Gives an empty string when the program is not on the path, which run() reports as not installed.
QString executable(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

// Debian's Python, where python3-markdown is installed, before any other on
// the path.
QString debianPython()
{
    const QString debian = QStringLiteral("/usr/bin/python3");
    return QFileInfo(debian).isExecutable() ? debian : executable(QStringLiteral("python3"));
}

QString nodeScript(const QString& relative)
{
    return QDir(kRendererFolder).filePath(QStringLiteral("node_modules/") + relative);
}

// The options bring each tool close to GitHub's dialect where it has a switch for that; --unsafe
// makes cmark-gfm pass raw HTML through instead of dropping it, while tagfilter still disarms
// certain tags.
Command commandFor(MarkdownRenderer renderer)
{
    switch (renderer) {
    case MarkdownRenderer::CmarkGfm:
        return {executable(QStringLiteral("cmark-gfm")),
                {QStringLiteral("--unsafe"), QStringLiteral("-e"), QStringLiteral("table"), QStringLiteral("-e"),
                 QStringLiteral("autolink"), QStringLiteral("-e"), QStringLiteral("strikethrough"),
                 QStringLiteral("-e"), QStringLiteral("tagfilter")},
                QStringLiteral("cmark-gfm is not installed")};
    case MarkdownRenderer::MarkdownIt:
        return {executable(QStringLiteral("node")),
                {QDir(kRendererScripts).filePath(QStringLiteral("render.js")), QStringLiteral("markdown-it")},
                QStringLiteral("node is not installed")};
    case MarkdownRenderer::CommonMarkJs:
        return {executable(QStringLiteral("node")),
                {QDir(kRendererScripts).filePath(QStringLiteral("render.js")), QStringLiteral("commonmark")},
                QStringLiteral("node is not installed")};
    case MarkdownRenderer::Pandoc:
        return {executable(QStringLiteral("pandoc")),
                {QStringLiteral("-f"), QStringLiteral("gfm"), QStringLiteral("-t"), QStringLiteral("html"),
                 QStringLiteral("--wrap=none")},
                QStringLiteral("pandoc is not installed")};
    case MarkdownRenderer::PythonMarkdown:
        return {debianPython(),
                {QDir(kRendererScripts).filePath(QStringLiteral("render_python_markdown.py"))},
                QStringLiteral("python3 is not installed")};
    }
    return {};
}

// Plain letters without any Markdown meaning, so that on its own between blank lines it renders as
// a simple paragraph that the output can be split at.
const QByteArray kDocumentEnd = "PANDOLINDOCUMENTEND";

// Success is an empty error; the output may be filled even when an error is set, so look at the
// error first.
struct Run {
    QByteArray out;
    QString error;
};

Run run(const Command& command, const QByteArray& input, const QString& workingFolder = QString())
{
    if (command.program.isEmpty())
        return {{}, command.missing + kSetUpHint};
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets Node find the npm packages for a script that lies outside the folder they are installed
    // in.
    environment.insert(QStringLiteral("NODE_PATH"), QDir(kRendererFolder).filePath(QStringLiteral("node_modules")));
    process.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(command.program, command.arguments);
    process.write(input);
    // The renderer reads to the end of its input, so without closing the channel it would wait for
    // more until the time runs out.
    process.closeWriteChannel();
    if (!process.waitForFinished(kRunMilliseconds)) {
        process.kill();
        // Waits for the killed process to end before the QProcess object is destroyed.
        process.waitForFinished();
        return {{}, command.program + QStringLiteral(" did not finish in time")};
    }
    // Looked at before the exit code, which means something only after a normal exit.
    if (process.exitStatus() != QProcess::NormalExit)
        return {{}, command.program + QStringLiteral(" crashed")};
    Run result{process.readAllStandardOutput(), {}};
    if (process.exitCode() != 0)
        result.error = QStringLiteral("%1 %2 exited with %3: %4")
                           .arg(command.program, command.arguments.join(QLatin1Char(' ')))
                           .arg(process.exitCode())
                           .arg(QString::fromUtf8(process.readAllStandardError()));
    return result;
}

// Elements whose text is collected as a block. Containers such as ul or table are left out, so
// text directly inside them belongs to no block of theirs.
const QSet<QString> kBlockElements{"h1", "h2", "h3", "h4", "h5", "h6", "p", "li", "th", "td", "pre"};
// Elements without an end tag; they must not go onto the stack of open elements, or they would be
// reported as left open.
const QSet<QString> kVoidElements{"br", "hr", "img", "input", "meta", "link", "wbr", "col", "area", "base"};

// Reads one page's tags and text, keeping the open blocks and links.
class HtmlReader {
public:
    HtmlPage read(const QString& html);

private:
    void startTag(const QString& name, const QString& attributes);
    void endTag(const QString& name);
    void text(const QString& decoded);

    HtmlPage m_page;
    // Indexes into m_page.blocks, innermost last; they stay valid while that list grows.
    QList<qsizetype> m_openBlocks;
    QStringList m_openElements;
    // Index into m_page.links, or -1 while no link is open.
    qsizetype m_openLink = -1;
};

// Accepts a value in double quotes, single quotes or none, one capture group for each form. The
// name must follow the start or white space, so href is not found inside data-href. An absent
// attribute gives an empty string.
QString attributeValue(const QString& attributes, const QString& name)
{
    const QRegularExpression attribute(QStringLiteral("(?:^|\\s)%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))")
                                           .arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch match = attribute.match(attributes);
    if (!match.hasMatch())
        return {};
    for (int group = 1; group <= 3; ++group) {
        // Tests the start and not the text, because an empty value such as href="" has taken part
        // in the match too.
        if (match.capturedStart(group) >= 0)
            return decodedHtml(match.captured(group));
    }
    return {};
}

// Walks over the tags and hands the text between them to text(). For "<p>a<br>b</p>" the p block
// ends up with "a", a line separator and "b".
HtmlPage HtmlReader::read(const QString& html)
{
    static const QRegularExpression token(QStringLiteral("<!--.*?-->|</([A-Za-z][A-Za-z0-9]*)\\s*>|"
                                                         "<([A-Za-z][A-Za-z0-9]*)((?:\\s[^>]*)?)/?>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    qsizetype textStart = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(html)) {
        // Decoding comes after the tags are found, so "&lt;p&gt;" stays text and is not taken for
        // a tag.
        text(decodedHtml(html.sliced(textStart, match.capturedStart() - textStart)));
        textStart = match.capturedEnd();
        // A group that took no part starts at -1; when neither name group matched, the token is a
        // comment.
        if (match.capturedStart(1) >= 0)
            endTag(match.captured(1).toLower());
        else if (match.capturedStart(2) >= 0)
            startTag(match.captured(2).toLower(), match.captured(3));
        else
            m_page.tagProblems.append(QStringLiteral("a comment: ") + match.captured());
    }
    text(decodedHtml(html.sliced(textStart)));
    for (const QString& open : m_openElements)
        m_page.tagProblems.append(QStringLiteral("<%1> left open").arg(open));
    // Moves the page out, so a reader serves for one page only.
    return std::move(m_page);
}

void HtmlReader::startTag(const QString& name, const QString& attributes)
{
    m_page.elements.append(name);
    // The line separator marks a visible break, which asShown() can tell from a plain newline in
    // the source.
    if (name == QLatin1String("br")) {
        text(QString(QChar::LineSeparator));
        return;
    }
    if (kVoidElements.contains(name))
        return;
    m_openElements.append(name);
    if (kBlockElements.contains(name)) {
        // Taken before the append, so it is the index of the block about to be added.
        m_openBlocks.append(m_page.blocks.size());
        m_page.blocks.append({name, {}});
    } else if (name == QLatin1String("a")) {
        m_openLink = m_page.links.size();
        m_page.links.append({{}, attributeValue(attributes, QStringLiteral("href"))});
    }
}

// An end tag must match the innermost open element, otherwise it is reported and nothing is
// closed. "<p><em></p>" therefore gives three problems: the stray </p>, and p and em left open.
// This strictness also keeps m_openBlocks in step, as its last entry belongs to the block being
// closed.
void HtmlReader::endTag(const QString& name)
{
    if (m_openElements.isEmpty() || m_openElements.back() != name) {
        m_page.tagProblems.append(QStringLiteral("</%1> closes nothing open").arg(name));
        return;
    }
    m_openElements.removeLast();
    if (kBlockElements.contains(name))
        m_openBlocks.removeLast();
    else if (name == QLatin1String("a"))
        m_openLink = -1;
}

// Text goes to the innermost block alone: in "<li><p>x</p></li>" the p gets "x" and the li stays
// empty. An open link collects the same text as well.
void HtmlReader::text(const QString& decoded)
{
    if (!m_openBlocks.isEmpty())
        m_page.blocks[m_openBlocks.back()].text += decoded;
    if (m_openLink >= 0)
        m_page.links[m_openLink].text += decoded;
}

} // namespace

QString rendererName(MarkdownRenderer renderer)
{
    switch (renderer) {
    case MarkdownRenderer::CmarkGfm:
        return QStringLiteral("cmark-gfm");
    case MarkdownRenderer::MarkdownIt:
        return QStringLiteral("markdown-it");
    case MarkdownRenderer::CommonMarkJs:
        return QStringLiteral("commonmark.js");
    case MarkdownRenderer::Pandoc:
        return QStringLiteral("pandoc");
    case MarkdownRenderer::PythonMarkdown:
        return QStringLiteral("python-markdown");
    }
    return {};
}

// Gives the pages in the order of the documents. On an error no pages are returned, not even those
// already rendered.
RenderedHtml renderMarkdown(MarkdownRenderer renderer, const std::vector<std::string>& documents)
{
    const Command command = commandFor(renderer);
    RenderedHtml rendered;
    // One process per document, so no separator is needed here.
    if (renderer == MarkdownRenderer::CmarkGfm) {
        for (const std::string& document : documents) {
            const Run result = run(command, QByteArray(document.data(), static_cast<qsizetype>(document.size())));
            if (!result.error.isEmpty())
                return {{}, result.error};
            rendered.html.append(QString::fromUtf8(result.out));
        }
        return rendered;
    }
    // The JavaScript and Python renderers take the documents NUL-separated;
    // pandoc, which starts slowly, takes them as one, each ended by a
    // paragraph of its own that no document can swallow unseen.
    const bool oneDocument = renderer == MarkdownRenderer::Pandoc;
    // The NUL is built by count, since a "\0" literal would make an empty array.
    const QByteArray end = oneDocument ? QByteArray("\n\n" + kDocumentEnd + "\n\n") : QByteArray(1, '\0');
    QByteArray input;
    for (const std::string& document : documents)
        input.append(document.data(), static_cast<qsizetype>(document.size())).append(end);
    const Run result = run(command, input);
    if (!result.error.isEmpty())
        return {{}, result.error};
    const QString out = QString::fromUtf8(result.out);
    QStringList pages =
        oneDocument ? out.split(QStringLiteral("<p>") + QString::fromLatin1(kDocumentEnd) + QStringLiteral("</p>"))
                    : out.split(QLatin1Char('\0'));
    // Each document is followed by an end mark, so two documents split into three pieces, the last
    // being what follows the final mark.
    pages.removeLast();
    // If the first of two documents leaves a code fence open, both marks land inside the code
    // block; the split gives one piece, none remains after the removal, and 0 differs from 2.
    if (pages.size() != static_cast<qsizetype>(documents.size()))
        return {{}, rendererName(renderer) + QStringLiteral(" gave another number of pages: a document ran on")};
    rendered.html = pages;
    return rendered;
}

RenderedDocument renderGitHubMarkdown(const std::string& markdown)
{
    const RenderedHtml rendered = renderMarkdown(MarkdownRenderer::CmarkGfm, {markdown});
    if (!rendered.error.isEmpty())
        return {{}, rendered.error};
    return {rendered.html.front(), {}};
}

HtmlPage readHtml(const QString& html)
{
    return HtmlReader().read(html);
}

// Decodes in a single pass, so "&amp;lt;" becomes "&lt;" and not "<". Names missing from the table
// are left as they stand.
QString decodedHtml(const QString& text)
{
    static const QRegularExpression reference(QStringLiteral("&(#[0-9]+|#[xX][0-9A-Fa-f]+|[A-Za-z]+);"));
    static const QHash<QString, QString> named{{"lt", "<"},    {"gt", ">"},   {"amp", "&"},
                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", QString(QChar(0xA0))}};
    QString decoded;
    qsizetype start = 0;
    for (const QRegularExpressionMatch& match : reference.globalMatch(text)) {
        decoded += text.sliced(start, match.capturedStart() - start);
        start = match.capturedEnd();
        // The hexadecimal form is tried first because it begins with "#" too: "#x41" loses two
        // characters and is read as 0x41, "A".
        const QString name = match.captured(1);
        // QChar's, as QString::fromUcs4 drops a U+FEFF that comes first.
        if (name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive))
            decoded += QChar::fromUcs4(name.sliced(2).toUInt(nullptr, 16));
        else if (name.startsWith(QLatin1Char('#')))
            decoded += QChar::fromUcs4(name.sliced(1).toUInt(nullptr, 10));
        else
            decoded += named.value(name, match.captured());
    }
    return decoded + text.sliced(start);
}

// Collapses white space as a browser does. No-break spaces are kept, and "a \n b", a line
// separator and " c" become "a b" and "c" on two lines.
QString asShown(const QString& text)
{
    static const QRegularExpression asciiSpace(QStringLiteral("[ \\t\\n\\r\\f]+"));
    // One space at each end is enough, as runs have been collapsed by then.
    static const QRegularExpression edgeSpace(QStringLiteral("^ | $"));
    QStringList lines = QString(text).replace(asciiSpace, QStringLiteral(" ")).split(QChar::LineSeparator);
    for (QString& line : lines)
        line.remove(edgeSpace);
    return lines.join(QLatin1Char('\n'));
}

// An exit code of -1 means the linter gave no result. Any other code is passed on as it is, and
// unlike in run() a nonzero one does not set the error.
LintReport lintMarkdown(const std::string& markdown)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("README.md")));
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(markdown.data(), static_cast<qint64>(markdown.size())) != static_cast<qint64>(markdown.size()))
        return {-1, {}, QStringLiteral("cannot write README.md into a temporary folder")};
    // Closing flushes the text to disk before the linter opens the file.
    file.close();
    const Command command{
        executable(QStringLiteral("node")),
        {nodeScript(QStringLiteral("markdownlint-cli2/markdownlint-cli2-bin.mjs")), QStringLiteral("README.md")},
        QStringLiteral("node is not installed")};
    if (!QFileInfo::exists(command.arguments.front()))
        return {-1, {}, QStringLiteral("markdownlint-cli2 is not installed") + kSetUpHint};
    QProcess process;
    // The linter is given the bare name README.md, which must resolve inside the temporary folder.
    process.setWorkingDirectory(folder.path());
    process.start(command.program, command.arguments);
    if (!process.waitForFinished(kRunMilliseconds)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, QStringLiteral("markdownlint-cli2 did not finish in time")};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()),
            process.exitStatus() == QProcess::NormalExit ? QString() : QStringLiteral("markdownlint-cli2 crashed")};
}

} // namespace pandolin::test
