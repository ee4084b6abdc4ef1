// Writes the program's icon, as its windows show it, into an icon theme's folder layout for the
// desktop: <folder>/<size>x<size>/apps/quarvo.png for each size given.
// Usage: render_program_icon <folder> <size>...
#include <QDir>
#include <QString>

#include <cstdio>

#include "toolbar_icons.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: render_program_icon <folder> <size>...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        bool isNumber = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
        const QString apps = QStringLiteral("%1x%1/apps").arg(size);
        if (!isNumber || size <= 0 || !folder.mkpath(apps) ||
            !ToolbarIconPicture(ProgramIcon, size).save(folder.filePath(apps + QStringLiteral("/quarvo.png")))) {
            std::fprintf(stderr, "render_program_icon: cannot write the icon of size %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
