/*
 * Under a comma locale, TPointDecimalSeparator must switch the C library to a point only while it
 * lives, and DecimalSeparator must stay a comma throughout.
 */
#include "number_locale.h"

#include <gtest/gtest.h>

#include "comma_locale.h"
#include "format_settings.h"

TEST(NumberLocale, PointHoldsInThisProcessForTheLifeOfTheSwitchOnly)
{
    ScopedCommaNumericLocale comma;
    ASSERT_EQ(CLibraryDecimalPoint(), ",");
    {
        TPointDecimalSeparator point;
        EXPECT_EQ(CLibraryDecimalPoint(), ".");
        EXPECT_EQ(DecimalSeparator(), ',') << "numbers the program shows and reads keep the user's format";
    }
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_EQ(CLibraryDecimalPoint(), ",");
}
