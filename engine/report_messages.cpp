/*
 * Writes the warning and data-error blocks of the report. Each block is an empty line, a banner
 * after 29 blanks and a text indented by five. For a warning, the lookup's status picks which
 * table is named.
 */
#include "report_messages.h"

#include "iquarvo.h"
#include "line_format.h"

namespace engine {

std::string_view PropertyTableText(std::int32_t status)
{
    // Only the unit-weight and tip-resistance statuses have texts of their own; any other status,
    // the side-resistance and other-property codes among them, names the strength curve.
    switch (status) {
    case QuarvoStatusUnitWeightBeyondTable:
        return "THE INPUT CURVE FOR UNIT WEIGHT";
    case QuarvoStatusTipResistanceBeyondTable:
        return "THE INPUT MAX. LOAD TRANSFER";
    default:
        return "THE INPUT STRENGTH CURVE";
    }
}

void WriteBeyondTableWarning(std::FILE* report, float depth, std::int32_t status)
{
    writeEmptyLines(report);
    writeLine(report, Line().blanks(29).text("**** WARNING ****"));
    // The depth goes into an exponent field 9 wide with 2 digits, and the table's text follows on
    // the same line after five blanks.
    writeLine(report, Line()
                          .blanks(5)
                          .text("THE VALUE OF X =")
                          .exponent(depth, 9, 2)
                          .text("IS BEYOND THE EXTENT OF/")
                          .blanks(5)
                          .text(PropertyTableText(status)));
}

void WriteDataError(std::FILE* report, std::string_view text)
{
    writeEmptyLines(report);
    writeLine(report, Line().blanks(29).text("**** DATA ERROR ****"));
    writeLine(report, Line().blanks(5).text(text));
}

}  // namespace engine
