/*
 * Passes message text to the program's Prompter as QString and shows the wait cursor as Qt's
 * application-wide override cursor.
 */
#include "qt_user_feedback.h"

#include <QCursor>
#include <QGuiApplication>
#include <QString>

#include "prompter.h"

void QtUserFeedback::Information(const std::string& text) { prompter().information(QString::fromStdString(text)); }

void QtUserFeedback::Plain(const std::string& text) { prompter().plain(QString::fromStdString(text)); }

// Qt stacks override cursors, so each ShowWaitCursor needs its own RestoreCursor; TWaitCursor
// pairs the two calls.
void QtUserFeedback::ShowWaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

void QtUserFeedback::RestoreCursor() { QGuiApplication::restoreOverrideCursor(); }
