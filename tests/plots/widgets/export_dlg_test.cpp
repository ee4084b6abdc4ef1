/*
 * Exercises the plot export dialog against six result plots, each given one curve with a set point
 * and tied to its own QAction, which stands in for a Graphics menu item. Each test sets the menu
 * items' enabled states and then activates or shows the dialog, because the ticks and the enabled
 * rows are read from the menu at that moment. The fixture's recording prompter answers the save
 * dialog and collects messages. Its fake desktop records every file it is asked to open, so most
 * tests need no real windows. Buttons are found by object name: Button1 ticks all enabled rows,
 * Button2 clears them, Button3 generates and Button4 closes.
 */
#include "export_dlg.h"

#include "fake_desktop.h"
#include "modal_prompter.h"
#include "process_start.h"
#include "qt_prompter.h"
#include "recording_prompter.h"
#include "result_plots.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

// The six Graphics menu items and their plots, each plot with one curve of two points.
class ExportDialogTest : public testing::Test {
protected:
    ExportDialogTest()
    {
        // Points the temporary-file location at this test's own folder, so any file written on the
        // way to a workbook lands there and is removed with it. The destructor undoes this.
        qputenv("TMPDIR", temporaryRoot.path().toLocal8Bit());
        const auto results = plots.Results();
        // rows and menuItems both hold RowCount entries, so the loop needs Results() to give at
        // least that many plots.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            TGraphPlot& plot = *results[i];
            plot.SetLineCount(1);
            plot.SetCount(2);
            // Gives the single curve a point with finite values, so every plot has numbers to
            // export. One test later puts an out-of-range value into the axial plot.
            plot.GetData(0, 1) = TFloatPoint{1.5L, 2.5L};
            menuItems[i] = std::make_unique<QAction>();
            rows[i] = ExportPlotRow{&plot, menuItems[i].get()};
        }
        // The project file is passed as a callback that reads the member when it is called. A test
        // may therefore change projectFile after the dialog is built, and the dialog still
        // proposes a folder from the new value.
        dialog = std::make_unique<TDlgExport>(rows, [this] { return projectFile; }, prompter());
    }
    ~ExportDialogTest() override { qunsetenv("TMPDIR"); }

    // The Graphics menu's states after a run, with or without downdrag.
    void enableMenuItems(bool results, bool downdrag)
    {
        // Index 2 is the Displacement/Soil Settlement row. With results but no downdrag, items 0,
        // 1, 3, 4 and 5 are enabled and item 2 is not; without results, none are.
        for (std::size_t i = 0; i < menuItems.size(); ++i)
            menuItems[i]->setEnabled(results && (i != 2 || downdrag));
    }

    // Rows are numbered from 1, as in the dialog's own accessors, so row(1) is list item 0.
    QListWidgetItem* row(int number) const { return list()->item(number - 1); }
    QListWidget* list() const { return dialog->findChild<QListWidget*>("CheckListBoxPlots"); }
    QPushButton* button(const char* name) const { return dialog->findChild<QPushButton*>(name); }
    void activate() const
    {
        // Sends the activation straight to the dialog, which makes it reread the menu states
        // without putting a window on screen.
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(dialog.get(), &activation);
    }

    // Members are destroyed in reverse order. The dialog therefore goes before the plots and menu
    // items it points at, and the temporary root, which holds the written workbooks, goes last.
    QTemporaryDir temporaryRoot;
    std::array<ExportPlotRow, TDlgExport::RowCount> rows;
    ScopedRecordingPrompter recorder;
    TResultPlots plots;
    std::array<std::unique_ptr<QAction>, TDlgExport::RowCount> menuItems;
    std::unique_ptr<TDlgExport> dialog;
    QString projectFile = "/home/engineer/jobs/pier 7.qv4d";
    // Answers every open request as opened and records the file in asked. openedFiles refers to
    // that list, so desktop has to be declared before it.
    FakeDesktop desktop{FakeDesktop::Answer::Opened};
    const QStringList& openedFiles = desktop.asked;
};

TEST_F(ExportDialogTest, RowsAreTheResultPlotsTiedToTheirMenuItems)
{
    EXPECT_EQ(dialog->windowTitle(), "Export to Excel");
    const auto results = plots.Results();
    for (int number = 1; number <= TDlgExport::RowCount; ++number) {
        EXPECT_EQ(dialog->GetPlotPt(number), results[static_cast<std::size_t>(number - 1)]);
        EXPECT_EQ(dialog->GetMenuPt(number), menuItems[static_cast<std::size_t>(number - 1)].get());
    }
    // Numbers outside 1 to 6, below and above the range, give null pointers rather than reaching
    // past the rows.
    for (int outside : {0, 7, -1}) {
        EXPECT_EQ(dialog->GetPlotPt(outside), nullptr);
        EXPECT_EQ(dialog->GetMenuPt(outside), nullptr);
    }
    enableMenuItems(true, true);
    activate();
    ASSERT_EQ(list()->count(), 6);
    EXPECT_EQ(row(1)->text(), "Load Distribution");
    EXPECT_EQ(row(3)->text(), "Displacement/Soil Settlement");
    EXPECT_EQ(row(6)->text(), "Tip Resistance Curve");
}

TEST_F(ExportDialogTest, WithoutResultsNothingIsOffered)
{
    enableMenuItems(false, false);
    activate();
    for (int number = 1; number <= TDlgExport::RowCount; ++number) {
        EXPECT_FALSE(row(number)->flags().testFlag(Qt::ItemIsEnabled));
        EXPECT_EQ(row(number)->checkState(), Qt::Unchecked);
    }
    EXPECT_FALSE(button("Button3")->isEnabled());
    // Ticking all while every menu item is disabled still ticks nothing, and Generate stays off.
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    EXPECT_EQ(dialog->GetNPlots(), 0);
    EXPECT_FALSE(button("Button3")->isEnabled());
}

TEST_F(ExportDialogTest, WithoutDowndragTheSettlementRowIsSkipped)
{
    enableMenuItems(true, false);
    activate();
    EXPECT_FALSE(row(3)->flags().testFlag(Qt::ItemIsEnabled));
    EXPECT_EQ(row(3)->checkState(), Qt::Unchecked);
    // Only the settlement row is disabled, so five of the six rows are ticked.
    EXPECT_EQ(dialog->GetNPlots(), 5);

    row(5)->setCheckState(Qt::Unchecked);
    row(6)->setCheckState(Qt::Unchecked);
    // CheckedPlots keeps row order: after rows 5 and 6 are unticked, rows 1, 2 and 4 remain.
    const std::vector<const TGraphPlot*> expected = {&plots.pltLoad, &plots.pltDisp, &plots.pltAxial};
    EXPECT_EQ(dialog->CheckedPlots(), expected);
}

TEST_F(ExportDialogTest, GenerateIsEnabledExactlyWhileARowIsTicked)
{
    enableMenuItems(true, true);
    activate();
    EXPECT_TRUE(button("Button3")->isEnabled());

    // Clearing all ticks leaves nothing to export, so Generate turns off; a single tick turns it
    // back on.
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    EXPECT_EQ(dialog->GetNPlots(), 0);
    EXPECT_FALSE(button("Button3")->isEnabled());

    row(4)->setCheckState(Qt::Checked);
    EXPECT_TRUE(button("Button3")->isEnabled());
    row(4)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(button("Button3")->isEnabled());

    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    EXPECT_EQ(dialog->GetNPlots(), 6);
    EXPECT_TRUE(button("Button3")->isEnabled());
}

TEST_F(ExportDialogTest, SelectionButtonsLeaveDisabledRowsAlone)
{
    enableMenuItems(true, false);
    activate();
    // Tick all skips the disabled row 3, giving five ticks rather than six.
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    EXPECT_EQ(row(3)->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialog->GetNPlots(), 5);
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    EXPECT_EQ(dialog->GetNPlots(), 0);
}

TEST_F(ExportDialogTest, ReactivationResetsTheTicksToTheMenuStates)
{
    enableMenuItems(true, true);
    activate();
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    EXPECT_EQ(dialog->GetNPlots(), 0);

    // The settlement item is disabled between activations. The next activation drops the user's
    // cleared ticks and ticks the five enabled rows again.
    menuItems[2]->setEnabled(false);
    activate();
    EXPECT_EQ(dialog->GetNPlots(), 5);
    EXPECT_EQ(row(3)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(button("Button3")->isEnabled());
}

TEST_F(ExportDialogTest, GenerateAsksWhereToSaveInTheProjectsFolderThenOpensTheFile)
{
    // The proposal comes from the project file: folder jobs and base name pier 7 give jobs/pier
    // 7-plots.xlsx.
    projectFile = temporaryRoot.filePath("jobs/pier 7.qv4d");
    const QString chosen = temporaryRoot.filePath("kept/pier 7 plots.xlsx");
    // The chosen folder must exist; the write does not create one, as the failed-write test shows.
    ASSERT_TRUE(QDir(temporaryRoot.path()).mkpath("kept"));
    recorder->nextFileName = chosen;
    enableMenuItems(true, false);
    activate();
    QTest::mouseClick(button("Button3"), Qt::LeftButton);

    EXPECT_EQ(recorder->dialogTitles, QStringList{"Save Excel File As"});
    EXPECT_EQ(recorder->proposedFiles, QStringList{temporaryRoot.filePath("jobs/pier 7-plots.xlsx")});
    EXPECT_EQ(openedFiles, QStringList{chosen});
    const QFileInfo workbook(chosen);
    EXPECT_TRUE(workbook.isFile());
    EXPECT_GT(workbook.size(), 0);
    // Only the workbook is in the chosen folder, so nothing written on the way to it is left
    // there.
    EXPECT_EQ(QDir(temporaryRoot.filePath("kept")).entryList(QDir::Files), QStringList{"pier 7 plots.xlsx"})
        << "nothing else left beside it";
    // The completion message shows the path with the platform's separators and ends with a
    // newline.
    EXPECT_EQ(recorder->messages,
              QStringList{"Export to Excel Completed\nThe plots are saved in\n" + QDir::toNativeSeparators(chosen) + "\n"});
}

// The platform's own save dialog and boxes, answered as a user would: the dialog proposes the
// workbook beside the project, and choosing a file that exists asks before it is replaced.
TEST_F(ExportDialogTest, TheSaveDialogProposesTheFileBesideTheProjectAndAsksBeforeReplacingIt)
{
    projectFile = temporaryRoot.filePath("pier 7.qv4d");
    const QString proposed = temporaryRoot.filePath("pier 7-plots.xlsx");
    QFile existing(proposed);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("an older export");
    existing.close();

    // These are real Qt message boxes and a real file dialog, answered by the timer below.
    QtPrompter boxes;
    TDlgExport shown(rows, [this] { return projectFile; }, boxes);
    enableMenuItems(true, true);
    shown.show();
    // The click has to reach an exposed window for the modal dialogs it opens to come up over it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));

    QStringList dialogFiles;
    QStringList boxTexts;
    QTimer answering;
    // Runs every 20 ms while the click's modal loops spin. A message box gets Yes if it offers one
    // and Ok otherwise. The file dialog is accepted once, with the file it proposes.
    QObject::connect(&answering, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxTexts << box->text();
            box->button(box->buttons().contains(box->button(QMessageBox::Yes)) ? QMessageBox::Yes : QMessageBox::Ok)
                ->click();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (dialogFiles.isEmpty()) {
                dialogFiles << files->selectedFiles();
                QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);  // the proposed file, which exists
            }
        }
    });
    answering.start(20);
    // The click returns only when the save and its boxes are done, so the timer has answered every
    // modal before it is stopped.
    QTest::mouseClick(shown.findChild<QPushButton*>("Button3"), Qt::LeftButton);
    answering.stop();

    EXPECT_EQ(dialogFiles, QStringList{proposed});
    // Two boxes are expected, in order: the question about the existing file, then the completion
    // message.
    ASSERT_EQ(boxTexts.size(), 2) << boxTexts.join('|').toStdString();
    EXPECT_TRUE(boxTexts[0].contains("already exists")) << boxTexts[0].toStdString();
    EXPECT_TRUE(boxTexts[1].startsWith("Export to Excel Completed")) << boxTexts[1].toStdString();
    EXPECT_EQ(openedFiles, QStringList{proposed});
    QFile written(proposed);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // An xlsx workbook is a zip archive, whose bytes start with PK, so the older text has been
    // replaced.
    EXPECT_EQ(written.read(2), "PK") << "the workbook replaced the older file";
}

TEST_F(ExportDialogTest, ANewProjectProposesTheHomeFolder)
{
    // With no project file, the proposal is a fixed name in the home folder.
    projectFile.clear();
    enableMenuItems(true, true);
    activate();
    QTest::mouseClick(button("Button3"), Qt::LeftButton);
    EXPECT_EQ(recorder->proposedFiles, QStringList{QDir::home().filePath("QUARVO-plots.xlsx")});
}

TEST_F(ExportDialogTest, CancellingTheSaveDialogWritesNothing)
{
    // No file name is queued on the recorder, so the save dialog comes back cancelled. The dialog
    // is asked for once, and nothing is written, opened or reported.
    enableMenuItems(true, true);
    activate();
    QTest::mouseClick(button("Button3"), Qt::LeftButton);
    EXPECT_EQ(recorder->dialogTitles.size(), 1);
    EXPECT_TRUE(openedFiles.isEmpty());
    EXPECT_TRUE(recorder->messages.isEmpty());
}

TEST_F(ExportDialogTest, AReplacedFileIsOverwrittenWhole)
{
    const QString chosen = temporaryRoot.filePath("pier 7-plots.xlsx");
    QFile old(chosen);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is made larger than any workbook here, so a smaller result shows the file was
    // cut short and not written over in place.
    old.write(QByteArray(1 << 20, 'x'));
    old.close();
    recorder->nextFileName = chosen;
    enableMenuItems(true, true);
    activate();
    QTest::mouseClick(button("Button3"), Qt::LeftButton);
    QFile written(chosen);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.read(2), "PK") << "a workbook, not what was there";
    EXPECT_LT(written.size(), 1 << 20);
}

// The desktop may say at once that it has no program for the workbook, or only once its opener has
// ended in failure: while the completion message is up, or after it. Either way the user learns
// that the workbook was saved but not opened, and where it is, after any completion message.
struct UnopenedCase {
    // The case's name, used for the test name and when gtest prints the parameter.
    const char* name;
    // How the fake desktop reports that the workbook could not be opened.
    FakeDesktop::Answer answer;
    // True to show real modal boxes through StackingPrompter, false to only record the messages.
    bool modalBoxes;
    // Whether the completion message is expected before the failure message.
    bool completionShown;
};

// gtest finds this overload and prints each parameter by its name.
void PrintTo(const UnopenedCase& unopened, std::ostream* out) { *out << unopened.name; }

class UnopenedWorkbookTest : public ExportDialogTest, public testing::WithParamInterface<UnopenedCase> {};

// Real message boxes that count the messages shown over a box still up.
class StackingPrompter : public ModalPrompter {
public:
    void information(const QString& text) override
    {
        // If a message box is already the active modal, this message opens on top of it. The test
        // expects this count to stay at zero.
        if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr)
            ++shownOverAnother;
        ModalPrompter::information(text);
    }
    int shownOverAnother = 0;
};

TEST_P(UnopenedWorkbookTest, TheMessageSaysWhereTheWorkbookIsSavedButNotOpened)
{
    // This desktop, not the fixture's, receives the open request, as the check on its asked list
    // shows.
    const FakeDesktop failing(GetParam().answer);
    StackingPrompter boxes;
    RecordingPrompter records;
    // Both prompters record their messages, so one reference reads them whichever kind shows them.
    RecordingPrompter& messages = GetParam().modalBoxes ? boxes : records;
    TDlgExport shown(rows, [this] { return projectFile; }, messages);
    const QString chosen = temporaryRoot.filePath("plots.xlsx");
    messages.nextFileName = chosen;
    enableMenuItems(true, true);
    shown.show();
    // The window must be active for the real modal boxes to open over it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    QTest::mouseClick(shown.findChild<QPushButton*>("Button3"), Qt::LeftButton);
    // Delivers a failure answer that arrives after the click has returned.
    QCoreApplication::processEvents();

    EXPECT_EQ(failing.asked, QStringList{chosen});
    EXPECT_TRUE(QFile::exists(chosen));
    QStringList expected;
    if (GetParam().completionShown)
        expected << "Export to Excel Completed\nThe plots are saved in\n" + QDir::toNativeSeparators(chosen) + "\n";
    expected << "No spreadsheet program could open the exported plots. The workbook is saved as\n" +
                    QDir::toNativeSeparators(chosen);
    EXPECT_EQ(messages.messages, expected);
    // When messages are only recorded, no box is ever up, so the count stays at zero. With real
    // boxes, the failure message must wait until the completion box is closed.
    EXPECT_EQ(boxes.shownOverAnother, 0);
}

// AtOnce expects only the failure message. The two later cases expect the completion message and
// then the failure, once with real boxes and once recorded.
INSTANTIATE_TEST_SUITE_P(
    Desktops, UnopenedWorkbookTest,
    testing::Values(UnopenedCase{"AtOnce", FakeDesktop::Answer::NotOpenedAtOnce, false, false},
                    UnopenedCase{"WhileTheCompletionMessageIsUp", FakeDesktop::Answer::NotOpenedLater, true, true},
                    UnopenedCase{"AfterTheCompletionMessage", FakeDesktop::Answer::NotOpenedLater, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The desktop's own opener, found on the search path, that ends in failure as xdg-open does when
// no program takes the file's type.
TEST_F(ExportDialogTest, AnOpenerThatFailsIsReportedAfterTheCompletion)
{
    // Installs the real opener and keeps the one it replaces, which is put back at the end.
    const DesktopFileOpener fake = SetDesktopFileOpener(openWithDesktopOrElse);
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir programs;
    // Only the temporary folder is on the search path, so the xdg-open found there is the script
    // written below.
    qputenv("PATH", programs.path().toLocal8Bit());
    QFile opener(programs.filePath("xdg-open"));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nexit 3\n");
    opener.close();
    // Owner execute permission lets the search-path lookup run the script.
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    recorder->nextFileName = temporaryRoot.filePath("plots.xlsx");
    enableMenuItems(true, true);
    activate();
    QTest::mouseClick(button("Button3"), Qt::LeftButton);
    // Until the opener has ended and been let go.
    while (!QCoreApplication::instance()->findChildren<QProcess*>().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Put back after the wait, so later tests see the usual search path and opener.
    qputenv("PATH", path);
    SetDesktopFileOpener(fake);

    // The failure message follows the completion message and names the workbook's path.
    ASSERT_EQ(recorder->messages.size(), 2) << recorder->messages.join('|').toStdString();
    EXPECT_TRUE(recorder->messages[0].startsWith("Export to Excel Completed")) << recorder->messages[0].toStdString();
    EXPECT_TRUE(recorder->messages[1].startsWith("No spreadsheet program could open the exported plots."))
        << recorder->messages[1].toStdString();
    EXPECT_TRUE(recorder->messages[1].contains(QDir::toNativeSeparators(temporaryRoot.filePath("plots.xlsx"))));
}

TEST_F(ExportDialogTest, AFailedWriteIsReportedAndNothingIsOpened)
{
    // The missing folder is never created, so the write fails.
    recorder->nextFileName = temporaryRoot.filePath("missing/plots.xlsx");
    enableMenuItems(true, true);
    activate();
    QTest::mouseClick(button("Button3"), Qt::LeftButton);

    EXPECT_TRUE(openedFiles.isEmpty());
    EXPECT_FALSE(QFile::exists(temporaryRoot.filePath("missing/plots.xlsx")));
    ASSERT_EQ(recorder->messages.size(), 1);
    EXPECT_TRUE(recorder->messages.front().startsWith("The plots could not be exported: "))
        << recorder->messages.front().toStdString();
}

// A spreadsheet program refuses a workbook with a cell that holds no number: such a plot is not
// exported, and no file is left for the user to find broken.
TEST_F(ExportDialogTest, APointBeyondTheRangeOfADoubleIsReportedAndNoFileIsLeft)
{
    // 1.0E+400 is beyond the range of a double, so it becomes no finite number when written. The
    // axial plot is the fourth row, hence sheet Page_4.
    plots.pltAxial.GetData(0, 1) = TFloatPoint{1.0E+400L, 2.5L};
    recorder->nextFileName = temporaryRoot.filePath("plots.xlsx");
    enableMenuItems(true, true);
    activate();
    QTest::mouseClick(button("Button3"), Qt::LeftButton);

    EXPECT_TRUE(openedFiles.isEmpty());
    // No file is left at the chosen path.
    EXPECT_FALSE(QFile::exists(temporaryRoot.filePath("plots.xlsx")));
    ASSERT_EQ(recorder->messages.size(), 1);
    EXPECT_EQ(recorder->messages.front(),
              "The plots could not be exported: sheet \"Page_4\": the value of cell A7 is no finite number");
}

TEST_F(ExportDialogTest, ShowingTheDialogTakesTheCurrentMenuStates)
{
    enableMenuItems(true, true);
    dialog->show();
    // Showing the dialog is enough to take the menu states: all six rows are ticked and Generate
    // is on.
    EXPECT_EQ(dialog->GetNPlots(), 6);
    EXPECT_TRUE(button("Button3")->isEnabled());
}

TEST_F(ExportDialogTest, CloseWindowHidesTheDialog)
{
    dialog->show();
    // Button4 closes the window, while the dialog object itself lives on in the fixture.
    QTest::mouseClick(button("Button4"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
