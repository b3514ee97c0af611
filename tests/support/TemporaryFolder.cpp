/*
 * Builds folder trees for tests under the system's temporary folder and takes them down again in
 * the destructor. Both the deep chains and their removal work through folder descriptors and
 * single names, so the depth of a tree never runs into the limit on path length. Removal flattens
 * the tree level by level instead of recursing, which also keeps the number of open descriptors
 * small.
 */
#include "TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pandolin::test {
namespace {

// Reads errno, so it must be called straight after the failing call, before anything else can
// change it.
[[noreturn]] void fail(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

int openFolder(int parent, const char* name)
{
    // O_NOFOLLOW makes a symbolic link fail to open, so a walk through descriptors cannot leave
    // the tree.
    const int descriptor = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        fail(std::string("open ") + name);
    return descriptor;
}

// Returns the names as a finished list because the caller renames and removes entries while going
// through them, and readdir leaves open whether such changes show up. Closing the stream closes
// only the duplicate; the caller's descriptor stays open.
std::vector<std::string> entriesOf(int folder)
{
    // The duplicate shares the descriptor's offset, which the last listing
    // left at the end: without the rewind a second listing sees nothing.
    DIR* dir = fdopendir(dup(folder));
    if (!dir)
        fail("list folder");
    rewinddir(dir);
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

// Moves the entries of every sub-folder up into root and removes the emptied
// sub-folder, until root holds no folder; each step stays two levels deep, so
// no path ever grows with the depth of the tree.
void removeContents(int root)
{
    // Counts on across all passes so that no two moved entries get the same name. With a/b/c, the
    // first pass moves b up as .moved-1 and removes a; the second moves c up as .moved-2 and
    // removes .moved-1; a further pass deals with .moved-2.
    int moved = 0;
    for (bool foldersLeft = true; foldersLeft;) {
        foldersLeft = false;
        for (const std::string& name : entriesOf(root)) {
            struct stat status {};
            // Looks at a link itself, not its target: a link to a folder is then unlinked like a
            // file and what it points at stays.
            if (fstatat(root, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
                fail("stat " + name);
            if (!S_ISDIR(status.st_mode)) {
                unlinkat(root, name.c_str(), 0);
                continue;
            }
            // A folder without rights could be neither listed nor emptied, so its owner gets them
            // back before it is opened.
            fchmodat(root, name.c_str(), 0700, 0);
            const int folder = openFolder(root, name.c_str());
            for (const std::string& inner : entriesOf(folder))
                renameat(folder, inner.c_str(), root, (".moved-" + std::to_string(++moved)).c_str());
            close(folder);
            unlinkat(root, name.c_str(), AT_REMOVEDIR);
            foldersLeft = true;
        }
    }
}

} // namespace

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "pandolin-scan-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        fail("mkdtemp");
    // mkdtemp has replaced the six X in place, so the pattern now is the path of the new folder.
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    const int root = open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root >= 0) {
        try {
            removeContents(root);
        } catch (const std::exception&) {
            // Leaving a stray temporary folder behind must not fail the test.
        }
        close(root);
    }
    // Removes an empty folder only, so it comes after the contents are gone.
    rmdir(m_path.c_str());
}

std::filesystem::path TemporaryFolder::folder(const std::string& relative) const
{
    const auto path = m_path / relative;
    std::filesystem::create_directories(path);
    return path;
}

std::filesystem::path TemporaryFolder::file(const std::string& relative, const std::string& content) const
{
    const auto path = m_path / relative;
    std::filesystem::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary) << content))
        fail("create " + path.string());
    return path;
}

void TemporaryFolder::link(const std::string& relative, const std::filesystem::path& target) const
{
    std::filesystem::create_symlink(target, m_path / relative);
}

// Steps down one descriptor at a time: 2000 levels named "d" would already make a relative path of
// about 4000 characters. The parent is closed once the child is open, so two levels at most are
// held. A depth of 0 creates just the folder at relative.
void TemporaryFolder::chain(const std::string& relative, int depth, const std::string& name,
                            const std::string& sibling) const
{
    int current = open(folder(relative).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (current < 0)
        fail("open " + relative);
    for (int level = 0; level < depth; ++level) {
        if (mkdirat(current, name.c_str(), 0755) != 0)
            fail("mkdir at level " + std::to_string(level));
        if (!sibling.empty() && mkdirat(current, sibling.c_str(), 0755) != 0)
            fail("mkdir at level " + std::to_string(level));
        const int next = openFolder(current, name.c_str());
        close(current);
        current = next;
    }
    close(current);
}

} // namespace pandolin::test
