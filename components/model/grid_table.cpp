/*
 * Gives the plain table Updater, which closes an open table window as the user would.
 */
#include "grid_table.h"

void TGridTable::Updater()
{
    if (ITableWindow* window = Form())
        window->CloseByUser();
}
