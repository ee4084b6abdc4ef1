#pragma once
// A desktop for the life of a test: every file it is asked to open is recorded, and it answers as
// told: opened; not opened, at once; or not opened, later from the event loop, as when the
// desktop's opener ends in failure.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

#include "text_file_opening.h"

class FakeDesktop {
public:
    enum class Answer { Opened, NotOpenedAtOnce, NotOpenedLater };

    explicit FakeDesktop(Answer answer)
        : fPrevious(SetDesktopFileOpener([this, answer](const QString& file, const std::function<void()>& whenItCannot) {
              asked << file;
              if (answer == Answer::NotOpenedAtOnce)
                  whenItCannot();
              else if (answer == Answer::NotOpenedLater)
                  QTimer::singleShot(0, QCoreApplication::instance(), whenItCannot);
          }))
    {
    }
    ~FakeDesktop() { SetDesktopFileOpener(std::move(fPrevious)); }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    QStringList asked;

private:
    DesktopFileOpener fPrevious;
};
