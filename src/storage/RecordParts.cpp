#include "storage/RecordParts.h"

#include "storage/ByteReader.h"
#include "storage/ByteWriter.h"

namespace pandolin {
namespace {

FieldName itemField(const char* what, int item)
{
    return {what, "layout item", item};
}

} // namespace

void writeAuthorPart(ByteWriter& writer, const AuthorInfo& author)
{
    for (const auto field : authorFieldOrder())
        writer.writeString(author.*field);
}

void readAuthorPart(ByteReader& reader, AuthorInfo& author)
{
    int number = 1;
    for (const auto field : authorFieldOrder())
        author.*field = reader.readString({"the text", "author field", number++});
}

void writeItemValues(ByteWriter& writer, const Layout& layout, ItemHeadings headings)
{
    for (std::size_t item = 0; item < kLayoutItemCount; ++item) {
        writer.writeUInt32(layout.itemLines[item]);
        writer.writeUInt32(layout.itemIndent[item]);
        writer.writeUInt32(layout.itemReserved[item]);
        if (headings == ItemHeadings::Included)
            writer.writeString(layout.itemNames[item]);
    }
}

void readItemValues(ByteReader& reader, Layout& layout, ItemHeadings headings)
{
    for (int item = 0; item < kLayoutItemCount; ++item) {
        const auto i = static_cast<std::size_t>(item);
        layout.itemLines[i] = reader.readUInt32(itemField("the line count", item));
        layout.itemIndent[i] = reader.readUInt32(itemField("the indent", item));
        layout.itemReserved[i] = reader.readUInt32(itemField("the reserved number", item));
        if (headings == ItemHeadings::Included)
            layout.itemNames[i] = reader.readString(itemField("the heading", item));
    }
}

void writeBracketsAndLines(ByteWriter& writer, const Layout& layout)
{
    writer.writeString(layout.bracketLeft);
    writer.writeString(layout.bracketRight);
    writer.writeString(layout.line1);
    writer.writeString(layout.line2);
    writer.writeUInt32(layout.line1Count);
    writer.writeUInt32(layout.line2Count);
}

void readBracketsAndLines(ByteReader& reader, Layout& layout)
{
    layout.bracketLeft = reader.readString("the left bracket");
    layout.bracketRight = reader.readString("the right bracket");
    layout.line1 = reader.readString("the text of horizontal line 1");
    layout.line2 = reader.readString("the text of horizontal line 2");
    layout.line1Count = reader.readUInt32("the count of horizontal line 1");
    layout.line2Count = reader.readUInt32("the count of horizontal line 2");
}

} // namespace pandolin
