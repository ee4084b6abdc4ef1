#pragma once
// A dialog that edits project data as a child window of the main window's workspace. It has no
// OK or Cancel buttons: it loads its fields from the project data whenever it becomes the active
// child and writes them back when it stops being the active child and when it is closed. A
// numeric field that refuses its entry blocks both: the dialog stays in front with the field
// focused, and a close is refused.
//
// It follows the protocol of the program's child windows: the main window sends it a child
// deactivation event (ChildDeactivateEvent) when another child becomes active and before a
// command runs, and the dialog ignores that event when it refuses. It notices its own activation
// through the workspace.

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include "project_dialog_host.h"

class DataEditField;
class QMdiSubWindow;
class TProgramData;

class ProjectDialog : public QWidget {
public:
    ProjectDialogKind Kind() const { return fKind; }

    // Loads the fields from the project data (or the setting the dialog edits).
    void FormActivate();
    // Writes the fields back. False when the focused numeric field refuses its entry: nothing is
    // written, the field's message has been shown and the dialog comes back to the front.
    bool FormDeactivate();

    // The workspace frame that shows the dialog; none while it is not hosted in a workspace.
    QMdiSubWindow* SubWindow() const;

protected:
    ProjectDialog(IProjectDialogHost& host, ProjectDialogKind kind);

    IProjectDialogHost& Host() const { return fHost; }
    // The open project; none while a new project is being made.
    static TProgramData* Project();

    virtual void Load() = 0;
    virtual void WriteBack() = 0;

    // The value to write back from a field: the project's current value itself while the field
    // shows the value it was loaded with, untouched by the user, else the field's value. Looking
    // at a dialog thus changes nothing: not a value beyond the field's limits, not the digits
    // beyond the 8 the field shows (a length converted between unit systems keeps them).
    static long double ValueOf(const DataEditField& field, long double current);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The dialog's active control, when it is a numeric field, commits its entry; true when there
    // is none or it was taken. False while a field's refusal of its entry is still pending.
    bool FocusedFieldAccepts();
    // Written back only what was loaded: fields that never showed the project's values hold
    // nothing of it.
    void WriteBackLoaded();
    // From now on, the dialog loads its fields whenever its frame becomes the active child.
    void WatchActivation();
    friend void ShowProjectDialog(ProjectDialog& dialog);

    IProjectDialogHost& fHost;
    const ProjectDialogKind fKind;
    QMetaObject::Connection fActivationWatch;
    // The control of the dialog that last had the focus. Qt may already have moved the dialog's
    // own focus record to the next child by the time the deactivation arrives.
    QPointer<QWidget> fActiveControl;
    bool fLoaded = false;
    bool fActive = false;
    bool fClosed = false;
};

// Shows the dialog as the main window's commands do: the first time it is handed to the
// workspace (the installed child-window host) with the size of its contents; it is shown and made
// the active child, which loads its fields.
void ShowProjectDialog(ProjectDialog& dialog);
