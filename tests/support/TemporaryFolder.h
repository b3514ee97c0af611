#pragma once

#include <filesystem>
#include <string>

namespace pandolin::test {

// A fresh folder for one test, removed with everything in it afterwards,
// however deep it has become and whatever rights its folders have.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // Creates the folder at relative (with its parents) and returns its path.
    std::filesystem::path folder(const std::string& relative) const;
    // Creates a file at relative holding content and returns its path.
    std::filesystem::path file(const std::string& relative, const std::string& content = {}) const;
    // Creates a symbolic link at relative that points at target.
    void link(const std::string& relative, const std::filesystem::path& target) const;
    // Creates a chain of depth folders named name below relative, each also
    // holding an empty folder named sibling unless sibling is empty.
    void chain(const std::string& relative, int depth, const std::string& name, const std::string& sibling) const;

private:
    std::filesystem::path m_path;
};

} // namespace pandolin::test
