// QUARVO2021: the program in which engineers enter a pile and its soil, run the computation
// library and look at the results.
#include <QApplication>

#include "file_size_signal.h"
#include "main_window.h"
#include "settings_store.h"
#include "user_locale.h"

int main(int argc, char** argv)
{
    FailWritesBeyondFileSizeLimit();

    // The command line is the program's own: a project may be named "-reverse" or "-style", which
    // the toolkit would take out as its options. The toolkit sees only the program's name and
    // takes its settings from the environment (QT_QPA_PLATFORM, QT_STYLE_OVERRIDE, ...).
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    int toolkitArgumentCount = 1;
    char* toolkitArguments[] = {argv[0], nullptr};
    QApplication application(toolkitArgumentCount, toolkitArguments);
    // The application's title heads its message boxes.
    QApplication::setApplicationName(QStringLiteral("QUARVO 2020"));
    UseUserDecimalSeparator();

    SettingsStore settings(QStringLiteral("Marlek"), QStringLiteral("QUARVO"), QStringLiteral("2021.4.1"));
    TMainForm window(settings, arguments, QApplication::applicationDirPath().toStdString());
    window.show();
    return QApplication::exec();
}
