/*
 * Turns a run of levelled records into parent links: placeAt picks the parent, then the record is
 * appended under it.
 */
#include "storage/TreeRebuilder.h"

namespace pandolin {

void TreeRebuilder::add(std::string_view text, std::int32_t level, std::string_view comment)
{
    placeAt(level);
    m_tree.appendChild(m_parent, text, comment);
}

void TreeRebuilder::addAdopted(std::size_t offset, std::int32_t level)
{
    placeAt(level);
    m_tree.appendAdoptedRecord(m_parent, offset);
}

// Levels 0, 5, 4 put the second record under the first; the third climbs one step from there, to
// the top level.
void TreeRebuilder::placeAt(std::int32_t level)
{
    if (m_tree.empty()) {
        m_parent = FileTree::kNone;
    } else if (level > m_previousLevel) {
        m_parent = m_tree.lastItem();
    } else if (level < m_previousLevel) {
        // Widened first, as the difference of two 32-bit levels can overflow 32 bits.
        climb(static_cast<std::int64_t>(m_previousLevel) - level);
    }
    m_previousLevel = level;
}

void TreeRebuilder::climb(std::int64_t steps)
{
    for (; steps > 0 && m_parent != FileTree::kNone; --steps)
        m_parent = m_tree.parent(m_parent);
}

} // namespace pandolin
