/*
 * Turns unit strings built of force and length codes into conversion factors between unit systems
 * 1 and 2, and into the labels of a given system. CodeFactor reads one side of a fraction into a
 * force factor and a length factor, each raised to a one-digit power. UnitFactor divides numerator
 * by denominator and returns the ratio or its inverse depending on direction. UnitLabels rewrites
 * the codes by plain text replacement in table order; the full and reduced sets differ in which
 * digits may follow F and L.
 */
#include "unit_codes.h"

#include <array>
#include <string>

#include "dax_const.h"
#include "dax_string.h"

namespace {

struct UnitCode {
    const char* code;
    const char* labels[3];  // systems 1, 2 and 3
    // The factor per unit that UnitFactor applies when going from system 2 to system 1.
    long double englishPerSI;
};

// In the order in which labels are replaced: longer codes before the code they begin with.
constexpr std::array<UnitCode, 10> FullCodes{{
    {"F2", {"tons", "kN", "F"}, 0.1124044745L},
    {"F1", {"kips", "kN", "F"}, 0.2248089237L},
    {"F4", {"lb-sec2/in", "Mg", "M"}, 5.7101483L},
    {"F5", {"sec", "sec", "T"}, 1.0L},
    {"F6", {"slug", "Mg", "F"}, 68.364249L},
    {"F", {"lbs", "kN", "F"}, 224.8089237L},
    {"L3", {"rad", "rad", "L"}, 1.0L},
    {"L2", {"ft", "m", "L"}, 3.280839895L},
    {"L1", {"in", "mm", "L"}, 0.03937007874L},
    {"L", {"in", "m", "L"}, 39.37007874L},
}};

constexpr std::array<UnitCode, 6> ReducedCodes{{
    {"F2", {"tons", "kN", "F"}, 0.1124044745L},
    {"F1", {"kips", "kN", "F"}, 0.2248089237L},
    {"F", {"lbs", "kN", "F"}, 224.8089237L},
    {"L2", {"ft", "m", "L"}, 3.280839895L},
    {"L1", {"in", "mm", "L"}, 0.03937007874L},
    {"L", {"in", "m", "L"}, 39.37007874L},
}};

long double FactorOf(std::string_view code)
{
    for (const UnitCode& entry : FullCodes)
        if (code == entry.code)
            return entry.englishPerSI;
    return 1.0L;
}

// Takes only non-negative exponents; PowerAt gives 0 to 9, and 0 yields 1, so a side without F or
// L contributes no factor.
long double IntPower(long double base, int exponent)
{
    long double result = 1.0L;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// The power is the single character at 1-based position; anything but a digit (the end of the
// text included) is a conversion error, as reading that character as an integer would be.
int PowerAt(const std::string& t, int position)
{
    const char c = DaxString::CharAt(t, position);
    if (c < '0' || c > '9')
        throw EConvertError("'" + std::string(c == '\0' ? "" : std::string(1, c)) + "' is not a valid integer value");
    return c - '0';
}

bool IsDigitOf(char c, std::string_view digits)
{
    return c != '\0' && digits.find(c) != std::string_view::npos;
}

}  // namespace

long double CodeFactor(std::string_view side, UnitCodeSet codes)
{
    // The digits of the codes outside the reduced set are not recognised there, so such a code
    // reads as its plain letter followed by a separator.
    const bool reduced = codes == UnitCodeSet::Reduced;
    std::string t(side);

    long double forceFactor = 1.0L;
    int forcePower = 0;
    if (DaxString::CharAt(t, 1) == 'F') {
        if (!IsDigitOf(DaxString::CharAt(t, 2), reduced ? "012" : "012456"))
            t.insert(1, "0");
        switch (DaxString::CharAt(t, 2)) {
        case '0': forceFactor = FactorOf("F"); break;
        case '1': forceFactor = FactorOf("F1"); break;
        case '4': forceFactor = FactorOf("F4"); break;
        case '5': forceFactor = FactorOf("F5"); break;
        case '6': forceFactor = FactorOf("F6"); break;
        default: forceFactor = FactorOf("F2"); break;
        }
        // After F, its digit and one more character, the length part starts: "F1-L2" leaves "L2";
        // with a power, as in "F1^2-L2", two more characters are skipped.
        if (DaxString::CharAt(t, 3) == '^') {
            forcePower = PowerAt(t, 4);
            t = DaxString::CopyFrom(t, 6);
        } else {
            forcePower = 1;
            t = DaxString::CopyFrom(t, 4);
        }
    }

    long double lengthFactor = 1.0L;
    int lengthPower = 0;
    if (DaxString::CharAt(t, 1) == 'L') {
        if (!IsDigitOf(DaxString::CharAt(t, 2), reduced ? "012" : "0123"))
            t.insert(1, "0");
        switch (DaxString::CharAt(t, 2)) {
        case '0': lengthFactor = FactorOf("L"); break;
        case '1': lengthFactor = FactorOf("L1"); break;
        case '3': lengthFactor = FactorOf("L3"); break;
        default: lengthFactor = FactorOf("L2"); break;
        }
        // The character before the power is not examined: "L2x3" is L2 cubed.
        lengthPower = t.size() >= 3 ? PowerAt(t, 4) : 1;
    }

    // For "F1-L2" in the full set, this is 0.2248089237 × 3.280839895, each to the power 1.
    return IntPower(forceFactor, forcePower) * IntPower(lengthFactor, lengthPower);
}

long double UnitFactor(int oldSystem, int newSystem, std::string_view units, UnitCodeSet codes)
{
    int exponent = 0;
    // Only a change between systems 1 and 2 scales; any other pair, including system 3 or the same
    // system, returns 1.
    if (oldSystem == 1 && newSystem == 2)
        exponent = -1;
    else if (oldSystem == 2 && newSystem == 1)
        exponent = 1;

    const std::size_t slash = units.find('/');
    const std::string_view numerator = units.substr(0, slash);
    // Without a slash, the denominator is empty and reads as factor 1.
    const std::string_view denominator = slash == std::string_view::npos ? std::string_view() : units.substr(slash + 1);
    const long double ratio = CodeFactor(numerator, codes) / CodeFactor(denominator, codes);

    if (exponent == 0)
        return 1.0L;
    // For "F/L2", the ratio is about 224.81 / 3.281 ≈ 68.5; it is returned from system 2 to 1 and
    // inverted from 1 to 2.
    return exponent > 0 ? ratio : 1.0L / ratio;
}

std::string UnitLabels(std::string_view units, int system, UnitCodeSet codes)
{
    // The system indexes labels, so it must be 1, 2 or 3.
    RequireFmt(system >= 1 && system <= 3, "Unit system %d is not 1, 2 or 3", system);
    std::string result(units);
    // Each code is replaced throughout the whole text before the next code, working on what
    // earlier replacements left.
    auto replaceAll = [&](const auto& table) {
        for (const UnitCode& entry : table)
            result = DaxString::ReplaceAll(result, entry.code, entry.labels[system - 1]);
    };
    if (codes == UnitCodeSet::Reduced)
        replaceAll(ReducedCodes);
    else
        replaceAll(FullCodes);
    return result;
}
