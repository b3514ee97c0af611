/*
 * Gives text keys such as "version" access to the project members behind them. A ProjectField
 * pairs a key with a variant of member pointers or a function, and its accessors pick the
 * alternative that is held. The fields come from one table, built once, which both the lookup and
 * the list of keys read.
 */
#include "cli/ProjectFields.h"

#include "storage/FieldLines.h"

#include "storage/FieldCatalogue.h"

#include <utility>

namespace pandolin::cli {

// Asking for the writable text of an unset optional field sets it to an empty string, so code that
// only reads should pass a const Project.
std::string& ProjectField::text(Project& project) const
{
    if (const auto* member = std::get_if<OptionalText>(&m_member)) {
        std::optional<std::string>& text = project.**member;
        if (!text)
            text.emplace();
        return *text;
    }
    // as_const selects the const overload, which knows the other alternatives; without it this
    // call would choose itself again and recurse without end.
    return const_cast<std::string&>(text(std::as_const(project)));
}

bool ProjectField::isMultiLine() const
{
    if (const auto* member = std::get_if<Text>(&m_member))
        return isMultiLineField(*member);
    if (const auto* member = std::get_if<AuthorText>(&m_member))
        return isMultiLineField(*member);
    // Optional, derived and layout fields count as single-line.
    return false;
}

const std::string& ProjectField::text(const Project& project) const
{
    if (const auto* member = std::get_if<Text>(&m_member))
        return project.**member;
    if (const auto* member = std::get_if<AuthorText>(&m_member))
        return project.author.**member;
    if (const auto* derived = std::get_if<Derived>(&m_member))
        return (*derived)(project);
    if (const auto* member = std::get_if<OptionalText>(&m_member)) {
        // The function returns a reference, so an unset field needs an empty string that outlives
        // the call. Unset and empty therefore read the same here.
        static const std::string none;
        const std::optional<std::string>& text = project.**member;
        return text ? *text : none;
    }
    // Only LayoutText is left; for a number field std::get throws std::bad_variant_access, as
    // number does for a text field.
    return project.layout.*std::get<LayoutText>(m_member);
}

std::uint32_t& ProjectField::number(Project& project) const
{
    return project.layout.*std::get<LayoutNumber>(m_member);
}

std::uint32_t ProjectField::number(const Project& project) const
{
    return project.layout.*std::get<LayoutNumber>(m_member);
}

// Built at the first call and not changed afterwards, so pointers into it stay good. The order of
// the loops is the order projectFieldKeys shows.
const std::vector<ProjectField>& projectFields()
{
    static const std::vector<ProjectField> fields = [] {
        std::vector<ProjectField> list;
        for (const AuthorField& field : kAuthorFields)
            list.emplace_back(std::string(kAuthorKey) + "." + std::string(field.key), field.member);
        for (const ProjectTextField& field : kProjectTextFields)
            list.emplace_back(std::string(field.key), field.member);
        for (const LayoutTextField& field : kLayoutTextFields)
            list.emplace_back(std::string(field.key), field.member);
        for (const LayoutNumberField& field : kLayoutNumberFields)
            list.emplace_back(std::string(field.key), field.member);
        list.emplace_back("download_url", ProjectField::OptionalText(&Project::downloadUrl));
        list.emplace_back("version", ProjectField::Derived(&projectVersion));
        return list;
    }();
    return fields;
}

// Keys match exactly, with author fields under their prefix; an unknown key gives nullptr, which
// the caller must test.
const ProjectField* findProjectField(std::string_view key)
{
    for (const auto& field : projectFields()) {
        if (field.key() == key)
            return &field;
    }
    return nullptr;
}

std::string projectFieldKeys()
{
    std::string keys;
    for (const auto& field : projectFields())
        keys += (keys.empty() ? "" : ", ") + field.key();
    return keys;
}

} // namespace pandolin::cli
