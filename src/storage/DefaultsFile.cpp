/*
 * Turns a defaults record into bytes and back, and replaces its author or its layout part while
 * keeping the other. Writing and reading must go through the parts in the same order, as each read
 * starts where the last one stopped. A replacement decodes the whole existing record, swaps one
 * part and encodes everything anew.
 */
#include "storage/DefaultsFile.h"

#include "storage/ByteReader.h"
#include "storage/ByteWriter.h"
#include "storage/FieldCatalogue.h"
#include "storage/RecordParts.h"

namespace pandolin {

std::string writeDefaultsRecord(const DefaultsRecord& record)
{
    ByteWriter writer;
    writeAuthorPart(writer, record.author);
    writeItemValues(writer, record.layoutPart.layout, ItemHeadings::Included);
    writer.writeString(record.layoutPart.sequenceCodes);
    writer.writeString(record.layoutPart.sequenceNames);
    writeBracketsAndLines(writer, record.layoutPart.layout);
    return writer.takeBytes();
}

DefaultsRecord readDefaultsRecord(std::string_view bytes)
{
    ByteReader reader(bytes);
    DefaultsRecord record;
    readAuthorPart(reader, record.author);
    readItemValues(reader, record.layoutPart.layout, ItemHeadings::Included);
    record.layoutPart.sequenceCodes = reader.readString(RecordField::SequenceCodes);
    record.layoutPart.sequenceNames = reader.readString(RecordField::SequenceNames);
    readBracketsAndLines(reader, record.layoutPart.layout);
    // Comes last, so a zero-filled file too short for a record has already failed as ending early;
    // this catches one that read through to the end.
    reader.refuseZeroFilled(kAuthorFields.front().nameAt(1));
    return record;
}

std::string replaceAuthorPart(const std::optional<std::string>& existing, const AuthorInfo& author,
                              const DefaultsLayoutPart& fallbackLayoutPart)
{
    DefaultsRecord record;
    // The fallback serves only when there is no record yet; an existing one that cannot be read
    // throws instead of being replaced.
    record.layoutPart = existing ? readDefaultsRecord(*existing).layoutPart : fallbackLayoutPart;
    record.author = author;
    return writeDefaultsRecord(record);
}

std::string replaceLayoutPart(const std::optional<std::string>& existing, const DefaultsLayoutPart& layoutPart)
{
    DefaultsRecord record;
    // With no record yet, the author part keeps its initial values.
    if (existing)
        record.author = readDefaultsRecord(*existing).author;
    record.layoutPart = layoutPart;
    return writeDefaultsRecord(record);
}

DefaultsLayoutPart headingsOnlyLayoutPart(const Layout& layout)
{
    DefaultsLayoutPart part;
    for (const LayoutItem& item : layoutItems()) {
        // The item's number, not its place in the list, is the index into itemNames. User items'
        // names and the rest of the layout keep their initial values.
        const auto index = static_cast<std::size_t>(item.number);
        if (!item.isUserItem())
            part.layout.itemNames[index] = layout.itemNames[index];
    }
    return part;
}

} // namespace pandolin
