// The analysis run from the main window, through the real computation library built beside the
// tests: a project entered in the tables, run, and its results in the six result plots.
#include <QAction>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <variant>

#include "comma_locale.h"
#include "format_settings.h"
#include "graph_caption_dialog.h"
#include "line_names_dialog.h"
#include "main_window_fixture.h"
#include "next_modal_dialog.h"
#include "plot_form.h"
#include "plot_menu.h"
#include "plot_workbook.h"
#include "program_data.h"
#include "table_form.h"

namespace {

namespace fs = std::filesystem;

const char* const Completed = "Computations are completed. Please, check output file for results or error messages.";

std::string ReadFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string WithoutAnalysisMoment(const std::string& report)
{
    return std::regex_replace(report, std::regex(" *Date: .*Time: .*"), "<date and time>");
}

class RunTest : public MainWindowTest {
protected:
    // A concrete pile of 40 ft with t-z curves at three depths and a tip curve of six points,
    // four tip movements and downdrag from a settlement profile of three rows, in English units.
    static void EnterProject(TMainForm& window)
    {
        TInputTables& tables = window.Tables();
        ProgramData->Title = "Run from the main window";
        ProgramData->NINC = 20;
        ProgramData->PLength = 480;
        ProgramData->OD = 14;
        ProgramData->Tiparea = 196;
        window.Menus().TzEntered->trigger();
        window.Menus().QwEntered->trigger();
        window.Menus().LoadMethod[1]->trigger();
        window.Menus().Downdrag1->trigger();
        tables.TblTZDepth2.SetRowCount(3);
        for (int row = 0; row < 3; ++row) {
            tables.TblTZDepth2.SetFloatValue(0, row, 240.0L * row);
            TGridTableChart& curve = *tables.TblTZDepth2.GetDataValue(1, row);
            curve.SetRowCount(row == 1 ? 4 : 5);
            for (int point = 0; point < curve.RowCount(); ++point) {
                curve.SetFloatValue(0, point, (2.0L + 3 * row) * std::min(point, 3) / 3);
                curve.SetFloatValue(1, point, 0.1L * point * point);
            }
        }
        tables.TblQwcurve2.SetRowCount(6);
        const long double q[] = {0, 20000, 40000, 55000, 60000, 60000};
        const long double w[] = {0, 0.1L, 0.3L, 0.7L, 1.2L, 2};
        for (int row = 0; row < 6; ++row) {
            tables.TblQwcurve2.SetFloatValue(0, row, q[row]);
            tables.TblQwcurve2.SetFloatValue(1, row, w[row]);
        }
        tables.TblAE2.SetFloatValue(1, 0, 9.8e8L);
        tables.TblAE2.SetFloatValue(0, 1, 480);
        tables.TblAE2.SetFloatValue(1, 1, 9.8e8L);
        tables.TblTipMove.SetRowCount(4);
        for (int row = 0; row < 4; ++row)
            tables.TblTipMove.SetFloatValue(0, row, 0.05L * (row + 1));
        tables.TblSettlement2.SetRowCount(3);
        for (int row = 0; row < 3; ++row) {
            tables.TblSettlement2.SetFloatValue(0, row, 240.0L * row);
            tables.TblSettlement2.SetFloatValue(1, row, 0.4L - 0.2L * row);
        }
    }

    // An example project, opened as the user opens it.
    TMainForm& StartWithProject(const std::string& programFolder = QUARVO_LIBRARY_DIR)
    {
        const std::string pile = Project("pile.qv4d");
        fs::copy_file(fs::path(QUARVO_SOURCE_DIR) / "examples" / "drilled_shaft_si.qv4d", pile,
                      fs::copy_options::overwrite_existing);
        return Start({QString::fromStdString(pile)}, programFolder);
    }

    std::string Output(const char* extension) const { return Project(std::string("pile") + extension); }
};

TEST_F(RunTest, ANewProjectRunsThroughTheLibraryIntoTheResultPlots)
{
    TMainForm& window = Start();
    EnterProject(window);
    // An entry still open in its window is committed before the toolbar's Run.
    window.Menus().SpeedButton16->trigger();
    auto* tips = dynamic_cast<TTableForm*>(window.Tables().TblTipMove.Form());
    ASSERT_NE(tips, nullptr);
    tips->Grid->setCurrentCell(3, 0);
    tips->Grid->edit(tips->Grid->currentIndex());
    tips->Grid->Editor()->selectAll();
    QTest::keyClicks(tips->Grid->Editor(), "0.3");

    fPrompter->nextFileName = QString::fromStdString(Output(".qv4d"));
    window.Menus().SpeedButton4->trigger();

    EXPECT_EQ(fPrompter->messages, QStringList{Completed});
    EXPECT_EQ(ProgramData->FileName(), Output(".qv4d"));
    EXPECT_NE(ReadFile(Output(".qv4d")).find("\r\n0.3\r\n"), std::string::npos);
    for (const char* extension : {".qv4o", ".qv4p", ".qv4r"})
        EXPECT_TRUE(fs::exists(Output(extension))) << extension;
    EXPECT_FALSE(fs::exists(Project("names.dat")));
    // The run closes the child windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.Workspace().subWindowList().isEmpty());

    TResultPlots& plots = window.Plots();
    EXPECT_TRUE(window.ShowOutput);
    EXPECT_EQ(plots.pltTZcurves.LineCount(), 3);
    EXPECT_EQ(plots.pltTZcurves.Count(), 5);
    EXPECT_EQ(plots.pltTZcurves.GetLines(1)->LineName(), "240 in");
    EXPECT_EQ(plots.PltQW.LineCount(), 1);
    EXPECT_EQ(plots.PltQW.Count(), 6);
    EXPECT_EQ(plots.PltQW.GetData(0, 2), (TFloatPoint{40000, 0.3L}));
    for (const TGraphPlot* plot : {&plots.pltLoad, &plots.pltDisp}) {
        EXPECT_EQ(plot->LineCount(), 4);
        EXPECT_EQ(plot->Count(), 20);
    }
    EXPECT_EQ(plots.pltDispDown.LineCount(), 5);
    EXPECT_EQ(plots.pltDispDown.GetLines(4)->LineName(), "Soil Settl.");
    EXPECT_EQ(plots.pltDispDown.GetLines(4)->Count(), 3);
    EXPECT_EQ(plots.pltAxial.LineCount(), 1);
    EXPECT_EQ(plots.pltAxial.Count(), 5);
    // The settling soil drags the pile down at the first tip movement: the curve starts there.
    EXPECT_LT(plots.pltAxial.GetData(0, 1).x, 0);
    EXPECT_EQ(plots.pltAxial.GetData(0, 0), plots.pltAxial.GetData(0, 1));
    // Depths in feet along the 40 ft pile, loads in kips growing with the tip movement.
    for (int j = 0; j < 20; ++j) {
        EXPECT_GT(plots.pltLoad.GetData(0, j).y, 0);
        EXPECT_LT(plots.pltLoad.GetData(0, j).y, 40);
    }
    EXPECT_LT(plots.pltAxial.GetData(0, 1).x, plots.pltAxial.GetData(0, 4).x);
    EXPECT_NEAR(static_cast<double>(plots.pltAxial.GetData(0, 4).x),
                static_cast<double>(plots.pltLoad.GetData(3, 19).x), 0.2 * static_cast<double>(plots.pltAxial.GetData(0, 4).x));
    for (const TGraphPlot* plot : plots.All())
        EXPECT_EQ(plot->Units(), 1);

    for (QAction* button : {window.Menus().SpeedButton8, window.Menus().SpeedButton21, window.Menus().SpeedButton22,
                            window.Menus().SpeedButton10, window.Menus().SpeedButton9, window.Menus().SpeedButton11})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
}

TEST_F(RunTest, AMissingLibraryGivesOneMessageAndNoCall)
{
    const fs::path programFolder = Project("program");
    fs::create_directories(programFolder);
    TMainForm& window = StartWithProject(programFolder.string());
    window.Menus().CompRun->trigger();
    EXPECT_EQ(fPrompter->messages, QStringList{"Attempt to initialize DLL failed"});
    EXPECT_FALSE(fs::exists(Output(".qv4o")));
    EXPECT_FALSE(window.ShowOutput);
}

TEST_F(RunTest, ACommaLocaleGivesTheSameFilesAsThePoint)
{
    TMainForm& window = StartWithProject();
    const auto runAndCollect = [&] {
        window.Menus().CompRun->trigger();
        std::vector<std::string> files;
        for (const char* extension : {".qv4d", ".qv4o", ".qv4p"}) {
            files.push_back(WithoutAnalysisMoment(ReadFile(Output(extension))));
            fs::remove(Output(extension));
        }
        return files;
    };
    const std::vector<std::string> underPoint = runAndCollect();
    std::vector<std::string> underComma;
    {
        ScopedCommaNumericLocale comma;
        underComma = runAndCollect();
        EXPECT_EQ(DecimalSeparator(), ',');
    }
    ASSERT_EQ(underComma.size(), 3u);
    EXPECT_FALSE(underPoint[2].empty());
    for (std::size_t i = 0; i < underPoint.size(); ++i)
        EXPECT_TRUE(underComma[i] == underPoint[i]) << "file " << i << " differs";
    EXPECT_EQ(fPrompter->messages, (QStringList{Completed, Completed}));
}

TEST_F(RunTest, AfterARunTheTzCurvesAreNamedAsWhenTheProjectIsOpened)
{
    ScopedCommaNumericLocale comma;
    TMainForm& window = StartWithProject();
    const auto curveNames = [&] {
        std::string names;
        const TGraphPlot& plot = window.Plots().pltTZcurves;
        for (int i = 0; i < plot.LineCount(); ++i)
            names += plot.GetLines(i)->LineName() + " | ";
        return names;
    };
    window.Menus().CompRun->trigger();
    const std::string afterRun = curveNames();
    window.OpenFileName(Output(".qv4d"), 1);
    ASSERT_TRUE(window.ShowOutput);

    EXPECT_EQ(afterRun, curveNames());
    EXPECT_NE(afterRun.find(','), std::string::npos) << afterRun;
}

// A save that fails stops the run, and the user learns which file could not be written and why,
// in the words the Save command uses, and that nothing was computed.
TEST_F(RunTest, AFailedSaveStopsTheRunAndSaysWhichFileAndWhy)
{
    struct Case {
        const char* name;
        // Prepares the started program so that the save before the run fails; the file it tries.
        std::function<std::string()> prepare;
        const char* reason;
    };
    const Case cases[] = {
        {"Save As onto a folder",
         [this] {
             fs::create_directories(Project("taken.qv4d"));
             fPrompter->nextFileName = QString::fromStdString(Project("taken.qv4d"));
             return Project("taken.qv4d");
         },
         "Is a directory"},
        {"project folder deleted",
         [this] {
             fs::create_directories(Project("gone"));
             fPrompter->nextFileName = QString::fromStdString(Project("gone/pile.qv4d"));
             EXPECT_TRUE(fWindow->FileSaveClick());
             fs::remove_all(Project("gone"));
             return Project("gone/pile.qv4d");
         },
         "No such file or directory"},
        {"project folder replaced by a file",
         [this] {
             fs::create_directories(Project("replaced"));
             fPrompter->nextFileName = QString::fromStdString(Project("replaced/pile.qv4d"));
             EXPECT_TRUE(fWindow->FileSaveClick());
             fs::remove_all(Project("replaced"));
             std::ofstream(Project("replaced")) << "not a folder";
             return Project("replaced/pile.qv4d");
         },
         "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMainForm& window = Start();
        window.Tables().D2.SetChanged(true);
        const std::string file = c.prepare();
        fPrompter->messages.clear();

        window.Menus().CompRun->trigger();

        EXPECT_EQ(fPrompter->messages.join("|").toStdString(),
                  "An error occured during saving\nThe file " + file + " cannot be saved: " + c.reason
                      + ". No analysis was run.");
        EXPECT_FALSE(fs::exists(fs::path(file).replace_filename("names.dat")));
        EXPECT_FALSE(fs::exists(fs::path(file).replace_extension(".qv4o")));
    }
}

TEST_F(RunTest, ACancelledSaveAsEndsTheRunWithoutAWord)
{
    TMainForm& window = Start();
    window.Menus().CompRun->trigger();
    EXPECT_TRUE(fPrompter->messages.isEmpty());
    EXPECT_EQ(fPrompter->dialogTitles, QStringList{"Save NewQUARVO As"});
}

TEST_F(RunTest, PlotDataOfAnEarlierRunIsNeverTakenForNewResults)
{
    const fs::path programFolder = Project("program");
    fs::create_directories(programFolder);
    fs::copy_file(SILENT_FAKE_ENGINE, programFolder / "QUARVO2021_DLL.so");
    CopyFixture("golden_downdrag_si.qv4p", "pile.qv4p");
    TMainForm& window = StartWithProject(programFolder.string());
    ASSERT_TRUE(window.ShowOutput);
    ASSERT_TRUE(window.Menus().SpeedButton8->isEnabled());

    window.Menus().CompRun->trigger();
    EXPECT_TRUE(fs::exists(Project("entry-called")));
    EXPECT_FALSE(fs::exists(Output(".qv4p")));
    EXPECT_EQ(fPrompter->messages, QStringList{Completed});
    EXPECT_FALSE(window.Menus().SpeedButton8->isEnabled());
}

}  // namespace

namespace {

// The main window after a run, with the load-settlement plot open. With QUARVO_SCREENSHOT_DIR
// set, both windows are saved there to be looked at.
TEST_F(RunTest, AfterARunTheLoadSettlementPlotOpens)
{
    TMainForm& window = StartWithProject();
    window.resize(1400, 900);
    window.Menus().CompRun->trigger();
    ASSERT_EQ(fPrompter->messages, QStringList{Completed});
    window.Menus().SoilLayerCoordinates1->trigger();
    window.Menus().SpeedButton10->trigger();
    TGraphPlot& plot = window.Plots().pltAxial;
    ASSERT_TRUE(plot.FormExists());
    auto* plotWindow = dynamic_cast<TPlotForm*>(plot.Form());
    ASSERT_NE(plotWindow, nullptr);
    plotWindow->showNormal();
    plotWindow->resize(900, 650);
    QCoreApplication::processEvents();
    EXPECT_TRUE(plotWindow->isVisible());
    if (const char* folder = std::getenv("QUARVO_SCREENSHOT_DIR")) {
        window.grab().save(QString::fromLocal8Bit(folder) + "/main_window_after_run.png");
        plotWindow->grab().save(QString::fromLocal8Bit(folder) + "/load_settlement_plot.png");
    }
    // A new project closes the plot's window with the child windows.
    window.FileNewClick();
    EXPECT_FALSE(plot.FormExists());
}

}  // namespace

namespace {

// Windows that are only looked at, before and after a run, leave the project as the run saved it:
// closing the program then asks nothing.
TEST_F(RunTest, LookingAtWindowsAroundARunLeavesTheProjectUnchanged)
{
    TMainForm& window = StartWithProject();
    for (QAction* look : {window.Menus().SoilLayerCoordinates1, window.Menus().TipMovement1, window.Menus().CompRun,
                          window.Menus().ViewSoilLayerCoordinates1, window.Menus().Settlements1,
                          window.Menus().SpeedButton10, window.Menus().DataTitle, window.Menus().material,
                          window.Menus().QwFactorTable, window.Menus().CompText,
                          window.Menus().ViewSoilLayerCoordinates1}) {
        look->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(window.DataChanged()) << look->objectName().toStdString();
    }
    const std::string saved = ReadFile(Output(".qv4d"));
    fPrompter->messages.clear();
    window.close();
    EXPECT_TRUE(fPrompter->messages.isEmpty()) << fPrompter->messages.join("|").toStdString();
    EXPECT_EQ(ReadFile(Output(".qv4d")), saved);
}

}  // namespace

namespace {

// A run that the library stops says so once, leaves the report to be read and shows no results.
TEST_F(RunTest, ARunThatStopsIsToldOnceAndLeavesTheReportToRead)
{
    TMainForm& window = StartWithProject();
    // The shaft reaches below the last soil layer.
    ProgramData->PLength = 30;
    window.Menus().CompRun->trigger();

    ASSERT_EQ(fPrompter->messages.size(), 1) << fPrompter->messages.join("|").toStdString();
    EXPECT_TRUE(fPrompter->messages[0].startsWith("The computation stopped with an error (status 6)"));
    EXPECT_TRUE(fPrompter->messages[0].endsWith("Please, check output file pile.qv4o for the error messages."));
    emit window.Menus().ComputationMenu->aboutToShow();
    EXPECT_TRUE(window.Menus().CompOutput->isEnabled());
    EXPECT_TRUE(window.Menus().SpeedButton5->isEnabled());
    EXPECT_FALSE(window.ShowOutput);
    for (QAction* button : {window.Menus().SpeedButton8, window.Menus().SpeedButton21, window.Menus().SpeedButton22,
                            window.Menus().SpeedButton10, window.Menus().SpeedButton9, window.Menus().SpeedButton11})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
}

// A pile without length cannot exist. A project that holds one still opens and saves, so that it
// can be mended, but its run stops with a data error that names the length, instead of computing
// nonsense and calling it completed.
TEST_F(RunTest, APileWithoutLengthOpensAndSavesButIsNeverComputed)
{
    const std::string example = ReadFile((fs::path(QUARVO_SOURCE_DIR) / "examples" / "drilled_shaft_si.qv4d").string());
    const std::string pileData = "\r\n1E-6 15 0 0.9 0.6362\r\n";
    ASSERT_NE(example.find(pileData), std::string::npos);
    for (const char* length : {"0", "-5"}) {
        SCOPED_TRACE(length);
        const std::string withLength = "\r\n1E-6 " + std::string(length) + " 0 0.9 0.6362\r\n";
        std::string text = example;
        text.replace(text.find(pileData), pileData.size(), withLength);
        std::ofstream(Project("pile.qv4d"), std::ios::binary) << text;
        fPrompter->messages.clear();
        TMainForm& window = Start({QString::fromStdString(Project("pile.qv4d"))});
        EXPECT_TRUE(fPrompter->messages.isEmpty()) << fPrompter->messages.join("|").toStdString();
        EXPECT_EQ(ProgramData->PLength, std::stold(length));

        window.Menus().CompRun->trigger();

        EXPECT_EQ(fPrompter->messages.join("|").toStdString(),
                  "The computation stopped with an error (status 3): the project holds data that cannot be "
                  "computed.\nPlease, check output file pile.qv4o for the error messages.");
        const std::string report = ReadFile(Output(".qv4o"));
        EXPECT_NE(report.find("     THE PILE LENGTH IS NOT POSITIVE; THE PILE CANNOT BE DIVIDED INTO INCREMENTS"),
                  std::string::npos);
        EXPECT_FALSE(window.ShowOutput);
        EXPECT_NE(ReadFile(Output(".qv4d")).find(withLength), std::string::npos) << "the run saved the project";
    }
}

}  // namespace

namespace {

// What the user sets in a result plot's window belongs to the project it was set for: it stays
// while that project is run again, and goes when another project takes its place.
class PlotSettingsPerProjectTest : public RunTest {
protected:
    // In the window of the load distribution: the first curve renamed, the second hidden and a
    // graph title typed above the graph.
    static void SetTheLoadPlot(TMainForm& window)
    {
        window.Menus().SpeedButton8->trigger();
        auto* form = dynamic_cast<TPlotForm*>(window.Plots().pltLoad.Form());
        ASSERT_NE(form, nullptr);
        ASSERT_GE(form->Menu->CurveItems().size(), 2u);
        OnNextDialog<TfrmLineNames>([](TfrmLineNames& dialog) {
            dialog.lbLines->setCurrentRow(0);
            dialog.edLine->setText("Top of shaft");
            QTest::keyClick(dialog.edLine, Qt::Key_Return);
            dialog.btnOK->click();
        });
        form->Menu->mLineName->trigger();
        form->Menu->CurveItems()[1]->trigger();
        OnNextDialog<TfrmGraphCaption>([](TfrmGraphCaption& dialog) {
            dialog.edtCaption->setText("Pile P-3");
            dialog.rbTop->setChecked(true);
            dialog.btnOK->click();
        });
        form->Menu->PlotCaption->trigger();
    }

    // The name of curve i as the workbook export writes it above the curve's columns.
    static std::string ExportedName(const TGraphPlot& plot, int i)
    {
        const WorkbookPlan plan = PlanPlotWorkbook({&plot});
        for (const WorkbookCell& cell : plan.plots.at(0).data.cells)
            if (cell.row == 4 && cell.column == 2 * i + 1)
                return std::get<std::string>(cell.value);
        return "(none)";
    }

    // The first curves of the load distribution as the user sees them: name, shown or hidden,
    // name in the export; then the graph title and where it stands.
    static std::string Seen(const TGraphPlot& plot)
    {
        std::string seen;
        for (int i = 0; i < std::min(plot.LineCount(), 2); ++i)
            seen += plot.GetLines(i)->LineName() + (plot.GetLines(i)->Visible ? " shown" : " hidden") + ", exported as " +
                    ExportedName(plot, i) + " | ";
        return seen + "title \"" + plot.UserCaption + "\"" + (plot.UserCaptionOnTop ? " on top" : " below");
    }

    // A project of the examples in the project folder.
    std::string Example(const std::string& name) const
    {
        const std::string file = Project(name);
        fs::copy_file(fs::path(QUARVO_SOURCE_DIR) / "examples" / name, file, fs::copy_options::overwrite_existing);
        return file;
    }
};

TEST_F(PlotSettingsPerProjectTest, StayWhileTheProjectIsRunAgain)
{
    TMainForm& window = StartWithProject();
    window.Menus().CompRun->trigger();
    ASSERT_NO_FATAL_FAILURE(SetTheLoadPlot(window));

    window.Menus().CompRun->trigger();
    ASSERT_TRUE(window.ShowOutput);
    EXPECT_EQ(Seen(window.Plots().pltLoad),
              "Top of shaft shown, exported as Top of shaft | Curve #2 hidden, exported as Curve #2 | "
              "title \"Pile P-3\" on top");
}

TEST_F(PlotSettingsPerProjectTest, GoWithTheProjectWhicheverWayAnotherComes)
{
    struct Way {
        const char* name;
        std::function<void(TMainForm&)> take;
    };
    const Way ways[] = {
        {"File New",
         [this](TMainForm& window) {
             window.Menus().FileNew->trigger();
             EnterProject(window);
             fPrompter->nextFileName = QString::fromStdString(Project("entered.qv4d"));
         }},
        {"File Open",
         [this](TMainForm& window) {
             fPrompter->nextFileName = QString::fromStdString(Example("driven_pile_clay_over_sand.qv4d"));
             window.Menus().FileOpen->trigger();
         }},
        {"a dropped file",
         [this](TMainForm& window) {
             QMimeData data;
             data.setUrls({QUrl::fromLocalFile(QString::fromStdString(Example("head_loads_si.qv4d")))});
             QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(&window, &enter);
             QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(&window, &drop);
         }},
        {"an older-format file",
         [this](TMainForm& window) {
             fPrompter->nextFileName = QString::fromStdString(CopyFixture("older_curves.qvd", "older.qvd"));
             window.Menus().FileOpen->trigger();
             // Its run saves it in the current format first.
             fPrompter->nextFileName = QString::fromStdString(Project("older.qv4d"));
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        TMainForm& window = StartWithProject();
        window.Menus().CompRun->trigger();
        ASSERT_NO_FATAL_FAILURE(SetTheLoadPlot(window));

        way.take(window);
        ASSERT_NE(ProgramData->FileName(), Output(".qv4d")) << fPrompter->messages.join("|").toStdString();
        window.Menus().CompRun->trigger();
        ASSERT_TRUE(window.ShowOutput) << fPrompter->messages.join("|").toStdString();
        EXPECT_EQ(Seen(window.Plots().pltLoad),
                  "Curve #1 shown, exported as Curve #1 | Curve #2 shown, exported as Curve #2 | title \"\" below");
    }
}

}  // namespace
