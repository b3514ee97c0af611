/*
 * Turns the reason a release archive could not be made into one English message. The fault's kind
 * picks the sentence, and the item, number, system error or detail in the fault fills its gaps.
 * Which of these fields is read depends on the kind, so a fault must carry the ones its sentence
 * uses. The messages are fragments without a final full stop.
 */
#include "wording/EnglishFaultText.h"

#include <cstring>

namespace pandolin {
namespace {

std::string quoted(const std::string& item)
{
    return "\"" + item + "\"";
}

// The advice depends on the name form that was asked for: a name that fails as UTF-8 is sent to
// cp932, and any other form is taken as code page 932 and sent to utf-8.
std::string nameNotHeld(const PackingFault& fault)
{
    if (fault.form == ArchiveNameForm::Utf8)
        return "the name of " + quoted(fault.item) +
               " is no UTF-8 text or holds a control character; if it is code page 932, pack with --names cp932";
    return "the name of " + quoted(fault.item) +
           " holds a character that code page 932 cannot hold or a control character; pack with --names utf-8";
}

} // namespace

std::string englishText(const PackingFault& fault)
{
    using Kind = PackingFault::Kind;
    // Quoted once for the cases below; nameNotHeld quotes the item itself and so takes the whole
    // fault.
    const std::string item = quoted(fault.item);
    switch (fault.kind) {
    case Kind::NoFolder:
        // Tests the raw item, because the quoted copy of an empty path still holds two quotation
        // marks and is never empty.
        if (fault.item.empty())
            return "the project holds no folder path: scan the folder first";
        return "the project's folder path " + item +
               " holds '?', which may stand for characters that Shift-JIS cannot hold: scan the folder again";
    case Kind::FolderGone:
        return "the scanned folder " + item + " is missing or no folder";
    case Kind::EmptyTree:
        return "the file tree is empty: scan the folder first";
    case Kind::SeveralTopItems:
        return "the file tree has " + std::to_string(fault.number) + " top items; an archive has one top folder";
    case Kind::Gone:
        return item + " is in the file tree but not in the folder";
    case Kind::Unreadable:
        // The error must be an errno value. The text of strerror is copied into the result at
        // once, so a later call cannot change it.
        return item + " cannot be read: " + std::strerror(fault.error);
    case Kind::TurnedIntoFolder:
        return item + " is a folder of " + std::to_string(fault.number) +
               " entries now, and the file tree lists none of them: scan the folder again";
    case Kind::TurnedIntoFile:
        return item + " is a file now, but the file tree lists items in it: scan the folder again";
    case Kind::NotFileOrFolder:
        return item + " is no file or folder (a pipe, socket or device)";
    case Kind::LinkOutside:
        return item + " is a link that leads out of the scanned folder, and nothing outside it is packed";
    case Kind::AmbiguousName:
        return item + " stands for " + std::to_string(fault.number) +
               " names in the folder, whose characters that Shift-JIS cannot hold became '?': rename them";
    case Kind::NameNotHeld:
        return nameNotHeld(fault);
    case Kind::ChangedWhilePacking:
        return item + " changed while it was being packed: pack again";
    case Kind::OutputOutside:
        return "the output " + item + " lies outside the scanned folder";
    case Kind::ArchiveListed:
        return "the archive would pack itself: " + item + " is in the file tree; name another archive with -o";
    case Kind::NoArchiveName:
        return "neither the data name (ending in .zip) nor the name gives the archive a file name: name it with -o";
    case Kind::BadSourceDateEpoch:
        return item + " is not a whole number of seconds since 1970";
    case Kind::CheckFailed:
        return "the archive read back differs at " + item + ": " + fault.detail;
    case Kind::ArchiveUnreadable:
        return "the archive cannot be read back at " + item + ": " + fault.detail;
    case Kind::WriterFailed:
        return "the zip library refused " + item + ": " + fault.detail;
    case Kind::Cancelled:
        return "the packing was cancelled";
    }
    // Reached only by a kind that no case names. The switch has no default, so a compiler that
    // checks enum switches can point out a new kind.
    return "the archive cannot be made";
}

} // namespace pandolin
