#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pandolin {

// One file or folder of the file composition tree with its comment.
struct FileTreeItem {
    static constexpr std::int32_t kNone = -1;

    std::string text;
    std::string comment;
    std::int32_t parent = kNone;
    std::int32_t firstChild = kNone;
    std::int32_t nextSibling = kNone;
    std::int32_t level = 1; // 1 for a top-level item, one more for each step down

    bool operator==(const FileTreeItem&) const = default;
};

// The file composition tree: a flat array of items in pre-order, linked to
// parent, first child and next sibling. An item's index is also the index of
// its comment. Every walk over it is iterative, so a tree of any depth can be
// built, saved, listed and destroyed without deep recursion.
class FileTree {
public:
    using Index = std::int32_t;
    static constexpr Index kNone = FileTreeItem::kNone;

    // Appends an item as the last child of parent (kNone for the top level).
    // Parent must be kNone or an ancestor-or-self of the last item added, so
    // that the array stays in pre-order. Returns the new item's index.
    Index appendChild(Index parent, std::string text, std::string comment = {});

    void clear();
    void reserve(std::size_t count);

    bool empty() const { return m_items.empty(); }
    std::size_t size() const { return m_items.size(); }
    const FileTreeItem& operator[](Index index) const { return m_items[static_cast<std::size_t>(index)]; }
    const std::vector<FileTreeItem>& items() const { return m_items; }

    Index firstTopLevel() const { return m_items.empty() ? kNone : 0; }
    Index lastItem() const { return static_cast<Index>(m_items.size()) - 1; }

    void setComment(Index index, std::string comment);

    bool operator==(const FileTree& other) const { return m_items == other.m_items; }

private:
    Index& lastChildSlot(Index parent);

    std::vector<FileTreeItem> m_items;
    std::vector<Index> m_lastChild; // per item, for appending in constant time
    Index m_lastTopLevel = kNone;
};

} // namespace pandolin
