#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace pandolin::test {

// Markdown as code-hosting sites render it: cmark-gfm with its table
// extension, raw HTML let through so that any that escapes shows. An empty
// result with a message in error when cmark-gfm cannot be run.
struct RenderedHtml {
    QString html;
    QString error;
};
RenderedHtml renderGitHubMarkdown(const std::string& markdown);

// The names of the HTML elements, in order, one per start tag.
QStringList elementNames(const QString& html);

// The text a reader sees: tags dropped, a line break a line end, the
// character references read.
QString visibleText(const QString& html);

} // namespace pandolin::test
