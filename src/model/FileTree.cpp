#include "model/FileTree.h"

#include "model/HugePageBuffer.h"
#include "model/RecordStore.h"
#include "model/TreeRecord.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>

namespace pandolin {

namespace {

RecordStore::Address addRecord(RecordStore& records, std::string_view text, std::int32_t level,
                               std::string_view comment)
{
    const RecordStore::Address record = records.add(tree_record::recordSize(text, comment));
    tree_record::writeRecord(records.at(record), text, level, comment);
    return record;
}

} // namespace

// A tree shared with a copy is copied before it changes. The copy may be
// let go on another thread: the fence orders that thread's last reads
// before the changes made here.
FileTree::Nodes& FileTree::ownNodes()
{
    if (!m_nodes)
        m_nodes = std::make_shared<Nodes>();
    else if (m_nodes.use_count() > 1)
        m_nodes = std::make_shared<Nodes>(*m_nodes);
    std::atomic_thread_fence(std::memory_order_acquire);
    return *m_nodes;
}

// The store is only ever added to, which copies that share it never see.
RecordStore& FileTree::records()
{
    if (!m_records)
        m_records = std::make_shared<RecordStore>();
    return static_cast<RecordStore&>(*m_records);
}

const RecordStore& FileTree::store() const
{
    return static_cast<const RecordStore&>(*m_records);
}

std::size_t FileTree::storedBytes() const
{
    return m_records ? store().storedBytes() : 0;
}

// Each node's record, but skipped's, copied from one store into a new one
// with room for bytes, and the node pointed at its copy.
RecordStore FileTree::copiedRecords(const RecordStore& from, Nodes& nodes, std::size_t bytes, Index skipped)
{
    RecordStore records;
    records.reserve(bytes);
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        if (static_cast<Index>(index) == skipped)
            continue;
        const char* record = from.at(nodes[index].record);
        const std::size_t size = tree_record::readRecord(record).size;
        nodes[index].record = records.add(size);
        std::memcpy(records.at(nodes[index].record), record, size);
    }
    return records;
}

std::string_view FileTree::recordBytes(Index index) const
{
    const char* record = m_records->at(node(index).record);
    return {record, tree_record::readRecord(record).size};
}

FileTree::Index FileTree::subtreeEnd(Index index) const
{
    while (index != kNone && node(index).nextSibling == kNone)
        index = node(index).parent;
    return index == kNone ? static_cast<Index>(size()) : node(index).nextSibling;
}

std::int32_t FileTree::levelBelow(Index parent) const
{
    return parent == kNone ? 1 : tree_record::readRecord(m_records->at(node(parent).record)).level + 1;
}

FileTree::Index FileTree::appendChild(Index parent, std::string_view text, std::string_view comment)
{
    const std::int32_t level = levelBelow(parent);
    const RecordStore::Address record = addRecord(records(), text, level, comment);
    const Index index = link(parent, level, record);
    m_liveBytes += tree_record::recordSize(text, comment);
    return index;
}

std::string_view FileTree::adoptBytes(HugePageBuffer bytes)
{
    if (!empty())
        throw std::logic_error("only an empty tree can adopt bytes");
    auto adopting = std::make_shared<RecordStore>();
    adopting->adopt(std::move(bytes));
    m_records = adopting;
    return adopting->adopted();
}

FileTree::Index FileTree::appendAdoptedRecord(Index parent, std::size_t offset)
{
    if (m_records.use_count() > 1)
        throw std::logic_error("a shared tree's records cannot be rewritten");
    const auto record = static_cast<RecordStore::Address>(offset);
    const std::int32_t level = levelBelow(parent);
    const std::size_t size = tree_record::rewriteLevel(records().at(record), level);
    const Index index = link(parent, level, record);
    m_liveBytes += size;
    return index;
}

// The previous child of parent, if any, is the item on the current path one
// level below it.
FileTree::Index FileTree::link(Index parent, std::int32_t level, RecordStore::Address record)
{
    Nodes& nodes = ownNodes();
    if (nodes.size() >= static_cast<std::size_t>(INT32_MAX))
        throw std::length_error("file tree holds too many items");
    const auto index = static_cast<Index>(nodes.size());
    const auto depth = static_cast<std::size_t>(level - 1);
    nodes.push_back({record, parent, kNone});
    if (m_path.size() > depth)
        nodes[static_cast<std::size_t>(m_path[depth])].nextSibling = index;
    m_path.resize(depth);
    m_path.push_back(index);
    return index;
}

void FileTree::clear()
{
    *this = FileTree();
}

void FileTree::reserve(std::size_t count, std::size_t textBytes)
{
    constexpr std::size_t kShortestRecord = 6; // two one-byte lengths and the level
    ownNodes().reserve(count);
    records().reserve(textBytes + kShortestRecord * count);
}

void FileTree::setComment(Index index, std::string_view comment)
{
    if (index < 0 || static_cast<std::size_t>(index) >= size())
        throw std::out_of_range("no such item in the file tree");
    const auto fields = tree_record::readRecord(m_records->at(node(index).record));
    const std::size_t size = tree_record::recordSize(fields.text, comment);
    const std::size_t liveBytes = m_liveBytes - fields.size + size;
    // What the store would hold that no item uses, were the record added.
    const std::size_t garbage = store().storedBytes() + size - liveBytes;
    if (garbage > std::max(liveBytes, kGarbageAlwaysKept))
        compactReplacing(index, fields, comment, liveBytes);
    else
        ownNodes()[static_cast<std::size_t>(index)].record = addRecord(records(), fields.text, fields.level, comment);
    m_liveBytes = liveBytes;
}

// The records in use copied into a store of their own, the item's new one
// among them, so that no garbage is left. The text and the comment may lie
// in the old store, which goes only once they are copied; until the new one
// takes its place, the tree is as it was. Copies sharing the old store keep it.
void FileTree::compactReplacing(Index index, const tree_record::Fields& fields, std::string_view comment,
                                std::size_t liveBytes)
{
    auto nodes = std::make_shared<Nodes>(*m_nodes);
    auto records = std::make_shared<RecordStore>(copiedRecords(store(), *nodes, liveBytes, index));
    (*nodes)[static_cast<std::size_t>(index)].record = addRecord(*records, fields.text, fields.level, comment);
    m_nodes = std::move(nodes);
    m_records = std::move(records);
}

// Two passes: the kept items' new indexes, then their links, a next sibling
// that went replaced by the first one after it that stayed.
// An item's index in the kept tree is its own less the items removed before
// it, found among the few removed ranges, so that no map of every item is
// made.
FileTree FileTree::withoutSubtrees(const std::vector<Index>& roots) const
{
    if (roots.empty() || empty())
        return *this;
    const Nodes& from = *m_nodes;
    struct Removed {
        Index start;
        Index end;
        Index before; // items removed before end
    };
    std::vector<Removed> removed;
    FileTree kept;
    kept.m_records = m_records;
    kept.m_liveBytes = m_liveBytes;
    Nodes& nodes = kept.ownNodes();
    nodes.reserve(from.size());
    Index next = 0;
    for (const Index root : roots) {
        const Index end = subtreeEnd(root);
        nodes.insert(nodes.end(), from.begin() + next, from.begin() + root);
        for (Index item = root; item < end; ++item)
            kept.m_liveBytes -= recordBytes(item).size();
        removed.push_back({root, end, (removed.empty() ? 0 : removed.back().before) + end - root});
        next = end;
    }
    nodes.insert(nodes.end(), from.begin() + next, from.end());
    const auto keptIndex = [&removed](Index item) {
        const auto after = std::upper_bound(removed.begin(), removed.end(), item,
                                            [](Index index, const Removed& range) { return index < range.start; });
        if (after == removed.begin())
            return item;
        const Removed& range = *std::prev(after);
        return item < range.end ? kNone : item - range.before;
    };
    for (Node& node : nodes) {
        if (node.parent != kNone)
            node.parent = keptIndex(node.parent);
        Index sibling = node.nextSibling;
        while (sibling != kNone && keptIndex(sibling) == kNone)
            sibling = from[static_cast<std::size_t>(sibling)].nextSibling;
        node.nextSibling = sibling == kNone ? kNone : keptIndex(sibling);
    }
    for (Index item = kept.lastItem(); item != kNone; item = nodes[static_cast<std::size_t>(item)].parent)
        kept.m_path.push_back(item);
    std::reverse(kept.m_path.begin(), kept.m_path.end());
    return kept;
}

bool FileTree::operator==(const FileTree& other) const
{
    if (sharesItemsWith(other))
        return true;
    if (size() != other.size())
        return false;
    for (Index index = 0; index <= lastItem(); ++index) {
        if ((*this)[index] != other[index])
            return false;
    }
    return true;
}

} // namespace pandolin
