/*
 * Tests Format, which fills %d with integers, %s with texts and %% with a percent sign, and throws
 * EConvertError when the format and its arguments disagree. It also checks that
 * FormatFitsArguments, the check made at build time, decides the same way.
 */
#include "text_format.h"

#include <gtest/gtest.h>

#include "exceptions.h"

#include <string>

TEST(TextFormat, SubstitutesIntegersAndTextsAsData)
{
    EXPECT_EQ(Format("Entry must be between %d and %d.", 1, 10), "Entry must be between 1 and 10.");
    EXPECT_EQ(Format("Error occured when creating column %d: %s", 0, std::string("Error Column Class not defined")),
              "Error occured when creating column 0: Error Column Class not defined");
    // A long long at the 32-bit minimum prints whole, and %% gives one percent sign.
    EXPECT_EQ(Format("%d%%", -2147483648LL), "-2147483648%");
    // A directive inside a text argument stays text.
    EXPECT_EQ(Format("%s (%s)  ", "100%d", "in"), "100%d (in)  ");
    // An argument that no directive uses is ignored, not an error.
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

// The check made when the program is built agrees with Format on the types of the arguments.
TEST(TextFormat, TheBuildCheckAgreesWithFormat)
{
    struct Case {
        const char* format;
        bool fitsIntegerAndText;  // arguments 3 and "text"
        bool fitsText;            // argument "text"
    };
    const Case cases[] = {
        {"%d and %s", true, false}, {"%s", false, true}, {"%d", true, false}, {"%d %d", false, false},
        {"%f", false, false},       {"100%%", true, true}, {"trailing %", false, false}, {"plain", true, true},
    };
    // Turns an EConvertError into false, so the runtime outcome can be compared with the build
    // check.
    const auto formats = [](auto call) {
        try {
            call();
            return true;
        } catch (const EConvertError&) {
            return false;
        }
    };
    for (const Case& c : cases) {
        // The extra parentheses keep the comma between template arguments from splitting the
        // macro's arguments. For example, "%d %d" fails with 3 and "text" both ways.
        EXPECT_EQ((FormatFitsArguments<int, const char*>(c.format)), c.fitsIntegerAndText) << c.format;
        EXPECT_EQ(formats([&] { Format(c.format, 3, "text"); }), c.fitsIntegerAndText) << c.format;
        EXPECT_EQ(FormatFitsArguments<std::string>(c.format), c.fitsText) << c.format;
        EXPECT_EQ(formats([&] { Format(c.format, std::string("text")); }), c.fitsText) << c.format;
    }
}
