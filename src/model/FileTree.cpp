#include "model/FileTree.h"

#include "model/TreeRecord.h"

#include <algorithm>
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

// A copy holds only the records still in use, in a store of its own.
FileTree::FileTree(const FileTree& other)
{
    *this = other;
}

FileTree& FileTree::operator=(const FileTree& other)
{
    if (this == &other)
        return *this;
    Nodes nodes = other.m_nodes;
    RecordStore records = copiedRecords(other.m_records, nodes, other.m_liveBytes, kNone);
    m_nodes = std::move(nodes);
    m_path = other.m_path;
    m_records = std::move(records);
    m_liveBytes = other.m_liveBytes;
    return *this;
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
    const char* record = m_records.at(node(index).record);
    return {record, tree_record::readRecord(record).size};
}

std::int32_t FileTree::levelBelow(Index parent) const
{
    return parent == kNone ? 1 : tree_record::readRecord(m_records.at(node(parent).record)).level + 1;
}

FileTree::Index FileTree::appendChild(Index parent, std::string_view text, std::string_view comment)
{
    const std::int32_t level = levelBelow(parent);
    const RecordStore::Address record = addRecord(m_records, text, level, comment);
    const Index index = link(parent, level, record);
    m_liveBytes += tree_record::recordSize(text, comment);
    return index;
}

std::string_view FileTree::adoptBytes(HugePageBuffer bytes)
{
    if (!m_nodes.empty())
        throw std::logic_error("only an empty tree can adopt bytes");
    m_records.adopt(std::move(bytes));
    return m_records.adopted();
}

FileTree::Index FileTree::appendAdoptedRecord(Index parent, std::size_t offset)
{
    const auto record = static_cast<RecordStore::Address>(offset);
    const std::int32_t level = levelBelow(parent);
    const std::size_t size = tree_record::rewriteLevel(m_records.at(record), level);
    const Index index = link(parent, level, record);
    m_liveBytes += size;
    return index;
}

// The previous child of parent, if any, is the item on the current path one
// level below it.
FileTree::Index FileTree::link(Index parent, std::int32_t level, RecordStore::Address record)
{
    if (m_nodes.size() >= static_cast<std::size_t>(INT32_MAX))
        throw std::length_error("file tree holds too many items");
    const auto index = static_cast<Index>(m_nodes.size());
    const auto depth = static_cast<std::size_t>(level - 1);
    m_nodes.push_back({record, parent, kNone});
    if (m_path.size() > depth)
        m_nodes[static_cast<std::size_t>(m_path[depth])].nextSibling = index;
    m_path.resize(depth);
    m_path.push_back(index);
    return index;
}

void FileTree::clear()
{
    m_nodes.clear();
    m_path.clear();
    m_records.clear();
    m_liveBytes = 0;
}

void FileTree::reserve(std::size_t count, std::size_t textBytes)
{
    constexpr std::size_t kShortestRecord = 6; // two one-byte lengths and the level
    m_nodes.reserve(count);
    m_records.reserve(textBytes + kShortestRecord * count);
}

void FileTree::setComment(Index index, std::string_view comment)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_nodes.size())
        throw std::out_of_range("no such item in the file tree");
    const auto fields = tree_record::readRecord(m_records.at(node(index).record));
    const std::size_t size = tree_record::recordSize(fields.text, comment);
    const std::size_t liveBytes = m_liveBytes - fields.size + size;
    // What the store would hold that no item uses, were the record added.
    const std::size_t garbage = m_records.storedBytes() + size - liveBytes;
    if (garbage > std::max(liveBytes, kGarbageAlwaysKept))
        compactReplacing(index, fields, comment, liveBytes);
    else
        m_nodes[static_cast<std::size_t>(index)].record = addRecord(m_records, fields.text, fields.level, comment);
    m_liveBytes = liveBytes;
}

// The records in use copied into a store of their own, the item's new one
// among them, so that no garbage is left. The text and the comment may lie
// in the old store, which goes only once they are copied; until the new one
// takes its place, the tree is as it was.
void FileTree::compactReplacing(Index index, const tree_record::Fields& fields, std::string_view comment,
                                std::size_t liveBytes)
{
    Nodes nodes = m_nodes;
    RecordStore records = copiedRecords(m_records, nodes, liveBytes, index);
    nodes[static_cast<std::size_t>(index)].record = addRecord(records, fields.text, fields.level, comment);
    m_nodes = std::move(nodes);
    m_records = std::move(records);
}

bool FileTree::operator==(const FileTree& other) const
{
    if (size() != other.size())
        return false;
    for (Index index = 0; index <= lastItem(); ++index) {
        if ((*this)[index] != other[index])
            return false;
    }
    return true;
}

} // namespace pandolin
