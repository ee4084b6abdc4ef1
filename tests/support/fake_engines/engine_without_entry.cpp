// A library that loads but exports no IQUARVO.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t SomethingElse(std::int32_t value)
{
    return value;
}
