#include "iquarvo.h"

#include "engine_state.h"
#include "run_driver.h"

extern "C" std::int32_t IQUARVO(std::int32_t guard, std::int32_t /*unused*/)
{
    if (guard != QuarvoGuardValue)
        return QuarvoStatusGuardMismatch;
    std::int32_t status = QuarvoStatusSound;
    // Nothing may leave the library but a status: the caller is a program that cannot catch.
    try {
        engine::resetState();
        engine::RunPileAnalysis(status);
    } catch (...) {
        status = QuarvoStatusDataError;
    }
    return status;
}
