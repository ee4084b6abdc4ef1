/*
 * These tests check the file-name helpers on plain strings. FileTitle gives the title shown in the
 * window caption, and ProjectFormatVersion turns the extension into a format number.
 * CommandLineProjectFile adds the current extension to an argument that has none. WithExtension
 * and FolderOf derive the paths of companion files. Only the last path element is examined, and
 * extensions are matched in either case.
 */
#include "project_file_names.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* fileName;
    const char* title;
};

TEST(ProjectFileNamesTest, FileTitle)
{
    // The current extension is removed, and the title is cut at the first dot. A lowercase first
    // letter is raised, but not in a one-letter title, before a digit or in a non-ASCII letter.
    // With another extension, as in "old.qv3d", the whole name is kept.
    const TitleCase cases[] = {
        {"/data/mypile.qv4d", "Mypile"},
        {"/data/MyPile.QV4D", "MyPile"},
        {"NewQUARVO.qv4d", "NewQUARVO"},
        {"/data/my.pile.qv4d", "My"},
        {"/data/old.qv3d", "Old.qv3d"},
        {"/data/x.qv4d", "x"},
        {"/data/1pile.qv4d", "1pile"},
        {"/data/élan.qv4d", "élan"},
    };
    for (const TitleCase& c : cases)
        EXPECT_EQ(FileTitle(c.fileName), c.title) << c.fileName;
    EXPECT_EQ(MainWindowCaption("/data/mypile.qv4d"), "QUARVO 2021.4.1 - Mypile");
}

TEST(ProjectFileNamesTest, FormatVersionByExtension)
{
    // The format numbers are 1, 2 and 3 for the three project extensions and 0 for anything else.
    // A dot in a folder name is ignored.
    EXPECT_EQ(ProjectFormatVersion("a/pile.qv4d"), 1);
    EXPECT_EQ(ProjectFormatVersion("a/PILE.QV3D"), 2);
    EXPECT_EQ(ProjectFormatVersion("a/pile.Qvd"), 3);
    EXPECT_EQ(ProjectFormatVersion("a/pile.txt"), 0);
    EXPECT_EQ(ProjectFormatVersion("a.qv4d/pile"), 0);
}

TEST(ProjectFileNamesTest, CommandLineArgumentLooksAtTheFileNameOnly)
{
    // The extension is added only when the last element has none, so the dots in "./", "../" and
    // "jobs.2021" do not count.
    EXPECT_EQ(CommandLineProjectFile("pile"), "pile.qv4d");
    EXPECT_EQ(CommandLineProjectFile("./pile"), "./pile.qv4d");
    EXPECT_EQ(CommandLineProjectFile("../jobs/pile"), "../jobs/pile.qv4d");
    EXPECT_EQ(CommandLineProjectFile("pile.txt"), "pile.txt");
    EXPECT_EQ(CommandLineProjectFile("/jobs.2021/pile.qv3d"), "/jobs.2021/pile.qv3d");
}

TEST(ProjectFileNamesTest, CompanionFiles)
{
    // An existing extension is replaced, otherwise the new one is appended. FolderOf gives an
    // empty string for a bare name.
    EXPECT_EQ(WithExtension("/data/pile.qv4d", ".qv4p"), "/data/pile.qv4p");
    EXPECT_EQ(WithExtension("/data/pile.qv3d", ".qv4d"), "/data/pile.qv4d");
    EXPECT_EQ(WithExtension("/da.ta/pile", ".qv4d"), "/da.ta/pile.qv4d");
    EXPECT_EQ(FolderOf("/data/pile.qv4d"), "/data");
    EXPECT_EQ(FolderOf("pile.qv4d"), "");
}

}  // namespace
