// The file commands of the main window: New, Open, Save, Save As and the question whether to save
// a changed project first.
#include "main_window.h"

#include <QString>

#include <exception>
#include <filesystem>
#include <optional>

#include "plot_data_reader.h"
#include "program_data.h"
#include "project_file_access.h"
#include "project_file_names.h"
#include "prompter.h"
#include "run_files.h"

namespace {

const char* const OpenFilter = "QUARVO 2021 (*.qv4d)|*.qv4d|QUARVO 2014 (*.qv3d)|*.qv3d|QUARVO 2.0 (*.qvd)|*.qvd";
const char* const SaveFilter = "QUARVO 2021(*.qv4d)|*.qv4d|All Files(*.*)|*.*";

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Writes the project; a failure is shown with its reason and leaves the project changed.
bool SaveProject()
{
    try {
        ProgramData->Save();
    } catch (const std::exception& error) {
        prompter().information(Text(error.what()));
        return false;
    }
    return true;
}

// The full name of a file named from the current folder, as a name that no longer depends on it.
// Without a current folder (it was deleted) the name stays as given, and reading or writing the
// file tells why it fails.
std::string FullName(const std::string& fileName)
{
    std::error_code noCurrentFolder;
    const std::filesystem::path full = std::filesystem::absolute(fileName, noCurrentFolder);
    return (noCurrentFolder ? std::filesystem::path(fileName) : full).lexically_normal().string();
}

}  // namespace

bool TMainForm::SaveChangesPrompt()
{
    if (!DataChanged())
        return true;
    switch (prompter().confirm(QStringLiteral("Do you want to save any changes?"))) {
    case Prompter::Answer::Cancel:
        return false;
    case Prompter::Answer::No:
        return true;
    case Prompter::Answer::Yes:
        break;
    }
    return FileSaveClick();
}

void TMainForm::FileNewClick()
{
    if (!SaveChangesPrompt())
        return;
    NewProgramData(fTables, this);
    FileNewDone();
}

void TMainForm::FileNewDone()
{
    UpdateCaption();
    ShowOutput = false;
    CheckSpeedButtons();
}

void TMainForm::FileOpenClick()
{
    if (!SaveChangesPrompt())
        return;
    const Prompter::FileChoice choice =
        prompter().chooseFileToOpen(QStringLiteral("Open"), QString::fromLatin1(OpenFilter), QString());
    if (choice.fileName.isEmpty())
        return;
    const std::string fileName = choice.fileName.toStdString();
    // The extension decides the reader; the filter only when the name has none of the three.
    const int version = ProjectFormatVersion(fileName);
    OpenFileName(fileName, version != 0 ? version : choice.filterIndex);
}

bool TMainForm::OpenFileName(const std::string& fileName, int version)
{
    namespace fs = std::filesystem;
    // The project's folder becomes the current one, so the name must not depend on it.
    const std::string name = FullName(fileName);
    // A file that cannot be read at all (gone since it was listed, a folder, no permission) is
    // found before the open project is given up for it.
    if (const std::optional<std::string> problem = ProjectFileOpenProblem(name)) {
        prompter().information(Text(*problem));
        return false;
    }
    ProgramData.reset();
    std::error_code ignored;
    fs::current_path(FolderOf(name), ignored);
    try {
        OpenProgramData(fTables, this, name, version);
    } catch (const std::exception& error) {
        // The reader reports what it cannot read itself; any other failure leaves a new project,
        // never none.
        NewProgramData(fTables, this);
        FileNewDone();
        prompter().information(Text(error.what()));
        return true;
    }
    UpdateCaption();
    ShowOutput = false;
    // Plot data that cannot be looked at (a loop of links, say) is no result, like none at all.
    const std::string plotData = WithExtension(name, ".qv4p");
    std::error_code unreadable;
    if (fs::is_regular_file(plotData, unreadable))
        ShowOutput = ReadPlotData(plotData, fPlots, *ProgramData, fTables);
    CheckSpeedButtons();
    UpdatePrevFile(ProgramData->FileName());
    return true;
}

bool TMainForm::FileSaveClick()
{
    if (ProgramData->NeedsSaveAs())
        return FileSaveAsClick();
    return SaveProject();
}

bool TMainForm::FileSaveAsClick()
{
    try {
        return SaveProjectAs();
    } catch (const std::exception& error) {
        prompter().information(Text(error.what()));
        CheckSpeedButtons();
        return false;
    }
}

bool TMainForm::SaveProjectAs()
{
    namespace fs = std::filesystem;
    const std::string current = ProgramData->FileName();
    const auto askForName = [&current](const std::string& proposed) {
        return prompter().saveFileName(Text("Save " + FileTitle(current) + " As"), QString::fromLatin1(SaveFilter),
                                       Text(WithExtension(proposed, ".qv4d")),
                                       QString::fromLatin1(ProjectFileExtension));
    };
    QString chosen = askForName(current);
    // A run would write its results over a project saved under one of its files' names.
    while (!chosen.isEmpty() && IsRunFileName(chosen.toStdString())) {
        const std::string name = fs::path(chosen.toStdString()).filename().string();
        prompter().information(Text(name + " is the name of a file the analysis writes. Please save the project "
                                           "under another name, such as "
                                    + WithExtension(name, ".qv4d") + "."));
        chosen = askForName(chosen.toStdString());
    }
    if (!chosen.isEmpty()) {
        ProgramData->SaveAs(FullName(chosen.toStdString()));
        UpdateCaption();
        // Only a file that exists is worth reopening from the list.
        UpdatePrevFile(ProgramData->FileName());
    }
    CheckSpeedButtons();
    HideAll();
    return !chosen.isEmpty();
}

void TMainForm::ReadResults(const std::string& plotDataFile)
{
    ShowOutput = ReadPlotData(plotDataFile, fPlots, *ProgramData, fTables);
    if (!ShowOutput)
        prompter().information(QStringLiteral("An error occured in running the main program."));
}

void TMainForm::FileExitClick()
{
    close();
}
