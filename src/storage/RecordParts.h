#pragma once

#include "model/AuthorInfo.h"
#include "model/Layout.h"

namespace pandolin {

class ByteReader;
class ByteWriter;

// The parts that the project file and the defaults file share, each in the
// one order both files use, which the field catalogue gives.

void writeAuthorPart(ByteWriter& writer, const AuthorInfo& author);
void readAuthorPart(ByteReader& reader, AuthorInfo& author);

// Per item: line count, indent, reserved number and, in the defaults file
// only, the heading text.
enum class ItemHeadings { Omitted, Included };
void writeItemValues(ByteWriter& writer, const Layout& layout, ItemHeadings headings);
void readItemValues(ByteReader& reader, Layout& layout, ItemHeadings headings);

// The layout's texts, then its numbers: the brackets, the line texts and
// the line counts.
void writeBracketsAndLines(ByteWriter& writer, const Layout& layout);
void readBracketsAndLines(ByteReader& reader, Layout& layout);

} // namespace pandolin
