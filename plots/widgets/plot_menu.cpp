/*
 * Builds the plot window's menu bar with one Plot menu and turns each item into a change of the
 * window's TGraphPlot, followed by a repaint or a new layout. Every handler runs through
 * RunGuarded. Check marks and visibility are refreshed from the plot each time a menu opens
 * (PlotMenuClick, PlotMarkersClick). The curve items at the menu's end are rebuilt by
 * SetCurveItems whenever ShowRows gives the legend new rows, so the menu and the legend list the
 * same curves. Print, page setup and save run whatever PlotOutputCommands holds, and are disabled
 * while it holds nothing.
 */
#include "plot_menu.h"

#include <QActionGroup>
#include <QFontMetrics>
#include <QMenu>
#include <QRadioButton>
#include <QShortcut>

#include <initializer_list>
#include <string>
#include <utility>

#include "active_lines_dialog.h"
#include "curve_lists.h"
#include "graph_caption_dialog.h"
#include "graph_plot.h"
#include "guarded_handler.h"
#include "line_names_dialog.h"
#include "plot_form.h"
#include "plot_legend.h"
#include "plot_output_commands.h"

namespace {

// A caption shows every character of a name: "&" would mark an access key.
QString ItemCaption(QString text)
{
    // Example: "Wall & Soil" is shown as "Wall && Soil", which displays a single ampersand.
    return text.replace('&', "&&");
}

struct ValueItem {
    const char* caption;  // nullptr: a separator
    int value;
};

// A submenu of items that each set a value; the item's data is its value.
template <typename Handler>
void AddValueItems(QMenu* menu, std::initializer_list<ValueItem> items, Handler handler)
{
    for (const ValueItem& item : items) {
        if (item.caption == nullptr) {
            menu->addSeparator();
            continue;
        }
        // Each item's value is copied into the slot: the initializer list's array lives only for
        // the call, but the connection lasts as long as the action.
        QAction* action = menu->addAction(item.caption);
        action->setData(item.value);
        const int value = item.value;
        QObject::connect(action, &QAction::triggered, menu, [handler, value] { RunGuarded([&] { handler(value); }); });
    }
}

}  // namespace

TPlotMenu::TPlotMenu(TPlotForm& form)
    : QMenuBar(&form),
      PlotMenu(addMenu("&Plot")),
      PlotLegend(PlotMenu->addAction("Show &Legend")),
      PlotSoilLayer(PlotMenu->addAction("Show &Soil Layer")),
      ShowWallGeometry(PlotMenu->addAction("Show &Wall Geometry")),
      PlotMarkers(PlotMenu->addMenu("Show &Markers")),
      FontSize(PlotMenu->addMenu("&Font Size")),
      LineWidth(PlotMenu->addMenu("&Line Width")),
      PlotCaption(PlotMenu->addAction("&Graph Title")),
      mLineName(PlotMenu->addAction("&Edit Legend")),
      ActiveGraphs(PlotMenu->addAction("&Active Curves")),
      PlotPrint((PlotMenu->addSeparator(), PlotMenu->addAction("&Print..."))),
      PlotPage(PlotMenu->addAction("P&age Setup")),
      PlotSave(PlotMenu->addAction("&Save To Disk...")),
      fForm(form)
{
    // The curve items that SetCurveItems appends come below this separator.
    PlotMenu->addSeparator();
    // A shortened curve item tells its whole name.
    PlotMenu->setToolTipsVisible(true);
    // Qt toggles these marks on a click and the handlers toggle the plot's flag, so the two stay
    // in step; PlotMenuClick resets them whenever the menu opens.
    for (QAction* item : {PlotLegend, PlotSoilLayer, ShowWallGeometry})
        item->setCheckable(true);

    AddValueItems(PlotMarkers,
                  {{"&Never", 0}, {nullptr, 0}, {"Every &Increment", 1}, {"Every &2 Increments", 2},
                   {"Every &3 Incrments", 3}, {"Every &5 Increments", 5}, {"Every &10 Incements", 10}},
                  [this](int value) { MarkClick(value); });
    // One radio group, in which no item is checked while the plot's spacing is none of theirs.
    auto* markers = new QActionGroup(PlotMarkers);
    // ExclusiveOptional lets PlotMarkersClick leave every item unchecked, e.g. when Markers is 4.
    markers->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // The separator is skipped: only value items join the radio group.
    for (QAction* item : PlotMarkers->actions()) {
        if (item->isSeparator())
            continue;
        item->setCheckable(true);
        markers->addAction(item);
    }
    // Values are tenths: 15 is 1.5 times the default, and SizeClick passes it on to SetupLegend as
    // the factor.
    AddValueItems(FontSize,
                  {{"&Default", 10}, {nullptr, 0}, {"1.5 * Default", 15}, {"2 * Default", 20},
                   {"2.5 * Default", 25}, {"3 * Default", 30}, {"4 * Default", 40}},
                  [this](int value) { SizeClick(value); });
    AddValueItems(LineWidth,
                  {{"&Default", 1}, {nullptr, 0}, {"2 * Default", 2}, {"4 * Default", 4}, {"6 * Default", 6},
                   {"10 * Default", 10}},
                  [this](int value) { WidthClick(value); });

    // Turns a member-function pointer into a slot that calls it under RunGuarded.
    const auto guarded = [this](void (TPlotMenu::*handler)()) {
        return [this, handler] { RunGuarded([&] { (this->*handler)(); }); };
    };
    connect(PlotMenu, &QMenu::aboutToShow, this, guarded(&TPlotMenu::PlotMenuClick));
    connect(PlotMarkers, &QMenu::aboutToShow, this, guarded(&TPlotMenu::PlotMarkersClick));
    connect(PlotLegend, &QAction::triggered, this, guarded(&TPlotMenu::PlotLegendClick));
    connect(PlotSoilLayer, &QAction::triggered, this, guarded(&TPlotMenu::PlotSoilLayerClick));
    connect(ShowWallGeometry, &QAction::triggered, this, guarded(&TPlotMenu::ShowWallGeometryClick));
    connect(PlotCaption, &QAction::triggered, this, guarded(&TPlotMenu::PlotCaptionClick));
    connect(mLineName, &QAction::triggered, this, guarded(&TPlotMenu::mLineNameClick));
    connect(ActiveGraphs, &QAction::triggered, this, guarded(&TPlotMenu::ActiveGraphsClick));
    const auto output = [this](std::function<void(TPlotForm&)> TPlotOutputCommands::*command) {
        return [this, command] {
            RunGuarded([&] {
                // Read at click time, not when the menu is built, so commands registered later are
                // used; an empty function does nothing.
                if (const std::function<void(TPlotForm&)>& run = PlotOutputCommands().*command)
                    run(fForm);
            });
        };
    };
    connect(PlotPrint, &QAction::triggered, this, output(&TPlotOutputCommands::PlotPrintClick));
    connect(PlotPage, &QAction::triggered, this, output(&TPlotOutputCommands::PlotPageClick));
    connect(PlotSave, &QAction::triggered, this, output(&TPlotOutputCommands::PlotSaveClick));

    // The menu's own shortcut opens it.
    auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &form);
    // Ctrl+Z makes the Plot menu the bar's active item.
    connect(open, &QShortcut::activated, this, [this] { setActiveAction(PlotMenu->menuAction()); });
    // Run once so that hidden and disabled items are already right before the menu first opens.
    PlotMenuClick();
}

void TPlotMenu::SetCurveItems(const std::vector<TLegendRow>& rows)
{
    // Deleting an action also removes it from the menu.
    for (QAction* item : fCurveItems)
        delete item;
    fCurveItems.clear();
    const QFontMetrics metrics = PlotMenu->fontMetrics();
    for (const TLegendRow& row : rows) {
        const QString name = QString::fromStdString(row.Text);
        // Names wider than CurveItemCharacters average characters are cut with "…", and the full
        // name goes into the tooltip.
        const QString shown = metrics.elidedText(name, Qt::ElideRight, CurveItemWidthLimit());
        QAction* item = PlotMenu->addAction(ItemCaption(shown));
        if (shown != name)
            item->setToolTip(name);
        item->setCheckable(true);
        item->setChecked(fForm.Data.GetLines(row.Curve)->Visible);
        // PlotMenuClick reads the curve number back from here to refresh the check mark.
        item->setData(row.Curve);
        const int curve = row.Curve;
        connect(item, &QAction::triggered, this, [this, curve] { RunGuarded([&] { CurveItemClick(curve); }); });
        fCurveItems.push_back(item);
    }
}

int TPlotMenu::CurveItemWidthLimit() const
{
    return CurveItemCharacters * PlotMenu->fontMetrics().averageCharWidth();
}

void TPlotMenu::PlotMenuClick()
{
    const TGraphPlot& plot = fForm.Data;
    PlotLegend->setChecked(plot.ShowLegend);
    PlotSoilLayer->setChecked(plot.ShowLayers);
    // The soil-layer item appears only for plots with layer lines, and the wall item only for
    // plots with wall lines.
    PlotSoilLayer->setVisible(plot.LayerLineCount() > 0);
    ShowWallGeometry->setVisible(plot.WallLineCount > 0);
    // The wall geometry can be toggled only while the layers are shown.
    ShowWallGeometry->setEnabled(plot.ShowLayers);
    ShowWallGeometry->setChecked(plot.ShowWall);
    // Font size and line width are offered only when the plot allows them.
    FontSize->menuAction()->setVisible(plot.ShowFontWidth);
    LineWidth->menuAction()->setVisible(plot.ShowFontWidth);
    PlotPrint->setEnabled(static_cast<bool>(PlotOutputCommands().PlotPrintClick));
    PlotPage->setEnabled(static_cast<bool>(PlotOutputCommands().PlotPageClick));
    PlotSave->setEnabled(static_cast<bool>(PlotOutputCommands().PlotSaveClick));
    for (QAction* item : fCurveItems)
        item->setChecked(plot.GetLines(item->data().toInt())->Visible);
}

void TPlotMenu::PlotMarkersClick()
{
    for (QAction* item : PlotMarkers->actions())
        if (!item->isSeparator())
            item->setChecked(item->data().toInt() == fForm.Data.Markers);
}

void TPlotMenu::PlotLegendClick()
{
    TGraphPlot& plot = fForm.Data;
    plot.ShowLegend = !plot.ShowLegend;
    // As when the window opens: a plot without curves has no legend to show.
    fForm.Legend->setVisible(plot.ShowLegend && plot.LineCount() > 0);
}

void TPlotMenu::PlotSoilLayerClick()
{
    fForm.Data.ShowLayers = !fForm.Data.ShowLayers;
    // The layout changes with the layers, so the legend goes back to the graph's corner.
    fForm.FormResize(true);
}

void TPlotMenu::ShowWallGeometryClick()
{
    fForm.Data.ShowWall = !fForm.Data.ShowWall;
    fForm.FormResize(true);
}

void TPlotMenu::MarkClick(int markers)
{
    fForm.Data.Markers = markers;
    fForm.Repaint();
}

void TPlotMenu::SizeClick(int sizeFont)
{
    fForm.Data.SizeFont = sizeFont;
    // The legend is resized before FormResize, so that PlaceLegendList places it at its new size.
    fForm.SetupLegend(sizeFont);
    fForm.FormResize(true);
}

void TPlotMenu::WidthClick(int widthLine)
{
    fForm.Data.WidthLine = widthLine;
    // Line width does not change the layout, so a repaint is enough.
    fForm.Repaint();
}

void TPlotMenu::PlotCaptionClick()
{
    TGraphPlot& plot = fForm.Data;
    TfrmGraphCaption dialog(&fForm);
    dialog.edtCaption->setText(QString::fromStdString(plot.UserCaption));
    (plot.UserCaptionOnTop ? dialog.rbTop : dialog.rbBottom)->setChecked(true);
    // The dialog's result is ignored.
    dialog.exec();
    // Taken whatever way the form was closed.
    plot.UserCaption = dialog.edtCaption->text().toStdString();
    plot.UserCaptionOnTop = dialog.rbTop->isChecked();
    // false keeps the legend where the user put it.
    fForm.FormResize(false);
}

void TPlotMenu::mLineNameClick()
{
    std::vector<std::string> LineNamesList = LineNamesOf(fForm.Data);
    TfrmLineNames dialog(&fForm, LineNamesList);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The names edited in the dialog are applied to the plot and to the legend's current rows.
    ShowRows(ApplyLineNames(fForm.Data, fForm.Legend->Rows(), LineNamesList));
}

void TPlotMenu::ActiveGraphsClick()
{
    const std::vector<std::string> LineNamesList = LineNamesOf(fForm.Data);
    std::vector<std::string> KodeLinesList = KodeLinesOf(fForm.Data);
    TfrmActiveLines dialog(&fForm, LineNamesList, KodeLinesList);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ShowRows(ApplyKodeLines(fForm.Data, LineNamesList, KodeLinesList));
}

void TPlotMenu::CurveItemClick(int curve)
{
    TLine& line = *fForm.Data.GetLines(curve);
    // The same toggle as a double click on the legend row.
    line.Visible = !line.Visible;
    fForm.Repaint();
}

void TPlotMenu::ShowRows(std::vector<TLegendRow> rows)
{
    // The menu is built from the rows before they are moved into the legend.
    SetCurveItems(rows);
    fForm.Legend->SetRows(std::move(rows));
    // A longer name widens the list: it stays whole inside the window.
    fForm.PlaceLegendList();
    fForm.Repaint();
}
