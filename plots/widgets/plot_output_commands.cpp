/*
 * One command set shared by every plot window, made on first call and empty until something
 * installs into it.
 */
#include "plot_output_commands.h"

TPlotOutputCommands& PlotOutputCommands()
{
    static TPlotOutputCommands commands;
    return commands;
}
