/*
 * Checks ZoomIn and ZoomOut, which compute a new visible range from the full range and one or two
 * clicked points. ZoomIn takes the rectangle spanned by two corners. Where a side spans less than
 * a twentieth of the full range, ZoomIn widens it to a twentieth centred on the band and shifts it
 * back inside the full range. ZoomOut doubles each side around the click and shifts it inside the
 * full range, returning the whole range once doubling would exceed it. The bool argument is passed
 * true only where the full y range runs from a larger Top down to a smaller Bottom.
 */
#include "plot_zoom.h"

#include <gtest/gtest.h>

namespace {

// The order is Left, Right, Top, Bottom, so a twentieth is 0.4 in x and 0.65 in y, the numbers the
// cases below are built from.
const TFloatRect Unzoomed{0, 8, -13, 0};  // x 0..8, y -13..0

void ExpectRange(const TFloatRect& actual, const TFloatRect& expected)
{
    // Compared in double with an absolute tolerance, because results such as 4.24 come from long
    // double arithmetic and need not be exact; EXPECT_EQ is used instead where exactness itself is
    // being checked.
    EXPECT_NEAR(static_cast<double>(actual.Left), static_cast<double>(expected.Left), 1e-15);
    EXPECT_NEAR(static_cast<double>(actual.Right), static_cast<double>(expected.Right), 1e-15);
    EXPECT_NEAR(static_cast<double>(actual.Top), static_cast<double>(expected.Top), 1e-15);
    EXPECT_NEAR(static_cast<double>(actual.Bottom), static_cast<double>(expected.Bottom), 1e-15);
}

}  // namespace

TEST(ZoomIn, BandsWiderThanATwentiethGiveTheBandsValues)
{
    struct Case {
        TFloatPoint p1, p2;
        TFloatRect expected;
    };
    const Case cases[] = {
        {{2, -6}, {2.8L, -4.7L}, {2, 2.8L, -6, -4.7L}},       // a tenth of either range
        {{2.8L, -4.7L}, {2, -6}, {2, 2.8L, -6, -4.7L}},       // corners in the other order
        {{0, -13}, {8, 0}, Unzoomed},                         // the whole graph
        {{1, -10}, {1.4L, -9.35L}, {1, 1.4L, -10, -9.35L}},   // exactly a twentieth stays as it is
    };
    for (const Case& c : cases)
        ExpectRange(ZoomIn(Unzoomed, c.p1, c.p2, false), c.expected);
}

TEST(ZoomIn, ThinBandsWidenToATwentiethCentredAndInside)
{
    struct Case {
        const char* what;
        TFloatPoint p1, p2;
        TFloatRect expected;
    };
    // For a hundredth, the centre 4.04 ± 0.2 gives 3.84..4.24 and the centre -6.435 ± 0.325 gives
    // -6.76..-6.11; near the left limit, 0.03 ± 0.2 would start at -0.17, so the band moves right
    // to 0..0.4.
    const Case cases[] = {
        {"a hundredth, centred", {4, -6.5L}, {4.08L, -6.37L}, {3.84L, 4.24L, -6.76L, -6.11L}},
        {"a single column and row", {5, -2}, {5, -2}, {4.8L, 5.2L, -2.325L, -1.675L}},
        {"near the left and top limits", {0.01L, -12.99L}, {0.05L, -12.9L}, {0, 0.4L, -13, -12.35L}},
        {"near the right and bottom limits", {7.95L, -0.1L}, {7.99L, -0.01L}, {7.6L, 8, -0.65L, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRange(ZoomIn(Unzoomed, c.p1, c.p2, false), c.expected);
    }
    // A band 0.01 wide starting at 0.01 is pushed back to exactly the full range's left edge, not
    // merely to within the tolerance.
    EXPECT_EQ(ZoomIn(Unzoomed, {0.01L, -5}, {0.02L, -6}, false).Left, 0) << "the unzoomed left exactly";
}

TEST(ZoomIn, ReversedYRangeKeepsItsOrientationAndItsTwentieth)
{
    const TFloatRect unzoomed{0, 8, 10, 0};  // y runs from 10 down to 0
    ExpectRange(ZoomIn(unzoomed, {1, 3}, {2, 6}, true), {1, 2, 6, 3});
    // The full y range is 10, so a twentieth is 0.5: 3..3.05 centred on 3.025 gives 2.775..3.275,
    // still with Top above Bottom; on the next line, 9.675..10.175 is shifted down to 9.5..10.
    ExpectRange(ZoomIn(unzoomed, {1, 3}, {2, 3.05L}, true), {1, 2, 3.275L, 2.775L});
    ExpectRange(ZoomIn(unzoomed, {1, 9.95L}, {2, 9.9L}, true), {1, 2, 10, 9.5L});
}

TEST(ZoomOut, DoublesAroundTheClickInsideTheUnzoomedRange)
{
    const TFloatRect zoomed{0, 1, -13, 0};  // x zoomed to 0..1 of 0..8, y unzoomed
    struct Case {
        long double clickX;
        long double left, right;
    };
    // A width of 1 doubles to 2: the click 4.3 gives 3.3..5.3, the click 0.5 gives -0.5..1.5
    // shifted to 0..2, and the click 7.9 gives 6.9..8.9 shifted to 6..8; y is already whole and
    // stays -13..0.
    const Case cases[] = {
        {4.3L, 3.3L, 5.3L},  // centred on the click
        {0.5L, 0, 2},        // near 0: shifted to start at 0
        {7.9L, 6, 8},        // near the right limit
    };
    for (const Case& c : cases) {
        const TFloatRect out = ZoomOut(zoomed, Unzoomed, {c.clickX, -4}, false);
        ExpectRange(out, {c.left, c.right, -13, 0});
    }
    // A width of 3 doubles to 6 around the click 4, giving 1..7.
    ExpectRange(ZoomOut({1, 4, -13, 0}, Unzoomed, {4, -4}, false), {1, 7, -13, 0});
}

TEST(ZoomOut, UnzoomedGraphStaysAndWideRangesBecomeTheWhole)
{
    EXPECT_EQ(ZoomOut(Unzoomed, Unzoomed, {1, -12}, false), Unzoomed);
    EXPECT_EQ(ZoomOut({1, 5.5L, -8, -1}, Unzoomed, {2, -2}, false), Unzoomed) << "4.5 of 8 and 7 of 13";
}

TEST(ZoomOut, ReversedYRange)
{
    const TFloatRect unzoomed{0, 8, 10, 0};
    // Both sides double from 1 to 2 around (2.5, 5.5); in y the result keeps Top 6.5 above Bottom
    // 4.5.
    ExpectRange(ZoomOut({2, 3, 6, 5}, unzoomed, {2.5L, 5.5L}, true), {1.5L, 3.5L, 6.5L, 4.5L});
    // 8.9..10.9 passes the limit 10 and is shifted down to 8..10.
    ExpectRange(ZoomOut({2, 3, 10, 9}, unzoomed, {2.5L, 9.9L}, true), {1.5L, 3.5L, 10, 8});
}

TEST(ZoomOut, RepeatedClicksEndExactlyAtRangesThatAreNoExactBinaryValues)
{
    const TFloatRect unzoomed{-0.3L, 2.4L, 0.7L, 1.3L};
    // The full range's limits are not exact binary fractions, so the final EXPECT_EQ needs the
    // last clicks to return the full range bit for bit, not a sum of doublings close to it.
    TFloatRect range = ZoomIn(unzoomed, {0.1L, 0.9L}, {0.11L, 0.91L}, false);
    for (int click = 0; click < 10; ++click) {
        range = ZoomOut(range, unzoomed, {0.1L + click * 0.2L, 0.9L}, false);
        // Every intermediate range must stay inside the full one, whatever click position the loop
        // has reached.
        EXPECT_GE(range.Left, unzoomed.Left);
        EXPECT_LE(range.Right, unzoomed.Right);
        EXPECT_GE(range.Top, unzoomed.Top);
        EXPECT_LE(range.Bottom, unzoomed.Bottom);
    }
    EXPECT_EQ(range, unzoomed);
}
