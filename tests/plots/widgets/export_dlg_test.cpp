#include "export_dlg.h"

#include "recording_prompter.h"
#include "result_plots.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The six Graphics menu items and their plots, each plot with one curve of two points.
class ExportDialogTest : public testing::Test {
protected:
    ExportDialogTest()
    {
        qputenv("TMPDIR", temporaryRoot.path().toLocal8Bit());
        std::array<ExportPlotRow, TDlgExport::RowCount> rows;
        const auto results = plots.Results();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            TGraphPlot& plot = *results[i];
            plot.SetLineCount(1);
            plot.SetCount(2);
            plot.GetData(0, 1) = TFloatPoint{1.5L, 2.5L};
            menuItems[i] = std::make_unique<QAction>();
            rows[i] = ExportPlotRow{&plot, menuItems[i].get()};
        }
        dialog = std::make_unique<TDlgExport>(rows, [this] { return projectFile; }, prompter());
        dialog->setWorkbookOpener([this](const QString& fileName) {
            openedFiles << fileName;
            return openerWorks;
        });
    }
    ~ExportDialogTest() override { qunsetenv("TMPDIR"); }

    // The Graphics menu's states after a run, with or without downdrag.
    void enableMenuItems(bool results, bool downdrag)
    {
        for (std::size_t i = 0; i < menuItems.size(); ++i)
            menuItems[i]->setEnabled(results && (i != 2 || downdrag));
    }

    QListWidgetItem* row(int number) const { return list()->item(number - 1); }
    QListWidget* list() const { return dialog->findChild<QListWidget*>("CheckListBoxPlots"); }
    QPushButton* button(const char* name) const { return dialog->findChild<QPushButton*>(name); }
    void activate() const
    {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(dialog.get(), &activation);
    }

    QTemporaryDir temporaryRoot;
    ScopedRecordingPrompter recorder;
    TResultPlots plots;
    std::array<std::unique_ptr<QAction>, TDlgExport::RowCount> menuItems;
    std::unique_ptr<TDlgExport> dialog;
    QString projectFile = "/home/engineer/jobs/pier 7.qv4d";
    QStringList openedFiles;
    bool openerWorks = true;
};

TEST_F(ExportDialogTest, RowsAreTheResultPlotsTiedToTheirMenuItems)
{
    EXPECT_EQ(dialog->windowTitle(), "Export to Excel");
    const auto results = plots.Results();
    for (int number = 1; number <= TDlgExport::RowCount; ++number) {
        EXPECT_EQ(dialog->GetPlotPt(number), results[static_cast<std::size_t>(number - 1)]);
        EXPECT_EQ(dialog->GetMenuPt(number), menuItems[static_cast<std::size_t>(number - 1)].get());
    }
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
    EXPECT_EQ(dialog->GetNPlots(), 5);

    row(5)->setCheckState(Qt::Unchecked);
    row(6)->setCheckState(Qt::Unchecked);
    const std::vector<const TGraphPlot*> expected = {&plots.pltLoad, &plots.pltDisp, &plots.pltAxial};
    EXPECT_EQ(dialog->CheckedPlots(), expected);
}

TEST_F(ExportDialogTest, GenerateIsEnabledExactlyWhileARowIsTicked)
{
    enableMenuItems(true, true);
    activate();
    EXPECT_TRUE(button("Button3")->isEnabled());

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

    menuItems[2]->setEnabled(false);
    activate();
    EXPECT_EQ(dialog->GetNPlots(), 5);
    EXPECT_EQ(row(3)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(button("Button3")->isEnabled());
}

TEST_F(ExportDialogTest, GenerateWritesTheWorkbookInAPrivateFolderAndOpensIt)
{
    enableMenuItems(true, false);
    activate();
    QTest::mouseClick(button("Button3"), Qt::LeftButton);

    ASSERT_EQ(openedFiles.size(), 1);
    const QFileInfo workbook(openedFiles.front());
    EXPECT_EQ(workbook.fileName(), "pier 7-plots.xlsx");
    EXPECT_TRUE(workbook.isFile());
    EXPECT_GT(workbook.size(), 0);
    EXPECT_EQ(QFileInfo(workbook.absolutePath()).dir(), QDir(temporaryRoot.path()));
    const QFileDevice::Permissions access = QFileInfo(workbook.absolutePath()).permissions();
    EXPECT_TRUE(access.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(access & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                           QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
    EXPECT_EQ(recorder->messages,
              QStringList{"Export to Excel Completed\nPlease note that you need to save the excel file\n"});

    // A second export gets a folder of its own; the first workbook stays as it was.
    QTest::mouseClick(button("Button3"), Qt::LeftButton);
    ASSERT_EQ(openedFiles.size(), 2);
    EXPECT_NE(QFileInfo(openedFiles[1]).absolutePath(), workbook.absolutePath());
    EXPECT_TRUE(QFile::exists(openedFiles[0]));
}

TEST_F(ExportDialogTest, WithoutASpreadsheetProgramTheMessageNamesTheFile)
{
    openerWorks = false;
    enableMenuItems(true, true);
    activate();
    QTest::mouseClick(button("Button3"), Qt::LeftButton);

    ASSERT_EQ(openedFiles.size(), 1);
    EXPECT_TRUE(QFile::exists(openedFiles.front()));
    ASSERT_EQ(recorder->messages.size(), 1);
    EXPECT_TRUE(recorder->messages.front().contains(QDir::toNativeSeparators(openedFiles.front())))
        << recorder->messages.front().toStdString();
}

TEST_F(ExportDialogTest, AFailedWriteIsReportedAndNothingIsOpened)
{
    qputenv("TMPDIR", temporaryRoot.filePath("missing").toLocal8Bit());
    enableMenuItems(true, true);
    activate();
    QTest::mouseClick(button("Button3"), Qt::LeftButton);

    EXPECT_TRUE(openedFiles.isEmpty());
    ASSERT_EQ(recorder->messages.size(), 1);
    EXPECT_TRUE(recorder->messages.front().startsWith("The plots could not be exported: "))
        << recorder->messages.front().toStdString();
}

TEST_F(ExportDialogTest, ShowingTheDialogTakesTheCurrentMenuStates)
{
    enableMenuItems(true, true);
    dialog->show();
    EXPECT_EQ(dialog->GetNPlots(), 6);
    EXPECT_TRUE(button("Button3")->isEnabled());
}

TEST_F(ExportDialogTest, CloseWindowHidesTheDialog)
{
    dialog->show();
    QTest::mouseClick(button("Button4"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
