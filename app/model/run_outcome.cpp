#include "run_outcome.h"

#include <filesystem>
#include <iterator>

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

// A run writes a report and plot data of a few hundred kilobytes at most: with less than this
// left, the disk is the likely reason why its files could not be written.
constexpr std::uintmax_t NearlyFull = 1024 * 1024;

// An amount of bytes as a person reads it, never more than there is.
std::string AmountOfBytes(std::uintmax_t bytes)
{
    if (bytes == 1)
        return "1 byte";
    if (bytes < 1024)
        return std::to_string(bytes) + " bytes";
    const char* const units[] = {"KB", "MB", "GB", "TB"};
    std::size_t unit = 0;
    bytes /= 1024;
    while (bytes >= 1024 && unit + 1 < std::size(units)) {
        bytes /= 1024;
        ++unit;
    }
    return std::to_string(bytes) + " " + units[unit];
}

// The files failed, and the notes that would say why could not be written: what the program can
// find out itself is the room left where the files go.
std::string UntoldFileFailure(const std::string& reportFile, std::optional<std::uintmax_t> freeSpace)
{
    const std::string folder = std::filesystem::path(reportFile).parent_path().string();
    const std::string failed = "The computation stopped with an error (status " + std::to_string(QuarvoStatusFileError)
                               + "): the files of the run could not be written, and the run could not say why.\n";
    if (!freeSpace)
        return failed + "How much room the device of the folder " + folder + " has left could not be found out.";
    const std::string room =
        failed + "The device of the folder " + folder + " has " + AmountOfBytes(*freeSpace) + " free";
    return *freeSpace < NearlyFull ? room + "; the disk may be full." : room + ".";
}

}  // namespace

std::string RunOutcomeMessage(std::int32_t status, const std::string& reportFile, const std::string& fileFailure,
                              std::optional<std::uintmax_t> freeSpace)
{
    if (status == QuarvoStatusSound)
        return "Computations are completed. Please, check output file for results or error messages.";
    if (status == QuarvoStatusFileError && fileFailure.empty())
        return UntoldFileFailure(reportFile, freeSpace);
    const std::string stopped =
        "The computation stopped with an error (status " + std::to_string(status) + "): " + StatusMeaning(status) + ".\n";
    if (!fileFailure.empty())
        return stopped + fileFailure;
    return stopped + "Please, check output file " + std::filesystem::path(reportFile).filename().string()
           + " for the error messages.";
}
