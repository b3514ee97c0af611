#pragma once

#include <optional>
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
    // The deepest folders entered: a folder below the top folder by more
    // than this many steps is listed without its contents (0: the top
    // folder's own entries only). No limit when empty.
    std::optional<int> maxDepth;

    // Whether names are left out; a depth alone leaves no name out.
    bool active() const { return useGitIgnore || !excludePatterns.empty(); }
};

} // namespace pandolin
