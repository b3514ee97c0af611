// Writes the seed corpus of the fuzz targets: small project files and
// defaults files made by the program's own writers, covering the shapes the
// readers must handle. Usage: make_fuzz_corpus PROJECT_DIR DEFAULTS_DIR

#include "storage/AtomicFile.h"
#include "storage/ByteWriter.h"
#include "storage/DefaultsFile.h"
#include "storage/NewProject.h"
#include "storage/ProjectFile.h"

#include <filesystem>
#include <iostream>

using namespace pandolin;
namespace fs = std::filesystem;

namespace {

// The history holds one entry with a text of two lines and one with none. In the tree, f lies
// three levels below /T, and g then steps straight back to the level of A, so the reader has to
// climb several levels at once.
Project withHistoryAndTree()
{
    Project project = newProject(nullptr);
    project.summary = "one\r\n\r\ntwo";
    project.history = {{"2026/12/01", "1.1", "a\r\nb"}, {"2026/11/01", "1.0", ""}};
    const auto top = project.files.appendChild(FileTree::kNone, "/T");
    const auto a = project.files.appendChild(top, "A", "folder");
    const auto b = project.files.appendChild(a, "B");
    project.files.appendChild(b, "f", "file");
    project.files.appendChild(top, "g");
    for (const char* code : {"0", "50", "4", "7", "8", "19", "51", "52", "23"})
        project.sequence.insert(-1, code, code);
    project.layout.itemLines.fill(1);
    project.layout.itemIndent.fill(2);
    project.layout.line1 = "=";
    project.layout.line1Count = 10;
    return project;
}

// The lengths lie at the edges of what a count can hold: 255 is the largest value of one byte and
// 254 the one before it, while 65534 is one short of the largest 16-bit value.
Project withLongStrings()
{
    Project project = newProject(nullptr);
    project.notes = std::string(254, 'a');
    project.usage = std::string(255, 'b');
    project.name = std::string(65534, 'c');
    return project;
}

// An otherwise valid file whose tree records carry hand-made levels.
std::string withOddLevels()
{
    std::string file = writeProjectFile(newProject(nullptr));
    // A new project's file ends in the 4-byte count of its empty tree. Cutting that off lets a new
    // count and records follow; this breaks if anything is ever written after the tree.
    file.resize(file.size() - 4);
    ByteWriter writer;
    writer.writeInt32(4);
    // The count written above must match the number of levels here. They start too deep at 3, jump
    // to 9, go negative and return to 1. Written as bytes, since appendChild works from a parent
    // and takes no level.
    for (const int level : {3, 9, -2, 1}) {
        writer.writeString("x");
        writer.writeInt32(level);
        writer.writeString("");
    }
    return file + writer.bytes();
}

// The sequence is kept as two texts with one entry to a line, each ended by LF.
DefaultsRecord sampleDefaults()
{
    DefaultsRecord record;
    record.author.authorName = "author";
    record.author.userItem1 = "user";
    record.layoutPart.layout.itemLines.fill(1);
    record.layoutPart.layout.itemNames[0] = "heading";
    record.layoutPart.sequenceCodes = "0\n20\n50\n";
    record.layoutPart.sequenceNames = "heading\nuser\n";
    return record;
}

void write(const fs::path& path, const std::string& bytes)
{
    writeFileAtomically(path, bytes);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_fuzz_corpus PROJECT_DIR DEFAULTS_DIR\n";
        return 2;
    }
    const fs::path projects = argv[1];
    const fs::path defaults = argv[2];
    // Creates missing parents too and accepts folders that already exist, so the corpus can be
    // written again in place.
    fs::create_directories(projects);
    fs::create_directories(defaults);
    write(projects / "new.pdl", writeProjectFile(newProject(nullptr)));
    write(projects / "history-and-tree.pdl", writeProjectFile(withHistoryAndTree()));
    write(projects / "long-strings.pdl", writeProjectFile(withLongStrings()));
    write(projects / "odd-levels.pdl", withOddLevels());
    write(defaults / "empty.dat", writeDefaultsRecord(DefaultsRecord{}));
    write(defaults / "sample.dat", writeDefaultsRecord(sampleDefaults()));
    return 0;
}
