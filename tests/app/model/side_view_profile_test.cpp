/*
 * Checks ReadSideViewProfile, which turns the layer table and the project's pile into bands and
 * pile values, together with the text helpers for soil class, layer labels and depth captions.
 */
#include "side_view_profile.h"

#include <gtest/gtest.h>

#include "input_tables.h"
#include "program_data.h"

namespace {

TEST(SideViewProfileTest, LayersRunFromTheGroundDownAndThePileComesFromTheProject)
{
    TInputTables tables;
    TProgramData project(tables, nullptr);
    // Row 0 holds type 1 down to 10 and row 1 type 4 down to 25; each band's top is the bottom of
    // the band above, starting at the ground.
    tables.D2.SetRowCount(2);
    tables.D2.SetIntValue(0, 0, 1);
    tables.D2.SetFloatValue(1, 0, 10);
    tables.D2.SetIntValue(0, 1, 4);
    tables.D2.SetFloatValue(1, 1, 25);
    project.OD = 2;
    project.PLength = 30;
    project.HeadCoord = -2;
    project.CircPile = false;

    const TSideViewProfile profile = ReadSideViewProfile(tables, &project);

    ASSERT_EQ(profile.Bands.size(), 2u);
    EXPECT_EQ(profile.Bands[0].Top, 0);
    EXPECT_EQ(profile.Bands[0].Bottom, 10);
    EXPECT_EQ(profile.Bands[0].SoilType, 1);
    EXPECT_EQ(profile.Bands[1].Top, 10);
    EXPECT_EQ(profile.Bands[1].Bottom, 25);
    EXPECT_EQ(profile.Bands[1].SoilType, 4);
    EXPECT_EQ(profile.OD, 2);
    EXPECT_EQ(profile.PLength, 30);
    EXPECT_EQ(profile.HeadCoord, -2);
    EXPECT_FALSE(profile.CircPile);
}

TEST(SideViewProfileTest, WithoutAProjectThereIsNoPile)
{
    TInputTables tables;
    tables.D2.SetRowCount(1);
    tables.D2.SetFloatValue(1, 0, 12);

    // With no project the pile values stay at zero, while the bands are still read.
    const TSideViewProfile profile = ReadSideViewProfile(tables, nullptr);

    ASSERT_EQ(profile.Bands.size(), 1u);
    EXPECT_EQ(profile.Bands[0].Bottom, 12);
    EXPECT_EQ(profile.OD, 0);
    EXPECT_EQ(profile.PLength, 0);
    EXPECT_EQ(profile.HeadCoord, 0);
}

TEST(SideViewProfileTest, SandTypesAreTwoFourAndSix)
{
    // Types 0 and 7 lie outside the sand set and count as clay here, although LayerLabel gives
    // them no text.
    for (int type = 0; type <= 7; ++type)
        EXPECT_EQ(SoilClassOf(type), type == 2 || type == 4 || type == 6 ? TSoilClass::Sand : TSoilClass::Clay)
            << type;
}

struct LabelCase {
    TSoilBand band;
    char separator;
    const char* expected;
};

TEST(SideViewProfileTest, LayerLabelsNameTheDepthsAndTheKindOfSoil)
{
    // Depths print in shortest form with up to 15 significant digits and the given separator, so
    // 1/3 becomes 0.333333333333333; types outside 1 to 6 give an empty label.
    const LabelCase cases[] = {
        {{0, 10, 1}, '.', "depth= 0 - 10; Clay"},
        {{10, 25.5L, 4}, '.', "depth= 10 - 25.5; Sand"},
        {{10, 25.5L, 4}, ',', "depth= 10 - 25,5; Sand"},
        {{0, 1.0L / 3, 6}, '.', "depth= 0 - 0.333333333333333; Sand"},
        {{-2, 3, 5}, '.', "depth= -2 - 3; Clay"},
        {{0, 10, 0}, '.', ""},
        {{0, 10, 7}, '.', ""},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(LayerLabel(c.band, c.separator), c.expected);
}

struct CaptionCase {
    long double depth;
    char separator;
    const char* expected;
};

TEST(SideViewProfileTest, DepthCaptionHasOneDecimalAndSixSignificantDigits)
{
    // The value is rounded to one decimal with halves rounding up, 15.25 to 15.3, and one that
    // rounds to zero prints without a sign; 1234567 needs seven digits, so it takes an exponent
    // with six significant digits.
    const CaptionCase cases[] = {
        {12.46L, '.', "  Depth: 12.5"},
        {15.75L, '.', "  Depth: 15.8"},
        {15.25L, '.', "  Depth: 15.3"},
        {31.5L * 1.05L / 2.1L, '.', "  Depth: 15.8"},
        {0, '.', "  Depth: 0.0"},
        {-0.04L, '.', "  Depth: 0.0"},
        {-2.1L, '.', "  Depth: -2.1"},
        {3.14L, ',', "  Depth: 3,1"},
        {12345.67L, '.', "  Depth: 12345.7"},
        {123456.7L, '.', "  Depth: 123457.0"},
        {1234567, '.', "  Depth: 1.23457E6"},
    };
    for (const CaptionCase& c : cases)
        EXPECT_EQ(DepthCaption(c.depth, c.separator), c.expected) << static_cast<double>(c.depth);
}

}  // namespace
