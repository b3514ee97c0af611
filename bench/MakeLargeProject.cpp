// Writes a large project for the benchmarks: a file composition tree of the
// requested number of items with realistic names over several levels, a
// third of them commented, and a layout that writes every item. With --tiny,
// every name is one or two letters and no item has a comment: the project of
// many tiny records whose reading costs the most memory for its size. With
// --japanese, every name is 10 to 40 kanji and kana and every item has a
// Japanese comment: the project whose texts all need converting.

#include "model/LayoutItems.h"
#include "storage/AtomicFile.h"
#include "storage/NewProject.h"
#include "storage/ProjectFile.h"

#include <array>
#include <iostream>
#include <random>
#include <string>
#include <vector>

using namespace pandolin;

namespace {

const std::array<const char*, 12> kStems = {"main",    "readme", "config", "util", "window",   "dialog",
                                            "project", "parser", "writer", "test", "resource", "icon"};
const std::array<const char*, 8> kExtensions = {".cpp", ".h", ".txt", ".png", ".dat", ".ini", ".exe", ".dll"};
const std::array<const char*, 4> kComments = {
    "\x96\x7B\x91\xCC",                                 // 本体
    "\x90\xDD\x92\xE8\x83\x74\x83\x40\x83\x43\x83\x8B", // 設定ファイル
    "\x89\xE6\x91\x9C",                                 // 画像
    "\x83\x65\x83\x58\x83\x67",                         // テスト
};
const char* kKatakanaName = "\x83\x54\x83\x93\x83\x76\x83\x8B"; // サンプル

enum class Names { Usual, Tiny, Japanese };

struct Generator {
    std::mt19937 random{12345};
    Project project = newProject(nullptr);
    std::size_t target;
    Names names = Names::Usual;

    // One Shift-JIS character: a hiragana, a katakana or a kanji of the
    // first level, in the rows every one of whose cells holds one.
    std::string japaneseCharacter()
    {
        const unsigned kind = random() % 3;
        if (kind == 0)
            return {'\x82', static_cast<char>(0x9F + random() % 0x53)};
        if (kind == 1)
            return {'\x83', static_cast<char>(0x40 + random() % 0x3F)};
        return {static_cast<char>(0x89 + random() % 0x0F), static_cast<char>(0x9F + random() % 0x5E)};
    }

    std::string japaneseText(unsigned shortest, unsigned longest)
    {
        std::string text;
        for (unsigned count = shortest + random() % (longest - shortest + 1); count > 0; --count)
            text += japaneseCharacter();
        return text;
    }

    std::string fileName(std::size_t serial)
    {
        if (names == Names::Tiny)
            return std::string(1 + serial % 2, static_cast<char>('a' + serial % 26));
        if (names == Names::Japanese)
            return japaneseText(10, 40);
        std::string name = random() % 10 == 0 ? kKatakanaName : kStems[random() % kStems.size()];
        return name + "_" + std::to_string(serial) + kExtensions[random() % kExtensions.size()];
    }

    std::string comment()
    {
        if (names == Names::Japanese)
            return japaneseText(5, 20);
        return names == Names::Usual && random() % 3 == 0 ? kComments[random() % kComments.size()] : "";
    }
};

// Folders of 20 to 60 entries, a fifth of them folders, up to 8 levels. Pre-order
// demands that a folder's children come right after it, so the tree is grown
// depth first with an explicit stack of folders still to fill.
void fillDepthFirst(Generator& g)
{
    FileTree& tree = g.project.files;
    tree.reserve(g.target);
    struct Pending {
        FileTree::Index folder;
        int depth;
        std::size_t entriesLeft;
    };
    std::vector<Pending> stack{{tree.appendChild(FileTree::kNone, "/Software"), 1, 40}};
    while (tree.size() < g.target) {
        if (stack.empty())
            stack.push_back({tree.appendChild(FileTree::kNone, "/More"), 1, 40});
        Pending& top = stack.back();
        if (top.entriesLeft == 0) {
            stack.pop_back();
            continue;
        }
        --top.entriesLeft;
        const int depth = top.depth;
        const bool isFolder = depth < 8 && g.random() % 5 == 0;
        const std::string name =
            isFolder && g.names == Names::Usual ? "folder_" + std::to_string(tree.size()) : g.fileName(tree.size());
        const auto item = tree.appendChild(top.folder, name, g.comment());
        if (isFolder)
            stack.push_back({item, depth + 1, 20 + g.random() % 41});
    }
}

void setLayout(Project& project)
{
    project.layout.bracketLeft = "[";
    project.layout.bracketRight = "]";
    project.layout.line1 = "=";
    project.layout.line1Count = 76;
    for (int item = 0; item < kLayoutItemCount; ++item) {
        project.layout.itemLines[static_cast<std::size_t>(item)] = 1;
        project.layout.itemIndent[static_cast<std::size_t>(item)] = 2;
        project.sequence.insert(-1, sequenceCodeText(item), layoutItemHeading(project, item));
    }
    project.sequence.insert(-1, "51", std::string(sequenceCodeName(51)));
    project.name = "Benchmark";
    project.summary = "A large project\r\nfor the benchmarks";
}

} // namespace

int main(int argc, char** argv)
{
    const std::string option = argc == 4 ? argv[3] : "";
    if ((argc != 3 && argc != 4) || (argc == 4 && option != "--tiny" && option != "--japanese")) {
        std::cerr << "usage: make_large_project ITEMS OUT.pdl [--tiny | --japanese]\n";
        return 2;
    }
    Generator generator;
    generator.target = std::stoul(argv[1]);
    generator.names = option == "--tiny" ? Names::Tiny : option == "--japanese" ? Names::Japanese : Names::Usual;
    fillDepthFirst(generator);
    setLayout(generator.project);
    writeFileAtomically(argv[2], writeProjectFile(generator.project));
    return 0;
}
