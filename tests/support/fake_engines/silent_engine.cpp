// An entry that writes none of the run's files; it only leaves "entry-called" in the current
// folder, so that a test can tell that it ran.
#include <cstdint>
#include <fstream>

extern "C" __attribute__((visibility("default"))) std::int32_t IQUARVO(std::int32_t, std::int32_t)
{
    std::ofstream("entry-called") << "called\n";
    return 0;
}
