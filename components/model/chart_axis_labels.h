#pragma once
// The labels of the preview chart's axes: which number format an axis uses for its range, the
// formatting itself with the user's separators, and the label values.

#include <string>
#include <string_view>
#include <vector>

enum class AxisLabelFormat {
    Grouped,     // "#,##0.###": thousands grouped, up to three decimals
    Scientific,  // "#.0##E-0": one digit, one to three decimals, exponent without "+"
    Integer,     // "#,##0": thousands grouped, no decimals
};

struct AxisRange {
    long double minimum = 0;
    long double maximum = 0;
    friend bool operator==(const AxisRange&, const AxisRange&) = default;
};

// Large values (beyond 100000 in magnitude) and ranges of only tiny values (both ends below 0.001
// in magnitude, but not both zero) are labelled in scientific form; the rest grouped.
AxisLabelFormat ChooseAxisLabelFormat(const AxisRange& range);

// The label of a value in the format, with the user's decimal separator and thousands separator
// (which may be several bytes, such as a narrow no-break space).
std::string FormatAxisLabel(long double value, AxisLabelFormat format, char decimalSeparator,
                            std::string_view thousandsSeparator);

// The range an axis shows for data that do not vary: 10 % either side of the value, and -1 to 1
// around zero, where 10 % either side would be no range at all.
AxisRange ConstantDataRange(long double value);

// The range of a set of values, widened where all values are equal, so that it is never empty.
AxisRange AutomaticRange(const std::vector<long double>& values);

// Label values at a round step (1, 2 or 5 times a power of ten) inside the range, at most about
// maxLabels of them; integerOnly keeps the step at 1 or above.
std::vector<long double> AxisLabelValues(const AxisRange& range, int maxLabels, bool integerOnly);
