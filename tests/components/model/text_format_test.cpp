#include "text_format.h"

#include <gtest/gtest.h>

#include "exceptions.h"

TEST(TextFormat, SubstitutesIntegersAndTextsAsData)
{
    EXPECT_EQ(Format("Entry must be between %d and %d.", 1, 10), "Entry must be between 1 and 10.");
    EXPECT_EQ(Format("Error occured when creating column %d: %s", 0, std::string("Error Column Class not defined")),
              "Error occured when creating column 0: Error Column Class not defined");
    EXPECT_EQ(Format("%d%%", -2147483648LL), "-2147483648%");
    // A directive inside a text argument stays text.
    EXPECT_EQ(Format("%s (%s)  ", "100%d", "in"), "100%d (in)  ");
    EXPECT_EQ(Format("no directives", 5), "no directives");
}

TEST(TextFormat, AFormatThatDoesNotFitItsArgumentsFails)
{
    EXPECT_THROW(Format("%d", "text"), EConvertError);
    EXPECT_THROW(Format("%s", 3), EConvertError);
    EXPECT_THROW(Format("%d and %d", 3), EConvertError);
    EXPECT_THROW(Format("%f", 3), EConvertError);
    EXPECT_THROW(Format("trailing %"), EConvertError);
}
