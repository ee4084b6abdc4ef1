#pragma once
// Projects filled through the project data and the tables as a user fills them, for the writer,
// reader and engine tests.

#include <string>
#include <vector>

class TInputTables;
class TProgramData;

struct SampleProject {
    const char* name;
    void (*fill)(TProgramData& data, TInputTables& tables);
};

// Projects whose every value survives the file: each soil type, user curves, each load method,
// downdrag, modification factors, SI units.
const std::vector<SampleProject>& RoundTripProjects();

// The engine's own smallest project: one driven pile in soft clay.
void FillMinimalClay(TProgramData& data, TInputTables& tables);
