#include "model/FileTree.h"

#include <stdexcept>

namespace pandolin {

// A copy holds only the texts still in use, in one arena of its own.
FileTree::FileTree(const FileTree& other)
{
    *this = other;
}

FileTree& FileTree::operator=(const FileTree& other)
{
    if (this == &other)
        return *this;
    TextArena texts;
    std::vector<Node> nodes = other.m_nodes;
    for (Node& node : nodes) {
        node.text = texts.add(other.m_texts.view(node.text));
        node.comment = texts.add(other.m_texts.view(node.comment));
    }
    m_nodes = std::move(nodes);
    m_lastChild = other.m_lastChild;
    m_lastTopLevel = other.m_lastTopLevel;
    m_texts = std::move(texts);
    return *this;
}

FileTreeItem FileTree::operator[](Index index) const
{
    const Node& item = node(index);
    return {m_texts.view(item.text), m_texts.view(item.comment), item.parent,
            item.firstChild,         item.nextSibling,           item.level};
}

FileTree::Index FileTree::appendChild(Index parent, std::string_view text, std::string_view comment)
{
    if (m_nodes.size() >= static_cast<std::size_t>(INT32_MAX))
        throw std::length_error("file tree holds too many items");
    const auto index = static_cast<Index>(m_nodes.size());
    const Index level = parent == kNone ? 1 : node(parent).level + 1;
    const TextArena::Span textSpan = m_texts.add(text);
    const TextArena::Span commentSpan = m_texts.add(comment);
    m_nodes.push_back({textSpan, commentSpan, parent, kNone, kNone, level});
    m_lastChild.push_back(kNone);

    Index& lastChild = lastChildSlot(parent);
    if (lastChild != kNone)
        m_nodes[static_cast<std::size_t>(lastChild)].nextSibling = index;
    else if (parent != kNone)
        m_nodes[static_cast<std::size_t>(parent)].firstChild = index;
    lastChild = index;
    return index;
}

FileTree::Index& FileTree::lastChildSlot(Index parent)
{
    return parent == kNone ? m_lastTopLevel : m_lastChild[static_cast<std::size_t>(parent)];
}

void FileTree::clear()
{
    m_nodes.clear();
    m_lastChild.clear();
    m_lastTopLevel = kNone;
    m_texts.clear();
}

void FileTree::reserve(std::size_t count, std::size_t textBytes)
{
    m_nodes.reserve(count);
    m_lastChild.reserve(count);
    m_texts.reserve(textBytes);
}

void FileTree::setComment(Index index, std::string_view comment)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_nodes.size())
        throw std::out_of_range("no such item in the file tree");
    m_nodes[static_cast<std::size_t>(index)].comment = m_texts.add(comment);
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
