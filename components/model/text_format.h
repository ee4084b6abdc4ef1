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

// What kind of argument a directive takes: %d an integer, %s a text.
enum class FormatArgKind { Integer, Text, Other };

template <class T>
constexpr FormatArgKind KindOfFormatArg()
{
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        return FormatArgKind::Integer;
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return FormatArgKind::Text;
    else
        return FormatArgKind::Other;
}

// True when Format would take the format with arguments of these types, under the same rules:
// every directive supported and with an argument of its kind; further arguments are ignored.
template <class... Args>
constexpr bool FormatFitsArguments(std::string_view format)
{
    constexpr FormatArgKind kinds[] = {KindOfFormatArg<Args>()..., FormatArgKind::Other};
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        if (++i == format.size())
            return false;
        if (format[i] == '%')
            continue;
        if (next == sizeof...(Args))
            return false;
        const FormatArgKind kind = kinds[next++];
        if (!(format[i] == 'd' && kind == FormatArgKind::Integer) && !(format[i] == 's' && kind == FormatArgKind::Text))
            return false;
    }
    return true;
}

// A format checked against the types of its arguments when the program is built, so that a
// message formatted only when it is needed can never fail for its format.
template <class... Args>
class CheckedFormat {
public:
    template <class Text>
        requires std::is_convertible_v<const Text&, std::string_view>
    consteval CheckedFormat(const Text& text) : fText(text)
    {
        if (!FormatFitsArguments<Args...>(fText))
            throw "the format does not fit its arguments";  // no constant expression: a build error
    }

    std::string_view Text() const { return fText; }

private:
    std::string_view fText;
};

// The checked format of arguments of the given types, which are deduced from the arguments alone.
template <class... Args>
using FormatFor = CheckedFormat<std::type_identity_t<Args>...>;
