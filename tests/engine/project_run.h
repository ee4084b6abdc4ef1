#pragma once
// Runs the engine on a project text in a fresh folder and keeps what it wrote.

#include "plot_data.h"

#include <cstdint>
#include <string>

struct ProjectRun {
    std::int32_t status;
    std::string report;
    std::string plotText;
    PlotData plot;  // parsed only after a sound run
};

ProjectRun runProject(const std::string& projectText);
