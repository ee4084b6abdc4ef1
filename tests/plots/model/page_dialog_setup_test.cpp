/*
 * Tests for TPageDialogSetup, which holds page options, a flag word, the paper size and four
 * margins that each have a minimum. It also tests the two checks that raise Exception when a
 * printer or a device mode is missing. Options come in pairs whose members exclude each other.
 * SetOptions is therefore checked in two steps, options written onto earlier ones, and the
 * resulting set and flag word are compared whole.
 */
#include <gtest/gtest.h>

#include "exceptions.h"
#include "page_dialog_setup.h"

using enum TPageSetupFlags;

// A new setup reports zero flags even though its options hold two members, and it does not count
// in thousandths of inches.
TEST(PageDialogSetup, StartsWithDefaultOptionsAndNoFlags)
{
    TPageDialogSetup setup;
    EXPECT_EQ(setup.Options(), (TPageOptions{poDefaultMinMargins, poHundredthsOfMillimeters}));
    EXPECT_EQ(setup.Flags(), 0);
    EXPECT_FALSE(setup.InThousandthsOfInches());
}

// One SetOptions case: the options set first, those written over them, the set expected afterwards
// and the whole flag word it should give.
struct OptionsCase {
    TPageOptions before;
    TPageOptions written;
    TPageOptions expected;
    int flags;
};

class PageDialogSetupOptions : public testing::TestWithParam<OptionsCase> {};

TEST_P(PageDialogSetupOptions, NewMemberPushesOutItsPartner)
{
    const OptionsCase& c = GetParam();
    TPageDialogSetup setup;
    setup.SetOptions(c.before);
    setup.SetOptions(c.written);
    EXPECT_EQ(setup.Options(), c.expected);
    EXPECT_EQ(setup.Flags(), c.flags);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageDialogSetupOptions,
    testing::Values(
        // Onto the defaults: both new members replace their partners.
        OptionsCase{{poDefaultMinMargins, poHundredthsOfMillimeters},
                    {poMinMargins, poThousandthsOfInches},
                    {poMinMargins, poThousandthsOfInches},
                    0x0005},
        // Both of a pair arriving together: the first of the pair stays.
        OptionsCase{{}, {poDefaultMinMargins, poMinMargins}, {poDefaultMinMargins}, 0x0000},
        OptionsCase{{}, {poHundredthsOfMillimeters, poThousandthsOfInches}, {poHundredthsOfMillimeters}, 0x0008},
        // A member already set gives way to its newly added partner.
        OptionsCase{{poThousandthsOfInches},
                    {poThousandthsOfInches, poHundredthsOfMillimeters, poDisablePrinter},
                    {poHundredthsOfMillimeters, poDisablePrinter},
                    0x0028},
        OptionsCase{{},
                    {poDisableMargins, poMargins, poDisableOrientation, poDisablePaper},
                    {poDisableMargins, poMargins, poDisableOrientation, poDisablePaper},
                    0x0312}));

// A minimum is cut down to its margin and a margin is raised to its minimum. A minimum of 500 over
// a margin of 300 becomes 300, and a later margin of 100 then stays at 300.
TEST(PageDialogSetup, MarginsNeverCrossTheirMinimums)
{
    TPageDialogSetup setup;
    setup.SetMarginLeft(300);
    setup.SetMinMarginLeft(500);
    EXPECT_EQ(setup.MinMarginLeft(), 300);
    setup.SetMarginLeft(100);
    EXPECT_EQ(setup.MarginLeft(), 300);

    setup.SetMarginBottom(1000);
    setup.SetMinMarginBottom(250);
    // The dialog result is read as paper width, paper length, then the left, top, right and bottom
    // margins. The left margin of 0 comes back as its minimum 300 and the bottom of 100 as its
    // minimum 250, while top and right pass through.
    setup.StoreDialogResult(8500, 11000, 0, 700, 900, 100);
    EXPECT_EQ(setup.PaperWidth(), 8500);
    EXPECT_EQ(setup.PaperLength(), 11000);
    EXPECT_EQ(setup.MarginLeft(), 300);
    EXPECT_EQ(setup.MarginTop(), 700);
    EXPECT_EQ(setup.MarginRight(), 900);
    EXPECT_EQ(setup.MarginBottom(), 250);
}

TEST(PageDialogSetup, MissingPrinterRaisesItsMessage)
{
    EXPECT_NO_THROW(RequirePrinterAssigned(true));
    try {
        RequirePrinterAssigned(false);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        // The message is compared as exact text, including the carriage return that splits it.
        EXPECT_STREQ(e.what(), "Error in GetPrinter\rPrinter not Assigned");
    }
    try {
        RequireDeviceMode(false);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "DeviceMode equals 0");
    }
}
