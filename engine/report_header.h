#pragma once
// The header of the report: program banner, the files of the run and the date of the analysis.

#include "engine_state.h"
#include "exchange_file.h"

#include <cstdio>

namespace engine {

void WriteReportHeader(std::FILE* report, const EngineState& s, const ExchangeFile& exchange);

}  // namespace engine
