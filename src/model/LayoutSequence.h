#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pandolin {

// The order of the ReadMe: two parallel lists, the sequence codes that the
// generator reads and the display names that the layout dialog shows.
// Entry k of one belongs to entry k of the other.
class LayoutSequence {
public:
    LayoutSequence() = default;
    LayoutSequence(std::vector<std::string> codes, std::vector<std::string> names);

    // Both lists split from their joined forms, each on its own.
    static LayoutSequence fromJoined(std::string_view joinedCodes, std::string_view joinedNames);

    // Inserts at position, or appends when position is -1 or past the end.
    void insert(int position, std::string code, std::string name);
    void remove(int position);
    // Moves count entries from first so that they stand before the entry
    // that was at destination, as a list view's row move counts it.
    void move(int first, int count, int destination);
    void clear();

    const std::vector<std::string>& codes() const { return m_codes; }
    const std::vector<std::string>& names() const { return m_names; }
    std::string joinedCodes() const;
    std::string joinedNames() const;

    bool operator==(const LayoutSequence&) const = default;

private:
    std::vector<std::string> m_codes;
    std::vector<std::string> m_names;
};

} // namespace pandolin
