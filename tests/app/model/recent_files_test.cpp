/*
 * Checks the recent-files list only through what it returns. A new name goes to the top and pushes
 * the others down, and a name already listed moves to the top. The top name leaves the list as it
 * was, and gaps in stored entries close up. Captions number entries from one and shorten names
 * that lie under the current folder.
 */
#include "recent_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Fills slots 0 to count-1 with /p/0.qv4d, /p/1.qv4d and so on. Any further slots keep the value
// Entries starts them with.
TRecentFiles::Entries Numbered(int count)
{
    TRecentFiles::Entries entries;
    for (int i = 0; i < count; ++i)
        entries[static_cast<std::size_t>(i)] = "/p/" + std::to_string(i) + ".qv4d";
    return entries;
}

// With ten names stored, the new name takes slot 0 and /p/0.qv4d moves to slot 1. /p/8.qv4d ends
// in slot 9 and /p/9.qv4d drops out, so the count stays 10.
TEST(RecentFilesTest, ANewNamePushesTheOthersDownAndTheTenthOut)
{
    TRecentFiles files;
    files.SetEntries(Numbered(10));
    EXPECT_TRUE(files.Update("/p/new.qv4d"));
    EXPECT_EQ(files.PrevFile()[0], "/p/new.qv4d");
    EXPECT_EQ(files.PrevFile()[1], "/p/0.qv4d");
    EXPECT_EQ(files.PrevFile()[9], "/p/8.qv4d");
    EXPECT_EQ(files.NumberPrevFile(), 10);
}

TEST(RecentFilesTest, AListedNameMovesToTheTop)
{
    TRecentFiles files;
    files.SetEntries(Numbered(5));
    EXPECT_TRUE(files.Update("/p/3.qv4d"));
    const TRecentFiles::Entries expected{"/p/3.qv4d", "/p/0.qv4d", "/p/1.qv4d", "/p/2.qv4d", "/p/4.qv4d"};
    EXPECT_EQ(files.PrevFile(), expected);
    EXPECT_EQ(files.NumberPrevFile(), 5);
}

TEST(RecentFilesTest, TheFirstNameChangesNothing)
{
    TRecentFiles files;
    files.SetEntries(Numbered(3));
    // Update returns false when the name is already first; no entry moves and the count stays 3.
    EXPECT_FALSE(files.Update("/p/0.qv4d"));
    EXPECT_EQ(files.PrevFile(), Numbered(3));
    // Names differing in case are different files.
    EXPECT_TRUE(files.Update("/P/0.qv4d"));
    EXPECT_EQ(files.NumberPrevFile(), 4);
}

// Entries stored at slots 2 and 7 end up in slots 0 and 1, in their stored order, and only they
// are counted.
TEST(RecentFilesTest, StoredGapsAreClosed)
{
    TRecentFiles::Entries stored;
    stored[2] = "/p/a.qv4d";
    stored[7] = "/p/b.qv4d";
    TRecentFiles files;
    files.SetEntries(stored);
    EXPECT_EQ(files.NumberPrevFile(), 2);
    EXPECT_EQ(files.PrevFile()[0], "/p/a.qv4d");
    EXPECT_EQ(files.PrevFile()[1], "/p/b.qv4d");
}

TEST(RecentFilesTest, CaptionsShortenTheCurrentFolder)
{
    // The first argument is zero-based and shown plus one, so index 9 shows as 10. /home/u/jobs2
    // is not under /home/u/jobs, so the match has to stop at a folder boundary, and the full name
    // is kept.
    EXPECT_EQ(RecentFileCaption(0, "/home/u/jobs/pile.qv4d", "/home/u/jobs"), "1 pile.qv4d");
    EXPECT_EQ(RecentFileCaption(9, "/home/u/jobs/a/pile.qv4d", "/home/u/jobs"), "10 a/pile.qv4d");
    EXPECT_EQ(RecentFileCaption(1, "/home/u/jobs2/pile.qv4d", "/home/u/jobs"), "2 /home/u/jobs2/pile.qv4d");
    EXPECT_EQ(RecentFileCaption(2, "NewQUARVO.qv4d", "/home/u"), "3 NewQUARVO.qv4d");
}

}  // namespace
