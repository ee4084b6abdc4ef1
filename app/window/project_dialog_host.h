#pragma once
// What the project dialogs ask of the main window that hosts them.

#include <QString>

enum class ProjectDialogKind { Title, PileProperties, QwFactors, Options };

class IProjectDialogHost {
public:
    virtual ~IProjectDialogHost() = default;

    // An edit in a dialog changed the project; the main window's DataChanged := true.
    virtual void SetDataChanged(bool changed) = 0;
    // The dialog has closed and frees itself with its sub-window; the main window clears the
    // dialog's open flag (TitleExists, cPPExists, SPExists, OptionsExists) and forgets it.
    virtual void DialogClosed(ProjectDialogKind kind) = 0;
    // The path of the external text editor (the main window's WordProcessor setting).
    virtual QString WordProcessorPath() const = 0;
    virtual void SetWordProcessorPath(const QString& path) = 0;
};
