#include "plot_units_label.h"

#include <gtest/gtest.h>

TEST(PlotUnitsLabel, ReplacesTheFirstPresentCodeOfEachGroup)
{
    struct Case {
        const char* units;
        int system;
        const char* expected;
    };
    const Case cases[] = {
        {"F1/L2^2", 1, "kips/ft^2"},
        {"F/L^2", 2, "kN/m^2"},
        {"F/L^2", 1, "lbs/in^2"},
        {"L1", 2, "mm"},
        {"L1", 1, "in"},
        {"L2", 1, "ft"},
        {"L", 2, "m"},
        {"F2", 1, "tons"},
        {"F1", 2, "kN"},
        {"F1/F", 1, "kips/F"},    // only the first present force code
        {"L2/L1", 2, "m/L1"},     // and length code
        {"F1-F1", 1, "kips-kips"},  // every occurrence of it
        {"", 1, ""},
        {"F1/L2^2", 3, "F1/L2^2"},
        {"anything", 3, "anything"},
        {"F1", 0, "kips"},        // below 1 counts as English
        {"F1", 9, "F1"},          // above 3 counts as the codes themselves
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlotUnitsLabel(c.units, c.system), c.expected) << c.units << " in system " << c.system;
}
