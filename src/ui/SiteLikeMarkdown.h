#pragma once

#include <QString>

class QFont;
class QTextDocument;

namespace pandolin {

// The Markdown with every hard line break (a backslash at a line's end,
// outside code blocks) turned into U+2028 on one line: Qt's reader makes a
// hard break a new block, which spacing would part from its paragraph.
QString withHardBreaksAsLineSeparators(const QString& markdown);

// Spaces a document read from Markdown as a site's page is spaced: a gap
// after every paragraph, list, table and code block and a wider one before
// every heading; draws its code blocks on a tinted ground in codeFont, a
// fixed-pitch font in which wide characters (kana, kanji, box drawing) take
// two columns, so that the file tree's comments line up.
void spaceLikeASite(QTextDocument& document, const QFont& codeFont);

} // namespace pandolin
