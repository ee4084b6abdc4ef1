// Feeds arbitrary text to the expression evaluator: it either gives a finite value or refuses the
// entry with one of its two error classes.
#include "assign_error.h"
#include "evaluator.h"
#include "math_error.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string_view entry(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        if (!std::isfinite(Misc::Evaluate(entry, separator)))
            std::abort();
    } catch (const EAssignError&) {
    } catch (const EMathError&) {
    }
    return 0;
}
