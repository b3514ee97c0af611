/*
 * Maps the two name forms to their spellings and back; matching is exact, so "UTF-8" in capitals
 * yields nothing.
 */
#include "archive/ArchiveNameForm.h"

namespace pandolin {

std::optional<ArchiveNameForm> archiveNameFormNamed(std::string_view name)
{
    if (name == "utf-8")
        return ArchiveNameForm::Utf8;
    if (name == "cp932")
        return ArchiveNameForm::Cp932;
    return std::nullopt;
}

std::string_view archiveNameFormName(ArchiveNameForm form)
{
    return form == ArchiveNameForm::Utf8 ? "utf-8" : "cp932";
}

} // namespace pandolin
