/*
 * Holds one program-wide host pointer, null until SetChildWindowHost sets it, which
 * HostChildWindow and ChildWindowRoom consult; with no host, windows stand alone and are measured
 * by their screen.
 */
#include "child_window_host.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

namespace {
ChildWindowHost*& CurrentHost()
{
    static ChildWindowHost* host = nullptr;
    return host;
}
}  // namespace

void SetChildWindowHost(ChildWindowHost* host)
{
    CurrentHost() = host;
}

void HostChildWindow(QWidget& window)
{
    if (ChildWindowHost* host = CurrentHost())
        host->Adopt(window);
}

QSize ChildWindowRoom(const QWidget& window)
{
    // A window without a parent widget is measured as a window of its own, by its screen or else
    // the primary one.
    if (ChildWindowHost* host = CurrentHost(); host != nullptr && window.parentWidget() != nullptr)
        return host->Room(window);
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().size() : window.size();
}

void BringChildWindowToFront(QWidget& window)
{
    // Inside an MDI frame, the frame is the one that is restored, made active and raised.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
        if (frame->isMinimized())
            frame->showNormal();
        if (QMdiArea* area = frame->mdiArea())
            area->setActiveSubWindow(frame);
        frame->raise();
        return;
    }
    window.raise();
    window.activateWindow();
}
