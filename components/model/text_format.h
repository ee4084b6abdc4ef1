#pragma once
// Type-safe message formatting with the directives of the program's messages: %d for an integer,
// %s for a text and %% for a percent sign. Arguments are substituted as data; a text argument is
// never read as a format, so user text can go into any message safely.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

class FormatArg {
public:
    template <class Integer>
        requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool> && !std::is_same_v<Integer, char>)
    FormatArg(Integer value) : isText_(false), integer_(static_cast<std::int64_t>(value))
    {
    }
    FormatArg(std::string_view text) : isText_(true), text_(text) {}
    FormatArg(const std::string& text) : isText_(true), text_(text) {}
    FormatArg(const char* text) : isText_(true), text_(text) {}

    bool isText() const { return isText_; }
    std::int64_t integer() const { return integer_; }
    std::string_view text() const { return text_; }

private:
    bool isText_;
    std::int64_t integer_ = 0;
    std::string_view text_;
};

// Raises EConvertError when a directive has no argument, an argument of the wrong kind, or is
// not one of the supported directives. Arguments beyond those the format uses are ignored.
std::string FormatArgs(std::string_view format, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args)
{
    return FormatArgs(format, {FormatArg(args)...});
}
