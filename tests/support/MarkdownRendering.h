#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace pandolin::test {

// The renderers a README.md meets: code-hosting sites (cmark-gfm with the
// table, autolink, strikethrough and tag filter extensions), editors'
// previews (markdown-it with front matter), the CommonMark reference for
// JavaScript, pandoc's GitHub reader, and Python-Markdown of static-site
// tools (with the extensions MkDocs turns on). All let raw HTML through, so
// that any that escapes shows.
enum class MarkdownRenderer { CmarkGfm, MarkdownIt, CommonMarkJs, Pandoc, PythonMarkdown };
QString rendererName(MarkdownRenderer renderer);

// The HTML of each document, or a message in error when the renderer could
// not be run or failed.
struct RenderedHtml {
    QStringList html;
    QString error;
};
RenderedHtml renderMarkdown(MarkdownRenderer renderer, const std::vector<std::string>& documents);

// Markdown as code-hosting sites render it, for one document: the HTML, or
// an empty string with a message in error.
struct RenderedDocument {
    QString html;
    QString error;
};
RenderedDocument renderGitHubMarkdown(const std::string& markdown);

// An HTML element that holds text as a block (a heading, paragraph, list
// item, table cell or preformatted block) and the text in it, each line
// break as U+2028.
struct HtmlBlock {
    QString element;
    QString text;
};
struct HtmlLink {
    QString text;
    QString target;
};
// What an HTML page shows: its elements by start tag in order, its blocks in
// the order they open, its links, and what is wrong with its tags (an end
// tag that closes nothing open, an element left open, a comment).
struct HtmlPage {
    QStringList elements;
    QList<HtmlBlock> blocks;
    QList<HtmlLink> links;
    QStringList tagProblems;
};
HtmlPage readHtml(const QString& html);

// A block's text as a browser shows it outside a preformatted block: runs of
// ASCII white space are one space, none at the ends of a line, and a line
// break is a line end.
QString asShown(const QString& text);

// The character references of HTML read, as far as renderers write them.
QString decodedHtml(const QString& text);

// markdownlint-cli2 with its default configuration on the text as README.md:
// its exit code (0: nothing reported) and what it reported, or a message in
// error when it could not be run.
struct LintReport {
    int exitCode = -1;
    QString output;
    QString error;
};
LintReport lintMarkdown(const std::string& markdown);

} // namespace pandolin::test
