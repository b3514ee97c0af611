#include "model/LayoutSequence.h"

#include "model/JoinedList.h"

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
    if (position < 0 || static_cast<std::size_t>(position) >= list.size())
        list.push_back(std::move(value));
    else
        list.insert(list.begin() + position, std::move(value));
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
