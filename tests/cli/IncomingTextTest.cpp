// What the user types or another tool decoded arrives in the project the
// same way on every path of the command-line tool: set, history, import and
// a scan's file names.

#include "CaseName.h"
#include "ProjectCommandFixture.h"

#include <functional>

namespace pandolin {
namespace {

using test::CliRun;

// The JIS X 0208 variants as Linux and macOS tools give them, and the bytes
// of the code page's characters they stand for.
const std::string kVariants = "10\u301C11 \u2212 \u2014 \u2016 \u00A2 \u00A3 \u00AC \u00A5 \u203E \u00A6";
const std::string kVariantBytes = "10\x81\x60"
                                  "11 \x81\x7C \x81\x5C \x81\x61 \x81\x91 \x81\x92 \x81\xCA \x81\x8F \x81\x50 \xFA\x55";

class IncomingTextTest : public test::ProjectCommandFixture {
public:
    using ProjectCommandFixture::file;
    using ProjectCommandFixture::run;
    using ProjectCommandFixture::saved;
    const std::filesystem::path& folder() const { return m_folder.path(); }

    // The sample project as JSON text with its summary replaced by text.
    std::filesystem::path jsonWithSummary(const std::string& text)
    {
        const CliRun exported = run("export", {"-o", "-"});
        EXPECT_EQ(exported.exitCode, 0) << exported.err;
        std::string json = exported.out;
        const std::size_t start = json.find("\"summary\": [");
        const std::size_t end = json.find(']', start);
        json.replace(start, end + 1 - start, "\"summary\": \"" + text + "\"");
        return file("in.json", json);
    }

    Project imported(const std::filesystem::path& json)
    {
        const CliRun result = test::runCli(m_folder.path(), {"import", json.string(), "-o", "out.pdl"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return readProjectFile(readFileBytes(m_folder.path() / "out.pdl"));
    }
};

struct VariantPath {
    const char* name;
    std::function<std::string(IncomingTextTest&)> arrive; // the project text the path gave
};

void PrintTo(const VariantPath& path, std::ostream* out)
{
    *out << path.name;
}

class JisVariantPathTest : public IncomingTextTest, public ::testing::WithParamInterface<VariantPath> {};

TEST_P(JisVariantPathTest, VariantsArriveAsTheCodePagesCharacters)
{
    EXPECT_EQ(GetParam().arrive(*this), kVariantBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, JisVariantPathTest,
    ::testing::Values(VariantPath{"set",
                                  [](IncomingTextTest& t) {
                                      const CliRun result = t.run("set", {"summary=" + kVariants});
                                      EXPECT_EQ(result.exitCode, 0) << result.err;
                                      return t.saved().summary;
                                  }},
                      VariantPath{"history",
                                  [](IncomingTextTest& t) {
                                      const CliRun result = t.run("history", {"add", "--version", "1", kVariants});
                                      EXPECT_EQ(result.exitCode, 0) << result.err;
                                      return t.saved().history.front().text;
                                  }},
                      VariantPath{"import",
                                  [](IncomingTextTest& t) { return t.imported(t.jsonWithSummary(kVariants)).summary; }},
                      VariantPath{"scanned name",
                                  [](IncomingTextTest& t) {
                                      const auto folder = t.folder() / "tool";
                                      std::filesystem::create_directory(folder);
                                      t.file("tool/" + kVariants, "");
                                      const CliRun result = t.run("scan", {folder.string(), "--no-profile"});
                                      EXPECT_EQ(result.exitCode, 0) << result.err;
                                      const Project scanned = t.saved();
                                      return scanned.files.size() == 2 ? std::string(scanned.files.text(1))
                                                                       : std::string();
                                  }}),
    [](const auto& info) { return test::caseName(info.param.name); });

} // namespace
} // namespace pandolin
