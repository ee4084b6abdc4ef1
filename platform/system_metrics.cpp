#include "system_metrics.h"

#include <QApplication>
#include <QStyle>

// Qt styles draw both scroll bars with the same extent.
int verticalScrollBarWidth() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

int horizontalScrollBarHeight() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }
