#include "storage/RecordParts.h"

#include "storage/ByteReader.h"
#include "storage/ByteWriter.h"

namespace pandolin {

void writeAuthorPart(ByteWriter& writer, const AuthorInfo& author)
{
    for (const auto field : authorFieldOrder())
        writer.writeString(author.*field);
}

void readAuthorPart(ByteReader& reader, AuthorInfo& author)
{
    int number = 1;
    for (const auto field : authorFieldOrder())
        author.*field = reader.readString({RecordField::AuthorText, number++});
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
        layout.itemLines[i] = reader.readUInt32({RecordField::ItemLineCount, item});
        layout.itemIndent[i] = reader.readUInt32({RecordField::ItemIndent, item});
        layout.itemReserved[i] = reader.readUInt32({RecordField::ItemReserved, item});
        if (headings == ItemHeadings::Included)
            layout.itemNames[i] = reader.readString({RecordField::ItemHeading, item});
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
    layout.bracketLeft = reader.readString(RecordField::BracketLeft);
    layout.bracketRight = reader.readString(RecordField::BracketRight);
    layout.line1 = reader.readString(RecordField::Line1Text);
    layout.line2 = reader.readString(RecordField::Line2Text);
    layout.line1Count = reader.readUInt32(RecordField::Line1Count);
    layout.line2Count = reader.readUInt32(RecordField::Line2Count);
}

} // namespace pandolin
