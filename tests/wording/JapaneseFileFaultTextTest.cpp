/*
 * Checks that file faults are worded in Japanese, with the paths, numbers and terms a user needs
 * still visible. A table pairs each fault with the strings its text must contain; the same strings
 * are then excused when the text is searched for leftover English. A second test compares texts
 * with each other, since a single vague sentence for several system errors would pass the first.
 */
#include "wording/EnglishFaultText.h"
#include "wording/JapaneseFaultText.h"

#include "EnglishLeft.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace pandolin {
namespace {

// An empty list of names still leaves the checks that the text is not blank and holds no English.
struct Case {
    FileFault fault;
    QStringList names; // names from the file system the text must show
};

TEST(JapaneseFileFaultText, everyFaultIsWordedInJapaneseAndKeepsItsNames)
{
    // Sizes are given in bytes and expected in MiB: 256 << 20 shows as 256, and 1 << 30 as 1024.
    // The shared lock carries 0, and no number is asked of its text, unlike the exclusive one with
    // 4321.
    std::vector<Case> cases = {
        {{FileFault::Kind::NotPlainFile}, {}},
        {FileFault::withNumber(FileFault::Kind::TooLarge, std::uint64_t{256} << 20), {QStringLiteral("256")}},
        {{FileFault::Kind::LinkLoop}, {}},
        {{FileFault::Kind::DanglingLink, 0, "/tmp/gone/target.pdl"}, {QStringLiteral("/tmp/gone/target.pdl")}},
        {{FileFault::Kind::ReadOnly}, {}},
        {{FileFault::Kind::NoneMadeInSystemFolder},
         {QStringLiteral("/dev"), QStringLiteral("/proc"), QStringLiteral("/sys")}},
        {FileFault::system(4242), {QStringLiteral("4242")}},
        {{FileFault::Kind::NoReader}, {QStringLiteral("FIFO")}},
        {FileFault::withNumber(FileFault::Kind::SeveralLinks, 3), {QStringLiteral("3")}},
        {FileFault::withNumber(FileFault::Kind::TooLargeToReadBack, std::uint64_t{1} << 30), {QStringLiteral("1024")}},
        {{FileFault::Kind::IsTheProjectFile}, {}},
        {FileFault::withNumber(FileFault::Kind::LockedExclusive, 4321),
         {QStringLiteral("flock"), QStringLiteral("4321"), QStringLiteral("排他")}},
        {FileFault::withNumber(FileFault::Kind::LockedShared, 0), {QStringLiteral("flock"), QStringLiteral("共有")}},
        {{FileFault::Kind::ChangedMeanwhile}, {}},
        {{FileFault::Kind::AlreadyExists}, {}},
    };
    FileFault attribute(FileFault::Kind::AttributeNotKept, EPERM);
    attribute.attribute = "user.note";
    cases.push_back({attribute, {QStringLiteral("user.note")}});
    // These errors have no names to excuse, so any English system message passed through would be
    // caught.
    for (const int error : {ENOENT, EACCES, EPERM, ENOSPC, EDQUOT, EROFS, EISDIR, ENOTDIR, ENAMETOOLONG, ELOOP, EEXIST,
                            EIO, EMFILE, ENFILE, EBUSY, ETXTBSY, EXDEV, EFBIG, ENXIO})
        cases.push_back({FileFault::system(error), {}});

    for (const Case& c : cases) {
        const QString text = japaneseText(c.fault);
        SCOPED_TRACE(englishText(c.fault) + " -> " + text.toStdString());
        EXPECT_FALSE(text.trimmed().isEmpty());
        for (const QString& name : c.names)
            EXPECT_TRUE(text.contains(name));
        EXPECT_FALSE(holdsEnglishBeside(text, c.names));
    }
}

TEST(JapaneseFileFaultText, commonSystemErrorsAreToldApart)
{
    const QString missing = japaneseText(FileFault::system(ENOENT));
    EXPECT_NE(missing, japaneseText(FileFault::system(EACCES)));
    EXPECT_NE(missing, japaneseText(FileFault::system(ENOSPC)));
    // Neither number is in the list of errors above; the texts differ because each shows its own
    // number.
    EXPECT_NE(japaneseText(FileFault::system(4242)), japaneseText(FileFault::system(4243)));
}

} // namespace
} // namespace pandolin
