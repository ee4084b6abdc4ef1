// A library that needs a routine no loaded library provides, so it cannot be bound when loaded.
#include <cstdint>

extern "C" std::int32_t QuarvoRoutineThatNobodyProvides(std::int32_t);

extern "C" __attribute__((visibility("default"))) std::int32_t IQUARVO(std::int32_t guard, std::int32_t)
{
    return QuarvoRoutineThatNobodyProvides(guard);
}
