#pragma once
// The echo of the project's input in the report, table by table, so that the report documents the
// data it was computed from. Headings that differ between English and SI units are left out for
// any other unit system; the rows are written all the same.

#include "engine_state.h"

#include <cstdio>

namespace engine {

void WriteTitleBlock(std::FILE* report, const EngineState& s);

void WriteLayerHeading(std::FILE* report, const EngineState& s);
void WriteLayerLine(std::FILE* report, const EngineState& s, int layerNumberAsRead, int layer);
// Unit-weight and strength tables, the API table when a layer uses the API method, and the closing
// lines of the soil data.
void WriteLayerPropertyTables(std::FILE* report, const EngineState& s);

void WriteAeTable(std::FILE* report, const EngineState& s);
void WritePileTable(std::FILE* report, const EngineState& s);

void WriteUserTzCurves(std::FILE* report, const EngineState& s);
void WriteUserQwCurve(std::FILE* report, const EngineState& s);

// Heading of a t-z curve listing, for user and generated curves alike.
void WriteCurveHeading(std::FILE* report, const EngineState& s);
// One curve of the curve table: its header line and one line per point (report and plot data).
void WriteCurveLines(std::FILE* file, const EngineState& s, int curve);
// Heading of the tip curve listing, for the user's and the generated curve alike.
void WriteQwHeading(std::FILE* report, const EngineState& s);
// One line per point of the tip curve (report and plot data).
void WriteQwPoints(std::FILE* file, const EngineState& s);

void WriteTipMovementTable(std::FILE* report, const EngineState& s);
void WriteLoadTable(std::FILE* report, const EngineState& s);
void WriteSettlementHeading(std::FILE* report, const EngineState& s);
void WriteSettlementRow(std::FILE* report, const EngineState& s, int row);
void WriteFactorHeading(std::FILE* report, const EngineState& s);
void WriteFactorRow(std::FILE* report, const EngineState& s, int row);
void WriteQwFactors(std::FILE* report, const EngineState& s);

}  // namespace engine
