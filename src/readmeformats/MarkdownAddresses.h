#pragma once

#include <QList>
#include <QString>

namespace pandolin {

// A web or mail address inside one line of a project text: the characters
// from start to start + length, and where a link on them leads.
struct MarkdownAddress {
    qsizetype start = 0;
    qsizetype length = 0;
    QString target;
    bool operator==(const MarkdownAddress&) const = default;
};

// The addresses in one line, in order, never overlapping:
// - http:// and https:// (any case) not right after a letter, with a letter
//   or digit after the "//"; www. (any case) not right after a letter or
//   digit, with a letter or digit after the dot. Such an address runs over
//   ASCII characters up to white space, "<", ">", "|" or a backslash, and
//   over letters and digits beyond ASCII that follow its punctuation or one
//   another ("/wiki/日本語"), and loses the punctuation that ends a sentence
//   or an unopened ")"; a www. address leads to http://.
// - in the text between them, every run that a code-hosting site's
//   autolinking takes for a mail address (mailto: and xmpp: before it
//   included), so that no text a site would link is left unlinked, its
//   local part taken whole ("o'brien@example.jp"). A bare one leads to
//   mailto:.
QList<MarkdownAddress> addressesIn(const QString& line);

} // namespace pandolin
