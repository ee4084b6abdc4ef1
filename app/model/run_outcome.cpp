#include "run_outcome.h"

#include <filesystem>

#include "iquarvo.h"

namespace {

const char* const BelowLastLayer = " was needed at a depth below the last soil layer";

std::string StatusMeaning(std::int32_t status)
{
    switch (status) {
    case QuarvoStatusGuardMismatch:
        return "the computation library does not belong to this program and computed nothing";
    case QuarvoStatusFileError:
        return "a file of the run could not be read or written";
    case QuarvoStatusDataError:
        return "the project holds data that cannot be computed";
    case QuarvoStatusUnitWeightBeyondTable:
        return std::string("the effective unit weight") + BelowLastLayer;
    case QuarvoStatusStrengthBeyondTable:
        return std::string("the undrained shear strength") + BelowLastLayer;
    case QuarvoStatusSideResistanceBeyondTable:
        return std::string("the ultimate unit side friction") + BelowLastLayer;
    case QuarvoStatusTipResistanceBeyondTable:
        return std::string("the ultimate unit tip resistance") + BelowLastLayer;
    case QuarvoStatusOtherPropertyBeyondTable:
        return std::string("a friction angle, blow count, residual ratio or peak movement") + BelowLastLayer;
    default:
        return "the computation library returned a status it does not document";
    }
}

}  // namespace

std::string RunOutcomeMessage(std::int32_t status, const std::string& reportFile, const std::string& fileFailure)
{
    if (status == QuarvoStatusSound)
        return "Computations are completed. Please, check output file for results or error messages.";
    const std::string stopped =
        "The computation stopped with an error (status " + std::to_string(status) + "): " + StatusMeaning(status) + ".\n";
    if (!fileFailure.empty())
        return stopped + fileFailure;
    return stopped + "Please, check output file " + std::filesystem::path(reportFile).filename().string()
           + " for the error messages.";
}
