/*
 * Checks the English and Japanese wording of the problems a user can meet: unreadable or damaged
 * project files, folders that cannot be scanned and archives that cannot be made. Faults are built
 * directly from their parts, so no damaged file or locked folder is needed, and each goes through
 * both languages. Some tests compare whole sentences, which fixes the order and meaning of a
 * fault's numbers; others check only that kinds differ, name their file or item and leave no
 * English in the Japanese. Comparing the kinds met with the size of a variant exposes a kind that
 * has no case.
 */
#include "readme/ReadMeGenerator.h"
#include "storage/FieldCatalogue.h"
#include "wording/EnglishFaultText.h"
#include "wording/JapaneseFaultText.h"

#include "EnglishLeft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>

namespace pandolin {
namespace {

// A value of an extension record, named as its kind names it.
const FieldNames kOutputChoice{"a choice of an output", "出力先の設定"};

// The space in the folder name checks that a path is shown whole.
const std::string kFile = "my projects/P.pdl";

// How a reader names the project's name field.
FieldName nameField()
{
    // The field is found by its member, not by its position, so the catalogue can be reordered.
    // The result is used unchecked, so the catalogue must list the project's name.
    return std::find_if(kProjectTextFields.begin(), kProjectTextFields.end(),
                        [](const ProjectTextField& field) { return field.member == &Project::name; })
        ->nameAt();
}

// At least one problem of every kind, with the parts a use case gives it.
const std::vector<Problem::Detail> kDetails = {
    Problem::CannotRead{FileFault::system(ENOENT)},
    Problem::EmptyFile{},
    Problem::NotAProjectFile{},
    Problem::NotAProjectFile{FormatProblem{FormatProblem::Fault::EndsEarly, nameField(), 12, 4, 1}},
    Problem::NotADefaultsFile{FormatProblem{FormatProblem::Fault::NegativeCount, {RecordField::TreeItemCount}, 8, -2}},
    Problem::NotProjectJson{JsonError(3, 7, JsonFault{JsonFault::KeyNotQuoted{}})},
    Problem::CannotWrite{FileFault(FileFault::Kind::ReadOnly)},
    Problem::ReadMeTooLarge{{kMaxReadMeBytes, std::nullopt}},
    Problem::ReadMeTooLarge{{kMaxReadMeBytes, TreeListingSize{1200, 1199}}},
    Problem::NotEnoughMemory{},
    Problem::CannotPack{
        {PackingFault::Kind::Gone, "\xE3\x83\x84\xE3\x83\xBC\xE3\x83\xAB/\xE7\x94\xBB\xE5\x83\x8F"}}, // ツール/画像
};

// A kind added to Problem fails here until it has a case above, and fails to
// compile in each language's wording until it is worded there.
TEST(ProblemWording, everyKindIsWordedInEnglishNamingTheFileAndInJapanese)
{
    std::map<std::size_t, std::string> english; // by kind, the first case's
    std::map<std::size_t, QString> japanese;
    for (const Problem::Detail& detail : kDetails) {
        const Problem problem{kFile, detail};
        const std::string inEnglish = englishText(problem);
        const QString inJapanese = japaneseText(problem);
        SCOPED_TRACE(inEnglish + " / " + inJapanese.toStdString());
        EXPECT_NE(inEnglish.find(kFile), std::string::npos);
        // The 2 allows for the colon and space after the file name, so a text that is only the
        // name and that separator fails.
        EXPECT_GT(inEnglish.size(), kFile.size() + 2);
        EXPECT_FALSE(inJapanese.trimmed().isEmpty());
        // The file name is not excused here: the Japanese text of a problem is expected to leave
        // it out, while the English must contain it.
        EXPECT_FALSE(holdsEnglishBeside(inJapanese, {QStringLiteral("Pandolin"), QStringLiteral("JSON"),
                                                     QStringLiteral("ReadMe"), QStringLiteral("MiB")}));
        // emplace keeps the first text of a kind and ignores later ones. NotAProjectFile and
        // ReadMeTooLarge each occur twice in the table, and their second cases must not count as
        // further kinds.
        english.emplace(detail.index(), inEnglish);
        japanese.emplace(detail.index(), inJapanese);
    }
    EXPECT_EQ(english.size(), std::variant_size_v<Problem::Detail>);

    std::set<std::string> englishTexts;
    std::set<QString> japaneseTexts;
    // Equal texts collapse in a set, so a set smaller than its map means that two kinds share one
    // sentence.
    for (const auto& [kind, text] : english)
        englishTexts.insert(text);
    for (const auto& [kind, text] : japanese)
        japaneseTexts.insert(text);
    EXPECT_EQ(englishTexts.size(), english.size()) << "two kinds are worded alike in English";
    EXPECT_EQ(japaneseTexts.size(), japanese.size()) << "two kinds are worded alike in Japanese";
}

// A problem's parts reach its words: the field and byte of a damaged file,
// the place in JSON, the tree that makes a ReadMe too large.
TEST(ProblemWording, thePartsOfAProblemAreInItsWords)
{
    // The numbers after the field are the byte offset, the bytes needed and the bytes left: 12, 4,
    // 1 reads as 4 bytes needed, 1 left, at byte 12. For the ReadMe, 1 << 20 bytes is shown as 1
    // MiB, followed by the tree's 1200 items and its depth of 1199.
    const struct {
        Problem::Detail detail;
        std::string english;
        QString japanese;
    } cases[] = {
        {Problem::NotAProjectFile{FormatProblem{FormatProblem::Fault::EndsEarly, nameField(), 12, 4, 1}},
         "my projects/P.pdl: not a valid project file: the file ends early while reading the name (4 bytes needed, 1 "
         "left) at byte 12",
         QString::fromUtf8("Pandolin ﾌｧｲﾙとして読めません。ﾊﾞｲﾄ位置 12: 名称 を読む途中でﾌｧｲﾙが終わっています (4 "
                           "ﾊﾞｲﾄ必要ですが、残りは 1 ﾊﾞｲﾄです)。")},
        {Problem::NotProjectJson{JsonError(3, 7, JsonFault{JsonFault::KeyNotQuoted{}})},
         "my projects/P.pdl: line 3, column 7: expected a key in double quotes",
         QString::fromUtf8("JSON ﾌﾟﾛｼﾞｪｸﾄとして読めません。3 行 7 桁目: 二重引用符で囲んだｷｰが必要です。")},
        {Problem::ReadMeTooLarge{{std::size_t{1} << 20, TreeListingSize{1200, 1199}}},
         "my projects/P.pdl: the ReadMe would be larger than 1 MiB; the file tree's listing makes it too large: 1200 "
         "items, down to 1199 levels deep, each level widening every line below it",
         QString::fromUtf8("ReadMe が上限の 1 MiB を超えるため書き出せません。ﾌｧｲﾙ構成の一覧が大きすぎます: 1200 "
                           "個の項目が 1199 階層の深さまであり、階層ごとにその下のすべての行が長くなります。")},
    };
    for (const auto& c : cases) {
        const Problem problem{kFile, c.detail};
        EXPECT_EQ(englishText(problem), c.english);
        EXPECT_EQ(japaneseText(problem), c.japanese);
    }
}

// The extension part's faults, each in both languages with its field and
// place: what a damaged record of it shows.
TEST(ProblemWording, everyExtensionPartFaultIsWordedInBothLanguages)
{
    using Fault = FormatProblem::Fault;
    // The number inside a field's braces is the record it belongs to, so {ExtensionTag, 2} is
    // worded as the tag of extension record 2. After the field come the byte offset and then the
    // numbers the fault needs: 334, 8, 3 gives 8 bytes needed and 3 left at byte 334, while 380, 5
    // gives 5 surplus bytes at byte 380. An extension value has no fixed name, so the case passes
    // kOutputChoice to supply it in both languages.
    const struct {
        FormatProblem problem;
        std::string english;
        QString japanese;
    } cases[] = {
        {{Fault::EndsEarly, RecordField::ExtensionMark, 334, 8, 3},
         "the file ends early while reading the extension part's mark (8 bytes needed, 3 left) at byte 334",
         QString::fromUtf8(
             "ﾊﾞｲﾄ位置 334: 拡張部の印 を読む途中でﾌｧｲﾙが終わっています (8 ﾊﾞｲﾄ必要ですが、残りは 3 ﾊﾞｲﾄです)。")},
        {{Fault::BadRecordTag, {RecordField::ExtensionTag, 2}, 350},
         "the tag of extension record 2 is not 1 to 32 lowercase letters, digits and underscores at byte 350",
         QString::fromUtf8("ﾊﾞｲﾄ位置 350: 拡張ﾚｺｰﾄﾞ 2 の種類 が 1 から 32 文字の英小文字、数字、_ ではありません。")},
        {{Fault::RepeatedRecord, {RecordField::ExtensionTag, 3}, 360},
         "the tag of extension record 3 is that of an earlier record at byte 360",
         QString::fromUtf8("ﾊﾞｲﾄ位置 360: 拡張ﾚｺｰﾄﾞ 3 の種類 が前のﾚｺｰﾄﾞと同じです。")},
        {{Fault::BadRecordVersion, {RecordField::ExtensionVersion, 1}, 352, 0},
         "the version of extension record 1 (0) is not a version from 1 on at byte 352",
         QString::fromUtf8("ﾊﾞｲﾄ位置 352: 拡張ﾚｺｰﾄﾞ 1 の版 (0) が 1 以上の版ではありません。")},
        {{Fault::UnknownValue, {RecordField::ExtensionValue, kOutputChoice, 0}, 400, 7},
         "a choice of an output is 7, which this program does not know at byte 400",
         QString::fromUtf8("ﾊﾞｲﾄ位置 400: 出力先の設定 が 7 で、このﾌﾟﾛｸﾞﾗﾑの知らない値です。")},
        {{Fault::RecordLongerThanFields, {RecordField::ExtensionRecord, 1}, 370, 2},
         "2 bytes follow the fields of extension record 1 at byte 370",
         QString::fromUtf8("ﾊﾞｲﾄ位置 370: 拡張ﾚｺｰﾄﾞ 1 の内容 の後に 2 ﾊﾞｲﾄ余っています。")},
        {{Fault::BytesAfterLastRecord, RecordField::ExtensionRecords, 380, 5},
         "5 bytes follow the last of the extension records at byte 380",
         QString::fromUtf8("ﾊﾞｲﾄ位置 380: 最後の拡張ﾚｺｰﾄﾞの後に 5 ﾊﾞｲﾄ余っています。")},
        {{Fault::NegativeCount, RecordField::ExtensionRecordCount, 342, -1},
         "the extension record count -1 is negative at byte 342",
         QString::fromUtf8("ﾊﾞｲﾄ位置 342: 拡張ﾚｺｰﾄﾞの数 (-1) が負の数です。")},
        {{Fault::LengthBeyondEnd, {RecordField::ExtensionRecord, 1}, 356, 9, 4},
         "the length of the fields of extension record 1 (9 bytes) exceeds the 4 bytes left in the file at byte 356",
         QString::fromUtf8("ﾊﾞｲﾄ位置 356: 拡張ﾚｺｰﾄﾞ 1 の内容 の長さ (9 ﾊﾞｲﾄ) がﾌｧｲﾙの残り 4 ﾊﾞｲﾄを超えています。")},
        {{Fault::EndsEarly, {RecordField::ExtensionLength, 1}, 356, 4, 1},
         "the file ends early while reading the length of extension record 1 (4 bytes needed, 1 left) at byte 356",
         QString::fromUtf8(
             "ﾊﾞｲﾄ位置 356: 拡張ﾚｺｰﾄﾞ 1 の長さ を読む途中でﾌｧｲﾙが終わっています (4 ﾊﾞｲﾄ必要ですが、残りは 1 "
             "ﾊﾞｲﾄです)。")},
    };
    for (const auto& c : cases) {
        // The problem is worded here without a file around it, so the sentence starts with the
        // fault itself.
        EXPECT_EQ(englishText(c.problem), c.english);
        EXPECT_EQ(japaneseText(c.problem), c.japanese);
    }
}

// Every kind of folder that cannot be scanned: the English the command-line
// tool prints after "cannot scan ", and the Japanese the desktop shows below
// the line that names the folder.
TEST(ProblemWording, everyFolderScanFaultIsWordedInBothLanguages)
{
    // The folder need not exist, as no scan is run; the path is only quoted in the English text.
    const std::filesystem::path folder = "/home/me/Tool";
    // CannotRead has two cases because its error number may be 0: EACCES is worded as that system
    // error, while 0 names none and falls back to a general sentence. The limit of 1'000'000 is
    // printed without separators.
    const struct {
        FolderScanFault::Detail detail;
        std::string english;
        QString japanese;
    } cases[] = {
        {FolderScanFault::CannotReach{ENOENT}, "/home/me/Tool: No such file or directory",
         QString::fromUtf8("ﾌｧｲﾙまたはﾌｫﾙﾀﾞｰがありません。")},
        {FolderScanFault::NotAFolder{}, "/home/me/Tool: not a folder", QString::fromUtf8("ﾌｫﾙﾀﾞｰではありません。")},
        {FolderScanFault::CannotRead{EACCES}, "/home/me/Tool: Permission denied",
         QString::fromUtf8("ｱｸｾｽ権がありません。")},
        {FolderScanFault::CannotRead{0}, "/home/me/Tool: the folder cannot be read",
         QString::fromUtf8("ﾌｫﾙﾀﾞｰの中身を読めません。")},
        {FolderScanFault::TooManyEntries{1'000'000},
         "/home/me/Tool: more than 1000000 files and folders, more than a scan takes",
         QString::fromUtf8("ﾌｧｲﾙとﾌｫﾙﾀﾞｰが 1000000 個を超えています。一度に読み込める数を超えています。")},
    };
    std::set<std::size_t> kinds;
    for (const auto& c : cases) {
        // The two languages take different arguments: the English needs the error, which carries
        // the folder, and the Japanese only the fault inside it. Here nothing is excused in the
        // search for English, since no name should appear.
        const FolderScanError error(folder, c.detail);
        EXPECT_EQ(englishText(error), c.english);
        EXPECT_EQ(japaneseText(error.fault()), c.japanese);
        EXPECT_FALSE(holdsEnglishBeside(japaneseText(error.fault()), {}));
        kinds.insert(c.detail.index());
    }
    // The five cases have four different indices, as CannotRead appears twice.
    EXPECT_EQ(kinds.size(), std::variant_size_v<FolderScanFault::Detail>) << "a kind without a case here";
}

// Every reason an archive cannot be made, in both languages: each kind worded
// apart from the others, naming its item where it has one, the Japanese with
// no English besides the names it quotes.
TEST(ProblemWording, everyPackingFaultIsWordedInBothLanguagesNamingItsItem)
{
    // The name mixes Latin letters with characters outside ASCII, written as UTF-8 bytes, so a
    // wrong conversion to QString would make the Japanese check miss it.
    const std::string item = "Tool/\xE6\xBC\xA2\xE5\xAD\x97.txt"; // 漢字
    std::set<std::string> english;
    std::set<QString> japanese;
    // The loop relies on Cancelled being the last kind and on the kinds being numbered from 0
    // without gaps. A kind added after Cancelled would not be tested until this line names it.
    const auto last = static_cast<int>(PackingFault::Kind::Cancelled);
    for (int kind = 0; kind <= last; ++kind) {
        for (const ArchiveNameForm form : {ArchiveNameForm::Utf8, ArchiveNameForm::Cp932}) {
            // The count, error number, name form and differing text are filled in for every kind,
            // so whichever of them a wording uses has a value to show.
            PackingFault fault{static_cast<PackingFault::Kind>(kind), item, 3, ENOENT, form, "what differs"};
            const std::string inEnglish = englishText(fault);
            const QString inJapanese = japaneseText(fault);
            SCOPED_TRACE(inEnglish + " / " + inJapanese.toStdString());
            // A kind whose wording does not depend on the name form gives the same text on both
            // passes and is stored once.
            english.insert(inEnglish);
            japanese.insert(inJapanese);
            // These four kinds concern the archive as a whole, so they have no single item to
            // name.
            const bool named =
                fault.kind != PackingFault::Kind::EmptyTree && fault.kind != PackingFault::Kind::SeveralTopItems &&
                fault.kind != PackingFault::Kind::NoArchiveName && fault.kind != PackingFault::Kind::Cancelled;
            // Comparing with named checks both directions: a text that quotes an item where it
            // should not fails as well as one that leaves it out.
            EXPECT_EQ(inEnglish.find(item) != std::string::npos, named);
            EXPECT_EQ(inJapanese.contains(QString::fromStdString(item)), named);
            // The item holds Latin letters of its own, Tool and txt, so it is taken out before the
            // search for English. QString's remove changes the string it is called on, hence the
            // temporary copy, which keeps inJapanese whole.
            EXPECT_FALSE(holdsEnglishBeside(QString(inJapanese).remove(QString::fromStdString(item)),
                                            {QStringLiteral("Shift-JIS"), QStringLiteral("UTF-8"),
                                             QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("what differs"),
                                             QStringLiteral(".zip")}));
        }
    }
    // The two name forms are worded apart; no other kind depends on the form.
    EXPECT_EQ(english.size(), static_cast<std::size_t>(last) + 2);
    // Kinds count from 0, so there are last + 1 of them, and the one kind worded differently for
    // UTF-8 and CP932 adds one more text, making last + 2. A smaller set means that two kinds read
    // alike; a larger one means that another kind has begun to depend on the form.
    EXPECT_EQ(japanese.size(), static_cast<std::size_t>(last) + 2);
}

} // namespace
} // namespace pandolin
