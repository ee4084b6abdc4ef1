#pragma once
// A desktop that has no program for any file, for the life of a test: every file it is asked to
// open is recorded and reported as not opened.

#include "fake_desktop.h"

class DesktopWithoutPrograms : public FakeDesktop {
public:
    DesktopWithoutPrograms() : FakeDesktop(Answer::NotOpenedAtOnce) {}
};
