#pragma once
// A desktop that has no program for any file, for the life of a test: every file it is asked to
// open is recorded and reported as not opened.

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

#include "text_file_opening.h"

class DesktopWithoutPrograms {
public:
    DesktopWithoutPrograms()
        : fPrevious(SetDesktopFileOpener([this](const QString& file, const std::function<void()>& whenItCannot) {
              asked << file;
              whenItCannot();
          }))
    {
    }
    ~DesktopWithoutPrograms() { SetDesktopFileOpener(std::move(fPrevious)); }
    DesktopWithoutPrograms(const DesktopWithoutPrograms&) = delete;
    DesktopWithoutPrograms& operator=(const DesktopWithoutPrograms&) = delete;

    QStringList asked;

private:
    DesktopFileOpener fPrevious;
};
