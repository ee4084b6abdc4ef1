/*
 * Walks the format once, copying plain characters and consuming the arguments in order, one for
 * each %d or %s directive, while %% consumes none.
 */
#include "text_format.h"

#include "exceptions.h"

std::string FormatArgs(std::string_view format, std::initializer_list<FormatArg> args)
{
    std::string result;
    result.reserve(format.size() + 16);
    auto next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%') {
            result += c;
            continue;
        }
        // A lone % at the end throws instead of being copied.
        if (i + 1 >= format.size())
            throw EConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
        const char directive = format[++i];
        if (directive == '%') {
            result += '%';
            continue;
        }
        if (next == args.end())
            throw EConvertError("No argument for format '" + std::string(format) + "'");
        const FormatArg& arg = *next++;
        // %d takes only an integer argument and %s only a text; a mismatch, or any other directive
        // letter, throws.
        if (directive == 'd' && !arg.isText())
            result += std::to_string(arg.integer());
        else if (directive == 's' && arg.isText())
            result += arg.text();
        else
            throw EConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
    }
    return result;
}
