/*
 * Checks how a new version is planned and then applied to a project. Planning compares the project
 * with the requested version and lists the texts that would change; applying takes the project and
 * that plan, so a replacement can be declined in between. The tests start from one sample whose
 * name and archive name both carry its latest version.
 */
#include "storage/NewProject.h"
#include "usecases/Release.h"

#include <gtest/gtest.h>

namespace pandolin {
namespace {

// 画像一括リサイズ in Shift-JIS.
const std::string kResizer = "\x89\xe6\x91\x9c\x88\xea\x8a\x87\x83\x8a\x83\x54\x83\x43\x83\x59";

Project resizer()
{
    Project project = newProject(nullptr);
    // The version stands here with its dots but in the archive name as bare digits, 120, so both
    // forms have to be found. The history is newest first, which makes 1.2.0 the previous version.
    project.name = kResizer + " ver 1.2.0";
    project.regName = "imgrsz";
    project.dataName = "imgrsz120.zip";
    project.date = "2026/06/01";
    project.history = {{"2026/06/01", "1.2.0", "x"}, {"2026/01/01", "1.1.0", "y"}};
    return project;
}

TEST(Release, PlansTheRowTheDateAndEachReplacementOfThePreviousVersion)
{
    const ReleasePlan plan = planRelease(resizer(), {"1.3.0", "2027/01/04", "faster"});
    EXPECT_EQ(plan.row, (HistoryRow{"2027/01/04", "1.3.0", "faster"}));
    EXPECT_EQ(plan.previousDate, "2026/06/01");
    ASSERT_EQ(plan.replacements.size(), 2u);
    EXPECT_EQ(plan.replacements[0].field->key, "name");
    EXPECT_EQ(plan.replacements[0].after, kResizer + " ver 1.3.0");
    EXPECT_EQ(plan.replacements[1].field->key, "data_name");
    EXPECT_EQ(plan.replacements[1].before, "imgrsz120.zip");
    EXPECT_EQ(plan.replacements[1].after, "imgrsz130.zip");
}

TEST(Release, MakesThePlanLeavingOutTheReplacementsNotTaken)
{
    ReleasePlan plan = planRelease(resizer(), {"1.3.0", "2027/01/04", "faster"});
    // Declining this one keeps imgrsz120.zip, while the project's name, left as planned, still
    // changes.
    plan.replacements[1].taken = false;
    const Project project = released(resizer(), plan);
    EXPECT_EQ(project.history.size(), 3u);
    EXPECT_EQ(project.history.front(), plan.row);
    EXPECT_EQ(projectVersion(project), "1.3.0");
    EXPECT_EQ(project.date, "2027/01/04");
    EXPECT_EQ(project.name, kResizer + " ver 1.3.0");
    EXPECT_EQ(project.dataName, "imgrsz120.zip");
}

TEST(Release, TheSameVersionOrAProjectWithoutHistoryReplacesNothing)
{
    EXPECT_TRUE(planRelease(resizer(), {"1.2.0", "2027/01/04", ""}).replacements.empty());
    Project project = resizer();
    project.history.clear();
    // Without a history row there is no previous version to look for, although the name still
    // contains 1.2.0.
    EXPECT_TRUE(planRelease(project, {"1.3.0", "2027/01/04", ""}).replacements.empty());
}

} // namespace
} // namespace pandolin
