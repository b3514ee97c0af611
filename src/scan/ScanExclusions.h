#pragma once

#include "scan/GitIgnoreRules.h"
#include "scan/ScanFilter.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pandolin {

// Decides which entries a scan leaves out, following the walk as it enters
// and leaves folders, so that the .gitignore files of the folders on the
// current path apply: a deeper file's rules before its parents'.
class ScanExclusions {
public:
    // Real .gitignore files hold a few hundred lines; a larger one is no
    // list of rules written by hand.
    static constexpr std::size_t kMaxGitIgnoreBytes = std::size_t{1} << 20;

    explicit ScanExclusions(ScanFilter filter);

    // The walk entered a folder: the top folder first, then each sub-folder
    // by its name. Reads the folder's .gitignore when the filter follows
    // them; one that cannot be read counts as empty, and one that is no plain
    // file or is larger than kMaxGitIgnoreBytes is not read and is counted.
    void enter(std::string_view name, int folderDescriptor);
    void leave();

    // Whether an entry of the innermost folder entered is left out.
    bool excludes(std::string_view name, bool isFolder);

    // .gitignore files left unread as no plain file or too large.
    int skippedIgnoreFiles() const { return m_skippedIgnoreFiles; }

private:
    bool excludedByGitIgnore(std::string_view name, bool isFolder);
    std::string readGitIgnore(int folderDescriptor);

    ScanFilter m_filter;
    std::vector<std::string> m_folderNames;    // the entered folders below the top
    std::vector<GitIgnoreRules> m_ignoreFiles; // one per entered folder, the top's first
    std::vector<std::string_view> m_path;      // reused for each entry's path
    int m_skippedIgnoreFiles = 0;
};

} // namespace pandolin
