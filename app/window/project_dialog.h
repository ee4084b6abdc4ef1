#pragma once
// A dialog that edits project data as a sub-window of the main window. It has no OK or Cancel
// buttons: it loads its fields from the project data whenever it becomes the active sub-window and
// writes them back whenever another sub-window becomes active and when it is closed. A numeric
// field that refuses its entry blocks both: the dialog stays in front with the field focused, and
// a close is refused.
//
// The main window opens a dialog with ShowProjectDialog; activation and deactivation among the
// sub-windows reach the dialog by themselves. The main window calls FormDeactivate before its
// menus open (so that a pending entry is committed) and FormActivate after a unit switch.

#include <QMetaObject>
#include <QWidget>

#include "project_dialog_host.h"

class DataEditField;
class QMdiArea;
class QMdiSubWindow;
class TProgramData;

class ProjectDialog : public QWidget {
public:
    ProjectDialogKind Kind() const { return fKind; }

    // Loads the fields from the project data (or the setting the dialog edits).
    void FormActivate();
    // Writes the fields back. False when the focused numeric field refuses its entry: nothing is
    // written, the field's message has been shown and the dialog stays the active window.
    bool FormDeactivate();

    // The sub-window that shows the dialog; none until ShowProjectDialog placed it.
    QMdiSubWindow* SubWindow() const;

protected:
    ProjectDialog(IProjectDialogHost& host, ProjectDialogKind kind);

    IProjectDialogHost& Host() const { return fHost; }
    // The open project; none while a new project is being made.
    static TProgramData* Project();

    virtual void Load() = 0;
    virtual void WriteBack() = 0;

    // The value to write back from a field: the current value itself while the field still
    // shows it, else the field's value. A length converted between unit systems thus keeps its
    // digits beyond the 8 the field shows, unless the user typed another value.
    static long double ValueOf(const DataEditField& field, long double current);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The focused numeric field commits its entry; true when there is none or it was taken.
    bool FocusedFieldAccepts();
    void SubWindowActivated(QMdiSubWindow* window);
    void WatchSubWindowActivation();

    IProjectDialogHost& fHost;
    const ProjectDialogKind fKind;
    QMetaObject::Connection fActivationWatch;
    bool fActive = false;
    bool fClosed = false;
};

// Places the dialog in the area as a fixed-size sub-window with a title bar, system menu,
// minimise and close buttons (the first time), shows it and makes it the active sub-window,
// which loads its fields. Gives the sub-window.
QMdiSubWindow* ShowProjectDialog(QMdiArea& area, ProjectDialog& dialog);
