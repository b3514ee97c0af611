/*
 * Moves the author part, the layout items and the brackets and line texts between the model and a
 * byte stream. Each write function has a read function that walks the same catalogue tables in the
 * same order. No keys are written here, so the order of those tables is the format, and changing
 * it changes how existing files are read.
 */
#include "storage/RecordParts.h"

#include "storage/ByteReader.h"
#include "storage/ByteWriter.h"
#include "storage/FieldCatalogue.h"

namespace pandolin {

void writeAuthorPart(ByteWriter& writer, const AuthorInfo& author)
{
    for (const AuthorField& field : kAuthorFields)
        writer.writeString(author.*field.member);
}

void readAuthorPart(ByteReader& reader, AuthorInfo& author)
{
    // Author fields are named by their place from 1, while the layout items below pass their index
    // from 0.
    int place = 1;
    for (const AuthorField& field : kAuthorFields)
        author.*field.member = reader.readString(field.nameAt(place++));
}

void writeItemValues(ByteWriter& writer, const Layout& layout, ItemHeadings headings)
{
    for (std::size_t item = 0; item < kLayoutItemCount; ++item) {
        for (const ItemNumbersField& field : kItemNumberFields)
            writer.writeUInt32((layout.*field.member)[item]);
        if (headings == ItemHeadings::Included)
            writer.writeString((layout.*kItemHeadingField.member)[item]);
    }
}

void readItemValues(ByteReader& reader, Layout& layout, ItemHeadings headings)
{
    for (int item = 0; item < kLayoutItemCount; ++item) {
        const auto i = static_cast<std::size_t>(item);
        for (const ItemNumbersField& field : kItemNumberFields)
            (layout.*field.member)[i] = reader.readUInt32(field.nameAt(item));
        // Must match the choice made at writing: with Included on bytes written as Omitted, the
        // next item's line count would be read as a heading.
        if (headings == ItemHeadings::Included)
            (layout.*kItemHeadingField.member)[i] = reader.readString(kItemHeadingField.nameAt(item));
    }
}

void writeBracketsAndLines(ByteWriter& writer, const Layout& layout)
{
    for (const LayoutTextField& field : kLayoutTextFields)
        writer.writeString(layout.*field.member);
    for (const LayoutNumberField& field : kLayoutNumberFields)
        writer.writeUInt32(layout.*field.member);
}

void readBracketsAndLines(ByteReader& reader, Layout& layout)
{
    for (const LayoutTextField& field : kLayoutTextFields)
        layout.*field.member = reader.readString(field.nameAt());
    for (const LayoutNumberField& field : kLayoutNumberFields)
        layout.*field.member = reader.readUInt32(field.nameAt());
}

} // namespace pandolin
