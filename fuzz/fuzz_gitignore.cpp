// Any bytes as a .gitignore file, matched against any path, give a verdict
// without a crash or a hang. The input is the .gitignore's text, a NUL, and
// the path with '/' between its names; a path ending in '/' is a folder.

#include "scan/GitIgnoreRules.h"
#include "scan/NameGlob.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

using namespace pandolin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto nul = input.find('\0');
    const std::string_view text = input.substr(0, nul);
    std::string_view path = nul == std::string_view::npos ? std::string_view("a/b.log") : input.substr(nul + 1);
    const bool isFolder = !path.empty() && path.back() == '/';
    if (isFolder)
        path.remove_suffix(1);
    std::vector<std::string_view> names;
    for (auto slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
        names.push_back(path.substr(0, slash));
        path.remove_prefix(slash + 1);
    }
    names.push_back(path);

    const GitIgnoreRules rules(text);
    const auto verdict = rules.verdict(names, isFolder);
    if (rules.empty() && verdict != GitIgnoreRules::Verdict::NoRule)
        std::abort(); // no rule can say anything
    if (matchesGlob(text, names.back()) != matchesGlob(text, std::string(names.back())))
        std::abort();
    return 0;
}
