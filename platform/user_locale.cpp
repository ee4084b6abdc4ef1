/*
 * Turns the system locale's decimal separator into one ASCII char and formats dates in the
 * locale's short form.
 */
#include "user_locale.h"

#include <QDate>
#include <QLocale>

#include "format_settings.h"

char UserDecimalSeparator()
{
    const QString separator = QLocale::system().decimalPoint();
    // A multi-character or non-ASCII separator cannot be one char, so '.' stands in.
    if (separator.size() != 1 || separator.front().unicode() > 0x7F)
        return '.';
    return separator.front().toLatin1();
}

void UseUserDecimalSeparator() { SetDecimalSeparator(UserDecimalSeparator()); }

QString UserShortDate(std::chrono::year_month_day date)
{
    // The month and day convert only to unsigned, hence the double cast.
    const QDate qtDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                       static_cast<int>(static_cast<unsigned>(date.day())));
    return QLocale::system().toString(qtDate, QLocale::ShortFormat);
}
