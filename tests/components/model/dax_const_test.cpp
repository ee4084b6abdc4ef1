/*
 * Tests the check helpers Require and Prohibit and their formatted forms. They throw
 * EAssertionFailed unless the caller names another class as template argument. One test runs the
 * checks under AllocationLimit(0) to show that a condition that holds builds no message. Static
 * asserts on FormatFitsArguments show which format and argument pairs the build accepts.
 * DaxConst's rounding and small numeric helpers are checked with worked values.
 */
#include "dax_const.h"

#include <gtest/gtest.h>

#include <limits>
#include <new>
#include <string_view>

#include "allocation_limit.h"
#include "exceptions.h"

namespace {
// Local class derived from Exception with its constructors, so a test can see that the class the
// caller names is the one thrown.
class ECustom : public Exception {
public:
    using Exception::Exception;
};
}  // namespace

TEST(DaxConst, RequireRaisesTheCallersClassWithItsText)
{
    try {
        Require(false, "x");
        // Reached only if Require returned.
        FAIL();
    } catch (const EAssertionFailed& e) {
        EXPECT_STREQ(e.what(), "x");
    }
    EXPECT_THROW(Require<ECustom>(false, "y"), ECustom);
    EXPECT_NO_THROW(Require(true, "x"));
    EXPECT_NO_THROW(Prohibit(false, "x"));
    EXPECT_THROW(Prohibit<ECustom>(true, "x"), ECustom);
    try {
        // The message is formatted printf-style from the arguments.
        RequireFmt<ECustom>(false, "Entry must be between %d and %d.", 1, 10);
        FAIL();
    } catch (const ECustom& e) {
        EXPECT_STREQ(e.what(), "Entry must be between 1 and 10.");
    }
    EXPECT_THROW(ProhibitFmt(true, "ATopRow %d", -1), EAssertionFailed);
}

// The checks guard every index of the tables: one that holds must cost no message.
TEST(DaxConst, AConditionThatHoldsFormatsNoMessage)
{
    bool allocated = false;
    {
        // The test counts a std::bad_alloc from either call as a sign that a message was built.
        const AllocationLimit nothing(0);
        try {
            RequireFmt<EListError>(true, "List index out of bounds (%d)", 5);
            ProhibitFmt<EConvertError>(false, "Entry must be between %d and %d.", 1, 10);
        } catch (const std::bad_alloc&) {
            allocated = true;
        }
    }
    EXPECT_FALSE(allocated);
}

// A format that does not fit its arguments is found whatever the condition: the build refuses it.
// These are the checks the build makes for such calls.
TEST(DaxConst, ABadFormatFailsWhateverTheCondition)
{
    // A char array for "%d" and a "%s" with no argument are refused. A format with no conversions
    // is accepted even with one argument.
    static_assert(!FormatFitsArguments<char[5]>("%d"));
    static_assert(!FormatFitsArguments<>("%s"));
    static_assert(FormatFitsArguments<int>("List index out of bounds (%d)"));
    static_assert(FormatFitsArguments<char[11]>("DeviceMode equals 0"));
}

TEST(DaxConst, RoundGoesToTheEvenNeighbourAndChecksTheRange)
{
    struct Case {
        long double x;
        int expected;
    };
    // Halves go to the even neighbour. The lowest int is written as -2147483647 - 1 because the
    // literal 2147483648 does not fit in int.
    const Case cases[] = {{2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {2.4999L, 2}, {0.5L, 0},
                          {2147483647.4L, 2147483647}, {-2147483648.0L, -2147483647 - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(DaxConst::Round(c.x), c.expected) << static_cast<double>(c.x);
    // 2147483647.5 would round to the even 2147483648, which is out of range.
    EXPECT_THROW(DaxConst::Round(2147483647.5L), ERangeError);
    EXPECT_THROW(DaxConst::Round(-2147483649.0L), ERangeError);
    EXPECT_THROW(DaxConst::Round(std::numeric_limits<long double>::quiet_NaN()), ERangeError);
    EXPECT_THROW(DaxConst::Round(std::numeric_limits<long double>::infinity()), ERangeError);
}

TEST(DaxConst, FracKeepsTheSign)
{
    // -2.75 gives -0.75, with the sign of the argument.
    EXPECT_EQ(DaxConst::Frac(-2.75L), -0.75L);
    EXPECT_EQ(DaxConst::Frac(3.0L), 0.0L);
    EXPECT_EQ(DaxConst::Abs(-2.5L), 2.5L);
}

TEST(DaxConst, IntegerHelpers)
{
    EXPECT_EQ(DaxConst::Max(3, 7), 7);
    EXPECT_EQ(DaxConst::Min(3, 7), 3);
    EXPECT_EQ(MiscMath::Min(-1, 2), -1);
    EXPECT_EQ(DaxConst::IfThen(false, 1, 2), 2);
    EXPECT_TRUE(DaxConst::InRange(5, 5, 6));
    EXPECT_FALSE(DaxConst::InRange(7, 5, 6));
    EXPECT_EQ(DaxConst::MinOf({4, -2, 9}), -2);
    EXPECT_EQ(DaxConst::MinOf({4}), 4);
    int calls = 0;
    auto sum = [&](int a, int b) {
        ++calls;
        return a + b;
    };
    // One element comes back without a call to the function.
    EXPECT_EQ(DaxConst::Reduce(sum, {5}), 5);
    EXPECT_EQ(calls, 0);
    // Three elements take two calls, folding from the left.
    EXPECT_EQ(DaxConst::Reduce(sum, {1, 2, 3}), 6);
    EXPECT_EQ(calls, 2);
    EXPECT_THROW(DaxConst::Reduce(sum, {}), EAssertionFailed);
}
