#pragma once
// What the project data asks of the main window while a project is created, read or switched
// between unit systems. The main window implements it; until a window exists the project data
// holds no hooks and these steps have nothing to act on.

#include <string>

class IMainWindowHooks {
public:
    virtual ~IMainWindowHooks() = default;

    // Closes every child window of the main window (table windows, plots, dialogs).
    virtual void HideAll() = 0;
    // The result plots as their definitions give them, without curves: the curve names,
    // visibility, graph titles and display options that the user set for the project before go
    // with its results.
    virtual void ResetResultPlots() = 0;
    // The Q-w factor dialog, then the pile-properties dialog, when open, reload their fields from
    // the project data (after a unit switch).
    virtual void ReactivateProjectDialogs() = 0;
    // A project file could not be read completely: the reader's text in a box with the
    // information icon and an OK button.
    virtual void ShowReadError(const std::string& message) = 0;
};
