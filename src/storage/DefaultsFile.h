#pragma once

#include "model/AuthorInfo.h"
#include "model/Layout.h"

#include <optional>
#include <string>
#include <string_view>

namespace pandolin {

// The layout part of the defaults record. The sequence stays in its joined
// form, so that a writer that keeps this part keeps it byte for byte.
struct DefaultsLayoutPart {
    Layout layout; // with the item headings
    std::string sequenceCodes;
    std::string sequenceNames;

    bool operator==(const DefaultsLayoutPart&) const = default;
};

// The one record of the defaults file: the author details and the layout that
// new projects start from.
struct DefaultsRecord {
    AuthorInfo author;
    DefaultsLayoutPart layoutPart;

    bool operator==(const DefaultsRecord&) const = default;
};

std::string writeDefaultsRecord(const DefaultsRecord& record);

// Throws FormatError when the bytes do not hold a whole record. Bytes after
// the record are ignored.
DefaultsRecord readDefaultsRecord(std::string_view bytes);

// Each writer owns one part of the file and keeps the other as the existing
// file holds it (existing is empty when there is no file yet, and the
// fallback stands in for the other part). The result is the new file's bytes;
// a damaged existing file throws FormatError and nothing is to be written.
std::string replaceAuthorPart(const std::optional<std::string>& existing, const AuthorInfo& author,
                              const DefaultsLayoutPart& fallbackLayoutPart);
std::string replaceLayoutPart(const std::optional<std::string>& existing, const DefaultsLayoutPart& layoutPart);

// The fallback layout part of the author dialog's Save: every number 0, the
// headings of items 0 to 19 as given, everything else empty.
DefaultsLayoutPart headingsOnlyLayoutPart(const Layout& layout);

} // namespace pandolin
