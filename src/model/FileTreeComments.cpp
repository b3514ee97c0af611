#include "model/FileTreeComments.h"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pandolin {
namespace {

using Index = FileTree::Index;

// An item of the old tree is found by its parent's index and its name, so
// no item needs its whole path spelled out.
struct SiblingKey {
    Index parent;
    std::string_view name;

    bool operator==(const SiblingKey&) const = default;
};

struct SiblingKeyHash {
    std::size_t operator()(const SiblingKey& key) const
    {
        return std::hash<std::string_view>()(key.name) * 31 + static_cast<std::size_t>(key.parent);
    }
};

// The items of the old tree below the top level, by parent and name. Each
// entry is the first of its siblings of that name not yet matched; the
// others follow through nextSameName, in order of occurrence.
class OldChildren {
public:
    explicit OldChildren(const FileTree& old) : m_nextSameName(old.size(), FileTree::kNone)
    {
        m_byName.reserve(old.size());
        for (Index item = 0; item <= old.lastItem(); ++item) {
            if (old[item].parent == FileTree::kNone)
                continue;
            const auto [found, added] =
                m_byName.try_emplace(SiblingKey{old[item].parent, old[item].text}, Chain{item, item});
            if (!added)
                m_nextSameName[static_cast<std::size_t>(std::exchange(found->second.last, item))] = item;
        }
    }

    // The next unmatched child of parent with this name, or kNone.
    Index take(Index parent, std::string_view name)
    {
        const auto found = m_byName.find(SiblingKey{parent, name});
        if (found == m_byName.end() || found->second.next == FileTree::kNone)
            return FileTree::kNone;
        const Index item = found->second.next;
        found->second.next = m_nextSameName[static_cast<std::size_t>(item)];
        return item;
    }

private:
    struct Chain {
        Index next; // first not yet matched
        Index last; // last seen while building
    };

    std::unordered_map<SiblingKey, Chain, SiblingKeyHash> m_byName;
    std::vector<Index> m_nextSameName;
};

std::vector<Index> topLevelItems(const FileTree& tree)
{
    std::vector<Index> items;
    for (Index item = tree.firstTopLevel(); item != FileTree::kNone; item = tree[item].nextSibling)
        items.push_back(item);
    return items;
}

// For each item of scanned, the old item at the same path, or kNone. The
// array is in pre-order, so a parent's match is known before its children's.
std::vector<Index> matchItems(const FileTree& old, const FileTree& scanned)
{
    std::vector<Index> match(scanned.size(), FileTree::kNone);
    const std::vector<Index> oldTops = topLevelItems(old);
    const std::vector<Index> scannedTops = topLevelItems(scanned);
    for (std::size_t i = 0; i < oldTops.size() && i < scannedTops.size(); ++i)
        match[static_cast<std::size_t>(scannedTops[i])] = oldTops[i];

    OldChildren oldChildren(old);
    for (Index item = 0; item <= scanned.lastItem(); ++item) {
        const Index parent = scanned[item].parent;
        if (parent == FileTree::kNone)
            continue;
        const Index oldParent = match[static_cast<std::size_t>(parent)];
        if (oldParent != FileTree::kNone)
            match[static_cast<std::size_t>(item)] = oldChildren.take(oldParent, scanned[item].text);
    }
    return match;
}

} // namespace

CarriedComments carryComments(const FileTree& old, FileTree& scanned)
{
    const std::vector<Index> match = matchItems(old, scanned);
    std::vector<bool> carried(old.size(), false);
    CarriedComments counts;
    for (Index item = 0; item <= scanned.lastItem(); ++item) {
        const Index from = match[static_cast<std::size_t>(item)];
        if (from == FileTree::kNone || old[from].comment.empty())
            continue;
        scanned.setComment(item, old[from].comment);
        carried[static_cast<std::size_t>(from)] = true;
        ++counts.kept;
    }
    for (Index item = 0; item <= old.lastItem(); ++item) {
        if (!old[item].comment.empty() && !carried[static_cast<std::size_t>(item)])
            ++counts.dropped;
    }
    return counts;
}

} // namespace pandolin
