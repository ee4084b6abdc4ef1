#pragma once
// Engine states with soil tables for the unit tests of lookups and curve generators, and a report
// file whose text the tests read back.

#include "engine_state.h"

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

// One layer-property row with its unit-weight row at the same depth.
struct SoilRow {
    float depth = 0.0f;
    float unitWeight = 0.0f;
    float strength = 0.0f;
    float frictionAngle = 0.0f;
    float e50 = 0.0f;
    float blowCount = 0.0f;
    float peakMovement = 0.0f;
    float residualRatio = 0.0f;
    float unitSide = 0.0f;
    float unitTip = 0.0f;
};

// A zero state, as at the start of a run; too large for the stack.
std::unique_ptr<engine::EngineState> makeZeroState();

// Fills the layer-property and unit-weight rows (two per layer, as the project file gives them)
// and the layers they bound, all of one soil type.
void setSoilRows(engine::EngineState& s, std::initializer_list<SoilRow> rows, int soilType = 1);

// A report file in a temporary file; text() returns everything written so far.
class ReportFile {
public:
    ReportFile();
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    std::FILE* file() const { return file_; }
    std::string text() const;

private:
    std::FILE* file_;
};

// The warning block of a lookup below its rows, as it must appear in the report.
std::string expectedWarning(const std::string& depthField, const std::string& tableText);
