#pragma once
// The exception of arithmetic faults (division by zero, overflow, an operation outside its domain).
// Values are checked before they could become infinite or not-a-number, so no such value ever
// reaches the data; the message is the text shown to the user.

#include <stdexcept>

class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* DivisionByZeroText = "Division by zero";
inline constexpr const char* OverflowText = "Floating point overflow";
inline constexpr const char* InvalidOperationText = "Invalid floating point operation";
