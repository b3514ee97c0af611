/*
 * Lists one folder by reading its raw directory records and building a sorted table of entries.
 * read() hands each record to add(), which appends the name, its displayed text and its uppercase
 * key to shared buffers, and sorts once the system reports no more records. Entries store offsets
 * rather than pointers, because the buffers may move as they grow. For the same reason the views
 * that operator[] returns hold only while the listing's buffers stay unchanged.
 */
#include "scan/FolderListing.h"

#include "scan/ScannedName.h"
#include "storage/PrintableAscii.h"

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pandolin {
namespace {

// Most records take less room than this; a guess for sizing the buffers.
constexpr std::size_t kTypicalRecordBytes = 32;

char16_t upperAscii(char c)
{
    return static_cast<char16_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

// A link is a folder when it leads to one.
bool isFolder(int parent, const char* name, unsigned char type)
{
    // The record's type saves a system call for plain files and folders. Links, and file systems
    // that report no type, need fstatat, which follows links with flags 0; a dangling link fails
    // there and counts as no folder.
    switch (type) {
    case DT_DIR:
        return true;
    case DT_LNK:
    case DT_UNKNOWN: {
        struct stat status {};
        return fstatat(parent, name, &status, 0) == 0 && S_ISDIR(status.st_mode);
    }
    default:
        return false;
    }
}

bool isDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Comparing two such numbers compares the keys' first four code units.
std::uint64_t keyStart(std::u16string_view key)
{
    // "AB" gives 0x0041004200000000; the zero padding sorts a short key before any longer one it
    // begins.
    std::uint64_t start = 0;
    for (std::size_t i = 0; i < 4; ++i)
        start = start << 16 | (i < key.size() ? key[i] : 0u);
    return start;
}

} // namespace

// With a large buffer most folders take two system calls.
bool FolderListing::read(int folder, std::vector<char>& buffer)
{
    for (;;) {
        const ssize_t filled = getdents64(folder, buffer.data(), buffer.size());
        if (filled < 0)
            return false;
        if (filled == 0)
            break;
        // 3200 bytes filled count as 100 records, reserving 100 more entries and 1600 more units
        // in each text buffer. A low guess only costs further growth.
        const auto records = static_cast<std::size_t>(filled) / kTypicalRecordBytes;
        m_entries.reserve(m_entries.size() + records);
        m_bytes.reserve(m_bytes.size() + records * kTypicalRecordBytes / 2);
        m_keys.reserve(m_keys.size() + records * kTypicalRecordBytes / 2);
        for (ssize_t offset = 0; offset < filled;) {
            const auto* found = reinterpret_cast<const dirent64*>(buffer.data() + offset);
            // Records vary in length, so each one's own d_reclen leads to the next.
            offset += found->d_reclen;
            if (!isDotOrDotDot(found->d_name))
                add(folder, found->d_name, found->d_type);
        }
    }
    std::sort(m_entries.begin(), m_entries.end(),
              [this](const Entry& left, const Entry& right) { return listsBefore(left, right); });
    return true;
}

void FolderListing::add(int folder, std::string_view name, unsigned char type)
{
    // Offsets are taken before appending, so they mark where the new data starts. The name must be
    // null-terminated, as d_name is, because isFolder takes it as a C string.
    Entry entry{};
    entry.folder = isFolder(folder, name.data(), type);
    entry.name = m_bytes.size();
    entry.nameLength = static_cast<std::uint16_t>(name.size());
    entry.key = m_keys.size();
    m_bytes.append(name);
    if (isPrintableAscii(name))
        addPrintableAscii(entry, name);
    else
        addConverted(entry, name);
    // Needs the key already in m_keys, so it follows both branches.
    entry.keyStart = keyStart(keyOf(entry));
    m_entries.push_back(entry);
}

// Such a name is its own text, and its key is it in uppercase: most names
// need no converter at all.
void FolderListing::addPrintableAscii(Entry& entry, std::string_view name)
{
    entry.text = entry.name;
    entry.textLength = entry.nameLength;
    entry.keyLength = entry.nameLength;
    for (const char c : name)
        m_keys.push_back(upperAscii(c));
}

void FolderListing::addConverted(Entry& entry, std::string_view name)
{
    const ScannedName scanned = scanName(name);
    // Taken after add() has appended the name, so the text lies right behind it.
    entry.text = m_bytes.size();
    entry.textLength = static_cast<std::uint16_t>(scanned.text.size());
    entry.keyLength = static_cast<std::uint16_t>(scanned.key.size());
    entry.changed = scanned.changed;
    m_bytes.append(scanned.text);
    m_keys.append(scanned.key);
}

bool FolderListing::listsBefore(const Entry& left, const Entry& right) const
{
    if (left.keyStart != right.keyStart)
        return left.keyStart < right.keyStart;
    const int byKey = keyOf(left).compare(keyOf(right));
    if (byKey != 0)
        return byKey < 0;
    // "README" and "readme" share a key; 'R' is the smaller byte, so "README" comes first.
    return nameOf(left) < nameOf(right);
}

ListedEntry FolderListing::operator[](std::size_t index) const
{
    const Entry& entry = m_entries[index];
    return {nameOf(entry), {m_bytes.data() + entry.text, entry.textLength}, entry.folder, entry.changed};
}

bool FolderListing::hasFolders() const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& entry) { return entry.folder; });
}

} // namespace pandolin
