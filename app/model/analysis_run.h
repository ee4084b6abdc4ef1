#pragma once
// The analysis run of the command "Run Analysis": the project is saved, the exchange file names
// the files of the run, the computation library is loaded from the program's folder and called
// once, and its plot-data file is read back into the result plots.

#include <string>

class IUserFeedback;
class TProgramData;

// What the run asks of the main window.
class IAnalysisRunWindow {
public:
    virtual ~IAnalysisRunWindow() = default;

    // Save As: asks the user for a file name and saves the project under it. False when the user
    // cancelled; a failed write is raised (any std::exception), not shown.
    virtual bool SaveProjectAs() = 0;
    // ShowOutput := ReadPlotData of the file, with the reader's error messages on.
    virtual void ReadResults(const std::string& plotDataFile) = 0;
    // ShowOutput := False: the result plots do not hold results of the project's files.
    virtual void DiscardResults() = 0;
    // Enables the commands for the new state of the project and its files.
    virtual void CheckSpeedButtons() = 0;
    // Closes every child window.
    virtual void HideAll() = 0;
};

// Runs the analysis of project with the library in programFolder. Messages and the wait cursor
// go through feedback.
//
// A project never saved, or not in the current format, goes through Save As; when the user
// cancels, or the name given is one of the run's own files (IsRunFileName), nothing more happens. A failed save or a failed exchange file ends the run with its
// message, so the library never computes old files; so does a project file that is one of the
// run's files on disk under another name (RunFileThatIsTheProject). While the run goes on, the C library's
// numbers in this process use "." as the decimal separator; the program's own number format stays
// the user's. The project's folder becomes the current folder and
// stays it. An old plot-data file is deleted just before the call, so results of an earlier run
// never show as new ones. The library is released, the exchange file deleted and the decimal
// separator restored on every path. A call while a run goes on does nothing.
//
// The library's status decides what the user is told. The results of a run that stopped with an
// error are not read: the report tells why, and the result plots show nothing until a sound run.
// A run stopped by a file that could not be read or written names that file and the system's
// reason, which the library adds to the run notes, since the report may be the file that failed.
// When the notes could not take it either, the user is told so, with the room left on the device
// of the project's folder, and is not sent to the report.
//
// Raises only what the window raises from ReadResults, CheckSpeedButtons or HideAll.
void RunAnalysis(TProgramData& project, const std::string& programFolder, IAnalysisRunWindow& window,
                 IUserFeedback& feedback);
