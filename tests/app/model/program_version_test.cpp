/*
 * These tests check the program's version text and release date, the update-check address built
 * from a configured setting, and where the help manuals are looked for. UpdateCheckAddress trims
 * blanks and trailing slashes from the setting and then appends a fixed query. It gives
 * std::nullopt when the setting is empty, has no scheme or host, uses a scheme other than http or
 * https (matched in either case), or contains a space. HelpDocumentPath offers a manual only when
 * that manual's own file lies in the given program folder.
 */
#include "program_version.h"

#include <gtest/gtest.h>

#include "help_files.h"
#include "project_test_support.h"

TEST(ProgramVersion, VersionAndReleaseDate)
{
    using namespace std::chrono;
    EXPECT_EQ(GetVersion(), "2021.4.1");
    EXPECT_EQ(GetReleaseDate(), year(2021) / January / 15);
}

TEST(ProgramVersion, UpdateCheckAddressComesFromTheSetting)
{
    // The query is appended unchanged after the trimmed address, and it carries the version and
    // release date in its own form.
    const std::string query = "/checkupdates/check/check.php?QUARVO;2021.4.1;01/15/21";
    const struct {
        const char* setting;
        std::optional<std::string> address;
    } cases[] = {
        {"https://updates.example.com", "https://updates.example.com" + query},
        {" https://updates.example.com/ ", "https://updates.example.com" + query},
        {"HTTP://example.com/quarvo//", "HTTP://example.com/quarvo" + query},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"https://", std::nullopt},
        {"example.com", std::nullopt},
        {"file:///usr/bin/xterm", std::nullopt},
        {"https://example.com/a b", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(UpdateCheckAddress(c.setting), c.address);
    }
}

TEST(HelpFiles, ManualsAreOfferedOnlyWhenTheyLieBesideTheProgram)
{
    TempFolder programFolder;
    // An empty program folder offers neither manual.
    EXPECT_EQ(HelpDocumentPath(THelpDocument::UsersManual, programFolder.Path().string()), std::nullopt);
    EXPECT_EQ(HelpDocumentPath(THelpDocument::TechnicalManual, programFolder.Path().string()), std::nullopt);

    // The file holds only a PDF header line, and that is enough for it to be offered. Each manual
    // has its own file, so the users' manual stays unavailable.
    WriteWholeFile(programFolder.File("QUARVO2021TechnicalManual.pdf"), "%PDF-1.4\n");
    EXPECT_EQ(HelpDocumentPath(THelpDocument::TechnicalManual, programFolder.Path().string()),
              programFolder.File("QUARVO2021TechnicalManual.pdf"));
    EXPECT_EQ(HelpDocumentPath(THelpDocument::UsersManual, programFolder.Path().string()), std::nullopt);
}
