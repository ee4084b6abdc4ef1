// The hints of the toolbar's commands in the main window's status line: whole where the line has
// room, else their beginning with an ellipsis, never cut off as if complete.
#include <QAction>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QStatusBar>
#include <QToolBar>

#include "main_window_fixture.h"
#include "status_line.h"

namespace {

class StatusLineTest : public MainWindowTest {
protected:
    // The hint of a toolbar button as the status line shows it while the pointer is on it.
    static QString ShownHint(TMainForm& window, QAction* button)
    {
        QWidget* widget = window.findChild<QToolBar*>()->widgetForAction(button);
        QEnterEvent enter(QPointF(1, 1), widget->mapTo(&window, QPointF(1, 1)), widget->mapToGlobal(QPointF(1, 1)));
        QCoreApplication::sendEvent(widget, &enter);
        const auto* line = dynamic_cast<const StatusLine*>(window.statusBar());
        EXPECT_NE(line, nullptr) << "the main window's status line";
        EXPECT_EQ(window.statusBar()->currentMessage(), button->statusTip());
        return line != nullptr ? line->ShownMessage() : window.statusBar()->currentMessage();
    }
};

TEST_F(StatusLineTest, EveryHintIsShownWholeWhereTheLineHasRoom)
{
    TMainForm& window = Start();
    window.resize(800, 600);
    for (QAction* button : window.findChild<QToolBar*>()->actions()) {
        if (button->isSeparator())
            continue;
        EXPECT_EQ(ShownHint(window, button), button->statusTip()) << button->objectName().toStdString();
    }
}

TEST_F(StatusLineTest, AHintTooLongForTheLineEndsWithAnEllipsis)
{
    TMainForm& window = Start();
    QAction* headLoads = window.Menus().SpeedButton17;
    window.statusBar()->setFixedWidth(window.statusBar()->fontMetrics().horizontalAdvance(headLoads->statusTip()) / 2);
    const QString shown = ShownHint(window, headLoads);
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(headLoads->statusTip().startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_GT(shown.size(), 1);

    window.statusBar()->setMinimumWidth(0);
    window.statusBar()->setMaximumWidth(QWIDGETSIZE_MAX);
    window.resize(800, 600);
    EXPECT_EQ(ShownHint(window, headLoads), headLoads->statusTip()) << "whole again once the line has room";
}

}  // namespace
