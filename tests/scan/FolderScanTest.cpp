/*
 * Builds real folders, files and links in a temporary folder, runs FolderScan over them and
 * compares the tree it returns, mostly flattened by linesOf() or childTexts(). Scans without a
 * filter go through scan() and filtered ones through the fixture's scanWith(); both turn the empty
 * result of a cancelled scan into an exception and let a FolderScanError pass. Tests of missing
 * rights are plain functions that return bool, run through holdsWithoutRoot(), because root is not
 * held back by permission bits.
 */
#include "scan/FolderScan.h"

#include "TemporaryFolder.h"
#include "WithoutRoot.h"
#include "scan/ScanExclusions.h"
#include "encoding/ShiftJis.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace pandolin {
namespace {

using test::TemporaryFolder;

// The top folder is level 1, its entries level 2. Order matters in a list of these, so comparing
// two lists checks nesting and sorting at once.
struct Line {
    int level;
    std::string text;

    bool operator==(const Line&) const = default;
};

// googletest finds this by its name and prints a failing line as "3:guide" instead of raw bytes.
void PrintTo(const Line& line, std::ostream* out)
{
    *out << line.level << ':' << line.text;
}

// The tree as (level, text) in pre-order, the way the listing shows it.
std::vector<Line> linesOf(const FileTree& tree)
{
    // Copies each text, so the lines stay valid when the tree was a temporary, as in
    // linesOf(scanWith(filter).tree).
    std::vector<Line> lines;
    for (const FileTreeItem& item : tree.items())
        lines.push_back({item.level, std::string(item.text)});
    return lines;
}

// Lets expected texts be written in UTF-8. They go through the converter itself, so these
// comparisons don't check its byte values.
std::string sjis(const char* utf8)
{
    return toShiftJis(QString::fromUtf8(utf8)).bytes;
}

FolderScanResult scan(const std::filesystem::path& folder)
{
    auto result = FolderScan().run(folder);
    // An empty result means cancelled, which cannot happen here as nobody else holds the scan. An
    // error of the scan passes through to the caller, and unreadableTopFolderIsAnError() relies on
    // that.
    if (!result)
        throw std::logic_error("a scan nobody cancelled returned nothing");
    return std::move(*result);
}

// A file for each name in folder, or a folder where the name ends in '/'.
void makeEntries(const TemporaryFolder& temporary, const std::string& folder, const std::vector<const char*>& names)
{
    for (const char* name : names) {
        const std::string relative = folder + "/" + name;
        if (relative.back() == '/')
            temporary.folder(relative);
        else
            temporary.file(relative);
    }
}

// The texts of the top folder's children in order.
std::vector<std::string> childTexts(const FileTree& tree)
{
    std::vector<std::string> texts;
    // Goes along the siblings instead of through items(), so the contents of subfolders are not in
    // the list.
    for (FileTree::Index item = tree[0].firstChild; item != FileTree::kNone; item = tree[item].nextSibling)
        texts.emplace_back(tree[item].text);
    return texts;
}

TEST(FolderScanTest, FixtureFolderGivesTheTreeInListingOrder)
{
    TemporaryFolder temporary;
    temporary.file("Tool/b.txt");
    temporary.file("Tool/A.txt");
    temporary.file("Tool/.hidden");
    temporary.file("Tool/docs/guide/intro.txt");
    temporary.file("Tool/docs/readme.txt");
    temporary.folder("Tool/empty");
    temporary.link("Tool/docs/guide/back", "../.."); // leads back to Tool: a loop
    temporary.file("shared/data.bin");
    temporary.link("Tool/elsewhere", temporary.path() / "shared");
    temporary.link("Tool/mirror", "../shared"); // the same folder again: read already, so no children
    // The literal is split because a hex escape takes in all hex digits that follow, and the "c"
    // of "code" is one.
    temporary.file("Tool/\xC3\x9Cn\xC3\xAF"
                   "code.txt"); // "Ünïcode.txt": no such letters in code page 932
    temporary.file("Tool/line\nfeed");
    temporary.file("Tool/\xE6\x97\xA5\xE6\x9C\xAC.txt"); // "日本.txt" converts as it is

    const FolderScanResult result = scan(temporary.path() / "Tool");

    // Sorting goes by the real names: "?n?code.txt" comes after "mirror", though a question mark
    // sorts before letters, because its first letter is really U+00DC. "elsewhere" sorts before
    // "mirror" and so gets the shared folder's contents. "back" leads to the top folder, which is
    // already read, and stays without children.
    const std::vector<Line> expected{
        {1, "/Tool"},       {2, ".hidden"},   {2, "A.txt"},       {2, "b.txt"},          {2, "docs"},     {3, "guide"},
        {4, "back"},        {4, "intro.txt"}, {3, "readme.txt"},  {2, "elsewhere"},      {3, "data.bin"}, {2, "empty"},
        {2, "line\\nfeed"}, {2, "mirror"},    {2, "?n?code.txt"}, {2, sjis("日本.txt")},
    };
    EXPECT_EQ(linesOf(result.tree), expected);
    EXPECT_TRUE(std::all_of(result.tree.items().begin(), result.tree.items().end(),
                            [](const FileTreeItem& item) { return item.comment.empty(); }));
    // The escaped line feed and the name with two question marks count. The Japanese name has new
    // bytes too, but lost nothing, so it does not. The changed names are reported as they are on
    // disk.
    EXPECT_EQ(result.changedNames, 2);
    EXPECT_EQ(result.firstChangedNames, (std::vector<std::string>{"line\nfeed", "\xC3\x9Cn\xC3\xAF"
                                                                                "code.txt"}));
    EXPECT_EQ(result.unreadableFolders, 0);
    EXPECT_EQ(result.folderPath, (temporary.path() / "Tool").string());
}

// Expected texts are the converted ones, without the slash that marks a folder in names.
struct OrderCase {
    const char* folder;
    std::vector<const char*> names; // a name ending in '/' is a folder
    std::vector<std::string> expected;
};

TEST(FolderScanTest, EntriesAreOrderedByUppercaseUtf16ThenByBytes)
{
    // Worked through: "z~" comes before "[" because it compares as "Z~", and Z is 0x5A against
    // 0x5B. Alpha compares as U+0391, so it comes before both betas, which tie at U+0392 and are
    // then ordered by bytes. The character beyond U+FFFF starts with surrogate 0xD83D, above
    // U+65E5 and below U+FF3A, and is shown as "?".
    const OrderCase cases[] = {
        // Files and folders mixed; each pair of names equal but for case is
        // ordered by bytes (capital first); "_" (0x5F) sorts after every
        // letter because letters compare as capitals; a character beyond
        // U+FFFF sorts by its surrogates, before U+E000 to U+FFFF.
        {"Order",
         {"b", "A", "a", "B/", "_x", "Z", "[", "10", "9", "z~/", "\u03B1", "\u0392", "\u03B2/", "\U0001F600", "\uFF5A",
          "\uFF3A", "\u65E5\u672C"},
         {"10", "9", "A", "a", "B", "b", "Z", "z~", "[", "_x", sjis("\u03B1"), sjis("\u0392"), sjis("\u03B2"),
          sjis("\u65E5\u672C"), "?", sjis("\uFF3A"), sjis("\uFF5A")}},
        // Names alike in their first characters are ordered by the rest.
        {"Alike",
         {"abcdz", "ABCDa", "abcda", "abcd", "abcd_", "ABCD\u00E9", "abcd\u65E5", "Abcde/", "abcdefgh", "ABCDEFGH"},
         {"abcd", "ABCDa", "abcda", "Abcde", "ABCDEFGH", "abcdefgh", "abcdz", "abcd_", sjis("ABCD\u00E9"),
          sjis("abcd\u65E5")}},
    };
    for (const auto& c : cases) {
        // A new temporary folder for each case, so no entries are left over from the one before.
        TemporaryFolder temporary;
        makeEntries(temporary, c.folder, c.names);
        const FolderScanResult result = scan(temporary.path() / c.folder);
        EXPECT_EQ(childTexts(result.tree), c.expected) << c.folder;
    }
}

TEST(FolderScanTest, FolderLargerThanOneReadKeepsEachTextWithItsEntry)
{
    // Long names of differing lengths, more records than one read takes,
    // every fifth name converted.
    constexpr int kEntries = 6000;
    TemporaryFolder temporary;
    std::vector<std::string> ascii;
    std::vector<std::string> converted;
    for (int i = 0; i < kEntries; ++i) {
        char number[8];
        // Five digits with leading zeros make the order of the names the order of the numbers, so
        // the expected lists need no sorting.
        std::snprintf(number, sizeof number, "%05d", i);
        // Between 20 and 59 letters after the number, so names are 29 to 68 bytes long before
        // their first character is added, and a text taken from a neighbouring record would show.
        const std::string rest = number + std::string(static_cast<std::size_t>(20 + i % 40), 'p') + ".txt";
        if (i % 5 == 0) {
            temporary.file("Large/\u65E5" + rest);
            converted.push_back(sjis("\u65E5") + rest);
        } else {
            temporary.file("Large/n" + rest);
            ascii.push_back("n" + rest);
        }
    }

    const FolderScanResult result = scan(temporary.path() / "Large");

    // The 4800 names with "n" come before the 1200 that begin with U+65E5, as N is U+004E. Both
    // lists were filled in ascending order.
    std::vector<std::string> expected = ascii;
    expected.insert(expected.end(), converted.begin(), converted.end());
    EXPECT_EQ(childTexts(result.tree), expected);
    // Converted is not changed: the kanji has a Shift-JIS form, so nothing was lost.
    EXPECT_EQ(result.changedNames, 0);
}

TEST(FolderScanTest, PrintableAsciiNamesKeepTheirBytes)
{
    std::string name;
    // 95 characters without the slash, which no file name can hold, leave 94. Backslash and tilde
    // are among them, which some Shift-JIS tables map to other characters.
    for (char c = 0x20; c <= 0x7E; ++c) {
        if (c != '/')
            name += c;
    }
    TemporaryFolder temporary;
    temporary.file("Ascii/" + name);

    const FolderScanResult result = scan(temporary.path() / "Ascii");

    ASSERT_EQ(result.tree.size(), 2u);
    EXPECT_EQ(result.tree[1].text, name);
    // The converter has to agree with the scan on such names, so that it makes no difference which
    // of them produced the text.
    EXPECT_EQ(toShiftJis(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))).bytes, name);
    EXPECT_EQ(result.changedNames, 0);
}

TEST(FolderScanTest, NameThatIsNoUtf8BecomesQuestionMarks)
{
    TemporaryFolder temporary;
    // Split so that the "b" is not read as a third hex digit. The byte 0xFF occurs nowhere in
    // UTF-8, and it alone becomes one question mark while its neighbours stay.
    temporary.file("Bytes/a\xFF"
                   "b");

    const FolderScanResult result = scan(temporary.path() / "Bytes");

    ASSERT_EQ(result.tree.size(), 2u);
    EXPECT_EQ(result.tree[1].text, "a?b");
    EXPECT_EQ(result.changedNames, 1);
}

TEST(FolderScanTest, SpellingsOfTheFolderGiveTheSameTopItemAndFullPath)
{
    TemporaryFolder temporary;
    temporary.file("Tool/x");
    const std::string full = (temporary.path() / "Tool").string();

    // A trailing slash, a dot or a way through the parent would give an empty or wrong last name
    // if the top item's text were simply cut from the path as given.
    for (const std::string& spelling : {full, full + "/", full + "/.", full + "/../Tool", full + "//"}) {
        SCOPED_TRACE(spelling);
        const FolderScanResult result = scan(spelling);
        EXPECT_EQ(result.tree[0].text, "/Tool");
        EXPECT_EQ(result.folderPath, full);
        EXPECT_EQ(result.tree.size(), 2u);
    }
}

TEST(FolderScanTest, EmptyFolderGivesTheTopItemAlone)
{
    TemporaryFolder temporary;
    const FolderScanResult result = scan(temporary.folder("Empty"));

    EXPECT_EQ(linesOf(result.tree), (std::vector<Line>{{1, "/Empty"}}));
}

// Scans a folder holding one folder without rights; says what went wrong on
// the error stream, as it may run in a child process.
bool unreadableFolderIsListedWithoutChildren()
{
    TemporaryFolder temporary;
    temporary.file("Tool/a/inside");
    temporary.file("Tool/locked/secret");
    temporary.file("Tool/z/inside");
    const auto locked = temporary.path() / "Tool/locked";
    // Without rights the folder can still be listed in its parent, but not opened.
    chmod(locked.c_str(), 0);

    const FolderScanResult result = scan(temporary.path() / "Tool");
    // Gives the rights back as soon as the scan is done, since the temporary folder could not
    // otherwise remove the file inside.
    chmod(locked.c_str(), 0700);

    // "locked" is there without "secret", and "z" after it shows that the scan went on. The folder
    // is counted once as unreadable.
    const std::vector<Line> expected{{1, "/Tool"}, {2, "a"}, {3, "inside"}, {2, "locked"}, {2, "z"}, {3, "inside"}};
    const bool ok = linesOf(result.tree) == expected && result.unreadableFolders == 1;
    if (!ok)
        std::cerr << "tree of " << result.tree.size() << " items, " << result.unreadableFolders
                  << " unreadable folders\n";
    return ok;
}

TEST(FolderScanTest, UnreadableFolderHasNoChildrenAndTheScanGoesOn)
{
    EXPECT_TRUE(test::holdsWithoutRoot(unreadableFolderIsListedWithoutChildren));
}

TEST(FolderScanTest, MissingFolderOrFileIsAnErrorNamingIt)
{
    TemporaryFolder temporary;
    const auto file = temporary.file("plain.txt");
    // The last path goes through a plain file, for which the system reports ENOTDIR. That is kept
    // apart from naming a plain file itself, which can be reached but is no folder.
    const std::vector<std::pair<std::filesystem::path, FolderScanFault::Detail>> cases{
        {temporary.path() / "missing", FolderScanFault::CannotReach{ENOENT}},
        {file, FolderScanFault::NotAFolder{}},
        {file / "below", FolderScanFault::CannotReach{ENOTDIR}},
    };
    for (const auto& [path, detail] : cases) {
        try {
            // Calls run() directly, as only the error matters. Coming back normally is the
            // failure, whatever the result holds.
            FolderScan().run(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const FolderScanError& error) {
            EXPECT_EQ(error.folder(), path);
            EXPECT_EQ(error.fault().detail, detail) << path;
        }
    }
}

// A top folder without rights; says what went wrong on the error stream.
bool unreadableTopFolderIsAnError()
{
    TemporaryFolder temporary;
    temporary.file("Tool/inside");
    const auto tool = temporary.path() / "Tool";
    chmod(tool.c_str(), 0);
    try {
        scan(tool);
        std::cerr << "the scan of an unreadable folder was reported as done\n";
        return false;
    } catch (const FolderScanError& error) {
        // Only opening the folder fails: reaching it takes rights on its parent, not on itself. So
        // the fault is CannotRead with EACCES, not CannotReach. Further down the same condition is
        // only counted, but without its top folder a scan has nothing to return.
        if (error.folder() == tool &&
            error.fault().detail == FolderScanFault::Detail{FolderScanFault::CannotRead{EACCES}})
            return true;
        std::cerr << error.folder() << ": fault " << error.fault().detail.index() << '\n';
        return false;
    }
}

TEST(FolderScanTest, UnreadableTopFolderIsAnError)
{
    EXPECT_TRUE(test::holdsWithoutRoot(unreadableTopFolderIsAnError));
}

// Each level holds two links to the next: 2^30 paths, but 30 folders.
TEST(FolderScanTest, EachRealFolderIsReadOnceHoweverManyLinksLeadToIt)
{
    constexpr int kLevels = 30;
    TemporaryFolder temporary;
    for (int level = 0; level < kLevels; ++level)
        temporary.folder("Tool/f" + std::to_string(level));
    // Stops one level early, as the last folder has no next one; it gets a file and a link back to
    // the top instead.
    for (int level = 0; level + 1 < kLevels; ++level) {
        const auto next = temporary.path() / ("Tool/f" + std::to_string(level + 1));
        temporary.link("Tool/f" + std::to_string(level) + "/a", next);
        temporary.link("Tool/f" + std::to_string(level) + "/b", next);
    }
    temporary.file("Tool/f29/file");
    // Closes a loop over the whole chain, which must end as an item without children.
    temporary.link("Tool/f29/up", temporary.path() / "Tool");

    // The size below adds up to 91: the top item, 30 folders directly in it, two links in each of
    // the 29 folders that have a next one, and the two entries of the last folder.
    const FolderScanResult result = scan(temporary.path() / "Tool");

    // f0 is read first, so the chain a -> a -> ... holds every folder's
    // entries once; every other way to a folder is an item without children.
    EXPECT_EQ(result.tree.size(), 1u + kLevels + 2u * (kLevels - 1) + 2u);
    const std::vector<Line> start{{1, "/Tool"}, {2, "f0"}, {3, "a"}, {4, "a"}, {5, "a"}};
    const std::vector<Line> lines = linesOf(result.tree);
    EXPECT_TRUE(std::equal(start.begin(), start.end(), lines.begin())) << testing::PrintToString(lines);
    // f0 is at level 2 and each link goes one deeper, so f29 is entered at level 31 and its
    // entries are at level 32, which is kLevels + 2. A count of one shows that it was read by one
    // way only.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), Line{kLevels + 2, "file"}), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), Line{kLevels + 2, "up"}), 1);
}

// /sys links its folders to each other in every direction: followed path by
// path, the scan never ends (the test has a time limit).
TEST(FolderScanTest, AScanOfSysEnds)
{
    if (!std::filesystem::exists("/sys/class"))
        GTEST_SKIP() << "no /sys here";
    const FolderScanResult result = scan("/sys");
    // What /sys holds differs between machines, so the test asks only that something was found
    // below the top.
    EXPECT_GT(result.tree.size(), 1u);
}

TEST(FolderScanTest, AScanPastItsLimitOfEntriesIsAnError)
{
    TemporaryFolder temporary;
    for (int i = 0; i < 5; ++i)
        temporary.file("Tool/sub/" + std::to_string(i));
    // A way out to the whole file system. It must be excluded by name to stay small, and without
    // the filter it leads past any modest limit.
    temporary.link("Tool/root", "/");

    // "sub" and its five files make six entries, so a limit of six is just enough. Neither the top
    // folder nor the excluded link counts.
    EXPECT_TRUE(FolderScan({}, {{"root"}, false, {}}, 6).run(temporary.path() / "Tool"));
    // The first pair is one entry short. The second drops the filter, so the link is followed and
    // the test relies on the root folder leading to more than 10000 entries.
    for (const auto& [filter, limit] :
         {std::pair{ScanFilter{{"root"}, false, {}}, std::size_t{5}}, std::pair{ScanFilter{}, std::size_t{10000}}}) {
        try {
            FolderScan({}, filter, limit).run(temporary.path() / "Tool");
            ADD_FAILURE() << "a scan of more than " << limit << " entries was done";
        } catch (const FolderScanError& error) {
            // The error names the folder the scan was started on, not the place where the limit
            // was passed.
            EXPECT_EQ(error.folder(), temporary.path() / "Tool");
            EXPECT_EQ(error.fault().detail, FolderScanFault::Detail{FolderScanFault::TooManyEntries{limit}});
        }
    }
}

TEST(FolderScanTest, ProgressReportsEntriesFoundSoFar)
{
    TemporaryFolder temporary;
    for (int i = 0; i < 2500; ++i)
        temporary.file("Many/f" + std::to_string(i));
    std::vector<std::size_t> reports;
    FolderScan folderScan([&](std::size_t found) { reports.push_back(found); });

    const auto result = folderScan.run(temporary.path() / "Many");

    ASSERT_TRUE(result);
    EXPECT_EQ(result->tree.size(), 2501u);
    // One report for each full thousand. The last 500 give none, so a caller cannot take the last
    // report for the final count. The tree has one item more than the entries, its top.
    EXPECT_EQ(reports, (std::vector<std::size_t>{1000, 2000}));
}

TEST(FolderScanTest, CancelledScanReturnsNothingAndStopsSoon)
{
    TemporaryFolder temporary;
    for (int i = 0; i < 2500; ++i)
        temporary.file("Many/f" + std::to_string(i));
    std::vector<std::size_t> reports;
    // The callback has to exist before the scan it cancels, so it captures this pointer, which is
    // set before run() and not used earlier.
    FolderScan* running = nullptr;
    FolderScan folderScan([&](std::size_t found) {
        reports.push_back(found);
        running->cancel();
    });
    running = &folderScan;

    // Cancelling is no error: run() returns an empty result and throws nothing.
    EXPECT_FALSE(folderScan.run(temporary.path() / "Many"));
    // cancel() comes from inside the first report, and the scan has to stop before it reaches
    // 2000, though 2500 entries are there.
    EXPECT_EQ(reports, (std::vector<std::size_t>{1000}));
}

TEST(FolderScanTest, DeepFolderChainIsScannedWithoutRecursion)
{
    // 3,000 levels, far past what a path can spell out at once and past the
    // folders kept open, each level also holding a folder "e" that is reached
    // only after the whole chain below its sibling.
    constexpr int kDepth = 10000;
    TemporaryFolder temporary;
    temporary.chain("Deep", kDepth, "d", "e");

    const FolderScanResult result = scan(temporary.path() / "Deep");

    // One "d" and one "e" for each level, plus the top item: 20001.
    ASSERT_EQ(result.tree.size(), 1u + 2u * kDepth);
    EXPECT_EQ(result.unreadableFolders, 0);
    int deepest = 0;
    int siblingsAfterTheirChain = 0;
    // Walks the items by index, since a recursive walk here could itself run out of stack at this
    // depth. lastItem() is a valid index, so the loop includes it.
    for (FileTree::Index index = 0; index <= result.tree.lastItem(); ++index) {
        const FileTreeItem& item = result.tree[index];
        deepest = std::max(deepest, item.level);
        if (item.text != "e")
            continue;
        // The top item's text is "/Deep", so an item named "e" has a parent.
        const FileTreeItem& parent = result.tree[item.parent];
        const FileTree::Index before = parent.firstChild;
        // Holds when "e" directly follows "d" under the same parent. That link between siblings
        // has to be right even though the scan comes back to "e" only after thousands of deeper
        // levels.
        if (result.tree[before].text == "d" && result.tree[before].nextSibling == index &&
            item.firstChild == FileTree::kNone)
            ++siblingsAfterTheirChain;
    }
    // The top folder is level 1, so the last folders are one deeper than the length of the chain.
    EXPECT_EQ(deepest, kDepth + 1);
    EXPECT_EQ(siblingsAfterTheirChain, kDepth);
}

// A project under git: ignored build output, a nested .gitignore that
// re-includes what its parent leaves out, and folders every filter meets.
class FolderScanFilterTest : public testing::Test {
protected:
    // Runs before each test, so each gets its own copy of the tree. The tests below count on these
    // exact entries, 21 with the top folder; a file added here changes several of their lists.
    void SetUp() override
    {
        temporary.file("Tool/.git/HEAD", "ref: refs/heads/main\n");
        temporary.file("Tool/.gitignore", "# build output\n*.log\n/build/\n!important.log\n");
        temporary.file("Tool/a.log");
        temporary.file("Tool/important.log");
        temporary.file("Tool/main.c");
        temporary.file("Tool/main.obj");
        temporary.file("Tool/build/out.o");
        temporary.file("Tool/node_modules/x/y.js");
        // Read after the parent's rules: it brings back debug.log, which "*.log" left out, while
        // x.log stays out by the parent's rule.
        temporary.file("Tool/src/.gitignore", "!debug.log\ngen/\n");
        temporary.file("Tool/src/build/keep.c"); // "/build/" is tied to the top folder
        temporary.file("Tool/src/debug.log");
        temporary.file("Tool/src/gen/g.c");
        temporary.file("Tool/src/x.log");
    }

    // A filter starts with its name patterns, followed by whether .gitignore files apply. As in
    // scan(), an empty result would mean a cancelled scan.
    FolderScanResult scanWith(ScanFilter filter) const
    {
        auto result = FolderScan({}, std::move(filter)).run(temporary.path() / "Tool");
        if (!result)
            throw std::logic_error("a scan nobody cancelled returned nothing");
        return std::move(*result);
    }

    TemporaryFolder temporary;
};

TEST_F(FolderScanFilterTest, ExcludePatternsLeaveOutMatchingNamesAtAnyDepth)
{
    // The .gitignore files are listed as ordinary files but not obeyed: important.log is left out
    // by "*.log" in spite of its exception there. "*.obj" does not match out.o, so the top build
    // folder stays.
    const FolderScanResult result = scanWith({{"node_modules", "*.obj", ".git", "*.log", "gen"}, false, {}});

    const std::vector<Line> expected{
        {1, "/Tool"}, {2, ".gitignore"}, {2, "build"}, {3, "out.o"},  {2, "main.c"},
        {2, "src"},   {3, ".gitignore"}, {3, "build"}, {4, "keep.c"},
    };
    EXPECT_EQ(linesOf(result.tree), expected);
}

TEST_F(FolderScanFilterTest, GitIgnoreFilesApplyToTheirFolderAndBelowAndTheGitFolderIsLeftOut)
{
    // With no patterns at all, .git is still left out, while main.obj and node_modules stay
    // because no rule names them. Only the top build folder goes; the one in src is kept.
    const FolderScanResult result = scanWith({{}, true, {}});

    const std::vector<Line> expected{
        {1, "/Tool"},        {2, ".gitignore"}, {2, "important.log"}, {2, "main.c"}, {2, "main.obj"},
        {2, "node_modules"}, {3, "x"},          {4, "y.js"},          {2, "src"},    {3, ".gitignore"},
        {3, "build"},        {4, "keep.c"},     {3, "debug.log"},
    };
    EXPECT_EQ(linesOf(result.tree), expected);
}

TEST_F(FolderScanFilterTest, PatternsAndGitIgnoreTogether)
{
    // An entry is listed only if both let it through. Compared with the test before, the patterns
    // take away main.obj and node_modules, and the exceptions for the two log files still hold.
    const FolderScanResult result = scanWith({{"node_modules", "*.obj"}, true, {}});

    const std::vector<Line> expected{
        {1, "/Tool"},      {2, ".gitignore"}, {2, "important.log"}, {2, "main.c"},    {2, "src"},
        {3, ".gitignore"}, {3, "build"},      {4, "keep.c"},        {3, "debug.log"},
    };
    EXPECT_EQ(linesOf(result.tree), expected);
}

TEST_F(FolderScanFilterTest, ADepthListsTheFoldersBelowItWithoutTheirContents)
{
    const std::vector<Line> top{{1, "/Tool"}, {2, ".gitignore"}, {2, "build"}, {2, "main.c"}, {2, "src"}};
    const std::vector<Line> oneDown{{1, "/Tool"},  {2, ".gitignore"}, {2, "build"},      {3, "out.o"},
                                    {2, "main.c"}, {2, "src"},        {3, ".gitignore"}, {3, "build"}};
    const std::vector<Line> everything{
        {1, "/Tool"}, {2, ".gitignore"}, {2, "build"}, {3, "out.o"},  {2, "main.c"},
        {2, "src"},   {3, ".gitignore"}, {3, "build"}, {4, "keep.c"},
    };
    // Depth 0 lists only the top folder's own entries, and each step adds one level. The deepest
    // item here is at level 4, so depth 2 already shows everything, and 50 or no depth must give
    // the same.
    const struct {
        std::optional<int> depth;
        const std::vector<Line>& expected;
    } cases[] = {{0, top}, {1, oneDown}, {2, everything}, {50, everything}, {std::nullopt, everything}};

    for (const auto& test : cases) {
        ScanFilter filter{{"node_modules", "*.obj", ".git", "*.log", "gen"}, false, {}};
        filter.maxDepth = test.depth;
        EXPECT_EQ(linesOf(scanWith(filter).tree), test.expected) << test.depth.value_or(-1);
    }
}

TEST_F(FolderScanFilterTest, ADepthAloneLeavesNoNameOut)
{
    // Any filter that is set could switch on other parts of the filtering as well. Here even .git
    // and the log files have to be listed: nine entries and the top.
    ScanFilter filter;
    filter.maxDepth = 0;

    const FolderScanResult result = scanWith(filter);

    EXPECT_EQ(childTexts(result.tree),
              (std::vector<std::string>{".git", ".gitignore", "a.log", "build", "important.log", "main.c", "main.obj",
                                        "node_modules", "src"}));
    EXPECT_EQ(result.tree.size(), 10u);
}

TEST_F(FolderScanFilterTest, FilterThatIsOffTakesEveryEntry)
{
    // The scan without a filter is the reference. Its size is checked on its own, since two trees
    // lacking the same items would still be equal.
    const FolderScanResult unfiltered = scan(temporary.path() / "Tool");
    const FolderScanResult filterOff = scanWith({{}, false, {}});

    EXPECT_EQ(unfiltered.tree.size(), 21u);
    EXPECT_EQ(filterOff.tree, unfiltered.tree);
}

// A folder left out is never opened and a .gitignore that cannot be read
// counts as empty; says what went wrong on the error stream.
bool lockedEntriesDoNotStopAFilteredScan()
{
    TemporaryFolder temporary;
    temporary.file("Tool/cache/secret");
    // The single rule would leave out everything in sub, so kept.txt in the list shows that the
    // rule was not applied.
    temporary.file("Tool/sub/.gitignore", "*\n");
    temporary.file("Tool/sub/kept.txt");
    const auto cache = temporary.path() / "Tool/cache";
    const auto gitIgnore = temporary.path() / "Tool/sub/.gitignore";
    chmod(cache.c_str(), 0);
    chmod(gitIgnore.c_str(), 0);

    auto result = FolderScan({}, ScanFilter{{"cache"}, true, {}}).run(temporary.path() / "Tool");
    // Only the folder needs its rights back: removing a file takes rights on the folder that holds
    // it, not on the file itself.
    chmod(cache.c_str(), 0700);

    const std::vector<Line> expected{{1, "/Tool"}, {2, "sub"}, {3, ".gitignore"}, {3, "kept.txt"}};
    // A count of zero shows that "cache" was left out by name before anything tried to open it;
    // otherwise it would count as unreadable.
    const bool ok = result && linesOf(result->tree) == expected && result->unreadableFolders == 0;
    if (!ok && result)
        std::cerr << "tree of " << result->tree.size() << " items, " << result->unreadableFolders
                  << " unreadable folders\n";
    return ok;
}

TEST_F(FolderScanFilterTest, ExcludedFolderIsNotEnteredAndAnUnreadableGitIgnoreIsSkipped)
{
    EXPECT_TRUE(test::holdsWithoutRoot(lockedEntriesDoNotStopAFilteredScan));
}

// Neither is read, and a FIFO would otherwise stop the scan for ever (the
// test has a time limit).
TEST_F(FolderScanFilterTest, AGitIgnoreThatIsNoPlainFileOrTooLargeIsSkippedAndCounted)
{
    temporary.folder("Tool/fifo");
    // Opening a FIFO to read waits until something opens it to write, which nobody does here.
    ASSERT_EQ(mkfifo((temporary.path() / "Tool/fifo/.gitignore").c_str(), 0600), 0);
    temporary.file("Tool/fifo/kept.txt");
    const auto large = temporary.file("Tool/large/.gitignore", "*\n");
    // One byte over the limit. Growing the file keeps the "*" rule at its start, so kept.txt would
    // vanish if the file were read after all.
    std::filesystem::resize_file(large, ScanExclusions::kMaxGitIgnoreBytes + 1);
    temporary.file("Tool/large/kept.txt");

    const FolderScanResult result = scanWith({{}, true, {}});

    EXPECT_EQ(result.skippedIgnoreFiles, 2);
    const std::vector<Line> lines = linesOf(result.tree);
    // One in each of the two folders, both at level 3. A skipped .gitignore hides nothing beside
    // it, and the count above tells the caller that rules were passed over.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), Line{3, "kept.txt"}), 2) << testing::PrintToString(lines);
}

} // namespace
} // namespace pandolin
