#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pandolin {

// One entry of a folder listing; the texts are views into the listing.
struct ListedEntry {
    std::string_view name; // the bytes the file system holds
    std::string_view text; // Shift-JIS, as the tree shows it
    bool folder = false;   // a folder, or a link that leads to one
    bool changed = false;  // some character of text became '?'
};

// The entries of one folder, "." and ".." left out, in the order a scan
// lists them: by their names' UTF-16 code units in simple uppercase, then by
// their bytes. The names, texts and sort keys of all entries share a few
// buffers, so a folder costs a handful of allocations however many entries
// it holds.
class FolderListing {
public:
    // Lists the open folder, reading the raw directory records into buffer.
    // False when the folder cannot be read.
    bool read(int folder, std::vector<char>& buffer);

    std::size_t size() const { return m_entries.size(); }
    ListedEntry operator[](std::size_t index) const;
    bool hasFolders() const;

    // Leaves out each entry for which excluded(name, folder) holds.
    template <class Excluded> void eraseIf(Excluded excluded)
    {
        std::erase_if(m_entries, [&](const Entry& entry) { return excluded(nameOf(entry), entry.folder); });
    }

private:
    struct Entry {
        std::uint64_t keyStart; // the key's first four code units, the first highest, zeros past its end
        std::size_t key;        // offsets into m_keys and m_bytes
        std::size_t name;
        std::size_t text;
        std::uint16_t keyLength;
        std::uint16_t nameLength;
        std::uint16_t textLength;
        bool folder;
        bool changed;
    };

    void add(int folder, std::string_view name, unsigned char type);
    void addPrintableAscii(Entry& entry, std::string_view name);
    void addConverted(Entry& entry, std::string_view name);
    bool listsBefore(const Entry& left, const Entry& right) const;

    std::string_view nameOf(const Entry& entry) const { return {m_bytes.data() + entry.name, entry.nameLength}; }
    std::u16string_view keyOf(const Entry& entry) const { return {m_keys.data() + entry.key, entry.keyLength}; }

    std::vector<Entry> m_entries;
    std::string m_bytes; // each entry's name, then its text where that differs
    std::u16string m_keys;
};

} // namespace pandolin
