#pragma once
// The program's main window: the workspace in which the table windows and dialogs of the open
// project appear as child windows, the menus and the toolbar with their commands and enabling,
// the list of recent projects, the settings of the current user, the project's life from New or
// Open to Save and Close, and the analysis run. It owns the input tables and the result plots for
// the whole run; the project data is the global ProgramData.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <string>

#include "analysis_run.h"
#include "child_focus_keeper.h"
#include "child_window_host.h"
#include "input_tables.h"
#include "main_menus.h"
#include "main_window_hooks.h"
#include "project_dialog_host.h"
#include "recent_files.h"
#include "result_plots.h"
#include "side_view_command.h"

class QMdiArea;
class QMdiSubWindow;
class SettingsStore;
class TAboutBox;
class TDlgExport;
class TDlgOptions;
class TdlgTitle;
class TfrmMaterial;
class TfrmQwFactors;
struct TCommandStates;

class TMainForm : public QMainWindow,
                  public IMainWindowHooks,
                  public IAnalysisRunWindow,
                  public IProjectDialogHost,
                  private ChildWindowHost {
public:
    // settings keeps the editor, the recent files and the update-check address; arguments are
    // the command line without the program's name (its first entry names a project to open);
    // programFolder holds the computation library and the manuals. The window is ready once
    // shown.
    TMainForm(SettingsStore& settings, QStringList arguments, std::string programFolder,
              QWidget* parent = nullptr);
    ~TMainForm() override;

    // What the project data and the run ask of the main window.
    void HideAll() override;
    void ResetResultPlots() override { fPlots.Reset(); }
    void ReactivateProjectDialogs() override;
    void ShowReadError(const std::string& message) override;
    bool SaveProjectAs() override;
    void ReadResults(const std::string& plotDataFile) override;
    void DiscardResults() override { ShowOutput = false; }
    // Enables the toolbar's buttons by the project's state; called after every change of it.
    void CheckSpeedButtons() override;

    // The project changed: an edit held outside the tables, or any table changed. Writing false
    // also clears the tables' flags.
    bool DataChanged() const;
    void SetDataChanged(bool changed) override;

    // Asks to save a changed project; false when the user cancelled, or when the save he asked
    // for did not happen (Save As cancelled, or the file could not be written).
    bool SaveChangesPrompt();
    // The active child window commits or checks its pending entry, as it does when the user
    // leaves it. False when the child refused its entry (it has said why and stays in front).
    // A child window tells so by ignoring the deactivation event it is sent.
    bool DeactivateActiveChild();
    // Runs a command of the user's as the menus and the toolbar run theirs: the active child
    // first commits its pending entry, and a refused entry stops the command; a failure is shown
    // instead of leaving the handler.
    void RunCommand(const std::function<void()>& command);

    // The file commands. Save and Save As return whether the project is now on disk.
    void FileNewClick();
    void FileOpenClick();
    // Opens the file with the reader of the version. A file that cannot be read at all is
    // reported by its name and leaves the open project as it is: false then.
    bool OpenFileName(const std::string& fileName, int version);
    bool FileSaveClick();
    bool FileSaveAsClick();
    void FileExitClick();

    // The unit switch: a real change rescales the project and its tables.
    void UnitsClick(int units);
    // The analysis run of the open project.
    void CompRunClick();

    // Path of the external text editor; empty for the desktop's opener. The text-editor dialog
    // sets it; the table windows open their data files with it too.
    const QString& WordProcessor() const { return fWordProcessor; }
    void SetWordProcessor(const QString& program);

    // What the project dialogs ask of the window that hosts them.
    void DialogClosed(ProjectDialogKind kind) override;
    QString WordProcessorPath() const override { return fWordProcessor; }
    void SetWordProcessorPath(const QString& path) override { SetWordProcessor(path); }

    // The dialog commands of the Data and Options menus: each dialog is made while its open flag
    // is clear, then shown and brought to the front.
    void DataTitleClick();
    void materialClick();
    void QwFactorTableClick();
    void CompTextClick();
    // The project dialogs, each while its open flag is set; else none.
    TdlgTitle* TitleDialog() const;
    TfrmMaterial* PilePropertiesDialog() const;
    TfrmQwFactors* QwFactorsDialog() const;
    TDlgOptions* OptionsDialog() const;

    // The elevation views: the one of program start and the one of the view command.
    const TSideViewCommand& SideView() const { return fSideView; }
    // The about box and the export dialog, made hidden with the window and shown modally.
    TAboutBox& AboutBox() const { return *fAboutBox; }
    TDlgExport& DlgExport() const { return *fDlgExport; }
    void HelpAboutClick();
    void ExportExcelClick();

    TInputTables& Tables() { return fTables; }
    TResultPlots& Plots() { return fPlots; }
    const TMainMenus& Menus() const { return fMenus; }
    QMdiArea& Workspace() const { return *fWorkspace; }
    const TRecentFiles& RecentFiles() const { return fRecentFiles; }

    // The result plots hold the data of the current project's plot-data file.
    bool ShowOutput = false;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Child windows become frames of the workspace.
    void Adopt(QWidget& window) override;
    QSize Room(const QWidget& window) const override;

    void FormShow();
    // The about box and the export dialog: made once, hidden, and shown by their commands.
    void CreateHiddenDialogs();
    // What follows a new project: caption, no results, buttons.
    void FileNewDone();
    void ConnectCommands();
    // An option switch of the Options menu sets a field of the project.
    template <class T>
    void SetOption(T& field, T value);
    // Opens the project that the command line names, if any; false when none was opened.
    bool OpenCommandLineProject();
    // Opens a file by its extension as the command line, a recent file or a dropped file does;
    // a file of another extension is not opened. False when nothing was opened.
    bool OpenByExtension(const std::string& fileName);
    // A recent or a dropped project: opened by its extension once the changed project is saved
    // or given up.
    void OpenProjectFile(const std::string& fileName);
    void UpdateCaption();
    void UpdatePrevFile(const std::string& fileName);
    void ReadSettings();
    void UpdateRegister();
    // The enabled and checked states of every command for the project as it is now.
    TCommandStates CurrentCommandStates() const;
    // Menu opening.
    void FileMenuClick();
    void DataMenuClick();
    void Option1Click();
    void OptionsUnitsClick();
    void ComputationMenuClick();
    void GraphicsMenuClick();
    void HelpMenuClick();
    void WindowMenuClick();
    void MyFilePopupHandler(int index);
    void ActivateMenuClick(int index);
    void ArrangeIcons();
    // The active child changed: the one left behind runs its deactivation handler.
    void ChildActivated(QMdiSubWindow* child);
    // Once the command or menu of the moment is over, the control of the active child that had
    // the focus before it committed takes it back, unless another window has come to the front.
    void GiveChildFocusBackLater();
    // Shows a file of the project in the text editor, or else as OpenTextFile tells.
    void EditText(const std::string& fileName);
    void CheckforUpdates1Click();

    SettingsStore& fSettings;
    QStringList fArguments;
    std::string fProgramFolder;
    TInputTables fTables;
    TResultPlots fPlots;
    TMainMenus fMenus;
    QMdiArea* fWorkspace;
    TSideViewCommand fSideView;
    TAboutBox* fAboutBox = nullptr;
    TDlgExport* fDlgExport = nullptr;
    // Open flags of the project dialogs, and the dialogs they stand for.
    bool TitleExists = false;
    bool OptionsExists = false;
    bool cPPExists = false;
    bool SPExists = false;
    QPointer<TdlgTitle> fTitleDialog;
    QPointer<TfrmMaterial> fPilePropertiesDialog;
    QPointer<TfrmQwFactors> fQwFactorsDialog;
    QPointer<TDlgOptions> fOptionsDialog;
    TRecentFiles fRecentFiles;
    QString fWordProcessor;
    QString fUpdateCheckAddress;
    QPointer<QMdiSubWindow> fActiveChild;
    ChildFocusKeeper fChildFocus;
    bool fShown = false;
};
