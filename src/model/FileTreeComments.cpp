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

// The items of a tree below the top level, by parent and name. Each entry
// is the first of its siblings of that name not yet matched; the others
// follow through nextSameName, in order of occurrence.
class OldChildren {
public:
    explicit OldChildren(const FileTree& old) : m_nextSameName(old.size(), FileTree::kNone)
    {
        m_byName.reserve(old.size());
        for (Index item = 0; item <= old.lastItem(); ++item) {
            if (old[item].parent == FileTree::kNone)
                continue;
            const auto [found, added] =
                m_byName.try_emplace(SiblingKey{old[item].parent, old[item].text}, Chain{item, item, item});
            if (!added)
                m_nextSameName[static_cast<std::size_t>(std::exchange(found->second.last, item))] = item;
        }
    }

    // Whether parent has more than one child of this name.
    bool shared(Index parent, std::string_view name) const
    {
        const auto found = m_byName.find(SiblingKey{parent, name});
        return found != m_byName.end() && found->second.first != found->second.last;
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
        Index next;  // first not yet matched
        Index last;  // last seen while building
        Index first; // first of all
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

bool sameChildNames(const FileTree& old, Index oldParent, const FileTree& scanned, Index scannedParent)
{
    Index left = old[oldParent].firstChild;
    Index right = scanned[scannedParent].firstChild;
    for (; left != FileTree::kNone && right != FileTree::kNone;
         left = old[left].nextSibling, right = scanned[right].nextSibling) {
        if (old[left].text != scanned[right].text)
            return false;
    }
    return left == right;
}

// Whether the children of each scanned folder have the names of its old
// folder's children, worked out once per folder when first needed.
class UnchangedFolders {
public:
    UnchangedFolders(const FileTree& old, const FileTree& scanned)
        : m_old(old), m_scanned(scanned), m_known(scanned.size(), kUnknown)
    {
    }

    bool unchanged(Index oldParent, Index scannedParent)
    {
        auto& known = m_known[static_cast<std::size_t>(scannedParent)];
        if (known == kUnknown)
            known = sameChildNames(m_old, oldParent, m_scanned, scannedParent) ? kSame : kChanged;
        return known == kSame;
    }

private:
    enum : signed char { kUnknown, kSame, kChanged };
    const FileTree& m_old;
    const FileTree& m_scanned;
    std::vector<signed char> m_known;
};

// For each item of scanned, the old item at the same path, or kNone. The
// array is in pre-order, so a parent's match is known before its children's.
std::vector<Index> matchItems(const FileTree& old, const FileTree& scanned, const std::vector<Index>& lossyNames)
{
    std::vector<Index> match(scanned.size(), FileTree::kNone);
    std::vector<bool> lossy(scanned.size(), false);
    for (const Index item : lossyNames)
        lossy[static_cast<std::size_t>(item)] = true;
    const std::vector<Index> oldTops = topLevelItems(old);
    const std::vector<Index> scannedTops = topLevelItems(scanned);
    for (std::size_t i = 0; i < oldTops.size() && i < scannedTops.size(); ++i)
        match[static_cast<std::size_t>(scannedTops[i])] = oldTops[i];

    OldChildren oldChildren(old);
    const OldChildren scannedChildren(scanned);
    UnchangedFolders folders(old, scanned);
    for (Index item = 0; item <= scanned.lastItem(); ++item) {
        const Index parent = scanned[item].parent;
        if (parent == FileTree::kNone)
            continue;
        const Index oldParent = match[static_cast<std::size_t>(parent)];
        if (oldParent == FileTree::kNone || lossy[static_cast<std::size_t>(item)])
            continue;
        const std::string_view name = scanned[item].text;
        const bool shared = oldChildren.shared(oldParent, name) || scannedChildren.shared(parent, name);
        if (!shared || folders.unchanged(oldParent, parent))
            match[static_cast<std::size_t>(item)] = oldChildren.take(oldParent, name);
    }
    return match;
}

} // namespace

CarriedComments carryComments(const FileTree& old, FileTree& scanned, const std::vector<Index>& lossyNames)
{
    const std::vector<Index> match = matchItems(old, scanned, lossyNames);
    std::vector<bool> carried(old.size(), false);
    CarriedComments counts;
    for (Index item = 0; item <= scanned.lastItem(); ++item) {
        const Index from = match[static_cast<std::size_t>(item)];
        if (from == FileTree::kNone && scanned[item].comment.empty())
            ++counts.newWithoutComment;
        if (from == FileTree::kNone || old[from].comment.empty())
            continue;
        scanned.setComment(item, old[from].comment);
        carried[static_cast<std::size_t>(from)] = true;
        ++counts.kept;
    }
    for (Index item = 0; item <= old.lastItem(); ++item) {
        if (!old[item].comment.empty() && !carried[static_cast<std::size_t>(item)]) {
            ++counts.dropped;
            counts.droppedItems.push_back(item);
        }
    }
    return counts;
}

std::string itemPath(const FileTree& tree, Index item)
{
    std::vector<std::string_view> names;
    for (; item != FileTree::kNone; item = tree[item].parent)
        names.push_back(tree[item].text);
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty())
            path += '/';
        path += *name;
    }
    return path;
}

} // namespace pandolin
