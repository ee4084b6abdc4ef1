#pragma once
// The program's version and release date, shown in the about box, written into the exchange file
// and sent with the update check.

#include <chrono>
#include <optional>
#include <string>

// "2021.4.1".
std::string GetVersion();
// The release date of this version; the about box shows it in the user's short date format.
std::chrono::year_month_day GetReleaseDate();

// The web page that tells whether a newer version exists: the address configured in the
// setting "Update Check Address" (an http or https address, a trailing "/" or not), the path
// "/checkupdates/check/check.php?" and the query of product, version and release date. Nothing
// when no such address is set.
std::optional<std::string> UpdateCheckAddress(const std::string& configuredAddress);
// The setting that holds the update-check address, beside the program's other settings.
inline constexpr const char* UpdateCheckAddressSetting = "Update Check Address";
// Shown by the update check when no address is set.
inline constexpr const char* NoUpdateCheckAddressMessage =
    "No web address is set for the update check (setting \"Update Check Address\").";
