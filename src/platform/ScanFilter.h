#pragma once

#include <string>
#include <vector>

namespace pandolin {

// What a folder scan leaves out. Empty, it leaves out nothing.
struct ScanFilter {
    // Shell-style patterns (see matchesGlob) matched against each entry's
    // name; a folder that matches is not entered.
    std::vector<std::string> excludePatterns;
    // Follow the .gitignore of every scanned folder, and leave out every
    // entry named .git, as git never lists them.
    bool useGitIgnore = false;

    bool active() const { return useGitIgnore || !excludePatterns.empty(); }
};

} // namespace pandolin
