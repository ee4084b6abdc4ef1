#pragma once
// The control that had the focus in the active child window when the main window asked the child
// to commit its entry before a command. The child lets go of the focus as it commits (a table
// window's grid closes its cell editor), yet a command that leaves the same child in front (Save,
// an option switch, a menu opened and closed again) must not send the user's next keys nowhere:
// the control takes the focus back. A command that brings another window to the front leaves the
// focus there.

#include <QPointer>

#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

class ChildFocusKeeper {
public:
    // Remembers the control of child that has the focus, or would get it back with its window. A
    // child that holds none keeps what was remembered for it: a menu opened for the command has
    // already asked the child to commit.
    void Remember(QMdiSubWindow* child);
    // Gives the focus back to the remembered control when its child is still the workspace's
    // current one and nothing in the main window holds the focus, then forgets it. While a menu
    // is open nothing happens: its closing asks again.
    void Restore(const QMdiArea& workspace);

private:
    QPointer<QMdiSubWindow> fChild;
    // The control and its parents up to the child's window: a cell editor that the commit closed
    // gives way to its grid.
    std::vector<QPointer<QWidget>> fControls;
};
