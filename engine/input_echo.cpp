/*
 * Writes the report's echo of the input through Line builders and writeLine, each Write function
 * emitting one table or block from the state. IUNIT 1 selects the English headings and 2 the SI
 * headings. For any other value the unit headings are skipped, but the rows are still written. The
 * caller decides the order and which tables appear. WriteCurveLines and WriteQwPoints take any
 * file, so the same rows can go to both the report and the plot data.
 */
#include "input_echo.h"

#include "line_format.h"

namespace engine {

namespace {

bool english(const EngineState& s) { return s.IUNIT == 1; }
bool si(const EngineState& s) { return s.IUNIT == 2; }
// The IUNIT-dependent headings exist only for these two unit systems.
bool hasUnitHeadings(const EngineState& s) { return english(s) || si(s); }

// Layers of type 5 or 6 bring the ZPEAK and tres/tmax table into the echo; one such layer is
// enough.
bool hasApiLayer(const EngineState& s)
{
    for (int layer = 1; layer <= s.NLAYER; ++layer)
        if (s.LTYPE[layer] == 5 || s.LTYPE[layer] == 6)
            return true;
    return false;
}

void writeUnitWeightTable(std::FILE* report, const EngineState& s)
{
    if (hasUnitHeadings(s)) {
        writeEmptyLines(report, 2);
        writeLine(report, Line().blanks(10).text("    XG1        GAM1"));
        // Because the heading is guarded by hasUnitHeadings, the else branch here can only be SI,
        // giving metres and kN per cubic metre.
        writeLine(report, Line().blanks(10).text(english(s) ? "    IN.       LB/IN**3" : "     M        kN/M**3"));
    }
    // The unit-weight rows run from 1 to NG, independent of the strength rows.
    for (int row = 1; row <= s.NG; ++row)
        writeLine(report, Line().blanks(10).scientific(s.XG1[row], 10, 3).blanks(2).scientific(s.GAM1[row], 10, 3));
}

void writeStrengthTable(std::FILE* report, const EngineState& s)
{
    if (hasUnitHeadings(s)) {
        writeEmptyLines(report, 2);
        writeLine(report,
                  Line().blanks(7).text("XSTR         C1          EE50        PHI1   BLOW COUNT   UNIT SIDE    UNIT TIP"));
        writeLine(report, Line().blanks(7).text(english(s) ? " IN.      LB/IN**2                   DEG.     "
                                                             "            LB/IN**2    LB/IN**2"
                                                           : "  M.       kN/M**2                   DEG.     "
                                                             "             kN/M**2     kN/M**2"));
    }
    // The strength table has one line per property row from 1 to NSTR. The depth comes first,
    // followed by C1, EE50, PHI1, blow count, unit side and unit tip, in the heading's order.
    for (int row = 1; row <= s.NSTR; ++row) {
        Line line;
        line.blanks(3).scientific(s.XSTR[row], 10, 3);
        for (float value : {s.C1[row], s.EE50[row], s.PHI1[row], s.NBLOW[row], s.USIDE[row], s.UTIP[row]})
            line.blanks(2).scientific(value, 10, 3);
        writeLine(report, line);
    }
}

void writeApiTable(std::FILE* report, const EngineState& s)
{
    if (hasUnitHeadings(s)) {
        writeEmptyLines(report, 2);
        writeLine(report, Line().blanks(7).text("XSTR       ZPEAK     tres/tmax"));
        writeLine(report, Line().blanks(7).text(english(s) ? " IN.        IN.      " : "  M.         M.      "));
    }
    // This table is written for every strength row, not only the rows of API layers.
    for (int row = 1; row <= s.NSTR; ++row)
        writeLine(report, Line()
                              .blanks(3)
                              .scientific(s.XSTR[row], 10, 3)
                              .blanks(2)
                              .scientific(s.ZPEAK[row], 10, 3)
                              .blanks(2)
                              .scientific(s.TRES[row], 10, 3));
}

}  // namespace

void WriteTitleBlock(std::FILE* report, const EngineState& s)
{
    // A line holding a single blank opens the block.
    writeLine(report, Line().text(" "));
    // The title is written in a field of TitleLength characters.
    writeLine(report, Line().blanks(1).paddedText(s.title, TitleLength));
    writeEmptyLines(report, 3);
    writeLine(report, Line().blanks(1).text(" AXIALLY LOADED PILE, CONSTANT OD"));
    writeEmptyLines(report);
}

void WriteLayerHeading(std::FILE* report, const EngineState& s)
{
    if (!hasUnitHeadings(s))
        return;
    writeEmptyLines(report, 2);
    writeLine(report, Line().blanks(12).text("LAYER").blanks(12).text("SOIL TYPE          XTOP        XBOT"));
    if (english(s))
        writeLine(report, Line().blanks(49).text("IN.").blanks(9).text("IN."));
    else
        writeLine(report, Line().blanks(50).text("M.").blanks(10).text("M."));
}

// layerNumberAsRead is printed as given, while layer indexes the tables. The soil name is looked
// up through LTYPE in SOILNAME, which has SoilTypeCount + 1 rows, so LTYPE must lie between 0 and
// 6.
void WriteLayerLine(std::FILE* report, const EngineState& s, int layerNumberAsRead, int layer)
{
    writeLine(report, Line()
                          .blanks(10)
                          .integer(layerNumberAsRead, 5)
                          .blanks(4)
                          .paddedText(s.SOILNAME[s.LTYPE[layer]], 24)
                          .blanks(2)
                          .scientific(s.XTOP[layer], 10, 3)
                          .blanks(2)
                          .scientific(s.XBOT[layer], 10, 3));
}

// The property tables appear in a fixed order: unit weight, strength, then the API table only when
// needed. An empty line and a line of two blanks close the soil data.
void WriteLayerPropertyTables(std::FILE* report, const EngineState& s)
{
    writeUnitWeightTable(report, s);
    writeStrengthTable(report, s);
    if (hasApiLayer(s))
        writeApiTable(report, s);
    writeEmptyLines(report);
    writeLine(report, Line().text("  "));
}

// The AE table's units come from the label fields rather than from IUNIT, so this heading is
// written for any unit system. Its rows run from 1 to NAE.
void WriteAeTable(std::FILE* report, const EngineState& s)
{
    writeEmptyLines(report);
    writeLine(report, Line().blanks(9).text("  DEPTH").blanks(13).text("AE PILE"));
    writeLine(report, Line().blanks(12).text(s.lengthLabel).blanks(16).text(s.forceLabel));
    for (int row = 1; row <= s.NAE; ++row)
        writeLine(report, Line().scientific(s.AEDEPTH[row], 18, 4).scientific(s.AEVAL[row], 19, 4));
}

// Like the AE table, this table takes its units from the label fields and is written whatever
// IUNIT is.
void WritePileTable(std::FILE* report, const EngineState& s)
{
    writeEmptyLines(report, 3);
    writeLine(report, Line()
                          .blanks(8)
                          .text("PILE LENGTH")
                          .blanks(7)
                          .text("HEAD COORD.")
                          .blanks(6)
                          .text("OUTER DIAMETER")
                          .blanks(7)
                          .text("TOLERANCE"));
    writeLine(report, Line()
                          .blanks(12)
                          .text(s.lengthLabel)
                          .blanks(16)
                          .text(s.lengthLabel)
                          .blanks(16)
                          .text(s.lengthLabel)
                          .blanks(15)
                          .text(s.movementLabel));
    writeLine(report, Line()
                          .scientific(s.PLEN, 18, 4)
                          .scientific(s.HEAD, 18, 4)
                          .scientific(s.OD, 19, 4)
                          .scientific(s.TOL, 18, 4));
}

void WriteCurveHeading(std::FILE* report, const EngineState& s)
{
    writeEmptyLines(report, 2);
    writeLine(report, Line().blanks(4).text("T-Z       NO. OF    DEPTH TO    LOAD TRANSFER  PILE"));
    writeLine(report, Line()
                          .blanks(3)
                          .text("CURVE NO.")
                          .blanks(2)
                          .text("POINTS")
                          .blanks(4)
                          .text("CURVE,")
                          .text(s.lengthLabel)
                          .blanks(3)
                          .text("TRANSFER,")
                          .text(s.stressLabel)
                          .blanks(3)
                          .text("MOVEMENT,")
                          .text(s.movementLabel));
    writeEmptyLines(report);
}

// The header line holds the curve number, the point count and the depth in exponent form. One line
// of t and z follows for each point from 1 to NPT, so an NPT of 0 writes the header alone.
void WriteCurveLines(std::FILE* file, const EngineState& s, int curve)
{
    writeLine(file, Line().blanks(2).integer(s.CURVENO[curve], 5).integer(s.NPT[curve], 11).exponent(s.TZDEPTH[curve], 16, 4));
    for (int point = 1; point <= s.NPT[curve]; ++point)
        writeLine(file, Line()
                            .blanks(31)
                            .scientific(s.TVAL[curve][point], 15, 4)
                            .scientific(s.ZVAL[curve][point], 15, 4));
}

// Lists every curve from 1 to NTZ under the user-defined title, using the shared curve heading.
void WriteUserTzCurves(std::FILE* report, const EngineState& s)
{
    writeEmptyLines(report, 2);
    writeLine(report, Line().text(" ").text("    USER-DEFINED T-Z CURVES"));
    WriteCurveHeading(report, s);
    for (int curve = 1; curve <= s.NTZ; ++curve)
        WriteCurveLines(report, s, curve);
}

void WriteQwHeading(std::FILE* report, const EngineState& s)
{
    writeEmptyLines(report, 2);
    writeLine(report, Line().blanks(8).text("TIP   LOAD").blanks(8).text("TIP MOVEMENT"));
    writeLine(report, Line().blanks(12).text(s.forceLabel).blanks(15).text(s.movementLabel));
}

// Writes the tip load and the tip movement for points 1 to NQW, in the same layout for the report
// and the plot data.
void WriteQwPoints(std::FILE* file, const EngineState& s)
{
    for (int point = 1; point <= s.NQW; ++point)
        writeLine(file, Line().scientific(s.QVAL[point], 18, 4).scientific(s.WVAL[point], 19, 4));
}

void WriteUserQwCurve(std::FILE* report, const EngineState& s)
{
    writeEmptyLines(report, 2);
    writeLine(report, Line().text(" ").text("    USER-DEFINED Q-W CURVE"));
    WriteQwHeading(report, s);
    WriteQwPoints(report, s);
}

// Lists TIPMV from 1 to NTIPMV under the movement label, whatever the unit system.
void WriteTipMovementTable(std::FILE* report, const EngineState& s)
{
    writeEmptyLines(report, 3);
    writeLine(report, Line().blanks(8).text("USER-DEFINED TIP MOVEMENTS"));
    writeLine(report, Line().blanks(12).text(s.movementLabel));
    for (int m = 1; m <= s.NTIPMV; ++m)
        writeLine(report, Line().scientific(s.TIPMV[m], 18, 4));
}

void WriteLoadTable(std::FILE* report, const EngineState& s)
{
    if (hasUnitHeadings(s)) {
        writeEmptyLines(report, 2);
        writeLine(report, Line().blanks(10).text("   LOADS      "));
        writeLine(report, Line().blanks(10).text(english(s) ? "    LB.       " : "    KN        "));
    }
    // Loads are written in fixed notation with three decimals, unlike the scientific form of the
    // other tables.
    for (int load = 1; load <= s.NLOAD; ++load)
        writeLine(report, Line().blanks(4).fixed(s.HEADLOAD[load], 10, 3));
}

// Writes only the heading; the caller writes each row with WriteSettlementRow.
void WriteSettlementHeading(std::FILE* report, const EngineState& s)
{
    if (!hasUnitHeadings(s))
        return;
    writeEmptyLines(report, 2);
    writeLine(report, Line().blanks(10).text("   SOIL SETTLEMENT PROFILE"));
    writeEmptyLines(report);
    writeLine(report, Line().blanks(10).text("   DEPTH     SETTLEMENT"));
    writeLine(report, Line().blanks(10).text(english(s) ? "    IN.         IN" : "     M           M"));
}

void WriteSettlementRow(std::FILE* report, const EngineState& s, int row)
{
    writeLine(report, Line().blanks(10).scientific(s.SDEPTH[row], 10, 3).blanks(2).scientific(s.SETTLE[row], 10, 3));
}

// Only the depth column carries a unit, since the multipliers have none. The length label comes
// from the state, so this heading is written for any unit system.
void WriteFactorHeading(std::FILE* report, const EngineState& s)
{
    writeEmptyLines(report, 2);
    writeLine(report, Line().blanks(10).text("DEPTH").blanks(20).text("t-Multiplier  ").blanks(10).text("z-Multiplier  "));
    writeLine(report, Line().blanks(10).text(s.lengthLabel));
}

// All three values are written in exponent form with three digits.
void WriteFactorRow(std::FILE* report, const EngineState& s, int row)
{
    writeLine(report, Line()
                          .blanks(7)
                          .exponent(s.MDEPTH[row], 10, 3)
                          .blanks(18)
                          .exponent(s.TMULT[row], 10, 3)
                          .blanks(15)
                          .exponent(s.ZMULT[row], 10, 3));
}

// The tip multipliers QM and WM are written on one line under the shared heading.
void WriteQwFactors(std::FILE* report, const EngineState& s)
{
    writeEmptyLines(report, 2);
    writeLine(report, Line().blanks(10).text("PILE TIP").blanks(17).text("Q-Multiplier  ").blanks(10).text("w-Multiplier "));
    writeLine(report, Line().blanks(32).scientific(s.QM, 10, 3).blanks(13).scientific(s.WM, 10, 3));
}

}  // namespace engine
