#pragma once
// The main window's status line, where the hints of the commands show. A hint is shown whole;
// only when the line is too short for it, as on a narrow window, is its end left off and marked
// with an ellipsis, instead of the text being cut off in the middle of a word as if it were
// complete.

#include <QStatusBar>

class StatusLine : public QStatusBar {
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // The current message as the line shows it.
    QString ShownMessage() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the message is drawn: the line less its margins and its size grip.
    QRect MessageArea() const;
};
