#include "scan/ScanExclusions.h"

#include "scan/NameGlob.h"
#include "storage/FileDescriptor.h"

#include <algorithm>
#include <array>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pandolin {
namespace {

constexpr const char* kGitIgnoreName = ".gitignore";
constexpr std::string_view kGitFolderName = ".git";

} // namespace

// The whole .gitignore of the folder; empty when there is none or it cannot
// be read. What the file is, is checked before it is opened, and the open
// never waits, so a FIFO of that name cannot stop the scan.
std::string ScanExclusions::readGitIgnore(int folderDescriptor)
{
    struct stat status {};
    if (fstatat(folderDescriptor, kGitIgnoreName, &status, 0) != 0)
        return {};
    const FileDescriptor file(openat(folderDescriptor, kGitIgnoreName, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file || fstat(file.get(), &status) != 0)
        return {};
    if (!S_ISREG(status.st_mode) || static_cast<std::uintmax_t>(status.st_size) > kMaxGitIgnoreBytes) {
        ++m_skippedIgnoreFiles;
        return {};
    }
    std::string text;
    std::array<char, 8192> buffer{};
    for (;;) {
        const ssize_t got = read(file.get(), buffer.data(), buffer.size());
        if (got <= 0)
            return got == 0 ? text : std::string();
        if (text.size() + static_cast<std::size_t>(got) > kMaxGitIgnoreBytes) {
            ++m_skippedIgnoreFiles; // it grew while it was read
            return {};
        }
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

ScanExclusions::ScanExclusions(ScanFilter filter) : m_filter(std::move(filter)) {}

void ScanExclusions::enter(std::string_view name, int folderDescriptor)
{
    if (!m_ignoreFiles.empty())
        m_folderNames.emplace_back(name);
    m_ignoreFiles.emplace_back(m_filter.useGitIgnore ? readGitIgnore(folderDescriptor) : std::string());
}

void ScanExclusions::leave()
{
    if (!m_folderNames.empty())
        m_folderNames.pop_back();
    m_ignoreFiles.pop_back();
}

bool ScanExclusions::excludes(std::string_view name, bool isFolder)
{
    const auto& patterns = m_filter.excludePatterns;
    if (std::any_of(patterns.begin(), patterns.end(), [name](const std::string& p) { return matchesGlob(p, name); }))
        return true;
    return m_filter.useGitIgnore && (name == kGitFolderName || excludedByGitIgnore(name, isFolder));
}

// The innermost .gitignore with a rule for the entry decides.
bool ScanExclusions::excludedByGitIgnore(std::string_view name, bool isFolder)
{
    m_path.clear();
    for (std::size_t depth = m_ignoreFiles.size(); depth-- > 0;) {
        const GitIgnoreRules& rules = m_ignoreFiles[depth];
        if (rules.empty())
            continue;
        if (m_path.empty()) {
            m_path.assign(m_folderNames.begin(), m_folderNames.end());
            m_path.push_back(name);
        }
        const auto verdict = rules.verdict(std::span(m_path).subspan(depth), isFolder);
        if (verdict != GitIgnoreRules::Verdict::NoRule)
            return verdict == GitIgnoreRules::Verdict::Excluded;
    }
    return false;
}

} // namespace pandolin
