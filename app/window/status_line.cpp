#include "status_line.h"

#include <QPainter>

#include <algorithm>

namespace {
// Qt's margins of a status line's message: before it, and after it for the size grip.
constexpr int LeadingMargin = 6;
constexpr int TrailingMargin = 12;
}  // namespace

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent) {}

QString StatusLine::ShownMessage() const
{
    return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, MessageArea().width());
}

void StatusLine::paintEvent(QPaintEvent* event)
{
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().windowText().color());
    painter.drawText(MessageArea(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, ShownMessage());
}

QRect StatusLine::MessageArea() const
{
    return QRect(LeadingMargin, 0, std::max(0, width() - LeadingMargin - TrailingMargin), height());
}
