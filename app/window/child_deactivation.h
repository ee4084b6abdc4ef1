#pragma once
// The event by which the main window tells a child window of its workspace that it stops being
// the active child: another child becomes active, or a command is about to run. The child commits
// or checks its pending entries then, and ignores the event to refuse.
//
// Qt sends WindowDeactivate events of its own down to every child whenever the main window as a
// whole loses the activation: to another program, or to a message box. It sends them on as plain
// events, not as spontaneous ones, so only the class of this event tells the two apart. Losing
// the activation that way is no leaving of the child.

#include <QEvent>

class ChildDeactivateEvent : public QEvent {
public:
    ChildDeactivateEvent() : QEvent(QEvent::WindowDeactivate) {}
};

inline bool IsChildDeactivation(const QEvent& event)
{
    return dynamic_cast<const ChildDeactivateEvent*>(&event) != nullptr;
}
