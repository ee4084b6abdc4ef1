/*
 * Test helpers that build engine states and capture report output. setSoilRows copies a list of
 * SoilRow values into the engine's 1-based soil arrays and derives the layers from consecutive row
 * pairs. ReportFile wraps a tmpfile that the code under test writes through file(), and text()
 * reads it back. expectedWarning builds the beyond-the-table warning block the lookups write.
 */
#include "soil_state.h"

#include <stdexcept>

using engine::EngineState;

std::unique_ptr<EngineState> makeZeroState() { return std::make_unique<EngineState>(); }

void setSoilRows(EngineState& s, std::initializer_list<SoilRow> rows, int soilType)
{
    int r = 0;
    for (const SoilRow& row : rows) {
        ++r;
        // Both depth arrays get the same value, so the layer-property and unit-weight tables
        // always line up row for row.
        s.XSTR[r] = s.XG1[r] = row.depth;
        s.GAM1[r] = row.unitWeight;
        s.C1[r] = row.strength;
        s.PHI1[r] = row.frictionAngle;
        s.EE50[r] = row.e50;
        s.NBLOW[r] = row.blowCount;
        s.ZPEAK[r] = row.peakMovement;
        s.TRES[r] = row.residualRatio;
        s.USIDE[r] = row.unitSide;
        s.UTIP[r] = row.unitTip;
    }
    s.NSTR = s.NG = r;
    // Integer division pairs rows 1–2, 3–4 and so on; with 5 rows, NLAYER is 2 and the fifth row
    // bounds no layer.
    s.NLAYER = r / 2;
    for (int layer = 1; layer <= s.NLAYER; ++layer) {
        s.LTYPE[layer] = soilType;
        s.XTOP[layer] = s.XSTR[2 * layer - 1];
        s.XBOT[layer] = s.XSTR[2 * layer];
    }
}

ReportFile::ReportFile() : file_(std::tmpfile())
{
    if (!file_)
        throw std::runtime_error("cannot create a temporary report file");
}

ReportFile::~ReportFile() { std::fclose(file_); }

std::string ReportFile::text() const
{
    // Flush so that buffered writes reach the file before ftell measures its size.
    std::fflush(file_);
    const long end = std::ftell(file_);
    std::string text(static_cast<std::size_t>(end), '\0');
    std::rewind(file_);
    const auto read = std::fread(text.data(), 1, text.size(), file_);
    // Shrinks the string to the bytes actually read, in case fread returns fewer than ftell
    // reported.
    text.resize(read);
    // Seeks back to the end so later writes from the code under test append after the text already
    // read.
    std::fseek(file_, 0, SEEK_END);
    return text;
}

std::string expectedWarning(const std::string& depthField, const std::string& tableText)
{
    // The depth field sits directly against "IS", as in the engine's fixed-width output, so
    // callers pass it with its leading space, e.g. " 0.31E+02".
    return "\r\n" + std::string(29, ' ') + "**** WARNING ****\r\n" + "     THE VALUE OF X =" + depthField +
           "IS BEYOND THE EXTENT OF/     " + tableText + "\r\n";
}
