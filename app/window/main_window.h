#pragma once
// The program's main window: the workspace in which the table windows and dialogs of the open
// project appear as child windows, the menus and the toolbar with their commands, the list of
// recent projects, the settings of the current user, and the project's life from New or Open to
// Save and Close. It owns the input tables and the result plots for the whole run; the project
// data is the global ProgramData.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <string>

#include "child_window_host.h"
#include "input_tables.h"
#include "main_menus.h"
#include "main_window_hooks.h"
#include "recent_files.h"
#include "result_plots.h"

class QMdiArea;
class QMdiSubWindow;
class SettingsStore;

class TMainForm : public QMainWindow, public IMainWindowHooks, private ChildWindowHost {
public:
    // settings keeps the editor and the recent files; arguments are the command line without the
    // program's name (its first entry names a project to open). The window is ready once shown.
    TMainForm(SettingsStore& settings, QStringList arguments, QWidget* parent = nullptr);
    ~TMainForm() override;

    // What the project data asks of the main window.
    void HideAll() override;
    void ReactivateProjectDialogs() override;
    void ShowReadError(const std::string& message) override;

    // The project changed: an edit held outside the tables, or any table changed. Writing false
    // also clears the tables' flags.
    bool DataChanged() const;
    void SetDataChanged(bool changed);

    // Asks to save a changed project; false when the user cancelled, or when the save he asked
    // for did not happen (Save As cancelled, or the file could not be written).
    bool SaveChangesPrompt();
    // The active child window commits or checks its pending entry, as it does when the user
    // leaves it. False when the child refused its entry (it has said why and stays in front).
    // A child window tells so by ignoring the deactivation event it is sent.
    bool DeactivateActiveChild();

    // The file commands. Save and Save As return whether the project is now on disk.
    void FileNewClick();
    void FileOpenClick();
    void OpenFileName(const std::string& fileName, int version);
    bool FileSaveClick();
    bool FileSaveAsClick();
    void FileExitClick();

    // Enables the toolbar's buttons by the project's state.
    void CheckSpeedButtons();

    // The unit switch: a real change rescales the project and its tables.
    void UnitsClick(int units);

    TInputTables& Tables() { return fTables; }
    TResultPlots& Plots() { return fPlots; }
    const TMainMenus& Menus() const { return fMenus; }
    QMdiArea& Workspace() const { return *fWorkspace; }
    const TRecentFiles& RecentFiles() const { return fRecentFiles; }

    // Path of the external text editor; empty for the desktop's opener.
    QString WordProcessor;
    // The result plots hold the data of the current project's plot-data file.
    bool ShowOutput = false;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Child windows become frames of the workspace.
    void Adopt(QWidget& window) override;

    void FormShow();
    // What follows a new project: caption, no results, buttons.
    void FileNewDone();
    void ConnectCommands();
    // An option switch of the Options menu sets a field of the project.
    template <class T>
    void SetOption(T& field, T value);
    // Opens a file by its extension as the command line, a recent file or a dropped file does;
    // a file of another extension is not opened. False when nothing was opened.
    bool OpenByExtension(const std::string& fileName);
    void UpdateCaption();
    void UpdatePrevFile(const std::string& fileName);
    void ReadSettings();
    void UpdateRegister();
    // Menu opening.
    void FileMenuClick();
    void MyFilePopupHandler(int index);
    void WindowMenuClick();
    void ActivateMenuClick(int index);
    void ArrangeIcons();
    // The active child changed: the one left behind runs its deactivation handler.
    void ChildActivated(QMdiSubWindow* child);

    SettingsStore& fSettings;
    QStringList fArguments;
    TInputTables fTables;
    TResultPlots fPlots;
    TMainMenus fMenus;
    QMdiArea* fWorkspace;
    TRecentFiles fRecentFiles;
    QPointer<QMdiSubWindow> fActiveChild;
    bool fShown = false;
};
