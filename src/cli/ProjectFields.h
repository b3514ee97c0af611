#pragma once

#include "model/Project.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pandolin::cli {

// A single value of a project that set and show name by its key in the
// JSON export: a text ("name", "author.mail", "line1_text") or a number
// ("line1_count"). Author fields are "author." and their key inside the
// export's author object. A value made from others ("version", the newest
// history row's) is shown but not set.
class ProjectField {
public:
    using Text = std::string Project::*;
    using AuthorText = std::string AuthorInfo::*;
    using LayoutText = std::string Layout::*;
    using LayoutNumber = std::uint32_t Layout::*;
    using Derived = const std::string& (*)(const Project&);
    // A text the project may keep none of: shown as empty, set as given.
    using OptionalText = std::optional<std::string> Project::*;
    using Member = std::variant<Text, AuthorText, LayoutText, LayoutNumber, Derived, OptionalText>;

    ProjectField(std::string key, Member member) : m_key(std::move(key)), m_member(member) {}

    const std::string& key() const { return m_key; }
    bool isNumber() const { return std::holds_alternative<LayoutNumber>(m_member); }
    bool isSettable() const { return !std::holds_alternative<Derived>(m_member); }
    // Whether the text may hold several lines; every other text is one line.
    bool isMultiLine() const;

    // The text of a text field; the first only for those that are settable.
    std::string& text(Project& project) const;
    const std::string& text(const Project& project) const;
    // The number of a number field; only for those.
    std::uint32_t& number(Project& project) const;
    std::uint32_t number(const Project& project) const;

private:
    std::string m_key;
    Member m_member;
};

// Every field, in the export's order.
const std::vector<ProjectField>& projectFields();

// The field of a key, or null.
const ProjectField* findProjectField(std::string_view key);

// The keys, separated by ", ", for an error that lists them.
std::string projectFieldKeys();

} // namespace pandolin::cli
