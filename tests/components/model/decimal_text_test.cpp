/*
 * Tests ParseDecimal, which reads a whole text as a number with a given separator or gives
 * nullopt. Also tests ParseLeadingDecimal, which reads a number at the start of a C string, stores
 * it and returns where it ended. Reference values come from std::from_chars and are compared bit
 * for bit on the ten bytes of the x87 extended value. Random texts from fixed seeds cover the
 * grammar and the library's "-1.2340E+01" form. A guard page after the text catches reads past the
 * NUL, and ControlWordScope runs the conversions under other rounding modes and double precision.
 */
#include "control_word_scope.h"
#include "decimal_text.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <fpu_control.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct DecimalCase {
    std::string text;
    char separator;
    // Empty where the text must be refused.
    std::optional<long double> expected;
};

void PrintTo(const DecimalCase& c, std::ostream* out)
{
    *out << '"' << c.text << "\" with " << c.separator;
}

class ParseDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ParseDecimalTest, ReadsTheWholeText)
{
    const DecimalCase& c = GetParam();
    // Spaces, a second point, the wrong separator, "inf", "nan" and "0x10" are all refused, so
    // nothing but the grammar is read.
    EXPECT_EQ(ParseDecimal(c.text, c.separator), c.expected) << '"' << c.text << '"';
}

constexpr long double Infinity = std::numeric_limits<long double>::infinity();

// A zero mantissa gives zero even with a huge exponent. A value past the extended range overflows
// to infinity with its sign, and one below it underflows to zero.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ParseDecimalTest,
    ::testing::Values(
        DecimalCase{"1.5", '.', 1.5L},
        DecimalCase{"-1.5", '.', -1.5L},
        DecimalCase{"+2", '.', 2.0L},
        DecimalCase{".5", '.', 0.5L},
        DecimalCase{"5.", '.', 5.0L},
        DecimalCase{"0.1", '.', 0.1L},
        DecimalCase{"1e3", '.', 1000.0L},
        DecimalCase{"1E-3", '.', 0.001L},
        DecimalCase{"2.5e+2", '.', 250.0L},
        DecimalCase{"123456789012345678901234567890", '.', 123456789012345678901234567890.0L},
        DecimalCase{"1,5", ',', 1.5L},
        DecimalCase{"-0,25e1", ',', -2.5L},
        DecimalCase{"0e99999999999999999999", '.', 0.0L},
        // Beyond the range: infinite above, zero below.
        DecimalCase{"1e5000", '.', Infinity},
        DecimalCase{"-1e5000", '.', -Infinity},
        DecimalCase{"0.01e4935", '.', Infinity},
        DecimalCase{"1e99999999999999999999", '.', Infinity},
        DecimalCase{"1e-5000", '.', 0.0L},
        DecimalCase{"1000e-5000", '.', 0.0L}));

INSTANTIATE_TEST_SUITE_P(
    NotNumbers, ParseDecimalTest,
    ::testing::Values(
        DecimalCase{"", '.', std::nullopt},
        DecimalCase{".", '.', std::nullopt},
        DecimalCase{"-", '.', std::nullopt},
        DecimalCase{"e5", '.', std::nullopt},
        DecimalCase{"1e", '.', std::nullopt},
        DecimalCase{"1e+", '.', std::nullopt},
        DecimalCase{"1,5", '.', std::nullopt},
        DecimalCase{"1.5", ',', std::nullopt},
        DecimalCase{"1 000", '.', std::nullopt},
        DecimalCase{" 1", '.', std::nullopt},
        DecimalCase{"1 ", '.', std::nullopt},
        DecimalCase{"--1", '.', std::nullopt},
        DecimalCase{"1.2.3", '.', std::nullopt},
        DecimalCase{"inf", '.', std::nullopt},
        DecimalCase{"nan", '.', std::nullopt},
        DecimalCase{"0x10", '.', std::nullopt},
        DecimalCase{"1d3", '.', std::nullopt}));

// The C library's conversion, which rounds correctly (to nearest) whatever the digits: the
// reference for the quick conversion of short numbers.
long double LibraryValue(std::string text)
{
    // from_chars does not accept a leading plus, so it is dropped first.
    if (text.front() == '+')
        text.erase(0, 1);
    long double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Records a failure in the calling test but still returns the value read.
    EXPECT_EQ(result.ec, std::errc()) << text;
    return value;
}

// Equal to the last bit of the 64-bit significand, and in the sign of a zero.
::testing::AssertionResult SameValue(const std::string& text, char separator, long double expected)
{
    const std::optional<long double> value = ParseDecimal(text, separator);
    if (!value)
        return ::testing::AssertionFailure() << '"' << text << "\" gave no number";
    // Ten bytes cover the sign, exponent and 64-bit significand and leave out padding. Unlike ==,
    // this tells -0 from 0.
    if (std::memcmp(&*value, &expected, 10) != 0) {
        char got[64];
        char want[64];
        // %La prints the exact bits in hexadecimal, so a difference in the last bit shows.
        std::snprintf(got, sizeof got, "%La", *value);
        std::snprintf(want, sizeof want, "%La", expected);
        return ::testing::AssertionFailure() << '"' << text << "\" gave " << got << " instead of " << want;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ReadAsTheLibraryDoes(const std::string& text)
{
    return SameValue(text, '.', LibraryValue(text));
}

// Numbers at the edges of the quick conversion (19 digits, powers of ten up to 10^27) and just
// beyond them, where the library's conversion takes over.
TEST(ParseDecimalRounding, EdgesOfTheQuickConversion)
{
    // Each edge is paired with a neighbour just beyond it: 19 and 20 digits, exponents 27 and 28,
    // and values past the range.
    const std::vector<std::string> texts{
        "0", "-0", "+0", "-0.0e5", "0e-100", "-0.000", "0.1", "-0.1", "0.3", "2.5", "1.7976931348623157e308",
        "9999999999999999999", "-9999999999999999999", "18446744073709551615", "18446744073709551616",
        "18446744073709551617", "12345678901234567890123", "9223372036854775807", "9223372036854775808",
        "1e27", "1e28", "1e-27", "1e-28", "9999999999999999999e27", "9999999999999999999e-27",
        "9999999999999999999e28", "9999999999999999999e-28", ".9999999999999999999e-8", "1234567890.123456789",
        "1234567890.1234567891", "0000000000000000000000000001.5", "0.0000000000000000000000000000123",
        "1.0000000000000000000000000", "0.30000000000000000001", "4.0530E+02", "-7.916E+02", "7.131E-03",
        "0.1000E+02", "1E-5", "5.", ".5", "1e+0", "1e-0", "1e0000000000000000000001", "3.4028235E+38",
        "1.17549435E-38", "1.401298E-45", "1e-400", "1e400", "1e4931", "1e-4931"};
    for (const std::string& text : texts)
        EXPECT_TRUE(ReadAsTheLibraryDoes(text));
}

TEST(ParseDecimalRounding, AnySeparatorReadsAsThePoint)
{
    for (const std::string text : {"0.1", "-7.916E+02", "1234567890.1234567891", ".5"}) {
        std::string withComma = text;
        // The only point becomes a comma, and the value must match the library's reading of the
        // form with the point.
        withComma[withComma.find('.')] = ',';
        EXPECT_TRUE(SameValue(withComma, ',', LibraryValue(text)));
    }
}

// Random texts of every shape of the grammar: 1 to 22 digits with or without leading zeros, a
// point anywhere or none, exponents around the quick conversion's reach, and the engine's own
// form of random values.
std::vector<std::string> RandomDecimals(int count)
{
    // A fixed seed makes every run test the same texts. below(n) gives 0 to n-1 by modulo.
    std::mt19937_64 random(20210401);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        std::string text;
        // Even entries are built by hand; odd ones are printed from random values.
        if (i % 2 == 0) {
            // A third of the texts get a minus, a third a plus, and a third no sign.
            text = std::string(below(3) == 0 ? "-" : below(2) == 0 ? "+" : "");
            const int digits = 1 + below(22);
            const int leadingZeros = below(4) == 0 ? below(6) : 0;
            std::string mantissa(static_cast<std::size_t>(leadingZeros), '0');
            for (int d = 0; d < digits; ++d)
                mantissa += static_cast<char>('0' + below(10));
            // Ranges from -1 to the mantissa's length: -1 means no point, 0 puts it before the
            // first digit, and the length puts it after the last.
            const int point = below(static_cast<int>(mantissa.size()) + 2) - 1;
            if (point >= 0)
                mantissa.insert(static_cast<std::size_t>(point), ".");
            text += mantissa;
            // Two thirds get an exponent of 0 to 44, with e or E and a minus, a plus or no sign.
            if (below(3) != 0)
                text += std::string(below(2) == 0 ? "e" : "E") + (below(2) == 0 ? "-" : below(2) == 0 ? "+" : "")
                        + std::to_string(below(45));
        } else {
            // A random 64-bit integer scaled by 2^-190 to 2^69, printed with 0 to 19 digits after
            // the point.
            const long double value = std::ldexp(static_cast<long double>(random()), below(260) - 190);
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.*LE", below(20), below(2) == 0 ? value : -value);
            text = buffer;
        }
        if (text == "+" || text == "-" || text.find_first_of("0123456789") == std::string::npos)
            continue;
        texts.push_back(text);
    }
    return texts;
}

TEST(ParseDecimalRounding, RandomNumbersReadAsTheLibraryDoes)
{
    int failures = 0;
    for (const std::string& text : RandomDecimals(200000)) {
        const ::testing::AssertionResult same = ReadAsTheLibraryDoes(text);
        EXPECT_TRUE(same);
        // Stops after ten failures to keep the output short.
        if (!same && ++failures == 10)
            break;
    }
}

// A number read where it stands in a longer text ends where the whole text of it would, with the
// same value to the last bit; a text that is no number is never read as one of its own length.
::testing::AssertionResult LeadingReadsAsWhole(const std::string& text, char separator)
{
    const std::optional<long double> whole = ParseDecimal(text, separator);
    // The empty suffix reads the text alone. The others check that a following space, line end or
    // letter stops the number in the same place.
    for (const char* after : {"", " 7", "\r\n", "x"}) {
        const std::string longer = text + after;
        long double value = 0;
        const char* const end = ParseLeadingDecimal(longer.c_str(), separator, value);
        // The read must end exactly at the text's length when the whole text is a number, and
        // nowhere else; the end may be null when nothing is read.
        const bool readWhole = end == longer.c_str() + text.size();
        if (readWhole != whole.has_value())
            return ::testing::AssertionFailure() << '"' << longer << "\" read " << (end ? end - longer.c_str() : -1)
                                                 << " characters";
        if (whole && std::memcmp(&value, &*whole, 10) != 0)
            return ::testing::AssertionFailure() << '"' << longer << "\" gave another value";
    }
    return ::testing::AssertionSuccess();
}

// Text that ends right before a page no one may read: a reader that looks past the NUL at the
// end faults.
class TextBeforeAGuardPage {
public:
    explicit TextBeforeAGuardPage(const std::string& text)
    {
        // Two pages are mapped and the second is made unreadable. The text is copied so that its
        // NUL is the last byte of the first page, and any read beyond it faults.
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        void* memory = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        memory_ = static_cast<char*>(memory);
        size_ = 2 * page;
        mprotect(memory_ + page, page, PROT_NONE);
        text_ = memory_ + page - (text.size() + 1);
        std::memcpy(text_, text.c_str(), text.size() + 1);
    }
    // Both pages are unmapped; copying is deleted so the mapping is released once.
    ~TextBeforeAGuardPage() { munmap(memory_, size_); }
    TextBeforeAGuardPage(const TextBeforeAGuardPage&) = delete;
    TextBeforeAGuardPage& operator=(const TextBeforeAGuardPage&) = delete;

    const char* Text() const { return text_; }

private:
    char* memory_ = nullptr;
    std::size_t size_ = 0;
    char* text_ = nullptr;
};

TEST(ParseLeadingDecimal, ReadsNothingBeyondTheEndOfTheText)
{
    // Truncated exponents such as "1.5E" and "1.5E+" tempt a reader to look ahead for digits past
    // the NUL.
    for (const char* text : {"1.5", "1.5E", "1.5E+", "1.5E+0", "1.5E+01", "-1.2340E-0", "1.", "1e", "7", "-", ""}) {
        const TextBeforeAGuardPage guarded(text);
        long double value = 0;
        const char* const end = ParseLeadingDecimal(guarded.Text(), '.', value);
        const std::optional<long double> whole = ParseDecimal(text, '.');
        EXPECT_EQ(end == guarded.Text() + std::strlen(text), whole.has_value()) << text;
    }
    // Nor does a NUL given for separator make the end of the text a point.
    const TextBeforeAGuardPage digit("7");
    long double value = 0;
    EXPECT_EQ(ParseLeadingDecimal(digit.Text(), '\0', value), digit.Text() + 1);
    EXPECT_EQ(value, 7.0L);
}

// Reals in the form the computation library writes them: "-1.2340E+01", with 0 to 19 digits after
// the point and exponents within and beyond those that the quick conversion takes.
std::vector<std::string> RandomLibraryForms(int count)
{
    // A different seed from RandomDecimals, so the two sets do not repeat each other.
    std::mt19937_64 random(20211214);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        std::string text = below(2) == 0 ? "-" : "";
        text += static_cast<char>('0' + below(10));
        text += '.';
        // A quarter get 0 to 19 fraction digits and the rest get 3 or 4.
        const int fraction = i % 4 == 0 ? below(20) : 3 + below(2);
        for (int d = 0; d < fraction; ++d)
            text += static_cast<char>('0' + below(10));
        // A quarter take exponents up to 99 and the rest up to 30, always written with two digits.
        const int exponent = below(4) == 0 ? below(100) : below(31);
        text += below(2) == 0 ? "E-" : "E+";
        text += static_cast<char>('0' + exponent / 10);
        text += static_cast<char>('0' + exponent % 10);
        texts.push_back(text);
    }
    return texts;
}

TEST(ParseLeadingDecimal, ReadsTheLibrarysFormAsTheLibraryDoes)
{
    int failures = 0;
    for (const std::string& text : RandomLibraryForms(100000)) {
        const ::testing::AssertionResult same = LeadingReadsAsWhole(text, '.');
        // The leading read must equal the whole read, and the whole read must equal the library's
        // value.
        const ::testing::AssertionResult asLibrary = ReadAsTheLibraryDoes(text);
        EXPECT_TRUE(same);
        EXPECT_TRUE(asLibrary);
        if ((!same || !asLibrary) && ++failures == 10)
            break;
    }
}

TEST(ParseLeadingDecimal, ReadsAsTheWholeTextIsRead)
{
    // Each text is tried with both separators, so a point read under a comma separator must be
    // refused consistently by both functions.
    std::vector<std::string> texts = RandomDecimals(50000);
    for (const char* text : {"1.5", "-1.2340E+01", "5.000E-04", "0.0000E+00", "-0.0000E+00", "9.9999999999999999999E+02",
                             "1.2345678901234567890E+00", "1.5E+123", "1.5E-28", "1.5E+27", "1.5E+1000", "1.5E+", "1.5E",
                             "1.E+01", ".5E+01", "+1.5E+01", "1,5E+01", "1.5e+01", "12.5E+01", "1.5E+012", "0", "007",
                             "", "-", ".", "e5", "1e", "--1", "0x10", "00000000000000000000001.5", "1e99999999999999999999"})
        texts.push_back(text);
    int failures = 0;
    for (const std::string& text : texts)
        for (const char separator : {'.', ','}) {
            const ::testing::AssertionResult same = LeadingReadsAsWhole(text, separator);
            EXPECT_TRUE(same);
            if (!same && ++failures == 10)
                return;
        }
}

// A library that leaves another rounding mode or a shorter precision behind changes no value: the
// quick conversion steps aside for the library's, which rounds to nearest at full precision.
TEST(ParseDecimalRounding, ControlWordLeftChangedChangesNoValue)
{
    const std::vector<std::string> texts = RandomDecimals(20000);
    std::vector<long double> expected;
    // Reference values are computed before any control word is changed.
    for (const std::string& text : texts)
        expected.push_back(LibraryValue(text));
    // Round to nearest at extended precision. The words tried set rounding up, down or toward
    // zero, or cut precision to double.
    const fpu_control_t extendedToNearest = _FPU_DEFAULT;
    for (const fpu_control_t word : {extendedToNearest | _FPU_RC_UP, extendedToNearest | _FPU_RC_DOWN,
                                     extendedToNearest | _FPU_RC_ZERO,
                                     (extendedToNearest & ~_FPU_EXTENDED) | _FPU_DOUBLE}) {
        int failures = 0;
        for (std::size_t i = 0; i < texts.size() && failures < 10; ++i) {
            bool same = false;
            {
                // The scope restores the control word on leaving, so only the conversion runs
                // under the changed word, and the check is reported outside it.
                const ControlWordScope scope(word);
                same = SameValue(texts[i], '.', expected[i]);
            }
            EXPECT_TRUE(same) << texts[i] << " with control word " << std::hex << word;
            failures += same ? 0 : 1;
        }
    }
}

// The short path of the library's form steps aside as well.
TEST(ParseLeadingDecimal, ControlWordLeftChangedChangesNoValue)
{
    const std::vector<std::string> texts = RandomLibraryForms(5000);
    std::vector<long double> expected;
    for (const std::string& text : texts)
        expected.push_back(LibraryValue(text));
    const fpu_control_t extendedToNearest = _FPU_DEFAULT;
    // The same words without rounding down, applied to the library's form.
    for (const fpu_control_t word : {extendedToNearest | _FPU_RC_UP, extendedToNearest | _FPU_RC_ZERO,
                                     (extendedToNearest & ~_FPU_EXTENDED) | _FPU_DOUBLE}) {
        int failures = 0;
        for (std::size_t i = 0; i < texts.size() && failures < 10; ++i) {
            long double value = 0;
            {
                const ControlWordScope scope(word);
                ParseLeadingDecimal(texts[i].c_str(), '.', value);
            }
            // Compared outside the scope, after the control word is restored.
            const bool same = std::memcmp(&value, &expected[i], 10) == 0;
            EXPECT_TRUE(same) << texts[i] << " with control word " << std::hex << word;
            failures += same ? 0 : 1;
        }
    }
}

}  // namespace
