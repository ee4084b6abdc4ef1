#pragma once
// The one entry of the computation library, shared by the library and the program that loads it.

#include <cstdint>

// The program passes this value as the first argument; any other value makes the library do nothing.
inline constexpr std::int32_t QuarvoGuardValue = 20214101;

// Result codes of a run.
enum QuarvoStatus : std::int32_t {
    QuarvoStatusSound = 0,
    QuarvoStatusGuardMismatch = 1,
    QuarvoStatusFileError = 2,
    QuarvoStatusDataError = 3,
    QuarvoStatusUnitWeightBeyondTable = 4,
    QuarvoStatusStrengthBeyondTable = 5,
    QuarvoStatusSideResistanceBeyondTable = 6,
    QuarvoStatusTipResistanceBeyondTable = 7,
    QuarvoStatusOtherPropertyBeyondTable = 8,
};

extern "C" {
// Runs one complete analysis from the files named in "names.dat" of the current folder.
__attribute__((visibility("default"))) std::int32_t IQUARVO(std::int32_t guard, std::int32_t unused);
}

// Signature used by the program when it looks the entry up in the loaded library.
using IquarvoFunction = std::int32_t (*)(std::int32_t, std::int32_t);
