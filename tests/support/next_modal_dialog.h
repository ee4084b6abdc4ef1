#pragma once
// A user's work in the modal dialog of type Dialog that the next call opens: the action runs once
// the dialog has shown, from its own event loop, and must close it.

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

template <typename Dialog>
void OnNextDialog(std::function<void(Dialog&)> action)
{
    QTimer::singleShot(0, [action] {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        action(*dialog);
    });
}
