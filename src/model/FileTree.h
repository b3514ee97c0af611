#pragma once

#include "model/HugePageAllocator.h"
#include "model/RecordSlots.h"
#include "model/TreeRecord.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pandolin {

class HugePageBuffer;
class RecordStore;

// One file or folder of the file composition tree with its comment, as seen
// through the tree: the texts are views into the tree's storage, valid until
// the tree is changed by clear() or setComment(), assigned to or destroyed.
struct FileTreeItem {
    static constexpr std::int32_t kNone = -1;

    std::string_view text;
    std::string_view comment;
    std::int32_t parent = kNone;
    std::int32_t firstChild = kNone;
    std::int32_t nextSibling = kNone;
    std::int32_t level = 1; // 1 for a top-level item, one more for each step down

    bool operator==(const FileTreeItem&) const = default;
};

// The file composition tree: a flat array of items in pre-order, each linked
// to its parent and next sibling; the first child of an item is the item
// after it, when that one is its child. An item's index is also the index of
// its comment. Every walk over it is iterative, so a tree of any depth can be
// built, saved, listed and destroyed without deep recursion. Each item's
// text, level and comment are one record in the project file's own form, in
// one store, so a tree of a million items costs a handful of allocations and
// twelve bytes per item besides its record; a project file read whole can
// lend its records to the tree as they are.
//
// A copy shares the original's items and records until one of the two is
// changed, so that copying the project for an edit or the preview costs
// nothing of the tree: an edit that changes no item leaves the tree shared.
// The first change of a shared tree copies its twelve bytes per item, never
// its records, which are only ever added to; a copy may be read on another
// thread while the original is changed.
class FileTree {
public:
    using Index = std::int32_t;
    static constexpr Index kNone = FileTreeItem::kNone;
    // Records no item uses any more are kept up to this much, or up to the
    // bytes of those in use when they are more, so that editing the comments
    // of a small tree does not copy it at every keystroke.
    static constexpr std::size_t kGarbageAlwaysKept = std::size_t{64} << 10;

    class Items;

    FileTree() = default;
    FileTree(const FileTree&) = default;
    FileTree(FileTree&&) noexcept = default;
    FileTree& operator=(const FileTree&) = default;
    FileTree& operator=(FileTree&&) noexcept = default;

    // Appends an item as the last child of parent (kNone for the top level).
    // Parent must be kNone or an ancestor-or-self of the last item added, so
    // that the array stays in pre-order. Returns the new item's index.
    Index appendChild(Index parent, std::string_view text, std::string_view comment = {});

    // Makes bytes, such as a whole project file, part of the tree's storage
    // and returns them, so that records in them can be appended without a
    // copy. Only on an empty tree.
    std::string_view adoptBytes(HugePageBuffer bytes);
    // Appends the record that starts at offset in the adopted bytes, as
    // appendChild would; its level is rewritten to the one it gets. The
    // record must be in the form appendChild writes. Only while no copy
    // shares the tree.
    Index appendAdoptedRecord(Index parent, std::size_t offset);

    void clear();
    // Room for count items whose texts and comments take textBytes in all.
    void reserve(std::size_t count, std::size_t textBytes = 0);

    bool empty() const { return size() == 0; }
    std::size_t size() const { return m_nodes ? m_nodes->size() : 0; }
    // At least the bytes of every text and comment, for sizing an output.
    std::size_t textBytes() const { return m_liveBytes; }
    // The bytes of the store the records lie in: those no item uses any
    // more, and those of copies that share it, included. Not while a copy
    // is changed on another thread.
    std::size_t storedBytes() const;
    FileTreeItem operator[](Index index) const;
    Index parent(Index index) const { return node(index).parent; }
    // The item's text and the next item of its group, read alone.
    std::string_view text(Index index) const { return tree_record::readRecordText(m_records->at(node(index).record)); }
    Index nextSibling(Index index) const { return node(index).nextSibling; }
    // The item's text, level and comment as the project file stores them.
    std::string_view recordBytes(Index index) const;
    Items items() const;

    Index firstTopLevel() const { return empty() ? kNone : 0; }
    Index lastItem() const { return static_cast<Index>(size()) - 1; }
    // One past the last item below index: its items are index to there.
    Index subtreeEnd(Index index) const;

    // Replaces the item's comment, which may be a view into this tree. The
    // records an item no longer uses are reclaimed once they take more room
    // than the ones in use, so that editing a comment over and over keeps
    // the tree within twice its size; indexes stay as they are.
    void setComment(Index index, std::string_view comment);

    // The tree without the items at roots and everything below them; the
    // rest keep their texts, comments and order and share this tree's
    // records. Roots are in ascending order and none lies below another.
    FileTree withoutSubtrees(const std::vector<Index>& roots) const;

    // Whether the two trees are one: copies of each other that neither has
    // changed since.
    bool sharesItemsWith(const FileTree& other) const
    {
        return m_nodes == other.m_nodes && m_records == other.m_records;
    }

    bool operator==(const FileTree& other) const;

private:
    struct Node {
        RecordSlots::Address record;
        Index parent;
        Index nextSibling;
    };

    using Nodes = std::vector<Node, HugePageAllocator<Node>>; // with the records, most of a large tree

    static RecordStore copiedRecords(const RecordStore& from, Nodes& nodes, std::size_t bytes, Index skipped);
    Index link(Index parent, std::int32_t level, RecordSlots::Address record);
    std::int32_t levelBelow(Index parent) const;
    const Node& node(Index index) const { return (*m_nodes)[static_cast<std::size_t>(index)]; }
    // The items and the store to change, the items first copied while a copy
    // of the tree shares them.
    Nodes& ownNodes();
    RecordStore& records();
    const RecordStore& store() const;
    void compactReplacing(Index index, const tree_record::Fields& fields, std::string_view comment,
                          std::size_t liveBytes);

    // Null until the first item or reservation; both shared with copies.
    // The records are a RecordStore, held as what reading them needs, so
    // that the tree's users need none of the store's parts.
    std::shared_ptr<Nodes> m_nodes;
    std::vector<Index> m_path; // the last item added and its ancestors, the top level first
    std::shared_ptr<RecordSlots> m_records;
    std::size_t m_liveBytes = 0; // of the records the items use; the rest of the store is garbage
};

class FileTree::Items {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = FileTreeItem;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = FileTreeItem;

        Iterator() = default;
        Iterator(const FileTree* tree, Index index) : m_tree(tree), m_index(index) {}

        FileTreeItem operator*() const { return (*m_tree)[m_index]; }
        Iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_index;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_index == other.m_index; }

    private:
        const FileTree* m_tree = nullptr;
        Index m_index = 0;
    };

    explicit Items(const FileTree& tree) : m_tree(&tree) {}

    Iterator begin() const { return {m_tree, 0}; }
    Iterator end() const { return {m_tree, static_cast<Index>(m_tree->size())}; }

private:
    const FileTree* m_tree;
};

// Inline, as every walk over the tree reads each item through it.
inline FileTreeItem FileTree::operator[](Index index) const
{
    const Node& item = node(index);
    const auto fields = tree_record::readRecord(m_records->at(item.record));
    const auto next = static_cast<std::size_t>(index) + 1;
    const Index firstChild = next < m_nodes->size() && (*m_nodes)[next].parent == index ? index + 1 : kNone;
    return {fields.text, fields.comment, item.parent, firstChild, item.nextSibling, fields.level};
}

inline FileTree::Items FileTree::items() const
{
    return Items(*this);
}

} // namespace pandolin
