#pragma once
// The scalar input of the open project: file names, title, unit system, pile properties, the
// choice of curve sources and load method, and the switches for downdrag and modification
// factors. The tabular input lives in the main window's tables, which every project empties and
// refills. Exactly one project exists at a time: the global ProgramData.

#include <cstdint>
#include <memory>
#include <string>

class IMainWindowHooks;
class TInputTables;

class TProgramData {
public:
    // A new, empty project: the main window's child windows closed, every table in English units
    // and at its minimum row count, the project unchanged. window may be null while no main
    // window exists.
    TProgramData(TInputTables& tables, IMainWindowHooks* window);
    TProgramData(const TProgramData&) = delete;
    TProgramData& operator=(const TProgramData&) = delete;

    // Reads a project file of format version 1 or less (".qv4d"), 2 (".qv3d") or 3 (".qvd"). A
    // read error is shown through the window and ends the reading; what was read until then
    // stays, every table is at least at its minimum rows, and the project has no file to save to
    // until it gets a new name.
    static std::unique_ptr<TProgramData> CreateFromFile(TInputTables& tables, IMainWindowHooks* window,
                                                        const std::string& name, int version);
    // The reader of the current format, for a project that the constructor has just made.
    void CreateFromFilev4(const std::string& name);

    // Writes the project to FileName in the current format and creates the empty ".gwi" companion
    // when none exists. The file is replaced in one step: a failure leaves the previous file
    // whole. Errors are raised as EInOutError; the project then stays changed.
    void Save();
    // Save under another name: the project takes the name only once it is saved there; a failure
    // leaves it with the name (and the state) of the last file it was saved to or read from.
    void SaveAs(const std::string& name);

    int Units() const { return fUnits; }
    // 1 English (lb, in), 2 SI (kN, m); other values are clamped. A real change rescales the
    // pile's lengths, tip area and tolerance; every table then switches and the open project
    // dialogs reload their fields.
    void SetUnits(int units);

    // Full path of the project file; "NewQUARVO.qv4d" for a project never saved.
    const std::string& FileName() const { return fFileName; }
    // Names the file the project is saved to (Save As); the project may now be saved there.
    void SetFileName(const std::string& name);
    // Set when the last open stopped at a read error: the file on disk holds more than the
    // project, so a plain Save must not overwrite it.
    bool ReadIncomplete() const { return fReadIncomplete; }
    // Whether the Save command must ask for a name: a project never saved, a file of an older
    // format, or a file that could not be read completely.
    bool NeedsSaveAs() const;

    std::string GRLfilename;  // the ".gwi" companion, set on every save
    std::string Title = "New Pile";
    std::string Name1;  // designer's name and date of the title dialog; not stored in the file
    std::string Date1;
    long double QFactor = 1.0L;  // multipliers of the tip Q-w curve
    long double wFactor = 1.0L;
    // Lengths, tip area and tolerance in inches (English) or metres (SI).
    long double OD = 0;
    long double PLength = 0;
    long double HeadCoord = 0;  // 0 at the ground surface, positive below it
    long double Tiparea = 0;
    long double Tolerance = 0.00001L;
    std::int32_t NINC = 50;  // pile increments
    std::int32_t LSO = 0;    // output detail of the computation library, only kept in the file
    // 2 when the file carries the soil layers, 1 when both curve kinds are entered by the user.
    std::int32_t METHOD = 2;
    std::int32_t METHODTZ = 1;  // 1 generated t-z curves, 2 user t-z curves
    std::int32_t METHODQW = 1;  // 1 generated Q-w curve, 2 user Q-w curve
    std::int32_t downdrag = 0;
    std::int32_t Ntipmove = 0;
    std::int32_t Ntopload = 0;
    // 0 tip movements chosen by the library, 1 user tip movements, 2 user pile-head loads.
    std::int32_t Nloadmethod = 0;
    // The file gave tip movements beside its pile-head loads. The library then solves those tip
    // movements before the loads, so they are written back with the loads.
    bool TipMovementsWithLoads = false;
    bool USETZFactor = false;
    bool USEQwFactor = false;
    bool CircPile = true;  // the elevation view draws the soil layers
    bool UserTz = false;
    bool UserQw = false;
    std::int32_t ModTZ = 0;  // 1 when modification factors apply to the t-z curves
    std::int32_t ModQw = 0;  // 1 when the Q-w factors apply to the tip curve

private:
    struct ToBeRead {};
    // A project about to be read from a file: as a new one, except that its tables stay empty,
    // since the reader fills them and grows them to their minimum rows when it is done.
    TProgramData(TInputTables& tables, IMainWindowHooks* window, ToBeRead);
    // Reads with the reader of the version; a read error is shown and marks the project.
    void ReadFile(const std::string& name, int version);
    // Marks the project as read only in part and shows why.
    void ReportReadError(const std::string& message);
    // The text of the project file. On the way the derived fields are set from the user's
    // choices and every layer-data table is trimmed to its two rows and numbered as its layer.
    std::string ProjectText();

    TInputTables& fTables;
    IMainWindowHooks* fWindow;
    int fUnits = 1;
    std::string fFileName = "NewQUARVO.qv4d";
    bool fReadIncomplete = false;
};

// The open project.
extern std::unique_ptr<TProgramData> ProgramData;

// New: the old project is freed, then a new empty one takes its place.
void NewProgramData(TInputTables& tables, IMainWindowHooks* window);
// Open: the old project is freed, then the file's project takes its place.
void OpenProgramData(TInputTables& tables, IMainWindowHooks* window, const std::string& name, int version);
