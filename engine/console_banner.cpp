/*
 * Writes the banner to standard error, followed by three empty lines.
 */
#include "console_banner.h"

#include <cstdio>

namespace engine {

void WriteConsoleBanner()
{
    std::fputs(" PROGRAM QUARVO FOR COMPUTING LOAD VS. SETTLEMENT\n FOR AN AXIALLY LOADED PILE\n\n\n\n", stderr);
}

}  // namespace engine
