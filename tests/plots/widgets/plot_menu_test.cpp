/*
 * Tests of the plot window's menu bar and of its legend list, run on windows opened by the
 * fixture's Open with a given number of curves. Each test triggers menu actions or sends mouse and
 * key events, then checks the plot's stored fields, the legend's rows and geometry, and the menu's
 * items. Where an action opens a dialog, the test first hands OnNextDialog a handler that fills in
 * and closes that dialog; the results are checked right after the trigger returns, so the handler
 * is always set up before the action that opens the dialog. Open replaces form, so everything
 * reached through form is read after it.
 */
#include <QAction>
#include <QDialog>
#include <QHelpEvent>
#include <QToolTip>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <ostream>
#include <string>

#include "active_lines_dialog.h"
#include "graph_caption_dialog.h"
#include "line_names_dialog.h"
#include "plot_fonts.h"
#include "plot_legend.h"
#include "plot_menu.h"
#include "plot_output_commands.h"
#include "plot_window_fixture.h"
#include "wait_until.h"

namespace {

// Menu and Legend dereference form, so they can only be called after Open has made a window.
class PlotMenuTest : public PlotWindowFixture {
protected:
    TPlotMenu& Menu() const { return *form->Menu; }
    TPlotLegend& Legend() const { return *form->Legend; }

    // The menu as it opens.
    void OpenMenu() { Menu().PlotMenuClick(); }

    // The legend's row texts in row order, each as the list holds it, with the " *" that marks a
    // shown curve.
    QStringList RowTexts() const
    {
        QStringList texts;
        for (int row = 0; row < static_cast<int>(Legend().Rows().size()); ++row)
            texts << Legend().RowText(row);
        return texts;
    }
    // The curve items' texts as stored in the actions, where a typed "&" appears doubled.
    QStringList CurveItemCaptions() const
    {
        QStringList captions;
        for (const QAction* item : Menu().CurveItems())
            captions << item->text();
        return captions;
    }

    // A press, or a double click, on a legend row.
    QPoint RowCentre(int row) const { return {Legend().width() / 2, 1 + row * Legend().RowHeight() + Legend().RowHeight() / 2}; }
    // The first click selects the row under the pointer, so the double click acts on that row.
    // RowCentre skips the list's one-pixel top frame and then whole rows; with a row height of 16,
    // row 2's centre lies at y = 1 + 32 + 8 = 41.
    void DoubleClickRow(int row)
    {
        QTest::mouseClick(form->Legend, Qt::LeftButton, {}, RowCentre(row));
        QTest::mouseDClick(form->Legend, Qt::LeftButton, {}, RowCentre(row));
        QTest::mouseRelease(form->Legend, Qt::LeftButton, {}, RowCentre(row));
    }
};

}  // namespace

// Separators are written as "-" so that the whole menu, curve items included, can be compared as
// one list.
TEST_F(PlotMenuTest, FixedItemsInOrderThenOnePerLegendRow)
{
    Open(3);
    QStringList captions;
    for (const QAction* item : Menu().PlotMenu->actions())
        captions << (item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(captions, (QStringList{"Show &Legend", "Show &Soil Layer", "Show &Wall Geometry", "Show &Markers",
                                     "&Font Size", "&Line Width", "&Graph Title", "&Edit Legend", "&Active Curves", "-",
                                     "&Print...", "P&age Setup", "&Save To Disk...", "-", "Curve #1", "Curve #2",
                                     "Curve #3"}));
    // The menu bar's first entry is the menu that holds all of these items.
    EXPECT_EQ(Menu().actions().front()->text(), "&Plot");
    for (const QAction* item : Menu().CurveItems())
        EXPECT_TRUE(item->isChecked());
}

// The window's font is the base font of its picture; its menu bar speaks in the desktop's menu
// font, as the drop-down menus do.
TEST_F(PlotMenuTest, MenuBarKeepsTheDesktopsMenuFont)
{
    Open(1);
    // QApplication::font with a widget gives the font Qt uses for that widget's class, here the
    // menu bar's.
    const QFont desktops = QApplication::font(&Menu());
    EXPECT_EQ(Menu().font().family(), desktops.family());
    EXPECT_EQ(Menu().font().pointSizeF(), desktops.pointSizeF());
    EXPECT_EQ(Menu().font().family(), Menu().PlotMenu->font().family());
    // The form's own font, the picture's base font, differs in family from the menu bar's.
    EXPECT_NE(Menu().font().family(), form->font().family());
}

TEST_F(PlotMenuTest, OpeningTheMenuFollowsThePlot)
{
    // With this switch off, the font size and line width submenus are hidden when the menu opens.
    plot.ShowFontWidth = false;
    Open(2);
    OpenMenu();
    EXPECT_TRUE(Menu().PlotLegend->isChecked());
    EXPECT_FALSE(Menu().PlotSoilLayer->isVisible()) << "no soil-layer lines";
    EXPECT_FALSE(Menu().ShowWallGeometry->isVisible());
    EXPECT_FALSE(Menu().FontSize->menuAction()->isVisible());
    EXPECT_FALSE(Menu().LineWidth->menuAction()->isVisible());

    // Because the window closes here, Open is called again before the menu is checked.
    plot.SetLayerLineCount(3);  // closes the window: its curves are replaced
    plot.WallLineCount = 1;
    plot.ShowLayers = true;
    plot.ShowFontWidth = true;
    // Curve 1 is hidden before the reopening, so its curve item opens unchecked.
    plot.GetLines(1)->Visible = false;
    Open(2);
    OpenMenu();
    EXPECT_TRUE(Menu().PlotSoilLayer->isVisible());
    EXPECT_TRUE(Menu().PlotSoilLayer->isChecked());
    EXPECT_TRUE(Menu().ShowWallGeometry->isVisible());
    EXPECT_TRUE(Menu().ShowWallGeometry->isEnabled());
    EXPECT_TRUE(Menu().FontSize->menuAction()->isVisible());
    EXPECT_FALSE(Menu().CurveItems()[1]->isChecked());
}

TEST_F(PlotMenuTest, PrintingItemsRunTheirInstalledCommands)
{
    Open(1);
    // With no commands installed, each of the three printing items is disabled.
    PlotOutputCommands() = {};  // the plot windows' own are installed with them
    OpenMenu();
    for (QAction* item : {Menu().PlotPrint, Menu().PlotPage, Menu().PlotSave})
        EXPECT_FALSE(item->isEnabled()) << "nothing installed";
    QStringList ran;
    // The commands are given in print, page and save order; the last one records "other" when it
    // is passed a window other than the test's form.
    PlotOutputCommands() = {[&](TPlotForm&) { ran << "print"; }, [&](TPlotForm&) { ran << "page"; },
                            [&](TPlotForm& window) { ran << (&window == form ? "save" : "other"); }};
    OpenMenu();
    for (QAction* item : {Menu().PlotPrint, Menu().PlotPage, Menu().PlotSave}) {
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
    }
    // Cleared before the check, because these lambdas capture the local list by reference.
    PlotOutputCommands() = {};
    EXPECT_EQ(ran, (QStringList{"print", "page", "save"}));
}

TEST_F(PlotMenuTest, MarkersSubmenuChecksTheSpacingAndNoneForOtherValues)
{
    Open(1);
    // PlotMarkersClick runs first, so the checks reflect plot.Markers at the moment the submenu
    // opens.
    const auto checked = [this] {
        QStringList texts;
        Menu().PlotMarkersClick();
        for (const QAction* item : Menu().PlotMarkers->actions())
            if (item->isChecked())
                texts << item->text();
        return texts;
    };
    EXPECT_EQ(checked(), QStringList{"Every &Increment"});
    // A spacing of 4 matches no item, so nothing is checked.
    plot.Markers = 4;
    EXPECT_EQ(checked(), QStringList{});
    // The last item sets the spacing to 10 and then shows as checked.
    Menu().PlotMarkers->actions().back()->trigger();
    EXPECT_EQ(plot.Markers, 10);
    EXPECT_EQ(checked(), QStringList{"Every &10 Incements"});
}

TEST_F(PlotMenuTest, LineWidthAndLegendSwitch)
{
    Open(2);
    // The submenu's last item sets the line width to 10.
    Menu().LineWidth->actions().back()->trigger();
    EXPECT_EQ(plot.WidthLine, 10);
    // The first trigger hides the legend list and the second shows it again.
    Menu().PlotLegend->trigger();
    EXPECT_FALSE(plot.ShowLegend);
    EXPECT_FALSE(Legend().isVisible());
    Menu().PlotLegend->trigger();
    EXPECT_TRUE(Legend().isVisible());
}

TEST_F(PlotMenuTest, FontSizeScalesTheLegendUntilTheWindowOpensAgain)
{
    Open(3);
    // Kept so that the reopened window's list can be compared with its starting size.
    const int defined = Legend().font().pixelSize();
    EXPECT_EQ(Legend().RowHeight(), 16);
    Menu().FontSize->actions()[3]->trigger();  // 2 * Default
    EXPECT_EQ(plot.SizeFont, 20);
    EXPECT_EQ(Legend().RowHeight(), 33) << "22 points, one and a half";
    // A list is its rows plus 3 pixels: 3 * 33 + 3 = 102.
    EXPECT_EQ(Legend().height(), 3 * 33 + 3);
    // The point size is turned into pixels with rounding to the nearest: at 96 dpi, (22 * 96 + 36)
    // / 72 = 2148 / 72, which is 29.
    EXPECT_EQ(Legend().font().pixelSize(), (22 * form->logicalDpiY() + 36) / 72);
    EXPECT_EQ(Legend().geometry().right() + 1, Graph().Right) << "a new layout puts it in the corner";
    EXPECT_EQ(form->TextHeight(), 2 * form->BaseFontHeight());

    // Closing the window and showing the plot again makes a new form, so form is fetched afresh.
    form->close();
    plot.Show();
    form = dynamic_cast<TPlotForm*>(plot.Form());
    EXPECT_EQ(form->TextHeight(), 2 * form->BaseFontHeight()) << "the picture's text stays twice as high";
    EXPECT_EQ(form->Legend->font().pixelSize(), defined) << "the list starts at its defined size";
    EXPECT_EQ(form->Legend->RowHeight(), 16);
}

TEST_F(PlotMenuTest, CurveItemsAndLegendDoubleClickShowAndHideCurves)
{
    Open(3);
    // Item 1 stands for curve 1; triggering it hides that curve.
    Menu().CurveItems()[1]->trigger();
    EXPECT_FALSE(plot.GetLines(1)->Visible);
    EXPECT_EQ(RowTexts(), (QStringList{"Curve #1 *", "Curve #2", "Curve #3 *"})) << "a hidden curve's row has no *";

    // The double click selects row 2 and hides its curve; a second double click shows it again.
    DoubleClickRow(2);
    EXPECT_EQ(Legend().ItemIndex, 2);
    EXPECT_FALSE(plot.GetLines(2)->Visible);
    OpenMenu();
    EXPECT_FALSE(Menu().CurveItems()[2]->isChecked());
    DoubleClickRow(2);
    EXPECT_TRUE(plot.GetLines(2)->Visible);
}

TEST_F(PlotMenuTest, DoubleClickWithoutASelectedRowDoesNothing)
{
    Open(3);
    // An ItemIndex of -1 means no row is selected, so LegendDblClick changes no curve.
    Legend().ItemIndex = -1;
    form->LegendDblClick();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(plot.GetLines(i)->Visible);

    // An empty legend: every curve made inactive.
    OnNextDialog<TfrmActiveLines>([](TfrmActiveLines& dialog) {
        // Every curve is made inactive and the dialog is accepted, which leaves the legend without
        // rows.
        dialog.DesactivateButton->click();
        dialog.btnOK->click();
    });
    Menu().ActiveGraphs->trigger();
    ASSERT_TRUE(Legend().Rows().empty());
    // An empty list is only its 3 pixels of frame.
    EXPECT_EQ(Legend().height(), 3);
    // With no row under the pointer, the double click selects nothing and hides nothing.
    QTest::mouseDClick(form->Legend, Qt::LeftButton, {}, QPoint(5, 1));
    EXPECT_EQ(Legend().ItemIndex, -1);
    EXPECT_TRUE(plot.GetLines(0)->Visible);
}

TEST_F(PlotMenuTest, LegendIsDraggedWithinTheWindow)
{
    Open(3);
    // The drag starts on row 0, and moves are then given in the list's own coordinates.
    const QPoint grab = RowCentre(0);
    QTest::mousePress(form->Legend, Qt::LeftButton, {}, grab);
    const QPoint start = form->Legend->pos();
    MoveOver(form->Legend, grab - QPoint(300, 200), Qt::LeftButton);
    EXPECT_EQ(form->Legend->pos(), start - QPoint(300, 200)) << "follows the pointer";
    // A move far past the window leaves the list against the left and bottom edges of the paint
    // box.
    MoveOver(form->Legend, QPoint(-5000, 9000), Qt::LeftButton);
    EXPECT_EQ(form->Legend->pos(), QPoint(0, form->PaintBox->height() - form->Legend->height()));
    QTest::mouseRelease(form->Legend, Qt::LeftButton, {}, grab);
    EXPECT_FALSE(form->DragLegend);

    // Without a held button, moves over the list no longer move it.
    MoveOver(form->Legend, QPoint(50, 50), Qt::NoButton);
    EXPECT_EQ(form->Legend->x(), 0) << "no drag after the release";
    form->resize(900, 650);
    // Events are processed so that the resize's new layout has run before the list's place is
    // checked.
    QApplication::processEvents();
    EXPECT_EQ(form->Legend->x(), 0) << "put there by the user, it stays on a resize";
    EXPECT_LE(form->Legend->geometry().bottom(), form->PaintBox->height());
}

TEST_F(PlotMenuTest, TwentyFiveCurvesWithLimitActiveListTwentyThenAllAfterTheDialog)
{
    // Of 25 curves, only the first 20 get legend rows and curve items.
    Open(25);
    EXPECT_EQ(Legend().Rows().size(), 20u);
    EXPECT_EQ(Menu().CurveItems().size(), 20u);
    OnNextDialog<TfrmActiveLines>([](TfrmActiveLines& dialog) {
        EXPECT_EQ(dialog.lbLines->count(), 25);
        // The dialog lists every curve; the 21st is shown as inactive.
        EXPECT_EQ(dialog.lbLines->item(20)->text(), " no  :    Curve #21");
        dialog.ActivateButton->click();
        dialog.btnOK->click();
    });
    Menu().ActiveGraphs->trigger();
    EXPECT_EQ(Legend().Rows().size(), 25u);
    EXPECT_EQ(Menu().CurveItems().size(), 25u);
    // Each curve item keeps its curve's index in its data, here 24 for the last one.
    EXPECT_EQ(Menu().CurveItems().back()->data().toInt(), 24);
    EXPECT_EQ(Legend().height(), 25 * Legend().RowHeight() + 3);
}

TEST_F(PlotMenuTest, CancelledActiveCurvesChangeNothing)
{
    Open(3);
    // The deactivation is undone by the cancel: the rows and the curves' Active flags stay as they
    // were.
    OnNextDialog<TfrmActiveLines>([](TfrmActiveLines& dialog) {
        dialog.DesactivateButton->click();
        dialog.btnCancel->click();
    });
    Menu().ActiveGraphs->trigger();
    EXPECT_EQ(Legend().Rows().size(), 3u);
    EXPECT_TRUE(plot.GetLines(0)->Active);
}

TEST_F(PlotMenuTest, RenamingWithAnInactiveFirstCurve)
{
    Open(3);
    // Only curve 0 is deactivated, so the legend and menu start at the second curve.
    OnNextDialog<TfrmActiveLines>([](TfrmActiveLines& dialog) {
        dialog.lbLines->setCurrentRow(0);
        dialog.ActivateDesactivateButton->click();
        dialog.btnOK->click();
    });
    Menu().ActiveGraphs->trigger();
    ASSERT_EQ(CurveItemCaptions(), (QStringList{"Curve #2", "Curve #3"}));

    // The names dialog lists every curve, the inactive one included; Return in the edit field
    // stores the text for the current row.
    OnNextDialog<TfrmLineNames>([](TfrmLineNames& dialog) {
        const char* names[] = {"Unused", "Middle & more", "Tip"};
        for (int row = 0; row < 3; ++row) {
            dialog.lbLines->setCurrentRow(row);
            dialog.edLine->setText(names[row]);
            QTest::keyClick(dialog.edLine, Qt::Key_Return);
        }
        dialog.btnOK->click();
    });
    Menu().mLineName->trigger();
    EXPECT_EQ(RowTexts(), (QStringList{"Middle & more *", "Tip *"}));
    // The menu doubles a typed "&" so that it shows as itself and not as an access key; the legend
    // shows it single.
    EXPECT_EQ(CurveItemCaptions(), (QStringList{"Middle && more", "Tip"}));
    // The inactive curve keeps the name it was given, though it has no row.
    EXPECT_EQ(plot.GetLines(0)->LineName(), "Unused");
}

// A curve renamed to a longer name widens the legend list, which stays whole inside the window
// with every row inside its frame: in the graph's corner, and where the user put it against the
// window's right edge.
TEST_F(PlotMenuTest, ARenamedCurveWidensTheLegendInsideTheWindow)
{
    Open(3);
    const char* names[] = {"Head load 120 kips, second static test", "Head load 120 kips, second static test, east"};
    // Round 0 leaves the list in the graph's corner; round 1 first moves it against the paint
    // box's right edge.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "in the graph's corner" : "against the window's right edge");
        if (round == 1) {
            Legend().move(form->PaintBox->width() - Legend().width(), 100);
            form->LegendInCorner = false;
        }
        const char* name = names[round];
        OnNextDialog<TfrmLineNames>([name](TfrmLineNames& dialog) {
            dialog.lbLines->setCurrentRow(1);
            dialog.edLine->setText(name);
            QTest::keyClick(dialog.edLine, Qt::Key_Return);
            dialog.btnOK->click();
        });
        Menu().mLineName->trigger();
        ASSERT_EQ(RowTexts()[1], QString(name) + " *");

        const QRect list = Legend().geometry();
        // The widened list must still fit whole inside the paint box.
        EXPECT_TRUE(form->PaintBox->rect().contains(list)) << "the list at " << list.x() << ", width " << list.width();
        const QFontMetrics metrics(Legend().font());
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(Legend().ShownText(row), Legend().RowText(row));
            // Rows are written 5 pixels into the list, whose frame is its last column.
            EXPECT_LE(5 + metrics.horizontalAdvance(Legend().RowText(row)), list.width() - 1) << "row " << row;
        }
        const QImage shown = form->PaintBox->grab().toImage();
        ASSERT_TRUE(shown.valid(list.right(), list.center().y())) << "the list's right edge is in the window";
        // The list's rightmost column, its frame, is drawn black inside the picture.
        EXPECT_EQ(QColor(shown.pixel(list.right(), list.center().y())), QColor(Qt::black)) << "its frame";
    }
}

// A name wider than the graph is shortened with "…" in the list, which is no wider than the
// graph; the row's tooltip tells the whole name.
TEST_F(PlotMenuTest, ANameWiderThanTheGraphIsShortenedWithItsTooltip)
{
    Open(2);
    std::string name;
    // The sentence is repeated until the name is at least 300 characters long.
    while (name.size() < 300)
        name += "Head load at the second static test of the east pile ";
    OnNextDialog<TfrmLineNames>([name](TfrmLineNames& dialog) {
        dialog.lbLines->setCurrentRow(0);
        dialog.edLine->setText(QString::fromStdString(name));
        QTest::keyClick(dialog.edLine, Qt::Key_Return);
        dialog.btnOK->click();
    });
    Menu().mLineName->trigger();
    // However long the name, the list is no wider than the graph.
    EXPECT_LE(Legend().width(), Graph().Right - Graph().Left);
    EXPECT_TRUE(form->PaintBox->rect().contains(Legend().geometry()));
    const QString shown = Legend().ShownText(0);
    EXPECT_TRUE(shown.endsWith("… *")) << shown.toStdString();
    EXPECT_LE(5 + QFontMetrics(Legend().font()).horizontalAdvance(shown), Legend().width() - 1);
    EXPECT_EQ(Legend().ShownText(1), "Curve #2 *");

    // A tooltip event at row 0's centre, with the matching global position, as the desktop would
    // send it.
    QHelpEvent help(QEvent::ToolTip, RowCentre(0), form->Legend->mapToGlobal(RowCentre(0)));
    QApplication::sendEvent(form->Legend, &help);
    EXPECT_EQ(QToolTip::text(), Legend().RowText(0));
}

// A curve item of a name too wide for the menu is cut with "…" at the menu's width limit, keeping
// the "&" it shows as typed, and tells the whole name in its tooltip; the menu grows by no more
// than that limit. A short name is the item's text unchanged.
TEST_F(PlotMenuTest, ALongNameIsShortenedInItsMenuItemAndToldWholeInItsTooltip)
{
    Open(3);
    // The menu's width before any long name, so that its growth can be bounded.
    const int narrowMenu = Menu().PlotMenu->sizeHint().width();
    QString longName = "Head load 120 kips & uplift, ";
    while (longName.size() < 190)
        longName += "second static test of the east pile, ";
    // Cut to exactly 190 characters.
    longName.truncate(190);
    struct NameCase {
        QString name;
        bool shortened;
    };
    const NameCase cases[] = {{longName, true}, {"Tip & toe", false}, {"Curve #3", false}};
    // Row i of the dialog gets the name of cases[i].
    OnNextDialog<TfrmLineNames>([&cases](TfrmLineNames& dialog) {
        for (int row = 0; row < 3; ++row) {
            dialog.lbLines->setCurrentRow(row);
            dialog.edLine->setText(cases[row].name);
            QTest::keyClick(dialog.edLine, Qt::Key_Return);
        }
        dialog.btnOK->click();
    });
    Menu().mLineName->trigger();

    const int limit = Menu().CurveItemWidthLimit();
    // The limit is a fixed number of characters at the menu font's average character width.
    EXPECT_EQ(limit, TPlotMenu::CurveItemCharacters * Menu().PlotMenu->fontMetrics().averageCharWidth());
    // The menu is shown so that actionGeometry gives real places for the tooltip events.
    Menu().PlotMenu->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Menu().PlotMenu));
    for (int row = 0; row < 3; ++row) {
        const NameCase& c = cases[row];
        SCOPED_TRACE(c.name.toStdString());
        QAction* item = Menu().CurveItems()[static_cast<std::size_t>(row)];
        // The "&&" doubling is undone, so the width measured is that of the text the menu shows.
        const QString shown = QString(item->text()).replace("&&", "&");
        EXPECT_LE(Menu().PlotMenu->fontMetrics().horizontalAdvance(shown), limit);
        if (!c.shortened) {
            EXPECT_EQ(shown, c.name);
            continue;
        }
        EXPECT_TRUE(shown.endsWith("…")) << shown.toStdString();
        // chopped(1) drops the "…", so the rest has to be the start of the whole name.
        EXPECT_TRUE(c.name.startsWith(shown.chopped(1))) << shown.toStdString();
        // The doubled "&" stays in the stored text, so the item gets no access key.
        EXPECT_TRUE(item->text().startsWith("Head load 120 kips && uplift")) << "no access key";
        EXPECT_EQ(item->toolTip(), c.name);
        const QPoint centre = Menu().PlotMenu->actionGeometry(item).center();
        QHelpEvent help(QEvent::ToolTip, centre, Menu().PlotMenu->mapToGlobal(centre));
        QApplication::sendEvent(Menu().PlotMenu, &help);
        EXPECT_EQ(QToolTip::text(), c.name) << "shown where the pointer rests";
    }
    EXPECT_LE(Menu().PlotMenu->sizeHint().width(), narrowMenu + limit);
    Menu().PlotMenu->close();
}

TEST_F(PlotMenuTest, CancelledNamesChangeNothing)
{
    Open(2);
    OnNextDialog<TfrmLineNames>([](TfrmLineNames& dialog) {
        dialog.edLine->setText("Edited");
        QTest::keyClick(dialog.edLine, Qt::Key_Return);
        dialog.btnCancel->click();
    });
    Menu().mLineName->trigger();
    EXPECT_EQ(plot.GetLines(0)->LineName(), "Curve #1");
    EXPECT_EQ(RowTexts(), (QStringList{"Curve #1 *", "Curve #2 *"}));
}

TEST_F(PlotMenuTest, GraphTitleIsTakenHoweverTheFormCloses)
{
    Open(1);
    // The graph's top before any title is set, to be compared after each change.
    const int top = Graph().Top;
    OnNextDialog<TfrmGraphCaption>([](TfrmGraphCaption& dialog) {
        EXPECT_TRUE(dialog.rbBottom->isChecked());
        dialog.edtCaption->setText("Pile P-3");
        dialog.rbTop->setChecked(true);
        dialog.close();  // the close box
    });
    Menu().PlotCaption->trigger();
    EXPECT_EQ(plot.UserCaption, "Pile P-3");
    EXPECT_TRUE(plot.UserCaptionOnTop);
    const int h = form->TextHeight();
    // A title on top moves the graph down by a text height and an eighth of it; with h = 16 that
    // is 16 + 2 = 18 pixels.
    EXPECT_EQ(Graph().Top, top + h + h / 8) << "laid out again";

    OnNextDialog<TfrmGraphCaption>([](TfrmGraphCaption& dialog) {
        EXPECT_EQ(dialog.edtCaption->text(), "Pile P-3");
        EXPECT_TRUE(dialog.rbTop->isChecked());
        // Accepting an empty text removes the title, and the graph goes back to its first top.
        dialog.edtCaption->clear();
        dialog.btnOK->click();
    });
    Menu().PlotCaption->trigger();
    EXPECT_TRUE(plot.UserCaption.empty()) << "an empty text removes the title";
    EXPECT_EQ(Graph().Top, top);
}

// A dialog of the plot window opened from its menu, the keys the user types at once, and the way
// the user then closes it.
namespace {

// One case: a name for the test's output, the menu action that opens the dialog, the text typed,
// how the dialog is closed, and how the stored value is read back.
struct FirstKeyCase {
    const char* name;
    // A pointer to one of TPlotMenu's action members, applied to the menu with .* to reach the
    // action.
    QAction* const TPlotMenu::*command;
    QString typed;
    std::function<void(QDialog&)> close;
    std::function<std::string(TGraphPlot&)> stored;
};

// Lets gtest print a case by its name alone in failure messages.
void PrintTo(const FirstKeyCase& c, std::ostream* out)
{
    *out << c.name;
}

// Runs the same test once for each FirstKeyCase, with PlotMenuTest's windows.
class FirstKeyInPlotDialogs : public PlotMenuTest, public ::testing::WithParamInterface<FirstKeyCase> {};

}  // namespace

// The text field that has the focus as the dialog opens takes the first key typed in place of
// the text it shows.
TEST_P(FirstKeyInPlotDialogs, ReplacesTheTextShown)
{
    const FirstKeyCase& c = GetParam();
    Open(2);
    // A title set beforehand gives the title field text that the typing has to replace; the names
    // dialog shows "Curve #1".
    plot.UserCaption = "Load test 1";
    OnNextDialog<QDialog>([&c](QDialog& dialog) {
        // The user types as soon as the keys reach the dialog, into whatever has the focus.
        WaitUntil([&dialog] { return dialog.isAncestorOf(QApplication::focusWidget()); });
        // The keys go to whatever widget holds the focus, as a user's typing would.
        QTest::keyClicks(QApplication::focusWidget(), c.typed);
        c.close(dialog);
    });
    (Menu().*c.command)->trigger();
    // The stored value has to equal the typed text exactly, so none of the text shown at first
    // remains.
    EXPECT_EQ(c.stored(plot), c.typed.toStdString());
}

// Each case's name becomes its test's name suffix.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, FirstKeyInPlotDialogs,
    ::testing::Values(
        FirstKeyCase{"GraphTitle", &TPlotMenu::PlotCaption, "Pile P-3",
                     [](QDialog& dialog) { QTest::keyClick(dialog.windowHandle(), Qt::Key_Return); },
                     [](TGraphPlot& p) { return p.UserCaption; }},
        FirstKeyCase{"LegendName", &TPlotMenu::mLineName, "Pile head",
                     [](QDialog& dialog) { dynamic_cast<TfrmLineNames&>(dialog).btnOK->click(); },
                     [](TGraphPlot& p) { return p.GetLines(0)->LineName(); }}),
    [](const ::testing::TestParamInfo<FirstKeyCase>& info) { return std::string(info.param.name); });

TEST_F(PlotMenuTest, SoilLayerSwitchLaysTheWindowOutAgain)
{
    Open(1);
    const int right = Graph().Right;
    Menu().PlotSoilLayer->trigger();
    EXPECT_TRUE(plot.ShowLayers);
    // Showing the soil layer narrows the graph by one logical inch, for example 96 pixels at 96
    // dpi.
    EXPECT_EQ(Graph().Right, right - form->logicalDpiX());
    // The new layout also moves the legend list into the graph's new lower right corner.
    EXPECT_EQ(Legend().geometry().right() + 1, Graph().Right);
}
