#pragma once
// Waits for what another process does (a file it writes, its end) as long as it takes, handling
// events meanwhile. A loaded machine may take seconds to start a process, so no test fails on a
// wall-clock limit of its own; a test that really hangs is ended by ctest's time-out.

#include <QTest>

template <typename Done>
void WaitUntil(Done done)
{
    while (!done())
        QTest::qWait(10);
}
