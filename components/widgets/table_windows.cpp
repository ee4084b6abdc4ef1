/*
 * Installs one window factory for each table family, each registered with its own table class, so
 * that a chart table opens a TTableChartForm and a plain table a TTableForm.
 */
#include "table_windows.h"

#include "table_chart_form.h"
#include "table_form.h"

namespace {

class TableChartWindowFactory : public ITableWindowFactory<TGridTableChart> {
public:
    ITableWindow* CreateWindow(TGridTableChart& table) override { return new TTableChartForm(table); }
};

class TableWindowFactory : public ITableWindowFactory<TGridTable> {
public:
    ITableWindow* CreateWindow(TGridTable& table) override { return new TTableForm(table); }
};

}  // namespace

void InstallTableWindows()
{
    // Function-local statics outlive every call, so the pointers handed to SetWindowFactory stay
    // valid.
    static TableChartWindowFactory chartWindows;
    static TableWindowFactory plainWindows;
    TGridTableChart::SetWindowFactory(&chartWindows);
    TGridTable::SetWindowFactory(&plainWindows);
}
