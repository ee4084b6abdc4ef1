#include "side_view_profile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "decimal_text.h"
#include "general_format.h"
#include "input_tables.h"
#include "program_data.h"

TSideViewProfile ReadSideViewProfile(const TInputTables& tables, const TProgramData* project)
{
    TSideViewProfile profile;
    const TGridTableChart& layers = tables.D2;
    long double top = 0;
    for (int row = 0; row < layers.RowCount(); ++row) {
        const long double bottom = layers.GetFloatValue(1, row);
        profile.Bands.push_back({top, bottom, layers.GetIntValue(0, row)});
        top = bottom;
    }
    if (project) {
        profile.OD = project->OD;
        profile.PLength = project->PLength;
        profile.HeadCoord = project->HeadCoord;
        profile.CircPile = project->CircPile;
    }
    return profile;
}

TSoilClass SoilClassOf(int soilType)
{
    return soilType == 2 || soilType == 4 || soilType == 6 ? TSoilClass::Sand : TSoilClass::Clay;
}

std::string LayerLabel(const TSoilBand& band, char decimalSeparator)
{
    if (band.SoilType < 1 || band.SoilType > 6)
        return {};
    return "depth= " + FormatGeneral(band.Top, 15, decimalSeparator) + " - " +
           FormatGeneral(band.Bottom, 15, decimalSeparator) +
           (SoilClassOf(band.SoilType) == TSoilClass::Sand ? "; Sand" : "; Clay");
}

std::string DepthCaption(long double depth, char decimalSeparator)
{
    constexpr int precision = 6;
    const std::string prefix = "  Depth: ";
    if (!std::isfinite(depth))
        return prefix + FormatGeneral(depth, precision, decimalSeparator);

    // The depth is taken as the 18 significant digits that an extended real holds, so that a
    // depth computed as 15.7499999999999999986 reads as the 15.75 it stands for; then it is
    // rounded half away from zero to one decimal, or to whole units where six significant digits
    // leave no room for the decimal. The decimal is shown either way.
    const long double held = ParseDecimal(FormatGeneral(depth, 18, '.'), '.').value_or(depth);
    const long double magnitude = std::fabs(held);
    const int wholeDigits = magnitude < 1 ? 0 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    if (wholeDigits > precision)
        return prefix + FormatGeneral(depth, precision, decimalSeparator);
    const int decimals = std::min(1, precision - wholeDigits);
    const long double scale = decimals == 1 ? 10 : 1;
    const long double rounded = std::round(held * scale) / scale;

    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals).ptr;
    std::string text(buffer, end);
    if (decimals == 0)
        text += ".0";
    if (text == "-0.0")  // a depth just above the ground reads as the ground itself
        text = "0.0";
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return prefix + text;
}
