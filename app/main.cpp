// QUARVO2021: the program in which engineers enter a pile and its soil, run the computation
// library and look at the results.
#include <QApplication>

#include "main_window.h"
#include "settings_store.h"
#include "user_locale.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The application's title heads its message boxes.
    QApplication::setApplicationName(QStringLiteral("QUARVO 2020"));
    UseUserDecimalSeparator();

    SettingsStore settings(QStringLiteral("Marlek"), QStringLiteral("QUARVO"), QStringLiteral("2021.4.1"));
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    TMainForm window(settings, arguments, QApplication::applicationDirPath().toStdString());
    window.show();
    return QApplication::exec();
}
