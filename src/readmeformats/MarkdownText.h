#pragma once

#include <QString>
#include <QStringList>

namespace pandolin {

// Project texts written into Markdown so that every common renderer shows
// them as the text they are: every character that one of them could read as
// syntax is escaped wherever it stands, "<" and "&" become character
// references (some renderers ignore a backslash before them), and only web
// and mail addresses become links.

// The lines of a text; CR LF, a lone CR and LF all end a line.
QStringList textLines(const QString& text);

// Whether the text holds more than spaces and tabs.
bool hasVisibleText(const QString& text);

// One line as inline Markdown, safe at the start of a line: addresses (see
// addressesIn) become links whose text and target are the address; in the
// rest, punctuation that could start emphasis, links, code, HTML, entities,
// tables, emoji, math, autolinks or a block is escaped; a tab and white space
// at either end of the line become character references, as renderers drop
// or widen them.
QString inlineMarkdown(const QString& line);

// A heading's text without the padding that aligns it in the text ReadMe:
// white space at the ends goes, and a run of spaces (full-width ones too)
// inside goes between two Japanese characters and is one space elsewhere.
QString withoutPadding(const QString& heading);

// Half-width katakana and their marks as full-width ones, full-width Latin
// letters and digits as ASCII; everything else as it stands.
QString withStandardWidths(const QString& text);

// The lines of a text with something to see, as inline Markdown joined by
// hard line breaks, every line after the first preceded by indent.
QString markdownLines(const QStringList& lines, const QString& indent = QString());

// A text as Markdown paragraphs: its lines end in hard line breaks, lines
// that hold only spaces and tabs separate paragraphs. Empty for a text with
// nothing to see.
QString markdownParagraphs(const QString& text);

} // namespace pandolin
