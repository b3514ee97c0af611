#include "storage/RecordParts.h"

#include "storage/ByteReader.h"
#include "storage/ByteWriter.h"


namespace pandolin {
namespace {

FieldName itemField(const char* what, int item)
{
    return {what, "layout item", item};
}

}  // namespace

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
        writer.writeUInt32(layout.m_nItemLines[item]);
        writer.writeUInt32(layout.m_nItemIndent[item]);
        writer.writeUInt32(layout.m_nItemReserved[item]);
        if (headings == ItemHeadings::Included)
            writer.writeString(layout.m_strItemName[item]);
    }
}

void readItemValues(ByteReader& reader, Layout& layout, ItemHeadings headings)
{
    for (int item = 0; item < kLayoutItemCount; ++item) {
        const auto i = static_cast<std::size_t>(item);
        layout.m_nItemLines[i] = reader.readUInt32(itemField("the line count", item));
        layout.m_nItemIndent[i] = reader.readUInt32(itemField("the indent", item));
        layout.m_nItemReserved[i] = reader.readUInt32(itemField("the reserved number", item));
        if (headings == ItemHeadings::Included)
            layout.m_strItemName[i] = reader.readString(itemField("the heading", item));
    }
}

void writeBracketsAndLines(ByteWriter& writer, const Layout& layout)
{
    writer.writeString(layout.m_strBracketLeft);
    writer.writeString(layout.m_strBracketRight);
    writer.writeString(layout.m_strLine1);
    writer.writeString(layout.m_strLine2);
    writer.writeUInt32(layout.m_nLine1Count);
    writer.writeUInt32(layout.m_nLine2Count);
}

void readBracketsAndLines(ByteReader& reader, Layout& layout)
{
    layout.m_strBracketLeft = reader.readString("the left bracket");
    layout.m_strBracketRight = reader.readString("the right bracket");
    layout.m_strLine1 = reader.readString("the text of horizontal line 1");
    layout.m_strLine2 = reader.readString("the text of horizontal line 2");
    layout.m_nLine1Count = reader.readUInt32("the count of horizontal line 1");
    layout.m_nLine2Count = reader.readUInt32("the count of horizontal line 2");
}

}  // namespace pandolin
