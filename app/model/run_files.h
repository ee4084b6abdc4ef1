#pragma once
// The files of an analysis run: the exchange file that names them for the computation library,
// and the report, plot-data and run-notes files the library writes beside the project file.

#include <cstdint>
#include <string>

// The computation library, loaded from the program's folder for each run.
inline constexpr const char* EngineLibraryFileName = "QUARVO2021_DLL.so";
// The exchange file, written into the project's folder before the call and deleted after it.
inline constexpr const char* ExchangeFileName = "names.dat";

// The project file's name with its extension replaced.
std::string ReportFileName(const std::string& projectFile);    // ".qv4o"
std::string PlotDataFileName(const std::string& projectFile);  // ".qv4p"
std::string RunNotesFileName(const std::string& projectFile);  // ".qv4r"

// Whether a project of that name would share its file with one its run writes: a report,
// plot-data or run-notes file (by extension, in any case) or the exchange file. A run would then
// write, delete or empty the project itself, so such a project is never run nor saved.
bool IsRunFileName(const std::string& fileName);

// The run's file (report, plot-data, run-notes or exchange file) that is the project file on disk
// under another name, or one of the names on the way to it: the project's name leads through a
// link at a run file's name (in a chain of links, or as a folder of the path), or ends at a run
// file, or the file has both names. The run would write, delete or replace that file and so
// destroy the project or take its name away, or have the library read the exchange file or its own
// output as the project. Empty when there is none.
std::string RunFileThatIsTheProject(const std::string& projectFile);

// The size of the run-notes file before a run, from which on the library adds the reason of a
// file that stops the run. A missing file counts as empty, and so does a name that is no plain
// file, which the library replaces by a new one.
std::uintmax_t RunNotesSize(const std::string& notesFile);
// What the library added to the run-notes file beyond the size it had before the run: its lines,
// ended by LF, without a line end after the last. Empty when it added nothing.
std::string RunNotesAddedSince(const std::string& notesFile, std::uintmax_t sizeBefore);

// The eight lines of the exchange file for a project file given by its full path: the program's
// version, two empty reserved lines, a reserved 0, then the project, report, plot-data and
// run-notes files. Raises EInOutError for a path with a line break in it, which the library
// would read as two lines.
std::string ExchangeFileText(const std::string& projectFile);
