#pragma once
// The input schema of the main window: every table's columns, units, limits, templates and
// window settings, and what the main window changes in them when it is created.

class TInputTables;

// Gives the empty tables their identifiers, texts, limits, window settings and columns.
void DefineInputTables(TInputTables& tables);
// The comments under the grids and the layer-data columns that each soil type hides; the layer
// tables made later from the templates take the hidden columns with them.
void ApplyStartUpSettings(TInputTables& tables);
