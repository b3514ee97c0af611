/*
 * Keeps the codes and the display names of a layout in step by applying every edit to both lists
 * with the same arguments. The file-local templates do the work on one list at a time and check
 * positions against that list's own length. Joining and splitting is left to JoinedList.
 */
#include "model/LayoutSequence.h"

#include "model/JoinedList.h"

#include <algorithm>

namespace pandolin {

LayoutSequence::LayoutSequence(std::vector<std::string> codes, std::vector<std::string> names)
    : m_codes(std::move(codes)), m_names(std::move(names))
{
}

LayoutSequence LayoutSequence::fromJoined(std::string_view joinedCodes, std::string_view joinedNames)
{
    return LayoutSequence(splitList(joinedCodes), splitList(joinedNames));
}

namespace {

template <typename List> void insertAt(List& list, int position, std::string value)
{
    // The sign is tested first, as the cast would turn -1 into a huge number.
    if (position < 0 || static_cast<std::size_t>(position) >= list.size())
        list.push_back(std::move(value));
    else
        list.insert(list.begin() + position, std::move(value));
}

template <typename List> void moveBlock(List& list, int first, int count, int destination)
{
    const int size = static_cast<int>(list.size());
    // A block that does not lie wholly inside the list, or a destination outside it, leaves the
    // list as it was; destination == size means the end.
    if (first < 0 || count <= 0 || first + count > size || destination < 0 || destination > size)
        return;
    const auto begin = list.begin();
    // With A B C D E, moving one entry from 3 to 1 gives A D B C E; moving two from 1 to 5 gives A
    // D E B C. A destination from first to first + count would leave the block in place, so
    // neither branch runs.
    if (destination < first)
        std::rotate(begin + destination, begin + first, begin + first + count);
    else if (destination > first + count)
        std::rotate(begin + first, begin + first + count, begin + destination);
}

template <typename List> void removeAt(List& list, int position)
{
    if (position >= 0 && static_cast<std::size_t>(position) < list.size())
        list.erase(list.begin() + position);
}

} // namespace

void LayoutSequence::insert(int position, std::string code, std::string name)
{
    insertAt(m_codes, position, std::move(code));
    insertAt(m_names, position, std::move(name));
}

void LayoutSequence::move(int first, int count, int destination)
{
    moveBlock(m_codes, first, count, destination);
    moveBlock(m_names, first, count, destination);
}

void LayoutSequence::remove(int position)
{
    removeAt(m_codes, position);
    removeAt(m_names, position);
}

void LayoutSequence::clear()
{
    m_codes.clear();
    m_names.clear();
}

std::string LayoutSequence::joinedCodes() const
{
    return joinList(m_codes);
}

std::string LayoutSequence::joinedNames() const
{
    return joinList(m_names);
}

} // namespace pandolin
