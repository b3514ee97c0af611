/*
 * Runs ProjectDocument through tables of cases and a few single tests. A row of a table holds a
 * function that acts on the document and what should come of it; a parametrised test applies it to
 * a fixture whose document has just loaded a saved sample. Because that document starts unmodified
 * and without undo steps, the tests can count steps and judge the modified state from there. Edits
 * are checked by comparing whole projects with a copy changed by hand, and by recording what the
 * changed signal announces. File operations work in a temporary folder and are judged by their
 * outcome and by the state they leave.
 */
#include "TemporaryFolder.h"
#include "document/ProjectDocument.h"
#include "usecases/NewProjects.h"
#include "usecases/ProjectFiles.h"
#include "usecases/ReadMeWriting.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <functional>
#include <string>
#include <variant>
#include <vector>

// The document on its own, without a window: each kind of edit done, undone
// and redone, typing merged into one step, the modified state, and what
// saving, loading, importing, exporting and writing the ReadMe give back.
namespace pandolin {
namespace {

QString qpath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// A project with something in every part an edit touches.
Project sampleProject()
{
    Project project = newStarterProject();
    project.name = "Tool";
    project.summary = "one\r\ntwo";
    project.history = {{"2024/01/01", "1.00", "first"}, {"2024/02/02", "1.01", "second"}};
    project.folderPath = "/src/Tool";
    // The tables address the items by number: Tool is 0, A is 1, f.txt is 2 and g.txt is 3.
    // Another item or another order here would shift the numbers in all of them.
    const auto top = project.files.appendChild(FileTree::kNone, "Tool", "top");
    const auto folder = project.files.appendChild(top, "A", "folder");
    project.files.appendChild(folder, "f.txt", "file");
    project.files.appendChild(top, "g.txt", "readme");
    return project;
}

// The sample, saved and loaded again, so that the document holds it
// unmodified with a file of its own.
class DocumentWithSample : public ::testing::Test {
protected:
    // SetUp and not a constructor, because ASSERT has to be able to return; after a failure here
    // gtest skips the test's body.
    void SetUp() override
    {
        const Project sample = sampleProject();
        ASSERT_TRUE(saveProject(folder.path() / "sample.pdl", sample));
        ASSERT_TRUE(document.load(projectPath()));
        // Later tests compare with a fresh sampleProject(), which holds only if saving and loading
        // lose nothing of it.
        ASSERT_EQ(document.project(), sample);
    }

    QString projectPath() const { return qpath(folder.path() / "sample.pdl"); }
    QString pathIn(const char* name) const { return qpath(folder.path() / name); }

    test::TemporaryFolder folder;
    ProjectDocument document;
};

// What one change announces; the views refresh that part alone.
std::vector<ProjectChange::Part> partsAnnounced(ProjectDocument& document, const std::function<void()>& act)
{
    std::vector<ProjectChange::Part> parts;
    // The connection is direct, so act() has filled the list by the time it returns, in the order
    // of the signals.
    const QMetaObject::Connection connection = QObject::connect(
        &document, &ProjectEditor::changed, [&parts](const ProjectChange& change) { parts.push_back(change.part); });
    act();
    // The lambda refers to the local list; left connected, the next edit would write into a list
    // that is gone.
    QObject::disconnect(connection);
    return parts;
}

// One kind of edit, given twice: as a call on the document and as a direct change to a plain
// project, so the two can be compared.
struct EditCase {
    const char* name;
    std::function<void(ProjectDocument&)> edit;
    // The same change made by hand to the project before it.
    std::function<void(Project&)> expected;
    const char* stepName; // UTF-8, as the Edit menu names the step
    // In order and with repeats: an edit that announces the same part twice lists it twice.
    std::vector<ProjectChange::Part> parts;
};

void PrintTo(const EditCase& row, std::ostream* out)
{
    *out << row.name;
}

using Part = ProjectChange::Part;

// The table is built at the first call and kept until the program ends, so the reference stays
// valid.
const std::vector<EditCase>& editCases()
{
    static const std::vector<EditCase> cases = {
        {"TypingAField",
         [](ProjectDocument& d) { d.typeText(&Project::name, "Tool 2", QStringLiteral("名称")); },
         [](Project& p) { p.name = "Tool 2"; },
         "名称の入力",
         {Part::Fields}},
        {"TypingAFileComment",
         [](ProjectDocument& d) { d.typeFileComment(2, "changed"); },
         [](Project& p) { p.files.setComment(2, "changed"); },
         "ﾌｧｲﾙのｺﾒﾝﾄの入力",
         {Part::FileComment}},
        {"AddingAHistoryRow",
         [](ProjectDocument& d) {
             d.addHistoryRow({"2024/03/03", "1.02", "third"});
         },
         [](Project& p) {
             // A new row goes to the top of the history, not to its end.
             p.history.insert(p.history.begin(), {"2024/03/03", "1.02", "third"});
         },
         "更新履歴の追加",
         {Part::HistoryInserted}},
        {"ChangingAHistoryRow",
         [](ProjectDocument& d) {
             d.setHistoryRow(1, {"2024/02/03", "1.01a", "mended"});
         },
         [](Project& p) {
             p.history[1] = {"2024/02/03", "1.01a", "mended"};
         },
         "更新履歴の変更",
         {Part::HistoryRow}},
        {"DeletingHistoryRows",
         [](ProjectDocument& d) {
             // Both rows go in a single undo step, although each removal is announced on its own,
             // hence the two equal parts below.
             d.deleteHistoryRows({1, 0});
         },
         [](Project& p) { p.history.clear(); },
         "更新履歴の削除",
         {Part::HistoryRemoved, Part::HistoryRemoved}},
        {"ChangingTheAuthor",
         [](ProjectDocument& d) {
             // setAuthor takes the whole record, so the edit starts from a copy of the present one
             // and changes one field of it.
             AuthorInfo author = d.project().author;
             author.authorName = "Taro";
             d.setAuthor(author);
         },
         [](Project& p) { p.author.authorName = "Taro"; },
         "ﾕｰｻﾞｰ情報の変更",
         {Part::Author}},
        {"ChangingTheAuthorAndTheSequence",
         [](ProjectDocument& d) {
             // Author and sequence change in one step, so one undo takes back both, while the
             // views hear of two parts.
             AuthorInfo author = d.project().author;
             author.userItem1 = "Extra";
             LayoutSequence sequence = d.project().sequence;
             sequence.insert(-1, "20", "extra");
             d.setAuthorAndSequence(author, sequence);
         },
         [](Project& p) {
             p.author.userItem1 = "Extra";
             p.sequence.insert(-1, "20", "extra");
         },
         "ﾕｰｻﾞｰ情報の変更",
         {Part::Author, Part::Layout}},
        {"ChangingTheLayout",
         [](ProjectDocument& d) {
             // Layout and sequence are replaced together and announced as the one part Layout.
             Layout layout = d.project().layout;
             layout.bracketLeft = "<";
             d.setLayout(layout, LayoutSequence{});
         },
         [](Project& p) {
             p.layout.bracketLeft = "<";
             p.sequence = LayoutSequence{};
         },
         "ReadMe.txt設定の変更",
         {Part::Layout}},
        {"ScanningAFolder",
         [](ProjectDocument& d) {
             FileTree tree;
             tree.appendChild(FileTree::kNone, "Other");
             // The last argument selects the step's name: false gives the name for reading a
             // folder in, true, as in the next row, the one for reading it again.
             d.replaceFileTree(tree, "/src/Other", false);
         },
         [](Project& p) {
             p.files = FileTree{};
             p.files.appendChild(FileTree::kNone, "Other");
             p.folderPath = "/src/Other";
         },
         "ﾌｧｲﾙ構成の読み込み",
         {Part::Files}},
        {"RescanningTheFolder",
         [](ProjectDocument& d) {
             FileTree tree = d.project().files;
             // Item 0 is the top folder, so the new file joins A and g.txt.
             tree.appendChild(0, "h.txt");
             d.replaceFileTree(tree, "/src/Tool", true);
         },
         [](Project& p) { p.files.appendChild(0, "h.txt"); },
         "ﾌｧｲﾙ構成の再読み込み",
         {Part::Files}},
        {"RemovingAFolderOfTheTree",
         [](ProjectDocument& d) { d.removeFileTreeItems({1}); },
         [](Project& p) {
             // Removing A takes f.txt inside it along. The expected tree is built from nothing, so
             // it does not depend on the code that removes items.
             p.files = FileTree{};
             const auto top = p.files.appendChild(FileTree::kNone, "Tool", "top");
             p.files.appendChild(top, "g.txt", "readme");
         },
         "ﾌｧｲﾙ構成の項目の削除",
         {Part::FileItemRemoved}},
        {"RemovingItemsOfSeveralGroups",
         [](ProjectDocument& d) {
             // Three items are named but two removals are announced: f.txt (2) lies inside A (1),
             // so the announcements do not match the numbers one to one.
             d.removeFileTreeItems({3, 2, 1});
         },
         [](Project& p) {
             p.files = FileTree{};
             p.files.appendChild(FileTree::kNone, "Tool", "top");
         },
         "ﾌｧｲﾙ構成の項目の削除",
         {Part::FileItemRemoved, Part::FileItemRemoved}},
    };
    return cases;
}

class EditTest : public DocumentWithSample, public ::testing::WithParamInterface<EditCase> {};

// Each edit is one step named in the Edit menu's way; undo gives the project
// back as it was and unmodified, redo the edit again.
TEST_P(EditTest, IsOneStepThatUndoTakesBackAndRedoRepeats)
{
    const EditCase& edit = GetParam();
    const Project before = document.project();
    Project after = before;
    edit.expected(after);
    // Guards the table: a row whose change by hand alters nothing would let an edit that does
    // nothing pass.
    ASSERT_NE(after, before);

    EXPECT_EQ(partsAnnounced(document, [&] { edit.edit(document); }), edit.parts);
    EXPECT_EQ(document.project(), after);
    // However many parts were announced, the Edit menu gets one step.
    EXPECT_EQ(document.undoStack().count(), 1);
    EXPECT_EQ(document.undoStack().undoText(), QString::fromUtf8(edit.stepName));
    EXPECT_TRUE(document.isModified());

    // Only the number of announcements is compared here, since undoing may announce another kind
    // than the edit did.
    EXPECT_EQ(partsAnnounced(document, [&] { document.undo(); }).size(), edit.parts.size());
    EXPECT_EQ(document.project(), before);
    // The document was loaded from its file, so going back to that state makes it unmodified
    // again, not merely equal.
    EXPECT_FALSE(document.isModified());

    document.redo();
    EXPECT_EQ(document.project(), after);
    EXPECT_TRUE(document.isModified());
}

// The preview's snapshot and the edits copy the project; an edit that
// changes no item of the tree leaves it one with the tree before, through
// undo and redo too, and one that changes the tree leaves the old one as it
// was.
TEST_P(EditTest, SharesTheTreeWithTheProjectBeforeUnlessItChangesTheTree)
{
    const EditCase& edit = GetParam();
    // This copy stays alive for the whole test and is what the document's tree is compared with
    // after each move.
    const Project before = document.project();
    Project after = before;
    edit.expected(after);
    // Worked out from the change made by hand, so the table needs no flag of its own for it.
    const bool changesTree = after.files != before.files;

    edit.edit(document);
    EXPECT_EQ(document.project().files.sharesItemsWith(before.files), !changesTree);
    document.undo();
    // After undo the old tree itself is back, shared again, for all edits but a typed file
    // comment. There the items stay separate although the projects are equal: with changesTree
    // true and FileComment as first part, both sides of the || are false.
    EXPECT_EQ(document.project().files.sharesItemsWith(before.files),
              !changesTree || edit.parts[0] != Part::FileComment);
    document.redo();
    EXPECT_EQ(document.project().files.sharesItemsWith(before.files), !changesTree);
    // An edit that wrote into the shared items instead of a copy would show up here, in a project
    // the document no longer holds.
    EXPECT_EQ(before, sampleProject());
}

// The row names become the test names as they are, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, EditTest, ::testing::ValuesIn(editCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A run of typing and the number of undo steps it should leave.
struct MergeCase {
    const char* name;
    std::function<void(ProjectDocument&)> steps;
    // The size of the undo stack after the last call, not the number of calls.
    int expectedSteps;
};

void PrintTo(const MergeCase& row, std::ostream* out)
{
    *out << row.name;
}

// The step's name is the same at each call, so in the table below it cannot be what separates two
// steps.
void type(ProjectDocument& document, const char* text)
{
    document.typeText(&Project::name, text, QStringLiteral("name"));
}

const std::vector<MergeCase>& mergeCases()
{
    static const std::vector<MergeCase> cases = {
        {"KeystrokesInOneField",
         [](ProjectDocument& d) {
             // Each call passes the whole text of the field and not the key pressed. The three
             // calls become one step, and a single undo leads from "Too" back to "Tool".
             type(d, "T");
             type(d, "To");
             type(d, "Too");
         },
         1},
        {"KeystrokesAfterLeavingTheField",
         [](ProjectDocument& d) {
             type(d, "T");
             // The same field follows on both sides, so nothing but endTyping can have split the
             // steps.
             d.endTyping();
             type(d, "To");
         },
         2},
        {"KeystrokesInTwoFields",
         [](ProjectDocument& d) {
             type(d, "T");
             // Another member of the project starts a new step even without endTyping.
             d.typeText(&Project::summary, "S", QStringLiteral("summary"));
         },
         2},
        {"KeystrokesInOneComment",
         [](ProjectDocument& d) {
             d.typeFileComment(2, "c");
             d.typeFileComment(2, "co");
         },
         1},
        {"KeystrokesInTwoComments",
         [](ProjectDocument& d) {
             // For comments the item's number plays the part of the field: 2 then 3 gives two
             // steps, 2 twice gives one.
             d.typeFileComment(2, "c");
             d.typeFileComment(3, "d");
         },
         2},
        {"KeystrokesAroundAnotherEdit",
         [](ProjectDocument& d) {
             type(d, "T");
             // The row comes between two inputs to the same field. Joining them across it would
             // change the order of the edits, so three steps are expected.
             d.addHistoryRow({"2024/03/03", "1.02", "third"});
             type(d, "To");
         },
         3},
        {"KeystrokesAfterAnUndo",
         [](ProjectDocument& d) {
             type(d, "T");
             type(d, "To");
             // T and To form one step, which is undone here. X then drops it from the stack and
             // starts a new one that XY joins, so the count is 1 and not 2.
             d.undo();
             type(d, "X");
             type(d, "XY");
         },
         1},
    };
    return cases;
}

class MergeTest : public DocumentWithSample, public ::testing::WithParamInterface<MergeCase> {};

// Undoing every step there is gives back the project as it was loaded.
TEST_P(MergeTest, TypingJoinsOneStepUntilSomethingElseHappens)
{
    const Project before = document.project();
    GetParam().steps(document);
    EXPECT_EQ(document.undoStack().count(), GetParam().expectedSteps);
    // Loops on canUndo and not on the expected number, so a wrong count above does not spoil the
    // comparison below.
    while (document.undoStack().canUndo())
        document.undo();
    EXPECT_EQ(document.project(), before);
}

INSTANTIATE_TEST_SUITE_P(Typing, MergeTest, ::testing::ValuesIn(mergeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A sequence of actions on the loaded sample and whether the project counts as modified after it.
struct CleanCase {
    const char* name;
    // The second argument is a path in the test's folder where no file exists until a step saves
    // one there.
    std::function<void(ProjectDocument&, const QString& otherFile)> steps;
    bool modified;
};

void PrintTo(const CleanCase& row, std::ostream* out)
{
    *out << row.name;
}

// Any step that can be undone would do here; the tests need a change and not this particular row.
void edit(ProjectDocument& document)
{
    document.addHistoryRow({"2024/03/03", "1.02", "third"});
}

const std::vector<CleanCase>& cleanCases()
{
    static const std::vector<CleanCase> cases = {
        {"Loaded", [](ProjectDocument&, const QString&) {}, false},
        {"Edited", [](ProjectDocument& d, const QString&) { edit(d); }, true},
        {"EditedAndSaved",
         [](ProjectDocument& d, const QString& other) {
             edit(d);
             // A failed ASSERT leaves this lambda alone; the test still goes on to check the
             // modified state, with the failure recorded.
             ASSERT_TRUE(d.save(other));
         },
         false},
        {"UndoneBackToTheFile",
         [](ProjectDocument& d, const QString&) {
             edit(d);
             d.undo();
         },
         false},
        {"RedoneAwayFromTheFile",
         [](ProjectDocument& d, const QString&) {
             edit(d);
             d.undo();
             d.redo();
         },
         true},
        {"UndonePastTheSave",
         [](ProjectDocument& d, const QString& other) {
             edit(d);
             ASSERT_TRUE(d.save(other));
             // The content is again that of the sample, yet the project counts as modified,
             // because the file now holds the edited version.
             d.undo();
         },
         true},
        {"RedoneBackToTheSave",
         [](ProjectDocument& d, const QString& other) {
             edit(d);
             ASSERT_TRUE(d.save(other));
             d.undo();
             // Back at the step that was saved, so clean again: the saved position counts, not how
             // many steps lie on the stack.
             d.redo();
         },
         false},
        {"MarkedWithoutAStep", [](ProjectDocument& d, const QString&) { d.markModified(); }, true},
        {"MarkedAndSaved",
         [](ProjectDocument& d, const QString& other) {
             // Here no undo step stands for the change, so the mark must be kept apart from the
             // steps, and saving has to clear it as well.
             d.markModified();
             ASSERT_TRUE(d.save(other));
         },
         false},
        {"EditedAndLoadedAgain",
         [](ProjectDocument& d, const QString& other) {
             ASSERT_TRUE(d.save(other));
             // The edit comes after the save, so loading has something to discard and must reset
             // the modified state itself.
             edit(d);
             ASSERT_TRUE(d.load(other));
         },
         false},
        {"EditedAndStartedNew",
         [](ProjectDocument& d, const QString& other) {
             edit(d);
             // No file exists under this name, so the new project starts without saved defaults;
             // it is unmodified although it has no file.
             d.startNew(other + QStringLiteral(".dat"));
         },
         false},
    };
    return cases;
}

class CleanStateTest : public DocumentWithSample, public ::testing::WithParamInterface<CleanCase> {};

TEST_P(CleanStateTest, TheProjectIsModifiedWhileAwayFromItsFile)
{
    GetParam().steps(document, pathIn("other.pdl"));
    EXPECT_EQ(document.isModified(), GetParam().modified);
}

INSTANTIATE_TEST_SUITE_P(Steps, CleanStateTest, ::testing::ValuesIn(cleanCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be opened gives an empty string and no error, so callers compare with a text
// known not to be empty.
std::string fileBytes(const QString& path)
{
    std::ifstream file(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(DocumentWithSample, SavedAndLoadedTheProjectIsTheSameAndNamesItsFile)
{
    // Changed first, so what is saved differs from the sample the document was loaded from.
    edit(document);
    const QString other = pathIn("other.pdl");
    QString named;
    QObject::connect(&document, &ProjectDocument::fileNamed, [&named](const QString& path) { named = path; });
    ASSERT_TRUE(document.save(other));
    EXPECT_EQ(document.filePath(), other);
    EXPECT_EQ(named, other);
    // The title is the file's name without its folder.
    EXPECT_EQ(document.title(), QStringLiteral("other.pdl"));

    ProjectDocument reader;
    // The path goes through "." on purpose: the document must report the plain form, equal to the
    // path it was saved under.
    ASSERT_TRUE(reader.load(qpath(folder.path() / "." / "other.pdl")));
    EXPECT_EQ(reader.project(), document.project());
    EXPECT_EQ(reader.filePath(), other);
    EXPECT_EQ(reader.undoStack().count(), 0);
}

TEST_F(DocumentWithSample, AnImportIsANewUntitledModifiedProject)
{
    ASSERT_TRUE(document.exportJson(pathIn("sample.json")));
    // An export does not count as a change to the project.
    EXPECT_FALSE(document.isModified());

    ProjectDocument importer;
    // The defaults file does not exist, so the importer starts from the built-in project and its
    // later content can come from the JSON alone.
    importer.startNew(pathIn("no-defaults.dat"));
    ASSERT_TRUE(importer.importJson(pathIn("sample.json")));
    EXPECT_EQ(importer.project(), document.project());
    EXPECT_TRUE(importer.filePath().isEmpty());
    EXPECT_EQ(importer.title(), QStringLiteral("Untitled"));
    // Modified without any step to undo: the imported content is in no project file yet, and there
    // is no earlier state to return to.
    EXPECT_TRUE(importer.isModified());
    EXPECT_EQ(importer.undoStack().count(), 0);
}

TEST_F(DocumentWithSample, TheReadMeWrittenIsTheOneTheRequestAsksFor)
{
    ReadMeRequest request;
    request.downloadUrl = "https://example.jp/";
    request.options.format = ReadMeFormat::Markdown;
    ASSERT_TRUE(document.writeReadMe(pathIn("README.md"), request));
    // The expected text comes from the same function that works without a document, given the
    // project file's bare name; the document has to pass on that name itself.
    const Outcome<std::string> expected = readMeFor(document.project(), request, "sample.pdl");
    ASSERT_TRUE(expected);
    EXPECT_EQ(fileBytes(pathIn("README.md")), expected.value());
    // Makes sure that the two equal texts are a real ReadMe with the project's name in it.
    EXPECT_NE(expected.value().find("Tool"), std::string::npos);
    EXPECT_FALSE(document.isModified());
}

// A ReadMe or an export over the project's own file would lose it.
TEST_F(DocumentWithSample, TheOwnFileIsKnownUnderAnyOfItsNames)
{
    EXPECT_TRUE(document.isOwnFile(projectPath()));
    // The same file spelled with "/./"; comparing the two texts alone would take it for another
    // file.
    EXPECT_TRUE(document.isOwnFile(qpath(folder.path() / "." / "sample.pdl")));
    EXPECT_FALSE(document.isOwnFile(pathIn("other.pdl")));
    // A new project gives up its file, so the path that was its own a moment ago no longer is.
    document.startNew(pathIn("no-defaults.dat"));
    EXPECT_FALSE(document.isOwnFile(projectPath()));
}

TEST(NewDocumentTest, ADamagedDefaultsFileGivesTheStartersProjectAndItsProblem)
{
    const test::TemporaryFolder folder;
    ProjectDocument document;
    // A missing defaults file is the ordinary case and no problem; a damaged one, further down, is
    // reported.
    EXPECT_FALSE(document.startNew(qpath(folder.path() / "missing.dat")));
    EXPECT_EQ(document.project(), newStarterProject());

    // Leaves something to discard, so the checks at the end show that the problem does not stop
    // the document from starting afresh.
    document.addHistoryRow({"2024/03/03", "1.02", "third"});
    const std::optional<Problem> problem = document.startNew(qpath(folder.file("damaged.dat", "no defaults")));
    ASSERT_TRUE(problem);
    EXPECT_TRUE(std::holds_alternative<Problem::NotADefaultsFile>(problem->detail));
    EXPECT_EQ(document.project(), newStarterProject());
    EXPECT_TRUE(document.filePath().isEmpty());
    EXPECT_FALSE(document.isModified());
}

// Each instance is a plain function, so the table can hold it as a pointer and choose the expected
// problem by its type.
template <typename Kind> bool isOfKind(const Problem& problem)
{
    return std::holds_alternative<Kind>(problem.detail);
}

struct FailureCase {
    const char* name;
    // Gets the folder as well, because some rows first have to create the bad file they read.
    std::function<Outcome<Done>(ProjectDocument&, const test::TemporaryFolder&)> run;
    bool (*isExpectedKind)(const Problem&);
};

void PrintTo(const FailureCase& row, std::ostream* out)
{
    *out << row.name;
}

// The folder "missing" is not created, so reading and writing both fail there, whatever rights the
// user running the tests has.
QString missingFolderFile(const test::TemporaryFolder& folder, const char* name)
{
    return qpath(folder.path() / "missing" / name);
}

const std::vector<FailureCase>& failureCases()
{
    static const std::vector<FailureCase> cases = {
        {"LoadingAMissingFile",
         [](ProjectDocument& d, const test::TemporaryFolder& f) { return d.load(missingFolderFile(f, "a.pdl")); },
         isOfKind<Problem::CannotRead>},
        {"LoadingAnEmptyFile",
         [](ProjectDocument& d, const test::TemporaryFolder& f) { return d.load(qpath(f.file("empty.pdl"))); },
         isOfKind<Problem::EmptyFile>},
        {"LoadingAFileThatIsNoProject",
         [](ProjectDocument& d, const test::TemporaryFolder& f) {
             // A readable file with text in it that is no project, to tell this problem from those
             // of a missing and of an empty file.
             return d.load(qpath(f.file("README.md", "# Tool\n")));
         },
         isOfKind<Problem::NotAProjectFile>},
        {"SavingIntoAMissingFolder",
         [](ProjectDocument& d, const test::TemporaryFolder& f) { return d.save(missingFolderFile(f, "a.pdl")); },
         isOfKind<Problem::CannotWrite>},
        {"ImportingAMissingFile",
         [](ProjectDocument& d, const test::TemporaryFolder& f) {
             return d.importJson(missingFolderFile(f, "a.json"));
         },
         isOfKind<Problem::CannotRead>},
        {"ImportingTextThatIsNoJson",
         [](ProjectDocument& d, const test::TemporaryFolder& f) {
             // The JSON breaks off after the name's colon, so it fails in the parser and not for a
             // missing or unknown key.
             return d.importJson(qpath(f.file("bad.json", "{\"name\": ")));
         },
         isOfKind<Problem::NotProjectJson>},
        {"ExportingIntoAMissingFolder",
         [](ProjectDocument& d, const test::TemporaryFolder& f) {
             return d.exportJson(missingFolderFile(f, "a.json"));
         },
         isOfKind<Problem::CannotWrite>},
        {"WritingTheReadMeIntoAMissingFolder",
         [](ProjectDocument& d, const test::TemporaryFolder& f) {
             // A default request is enough, since it is the writing that has to fail.
             return d.writeReadMe(missingFolderFile(f, "ReadMe.txt"), ReadMeRequest{});
         },
         isOfKind<Problem::CannotWrite>},
    };
    return cases;
}

class FailureTest : public DocumentWithSample, public ::testing::WithParamInterface<FailureCase> {};

// A failure comes back as its problem, naming the file, and leaves the
// project, its file, its steps and its modified state as they were.
TEST_P(FailureTest, ComesBackAsAProblemAndChangesNothing)
{
    // With one step and the modified mark in place, a failure that cleared the stack or the mark
    // would be noticed; on the untouched sample it would not.
    edit(document);
    const Project before = document.project();
    const Outcome<Done> outcome = GetParam().run(document, folder);
    ASSERT_FALSE(outcome);
    EXPECT_TRUE(GetParam().isExpectedKind(outcome.problem()));
    // The message for the user needs the file's name, whichever operation failed.
    EXPECT_FALSE(outcome.problem().file.empty());
    EXPECT_EQ(document.project(), before);
    // A failed save or load under another name must not make that name the document's own.
    EXPECT_EQ(document.filePath(), projectPath());
    EXPECT_EQ(document.undoStack().count(), 1);
    EXPECT_TRUE(document.isModified());
}

INSTANTIATE_TEST_SUITE_P(BadFiles, FailureTest, ::testing::ValuesIn(failureCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pandolin

// The tests bring their own main because the Qt application object has to exist before the
// documents are made and outlive them. InitGoogleTest takes its own options out of the arguments,
// leaving the rest.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
