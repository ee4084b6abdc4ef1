#include "program_version.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

const char* const Version = "2021.4.1";
// Month, day and two-digit year, as the release is known to the update server.
const char* const ReleaseDateText = "01/15/21";

unsigned Field(std::string_view text, std::size_t at)
{
    unsigned value = 0;
    std::from_chars(text.data() + at, text.data() + at + 2, value);
    return value;
}

// The length of the "http://" or "https://" at the address's start (any case); 0 for another scheme.
std::size_t WebSchemeLength(const std::string& address)
{
    std::string lower = address.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.starts_with("http://"))
        return 7;
    return lower.starts_with("https://") ? 8 : 0;
}

}  // namespace

std::string GetVersion() { return Version; }

std::chrono::year_month_day GetReleaseDate()
{
    const std::string_view text = ReleaseDateText;
    return std::chrono::year(2000 + static_cast<int>(Field(text, 6))) / std::chrono::month(Field(text, 0))
           / std::chrono::day(Field(text, 3));
}

std::optional<std::string> UpdateCheckAddress(const std::string& configuredAddress)
{
    std::string address = configuredAddress;
    address.erase(0, address.find_first_not_of(" \t"));
    address.erase(address.find_last_not_of(" \t") + 1);
    const std::size_t schemeLength = WebSchemeLength(address);
    while (address.size() > schemeLength && address.ends_with('/'))
        address.pop_back();
    // A web address with a server, and nothing in it that could end the address early.
    if (schemeLength == 0 || address.size() == schemeLength || address.find_first_of(" \t\r\n") != std::string::npos)
        return std::nullopt;
    return address + "/checkupdates/check/check.php?QUARVO;" + Version + ";" + ReleaseDateText;
}
