/*
 * Tests unit strings such as F/L^2, read with the full or the reduced code set. UnitFactor gives
 * the factor between two systems, and a malformed power makes it throw EConvertError. UnitLabels
 * names the units in each of systems 1 to 3.
 */
#include "unit_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "exceptions.h"

namespace {

// The expected factors are built from these: going from system 2 to 1, each F multiplies by F and
// each L multiplies by L.
constexpr long double F = 224.8089237L;
constexpr long double L = 39.37007874L;

// The tolerance is relative to the expected value, so for an expected 1 the difference may be at
// most 1e-17.
void ExpectClose(long double actual, long double expected, const std::string& what)
{
    EXPECT_LE(std::fabs(actual - expected), std::fabs(expected) * 1e-17L) << what << ": " << static_cast<double>(actual);
}

}  // namespace

TEST(UnitCodes, FactorsBetweenEnglishAndSI)
{
    struct Case {
        int from;
        int to;
        const char* units;
        long double expected;
    };
    // Traced from the first cases: F/L^2 from 1 to 2 divides by F for the numerator and multiplies
    // by L twice for the denominator, giving L*L/F. Equal systems, or system 3 on either side,
    // give 1.
    const Case cases[] = {
        {1, 2, "", 1.0L},
        {1, 2, "F/L^2", L * L / F},
        {2, 1, "F/L^2", F / (L * L)},
        {1, 2, "F/L^3", L * L * L / F},
        {1, 2, "L", 1.0L / L},
        {2, 1, "L", L},
        {1, 2, "F", 1.0L / F},
        {2, 1, "F^2", F * F},
        {2, 1, "L^10", L},          // only the one character after "^" counts
        {2, 1, "FL", F},            // the L is taken as the separator
        {2, 1, "F1L", 0.2248089237L},
        {2, 1, "F-L", F * L},       // force times length
        {2, 1, "L2x3", 3.280839895L * 3.280839895L * 3.280839895L},
        {2, 1, "F3", F},            // not a force digit: plain F
        {2, 1, "x/F", 1.0L / F},    // a side that begins with no code has the factor 1
        {1, 1, "F/L^2", 1.0L},
        {2, 2, "F", 1.0L},
        {3, 1, "F", 1.0L},
        {1, 3, "L", 1.0L},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.units) + " " + std::to_string(c.from) + "->" + std::to_string(c.to);
        ExpectClose(UnitFactor(c.from, c.to, c.units, UnitCodeSet::Full), c.expected, what + " full");
        ExpectClose(UnitFactor(c.from, c.to, c.units, UnitCodeSet::Reduced), c.expected, what + " reduced");
    }
    // The decimals users know.
    EXPECT_NEAR(static_cast<double>(UnitFactor(1, 2, "F/L^2", UnitCodeSet::Full)), 6.894757888, 1e-9);
    EXPECT_NEAR(static_cast<double>(UnitFactor(2, 1, "F/L^2", UnitCodeSet::Full)), 0.1450377252, 1e-10);
    EXPECT_NEAR(static_cast<double>(UnitFactor(1, 2, "F/L^3", UnitCodeSet::Full)), 271.4471609, 1e-7);
    EXPECT_NEAR(static_cast<double>(UnitFactor(1, 2, "F", UnitCodeSet::Full)), 0.004448221999, 1e-12);
}

TEST(UnitCodes, CodesOutsideTheReducedSetReadAsTheirPlainLetter)
{
    struct Case {
        const char* units;
        long double full;
        long double reduced;
    };
    // F4, F5 and F6 carry their own factors only in the full set and read as plain F in the
    // reduced one. F2, L1 and L2 give the same factor in both sets.
    const Case cases[] = {
        {"F4", 5.7101483L, F},
        {"F5", 1.0L, F},
        {"F6", 68.364249L, F},
        {"F2", 0.1124044745L, 0.1124044745L},
        {"L1", 0.03937007874L, 0.03937007874L},
        {"L2^2", 3.280839895L * 3.280839895L, 3.280839895L * 3.280839895L},
    };
    for (const Case& c : cases) {
        ExpectClose(UnitFactor(2, 1, c.units, UnitCodeSet::Full), c.full, std::string(c.units) + " full");
        ExpectClose(UnitFactor(2, 1, c.units, UnitCodeSet::Reduced), c.reduced, std::string(c.units) + " reduced");
    }
    ExpectClose(UnitFactor(2, 1, "L3", UnitCodeSet::Full), 1.0L, "L3 full");
}

TEST(UnitCodes, AMalformedPowerIsAConversionError)
{
    // Each malformed power fails even from 1 to 1, where a well-formed string gives 1, so the
    // string is read before the systems are compared.
    for (const char* units : {"L5", "Lx", "F^", "L^", "F^x", "F/L^", "F/L5"})
        for (int to : {1, 2})
            EXPECT_THROW(UnitFactor(1, to, units, UnitCodeSet::Full), EConvertError) << units;
    // In the reduced set L3 fails as L5 does, while the full set gives it the factor 1.
    EXPECT_THROW(UnitFactor(1, 2, "L3", UnitCodeSet::Reduced), EConvertError);
    try {
        CodeFactor("Lx", UnitCodeSet::Full);
        FAIL();
    } catch (const EConvertError& e) {
        // The message names the text that failed to read as an integer; for Lx that text is empty,
        // and for F^x it is x.
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
    try {
        CodeFactor("F^x", UnitCodeSet::Full);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
    }
}

TEST(UnitCodes, LabelsInTheThreeSystems)
{
    struct Case {
        const char* units;
        UnitCodeSet codes;
        const char* labels[3];
    };
    // labels holds systems 1, 2 and 3 in order. A code outside the reduced set keeps its digit
    // there, so F4 in the reduced set gives lbs4, kN4 and F4; deg passes through unchanged.
    const Case cases[] = {
        {"", UnitCodeSet::Full, {"", "", ""}},
        {"F/L^2", UnitCodeSet::Full, {"lbs/in^2", "kN/m^2", "F/L^2"}},
        {"F/L^2", UnitCodeSet::Reduced, {"lbs/in^2", "kN/m^2", "F/L^2"}},
        {"F1/L2^2", UnitCodeSet::Full, {"kips/ft^2", "kN/m^2", "F/L^2"}},
        {"F1/L2^2", UnitCodeSet::Reduced, {"kips/ft^2", "kN/m^2", "F/L^2"}},
        {"F4", UnitCodeSet::Full, {"lb-sec2/in", "Mg", "M"}},
        {"F4", UnitCodeSet::Reduced, {"lbs4", "kN4", "F4"}},
        {"F5", UnitCodeSet::Full, {"sec", "sec", "T"}},
        {"F6", UnitCodeSet::Full, {"slug", "Mg", "F"}},
        {"F2", UnitCodeSet::Reduced, {"tons", "kN", "F"}},
        {"L1", UnitCodeSet::Full, {"in", "mm", "L"}},
        {"L1", UnitCodeSet::Reduced, {"in", "mm", "L"}},
        {"L3", UnitCodeSet::Full, {"rad", "rad", "L"}},
        {"L3", UnitCodeSet::Reduced, {"in3", "m3", "L3"}},
        {"F/L^3", UnitCodeSet::Reduced, {"lbs/in^3", "kN/m^3", "F/L^3"}},
        {"deg", UnitCodeSet::Full, {"deg", "deg", "deg"}},
    };
    for (const Case& c : cases)
        for (int system = 1; system <= 3; ++system)
            EXPECT_EQ(UnitLabels(c.units, system, c.codes), c.labels[system - 1]) << c.units << " system " << system;
    // A system outside 1 to 3 fails an assertion rather than a conversion.
    EXPECT_THROW(UnitLabels("F", 4, UnitCodeSet::Full), EAssertionFailed);
}
