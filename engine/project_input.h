#pragma once
// Reading the project file into the engine state, with the echo of each table in the report.
//
// The file is read once, front to back, in two stretches: the pile, soil and curve records first;
// then, after the curves are built, the tip movements, loads, settlement profile and modification
// factors. Every count is checked against the table it fills; a count out of range, a soil type
// outside 1 to 6 or a value that cannot be read stops the run with a message naming record and line,
// and a depth list that goes back up stops it with a message naming the list and its rows.

#include "engine_state.h"
#include "project_reader.h"

#include <cstdio>

namespace engine {

// Records 1 to 8 (title, increments and units, curve sources, user curves, soil layers, axial
// stiffness, pile data) and the echo of the user's curves.
void ReadPileAndCurveRecords(ProjectReader& reader, EngineState& s, std::FILE* report);

// Records 9 to 13 (tip movements, head loads, soil settlement, modification factors). The tip
// movements are sorted or defaulted and the factors applied to the curves the solution uses.
void ReadLoadingRecords(ProjectReader& reader, EngineState& s, std::FILE* report);

}  // namespace engine
