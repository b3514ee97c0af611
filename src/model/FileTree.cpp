#include "model/FileTree.h"

#include "model/TreeRecord.h"

#include <cstring>
#include <stdexcept>

namespace pandolin {

// A copy holds only the records still in use, in a store of its own.
FileTree::FileTree(const FileTree& other)
{
    *this = other;
}

FileTree& FileTree::operator=(const FileTree& other)
{
    if (this == &other)
        return *this;
    std::size_t bytes = 0;
    for (Index index = 0; index <= other.lastItem(); ++index)
        bytes += other.recordBytes(index).size();
    RecordStore records;
    records.reserve(bytes);
    Nodes nodes = other.m_nodes;
    for (Node& node : nodes) {
        const char* record = other.m_records.at(node.record);
        const std::size_t size = tree_record::readRecord(record).size;
        node.record = records.add(size);
        std::memcpy(records.at(node.record), record, size);
    }
    m_nodes = std::move(nodes);
    m_path = other.m_path;
    m_records = std::move(records);
    return *this;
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

RecordStore::Address FileTree::addRecord(std::string_view text, std::int32_t level, std::string_view comment)
{
    const RecordStore::Address record = m_records.add(tree_record::recordSize(text, comment));
    tree_record::writeRecord(m_records.at(record), text, level, comment);
    return record;
}

FileTree::Index FileTree::appendChild(Index parent, std::string_view text, std::string_view comment)
{
    const std::int32_t level = levelBelow(parent);
    return link(parent, level, addRecord(text, level, comment));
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
    tree_record::rewriteLevel(m_records.at(record), level);
    return link(parent, level, record);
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
    m_nodes[static_cast<std::size_t>(index)].record = addRecord(fields.text, fields.level, comment);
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
