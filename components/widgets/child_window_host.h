#pragma once
// Where the program's non-modal child windows appear. The main window installs a host that takes
// them into its workspace; without one they are windows of their own on the desktop.

class QSize;
class QWidget;

class ChildWindowHost {
public:
    virtual ~ChildWindowHost() = default;
    // Takes a window that is about to be shown for the first time.
    virtual void Adopt(QWidget& window) = 0;
    // The largest size an adopted window may take for all of it and its frame to be seen.
    virtual QSize Room(const QWidget& window) const = 0;
};

// The host for child windows shown from now on; null for windows of their own. The host must
// outlive its installation.
void SetChildWindowHost(ChildWindowHost* host);
// Hands a window about to be shown for the first time to the installed host, if any.
void HostChildWindow(QWidget& window);
// The largest size the window may take for all of it to be seen: inside the host's workspace with
// its frame, or on its screen when it is a window of its own.
QSize ChildWindowRoom(const QWidget& window);
// Makes the window the active one, in front of the others: inside a workspace its frame, else
// the window itself.
void BringChildWindowToFront(QWidget& window);
