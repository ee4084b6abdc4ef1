#pragma once
// Reads the plot-data file (".qv4p") that the computation library writes into the result plots:
// the t-z curves, the tip's Q-w curve, the load and the movement along the pile for every tip
// movement, and the load-settlement curve at the head. The head-load rows at the end of the file
// are not read.
//
// Values are converted to the units of the plots' axes: in English units depths go from inches
// to feet and loads from pounds to kips; in SI units the pile movements of the displacement plots
// go from metres to millimetres.

#include <string>

class TInputTables;
class TProgramData;
class TResultPlots;

// True when the file was read completely. A file that cannot be opened, a file far larger than the
// library writes (refused before it is read), a value that is not a number, a number beyond the
// range of the library's results, the end of the file before the summary rows are complete, a t-z
// curve without points, a count beyond what the library writes, or no tip movements end the reading
// with false; the plots keep what was read until then. The project gives the unit system of the
// curve names and the downdrag switch with its settlement table. On failure, error (when given)
// receives what was wrong, for the record; the user is told only that the run went wrong.
bool ReadPlotData(const std::string& fileName, TResultPlots& plots, const TProgramData& project,
                  const TInputTables& tables, std::string* error = nullptr);
