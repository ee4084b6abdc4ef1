/*
 * Records the focused control of one child window, together with that control's parents, and later
 * gives focus back to the first of them that can still take it. Restore tries each remembered set
 * once.
 */
#include "child_focus_keeper.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <utility>

void ChildFocusKeeper::Remember(QMdiSubWindow* child)
{
    QWidget* window = child != nullptr ? child->widget() : nullptr;
    QWidget* control = window != nullptr ? window->focusWidget() : nullptr;
    // An empty focus for the same child keeps the earlier record; for any other child the record
    // is replaced, and may become empty.
    if (control == nullptr && child == fChild)
        return;
    fChild = child;
    fControls.clear();
    // The list runs from the focused control outward, stopping before the child's own widget.
    // QPointer turns a deleted control into null.
    for (QWidget* widget = control; widget != nullptr && widget != window; widget = widget->parentWidget())
        fControls.emplace_back(widget);
}

void ChildFocusKeeper::Restore(const QMdiArea& workspace)
{
    if (QApplication::activePopupWidget() != nullptr)
        return;
    // The record is cleared before any check, so a failed restore is not tried again.
    const QPointer<QMdiSubWindow> child = std::exchange(fChild, nullptr);
    const std::vector<QPointer<QWidget>> controls = std::exchange(fControls, {});
    if (child == nullptr || child != workspace.currentSubWindow() || workspace.window()->focusWidget() != nullptr)
        return;
    // The first remembered control that is still alive, visible, enabled and focusable takes the
    // focus.
    for (QWidget* control : controls) {
        const bool canTakeFocus = control != nullptr && control->isVisible() && control->isEnabled() &&
                                  control->focusPolicy() != Qt::NoFocus;
        if (canTakeFocus) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
