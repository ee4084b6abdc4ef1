/*
 * Reads the project records into EngineState in file order, checking each count and echoing most
 * tables to the report. ReadPileAndCurveRecords covers records 1 to 8 and ReadLoadingRecords
 * covers records 9 to 13. Which of records 4 to 6 are present depends on METHODTZ and METHODQW
 * from record 3. Each reader names its record through beginRecord, so a failing read or count
 * check stops the run with that record's name. The modification factors are applied last, to
 * curves that must already be in the state.
 */
#include "project_input.h"

#include "axial_stiffness.h"
#include "curve_placement.h"
#include "depth_order.h"
#include "input_echo.h"
#include "modification_factors.h"
#include "run_stop.h"
#include "tip_movements.h"
#include "unit_labels.h"

#include <cstring>
#include <string>

namespace engine {

namespace {

// Bounds are inclusive. An out-of-range count never returns, because fail stops the run. For
// example, 0 against 1..MaxLayers stops it.
int checkedCount(const ProjectReader& reader, int count, int minimum, int maximum, const std::string& what)
{
    if (count < minimum || count > maximum)
        reader.fail("the number of " + what + " is " + std::to_string(count) + "; it must lie between "
                    + std::to_string(minimum) + " and " + std::to_string(maximum) + ".");
    return count;
}

// A count read alone on its line, checked against the table it fills.
int readCount(ProjectReader& reader, int minimum, int maximum, const std::string& what)
{
    // The count must be the first value of a fresh line, so the rest of any previous line is
    // dropped.
    reader.startRead();
    return checkedCount(reader, reader.integer(), minimum, maximum, what);
}

void readTitle(ProjectReader& reader, EngineState& s)
{
    reader.beginRecord(1, "title");
    const std::string title = reader.textLine(TitleLength);
    // textLine returns exactly TitleLength bytes, padded with blanks, so the copy fills the whole
    // title field.
    std::memcpy(s.title, title.data(), TitleLength);
}

void readIncrementsAndUnits(ProjectReader& reader, EngineState& s, std::FILE* report)
{
    reader.beginRecord(2, "increments, print switch and units");
    reader.startRead();
    // NINC, LSO and IUNIT are one read: three values in this order, which may run on over several
    // lines.
    s.NINC = reader.integer();
    s.LSO = reader.integer();
    s.IUNIT = reader.integer();
    if (s.NINC < 1 || s.NINC > MaxIncrements)
        reader.fail("the number of increments is " + std::to_string(s.NINC) + "; it must lie between 1 and "
                    + std::to_string(MaxIncrements) + ".");
    SetUnitLabels(s, s.IUNIT);
    WriteTitleBlock(report, s);
}

void readCurveSources(ProjectReader& reader, EngineState& s)
{
    reader.beginRecord(3, "curve sources");
    reader.startRead();
    s.METHODTZ = reader.integer();
    s.METHODQW = reader.integer();
}

void readUserTzCurves(ProjectReader& reader, EngineState& s)
{
    reader.beginRecord(4, "user t-z curves");
    // At least one user t-z curve is required when this record is present.
    s.NTZ = readCount(reader, 1, MaxUserCurves, "t-z curves");
    for (int curve = 1; curve <= s.NTZ; ++curve) {
        reader.startRead();
        s.CURVENO[curve] = reader.integer();
        s.TZDEPTH[curve] = reader.real();
        s.NPT[curve] = reader.integer();
        // The point count is checked before the points are read, so the loop below never writes
        // past MaxCurvePoints.
        if (s.NPT[curve] < 1 || s.NPT[curve] > MaxCurvePoints)
            reader.fail("t-z curve " + std::to_string(curve) + " has " + std::to_string(s.NPT[curve])
                        + " points; it must have between 1 and " + std::to_string(MaxCurvePoints) + ".");
        for (int point = 1; point <= s.NPT[curve]; ++point) {
            reader.startRead();
            s.TVAL[curve][point] = reader.real();
            s.ZVAL[curve][point] = reader.real();
        }
    }
}

void readUserQwCurve(ProjectReader& reader, EngineState& s)
{
    reader.beginRecord(5, "user Q-w curve");
    s.NQW = readCount(reader, 0, MaxTipCurvePoints, "Q-w points");
    // With no points, nothing more belongs to this record.
    if (s.NQW == 0)
        return;
    // All NQW load-movement pairs form a single read and may run on over as many lines as needed.
    reader.startRead();
    for (int point = 1; point <= s.NQW; ++point) {
        s.QVAL[point] = reader.real();
        s.WVAL[point] = reader.real();
    }
}

void readSoilLayers(ProjectReader& reader, EngineState& s, std::FILE* report)
{
    reader.beginRecord(6, "soil layers");
    // Generated t-z curves need the soil along the pile; with the user's t-z curves the layers
    // serve only the tip curve, and without them the pile has no tip curve.
    s.NLAYER = readCount(reader, s.METHODTZ == 2 ? 0 : 1, MaxLayers, "soil layers");
    WriteLayerHeading(report, s);
    for (int layer = 1; layer <= s.NLAYER; ++layer) {
        reader.startRead();
        // The number written in the file is only echoed; the layer's slot is its position in the
        // record.
        const int numberAsRead = reader.integer();
        s.LTYPE[layer] = reader.integer();
        if (s.LTYPE[layer] < 1 || s.LTYPE[layer] > SoilTypeCount)
            reader.fail("layer " + std::to_string(layer) + " has the soil type " + std::to_string(s.LTYPE[layer])
                        + "; the soil types are 1 to " + std::to_string(SoilTypeCount) + ".");
        s.XTOP[layer] = reader.real();
        s.XBOT[layer] = reader.real();
        WriteLayerLine(report, s, numberAsRead, layer);
        // Each layer owns two property rows: 2L - 1 at its top and 2L at its bottom. Layer 3, for
        // example, fills rows 5 and 6. XSTR and XG1 receive the same depths.
        s.XSTR[2 * layer - 1] = s.XG1[2 * layer - 1] = s.XTOP[layer];
        s.XSTR[2 * layer] = s.XG1[2 * layer] = s.XBOT[layer];
    }
    // The depths are checked only after every layer is read, so the check sees the whole list.
    CheckLayerDepths(s);
    s.NSTR = 2 * s.NLAYER;
    // Each property row starts its own read of nine values in the order listed; a row may run on
    // over further lines.
    for (int row = 1; row <= s.NSTR; ++row) {
        reader.startRead();
        for (float* value : {&s.GAM1[row], &s.C1[row], &s.PHI1[row], &s.EE50[row], &s.NBLOW[row], &s.ZPEAK[row],
                             &s.TRES[row], &s.USIDE[row], &s.UTIP[row]})
            *value = reader.real();
    }
    // The property rows and the G1 rows share one count.
    s.NG = s.NSTR;
    WriteLayerPropertyTables(report, s);
    // Curve placement runs only when the t-z curves are generated from the soil.
    if (s.METHODTZ != 2)
        PlaceEchoCurves(s);
}

void readAxialStiffness(ProjectReader& reader, EngineState& s, std::FILE* report)
{
    reader.beginRecord(7, "axial stiffness");
    s.NAE = readCount(reader, 1, MaxAeRows, "axial stiffness rows");
    // All NAE rows are one read, each pair being stiffness then depth.
    reader.startRead();
    for (int row = 1; row <= s.NAE; ++row) {
        s.AEVAL[row] = reader.real();
        s.AEDEPTH[row] = reader.real();
    }
    // The table is echoed before the depth check, so the report already holds the rows if the
    // check stops the run.
    WriteAeTable(report, s);
    CheckAxialStiffnessDepths(s);
}

void readPileData(ProjectReader& reader, EngineState& s, std::FILE* report)
{
    reader.beginRecord(8, "pile data");
    reader.startRead();
    // One read of five values in this order: TOL, PLEN, HEAD, OD, AREA.
    for (float* value : {&s.TOL, &s.PLEN, &s.HEAD, &s.OD, &s.AREA})
        *value = reader.real();
    WritePileTable(report, s);
    // The pile is divided into increments of its length: without a length there is no pile to
    // load, and every head load would only fail to converge.
    if (!(s.PLEN > 0.0f))
        stopForData("THE PILE LENGTH IS NOT POSITIVE; THE PILE CANNOT BE DIVIDED INTO INCREMENTS");
    // Runs after PLEN is known, so the stiffness rows can be compared with the pile length.
    CheckAxialStiffness(s);
}

// Returns whether the default tip movements are wanted: a count of 0 asks for them, while a
// negative count (which the program never writes) reads no values and asks for no tip movement.
bool readTipMovements(ProjectReader& reader, EngineState& s)
{
    reader.beginRecord(9, "tip movements");
    reader.startRead();
    const int count = reader.integer();
    // A negative count leaves the table empty and asks for no defaults.
    if (count < 0) {
        s.NTIPMV = 0;
        return false;
    }
    s.NTIPMV = checkedCount(reader, count, 0, MaxUserTipMovements, "tip movements");
    if (s.NTIPMV == 0)
        return true;
    reader.startRead();
    for (int m = 1; m <= s.NTIPMV; ++m)
        s.TIPMV[m] = reader.real();
    // The user's own movements replace the defaults.
    return false;
}

void readHeadLoads(ProjectReader& reader, EngineState& s)
{
    reader.beginRecord(10, "head loads");
    // Zero head loads is accepted; the load table is then not echoed.
    s.NLOAD = readCount(reader, 0, MaxHeadLoads, "head loads");
    for (int load = 1; load <= s.NLOAD; ++load) {
        reader.startRead();
        s.HEADLOAD[load] = reader.real();
    }
}

void readSettlementProfile(ProjectReader& reader, EngineState& s, std::FILE* report)
{
    reader.beginRecord(11, "soil settlement profile");
    s.NSETT = readCount(reader, 0, MaxSettlementRows, "settlement rows");
    // An empty profile gets no heading and no depth check.
    if (s.NSETT == 0)
        return;
    WriteSettlementHeading(report, s);
    for (int row = 1; row <= s.NSETT; ++row) {
        reader.startRead();
        s.SDEPTH[row] = reader.real();
        s.SETTLE[row] = reader.real();
        WriteSettlementRow(report, s, row);
    }
    CheckSettlementDepths(s);
}

void readTzFactors(ProjectReader& reader, EngineState& s, std::FILE* report)
{
    reader.beginRecord(12, "t-z modification factors");
    reader.startRead();
    s.IMULT = reader.integer();
    // A switch of 0 or less ends the record after its first value.
    if (s.IMULT <= 0)
        return;
    // A row count of 0 is accepted.
    s.NMULT = readCount(reader, 0, MaxFactorRows, "t-z factor rows");
    WriteFactorHeading(report, s);
    for (int row = 1; row <= s.NMULT; ++row) {
        reader.startRead();
        s.MDEPTH[row] = reader.real();
        s.TMULT[row] = reader.real();
        s.ZMULT[row] = reader.real();
        WriteFactorRow(report, s, row);
    }
    // The factor depths are checked before any curve is scaled, so a bad list stops the run with
    // the curves unchanged.
    CheckModificationFactorDepths(s);
    ApplyTzModificationFactors(s);
}

void readQwFactors(ProjectReader& reader, EngineState& s, std::FILE* report)
{
    reader.beginRecord(13, "Q-w modification factors");
    reader.startRead();
    s.IQMULT = reader.integer();
    // Below 1, the record is only the switch.
    if (s.IQMULT < 1)
        return;
    // QM and WM start a fresh line after the switch.
    reader.startRead();
    s.QM = reader.real();
    s.WM = reader.real();
    WriteQwFactors(report, s);
    ApplyQwModificationFactors(s);
}

}  // namespace

// The order of calls follows the order of records in the file. Records 4 and 5 are read only for
// user curves (source 2). Record 6 is read whenever at least one curve is generated. Records 7 and
// 8 are always read.
void ReadPileAndCurveRecords(ProjectReader& reader, EngineState& s, std::FILE* report)
{
    readTitle(reader, s);
    readIncrementsAndUnits(reader, s, report);
    readCurveSources(reader, s);
    if (s.METHODTZ == 2)
        readUserTzCurves(reader, s);
    if (s.METHODQW == 2)
        readUserQwCurve(reader, s);
    if (s.METHODTZ != 2 || s.METHODQW != 2)
        readSoilLayers(reader, s, report);
    readAxialStiffness(reader, s, report);
    readPileData(reader, s, report);
    // The user's curves are echoed and depth-checked only after the pile data, so their echo
    // follows the stiffness and pile tables.
    if (s.METHODTZ == 2) {
        WriteUserTzCurves(report, s);
        CheckUserCurveDepths(s);
    }
    if (s.METHODQW == 2)
        WriteUserQwCurve(report, s);
}

// Head loads are read before the tip movements are sorted or defaulted, because records 9 and 10
// lie next to each other in the file.
void ReadLoadingRecords(ProjectReader& reader, EngineState& s, std::FILE* report)
{
    const bool defaultTipMovements = readTipMovements(reader, s);
    readHeadLoads(reader, s);
    // There are three outcomes. A user list is sorted and echoed. A count of 0 gets the default
    // movements, which are not echoed here. A negative count leaves no tip movements.
    if (s.NTIPMV > 0) {
        SortTipMovements(s);
        WriteTipMovementTable(report, s);
    } else if (defaultTipMovements) {
        SupplyDefaultTipMovements(s);
    }
    if (s.NLOAD > 0)
        WriteLoadTable(report, s);
    readSettlementProfile(reader, s, report);
    // The factors come last and scale the curves already held in the state.
    readTzFactors(reader, s, report);
    readQwFactors(reader, s, report);
}

}  // namespace engine
