#include "model/FileTree.h"

#include <stdexcept>

namespace pandolin {

FileTree::Index FileTree::appendChild(Index parent, std::string text, std::string comment)
{
    if (m_items.size() >= static_cast<std::size_t>(INT32_MAX))
        throw std::length_error("file tree holds too many items");
    const auto index = static_cast<Index>(m_items.size());
    FileTreeItem item;
    item.text = std::move(text);
    item.comment = std::move(comment);
    item.parent = parent;
    item.level = parent == kNone ? 1 : (*this)[parent].level + 1;

    Index& lastChild = lastChildSlot(parent);
    if (lastChild != kNone)
        m_items[static_cast<std::size_t>(lastChild)].nextSibling = index;
    else if (parent != kNone)
        m_items[static_cast<std::size_t>(parent)].firstChild = index;
    lastChild = index;

    m_items.push_back(std::move(item));
    m_lastChild.push_back(kNone);
    return index;
}

FileTree::Index& FileTree::lastChildSlot(Index parent)
{
    return parent == kNone ? m_lastTopLevel : m_lastChild[static_cast<std::size_t>(parent)];
}

void FileTree::clear()
{
    m_items.clear();
    m_lastChild.clear();
    m_lastTopLevel = kNone;
}

void FileTree::reserve(std::size_t count)
{
    m_items.reserve(count);
    m_lastChild.reserve(count);
}

void FileTree::setComment(Index index, std::string comment)
{
    m_items.at(static_cast<std::size_t>(index)).comment = std::move(comment);
}

} // namespace pandolin
