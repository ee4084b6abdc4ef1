// Every saved picture and printed page holds its texts whole, inside the picture (on a page,
// inside the margins) and apart from each other, at every size the dialogs allow: a picture too
// small for its type sets it smaller, down to 6 points, a title too long even then is shortened
// with "…", and tick labels keep clear of each other where the axes meet.

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "graph_plot.h"
#include "input_tables.h"
#include "legend_rows.h"
#include "line_colors.h"
#include "plot_bitmap_saving.h"
#include "plot_data_reader.h"
#include "plot_fonts.h"
#include "plot_form.h"
#include "plot_legend.h"
#include "plot_printing.h"
#include "plot_windows.h"
#include "printer_page.h"
#include "program_data.h"
#include "result_plots.h"
#include "text_box_recorder.h"
#include "text_fit.h"

namespace {

QRect PixelsOf(const TPixelRect& rect)
{
    return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
}

// Ink (anything not white) on the outermost rows and columns of a picture: text cut there.
int InkOnTheEdge(const QImage& picture)
{
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const bool edge = x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
            ink += edge && picture.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        }
    return ink;
}

// Texts that do not lie a pixel inside within, for a test's message.
std::vector<std::string> TextsOutside(const std::vector<TRecordedText>& texts, const QRect& within)
{
    std::vector<std::string> outside;
    for (const TRecordedText& text : texts)
        if (!within.adjusted(1, 1, -1, -1).contains(text.Ink))
            outside.push_back(text.Text.toStdString());
    return outside;
}

std::vector<std::string> TextsOf(const std::vector<TRecordedText>& texts)
{
    std::vector<std::string> all;
    for (const TRecordedText& text : texts)
        all.push_back(text.Text.toStdString());
    return all;
}

int CountOf(const std::vector<TRecordedText>& texts, const QString& text)
{
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const TRecordedText& t) { return t.Text == text; }));
}

// A plot window's legend, zoom and ranges for the passes of its plot.
class PictureTextTest : public testing::Test {
protected:
    PictureTextTest() { InstallPlotWindows(nullptr); }
    ~PictureTextTest() override
    {
        plot.Hide();
        InstallPlotWindowHost(nullptr);
    }

    void OpenWindow(int width, int height)
    {
        plot.Show();
        form = dynamic_cast<TPlotForm*>(plot.Form());
        form->showNormal();
        form->resize(width, height);
        form->FormResize(true);  // the legend list in the graph's lower right corner
    }

    // The captions of the program's t-z plot.
    void TzCaptions()
    {
        plot.Caption = "t-z Curves";
        plot.XCaption = "Displacement, z";
        plot.XUnits = "L";
        plot.YCaption = "Unit Load Transfer, t";
        plot.YUnits = "F/L^2";
        plot.XOnTop = false;
    }

    // The texts of pass drawn on a surface of width by height pixels at pixelsPerInch.
    std::vector<TRecordedText> TextsDrawn(const TPlotPass& pass, int width, int height, int pixelsPerInch) const
    {
        TTextBoxRecorder recorder(width, height, pixelsPerInch);
        QPainter painter(&recorder);
        DrawPlot(painter, plot, pass);
        return recorder.Texts();
    }

    TGraphPlot plot;
    TPlotForm* form = nullptr;
};

// The t-z plot of twenty depths as the program names them.
class TwentyCurvePictureTest : public PictureTextTest {
protected:
    static constexpr int Curves = 20;

    TwentyCurvePictureTest()
    {
        TzCaptions();
        plot.SetLineCount(Curves);
        plot.SetCount(6);
        for (int i = 0; i < Curves; ++i) {
            for (int j = 0; j < 6; ++j)
                plot.GetData(i, j) = {0.05L * j, (1 + 0.1L * i) * (1 - 1.0L / (1 + j))};
            plot.GetLines(i)->SetLineName(std::to_string(36 * (i + 1)) + " in");
        }
        OpenWindow(900, 700);
    }

    QTemporaryDir dir;
};

struct BitmapCase {
    int inchesWide;
    int inchesHigh;
    int pixelsPerInch;
    int sizeFont;
    friend void PrintTo(const BitmapCase& c, std::ostream* out)
    {
        *out << c.inchesWide << " x " << c.inchesHigh << " in at " << c.pixelsPerInch << " ppi, font " << c.sizeFont;
    }
};

class TwentyCurveBitmapTest : public TwentyCurvePictureTest, public testing::WithParamInterface<BitmapCase> {};

}  // namespace

// Saved as a bitmap of a size the format dialog allows, with the font-size menu at up to four
// times the default: every one of the twenty legend rows lies in the plotting rectangle, and no
// text runs off the picture or over another.
TEST_P(TwentyCurveBitmapTest, EveryRowAndTextWholeAndApart)
{
    const BitmapCase& c = GetParam();
    plot.SizeFont = c.sizeFont;
    const int width = c.inchesWide * c.pixelsPerInch;
    const int height = c.inchesHigh * c.pixelsPerInch;
    QImage bitmap(width, height, QImage::Format_RGB32);
    SavePlotBitmap(bitmap, c.pixelsPerInch, TColorDepth::TrueColor, dir.filePath("plot.png"), plot, form->CurrentPass());
    const QImage saved = QImage(dir.filePath("plot.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(saved.size(), QSize(width, height));
    EXPECT_EQ(InkOnTheEdge(saved), 0);

    QImage scratch(width, height, QImage::Format_RGB32);
    const TPlotPass pass = SavedPicturePass(QPainter(&scratch), plot, form->CurrentPass(), width, height, c.pixelsPerInch);
    EXPECT_GE(pass.DrawWindow.TextHeight, LegibleFontHeight(c.pixelsPerInch));
    const std::vector<TRecordedText> texts = TextsDrawn(pass, width, height, c.pixelsPerInch);
    EXPECT_EQ(TextsOutside(texts, QRect(0, 0, width, height)), std::vector<std::string>{});
    EXPECT_EQ(OverlappingTexts(texts), std::vector<std::string>{});
    const QRect graph = PixelsOf(pass.DrawWindow.GraphArea);
    for (int i = 0; i < Curves; ++i) {
        const QString name = QString::fromStdString(plot.GetLines(i)->LineName());
        const auto row = std::find_if(texts.begin(), texts.end(), [&](const TRecordedText& t) { return t.Text == name; });
        ASSERT_NE(row, texts.end()) << "the row of " << name.toStdString() << " among " << testing::PrintToString(TextsOf(texts));
        EXPECT_TRUE(graph.contains(row->Ink)) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TwentyCurveBitmapTest,
    testing::Values(BitmapCase{2, 2, 72, 25}, BitmapCase{2, 2, 72, 30}, BitmapCase{2, 2, 72, 40},
                    BitmapCase{2, 2, 300, 25}, BitmapCase{2, 2, 300, 30}, BitmapCase{2, 2, 300, 40},
                    BitmapCase{3, 3, 72, 25}, BitmapCase{3, 3, 72, 30}, BitmapCase{3, 3, 72, 40},
                    BitmapCase{6, 4, 72, 10}, BitmapCase{6, 4, 72, 40}, BitmapCase{2, 2, 72, 10}));

// A picture that keeps its text at the plot's size is laid out as before: the default type of a
// standard bitmap and of a printed page, and four times the default on the page.
TEST_F(TwentyCurvePictureTest, TypeThatFitsKeepsItsSize)
{
    QImage scratch(432, 288, QImage::Format_RGB32);
    EXPECT_EQ(SavedPicturePass(QPainter(&scratch), plot, form->CurrentPass(), 432, 288, 72).DrawWindow.TextHeight, 10);
    plot.SizeFont = 40;
    EXPECT_EQ(SavedPicturePass(QPainter(&scratch), plot, form->CurrentPass(), 432, 288, 72).DrawWindow.TextHeight, 40);
    const TPrinterPage page = PrinterPage({5100, 6600}, {0, 0, 5100, 6600}, TPageMargins{}, {600, 600});
    EXPECT_EQ(PrintedPagePass(QPainter(&scratch), plot, form->CurrentPass(), page, {600, 600}).DrawWindow.TextHeight,
              4 * BaseFontHeight(600));
}

// A legend of more rows than even 6-point type can hold in the picture's plotting rectangle ends
// in a row "…": every row it shows, and that one, lie inside the rectangle.
TEST_F(TwentyCurvePictureTest, ALegendTooLongEvenInSixPointTypeEndsInAnEllipsisRow)
{
    for (int i = 0; i < Curves; ++i)
        plot.GetLines(i)->SetLineName("Depth below the pile head " + std::to_string(36 * (i + 1)) + " in");
    form->Legend->SetRows(ActivateCurvesForWindow(plot));
    QImage scratch(144, 144, QImage::Format_RGB32);
    const TPlotPass pass = SavedPicturePass(QPainter(&scratch), plot, form->CurrentPass(), 144, 144, 72);
    const std::vector<TRecordedText> texts = TextsDrawn(pass, 144, 144, 72);
    EXPECT_EQ(CountOf(texts, "…"), 1) << testing::PrintToString(TextsOf(texts));
    EXPECT_EQ(OverlappingTexts(texts), std::vector<std::string>{});
    const QRect graph = PixelsOf(pass.DrawWindow.GraphArea);
    int rows = 0;
    for (const TRecordedText& text : texts)
        if (text.Text.startsWith("Depth below") || text.Text == "…") {
            ++rows;
            EXPECT_TRUE(graph.contains(text.Ink)) << text.Text.toStdString();
        }
    EXPECT_GT(rows, 1);
    EXPECT_LT(rows, Curves);
}

namespace {

constexpr int PrinterDpi = 600;
constexpr int PaperWidth = 8500 * PrinterDpi / 1000;  // letter paper
constexpr int PaperHeight = 11000 * PrinterDpi / 1000;

// A title of 250 characters, as long as the graph-title form takes without complaint.
std::string TitleOf250Characters()
{
    std::string title;
    while (title.size() < 250)
        title += "Settlement of test pile 3 at the north abutment of the river bridge; ";
    title.resize(250);
    return title;
}

struct PageCase {
    const char* what;
    int sizeFont;
    bool titleOnTop;
    bool xOnTop;
    friend void PrintTo(const PageCase& c, std::ostream* out) { *out << c.what; }
};

// The load distribution with a long title, printed on letter paper with one-inch margins.
class PrintedPageTest : public PictureTextTest, public testing::WithParamInterface<PageCase> {
protected:
    PrintedPageTest()
    {
        plot.Caption = "Load Distribution";
        plot.XCaption = "Total Capacity ";
        plot.XUnits = "F1";
        plot.YCaption = "Depth below the pile head along its axis ";
        plot.YUnits = "L2";
        plot.SetLineCount(3);
        plot.SetCount(20);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 20; ++j)
                plot.GetData(i, j) = {40.0L * (i + 1) * (1 - 0.03L * j), 3.0L * j};
        plot.UserCaption = TitleOf250Characters();
        OpenWindow(900, 700);
    }

    // The pass of a page of paper width by height pixels at pixelsPerInch, drawn with painter.
    TPlotPass PagePass(const QPainter& painter, int width, int height, int pixelsPerInch) const
    {
        const TPrinterPage page =
            PrinterPage({width, height}, {0, 0, width, height}, TPageMargins{}, {pixelsPerInch, pixelsPerInch});
        return PrintedPagePass(painter, plot, form->CurrentPass(), page, {pixelsPerInch, pixelsPerInch});
    }
};

}  // namespace

// Every text printed lies inside the one-inch margins, none over another: the title is fitted to
// the width between the margins, not to the paper, and large type keeps the y caption between
// the title and the x caption.
TEST_P(PrintedPageTest, EveryTextInsideTheMarginsAndApart)
{
    const PageCase& c = GetParam();
    plot.SizeFont = c.sizeFont;
    plot.UserCaptionOnTop = c.titleOnTop;
    plot.XOnTop = c.xOnTop;

    TTextBoxRecorder recorder(PaperWidth, PaperHeight, PrinterDpi);
    QPainter recording(&recorder);
    const TPlotPass pass = PagePass(recording, PaperWidth, PaperHeight, PrinterDpi);
    DrawPlot(recording, plot, pass);
    recording.end();
    const QRect margins = PixelsOf(pass.DrawWindow.Bounds);
    EXPECT_EQ(TextsOutside(recorder.Texts(), margins), std::vector<std::string>{});
    EXPECT_EQ(OverlappingTexts(recorder.Texts()), std::vector<std::string>{});

    // The page drawn at 100 pixels per inch: no ink at all in the margins.
    QImage page(850, 1100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    const TPlotPass rendered = PagePass(painter, 850, 1100, 100);
    DrawPlot(painter, plot, rendered);
    painter.end();
    const QRect inside = PixelsOf(rendered.DrawWindow.Bounds);
    int inMargins = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            inMargins += !inside.contains(x, y) && page.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_EQ(inMargins, 0);
}

INSTANTIATE_TEST_SUITE_P(Titles, PrintedPageTest,
                         testing::Values(PageCase{"default type, title on top", 10, true, true},
                                         PageCase{"default type, title below", 10, false, true},
                                         PageCase{"four times the type, title on top", 40, true, true},
                                         PageCase{"four times the type, title below", 40, false, true},
                                         PageCase{"four times the type, x axis below, title on top", 40, true, false},
                                         PageCase{"four times the type, x axis below, title below", 40, false, false}));

namespace {

// A long title on a t-z plot saved at 72 pixels per inch.
class LongTitleBitmapTest : public PictureTextTest {
protected:
    LongTitleBitmapTest()
    {
        TzCaptions();
        plot.SetLineCount(1);
        plot.SetCount(3);
        plot.GetData(0, 1) = {0.08L, 1.2L};
        plot.GetData(0, 2) = {0.3L, 1.5L};
        plot.UserCaption = TitleOf250Characters();
        OpenWindow(900, 700);
    }
};

}  // namespace

// The title is set smaller to fit the picture, but never below 6 points (6 pixels at 72 pixels
// per inch): at that size it is cut with "…", and what remains lies inside the picture.
TEST_F(LongTitleBitmapTest, NeverBelowSixPointsAndCutWithAnEllipsis)
{
    struct Case {
        int width;
        int height;
        bool titleOnTop;
    };
    const Case cases[] = {{432, 288, true}, {432, 288, false}, {144, 144, true}, {216, 216, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.titleOnTop ? ", on top" : ", below"));
        plot.UserCaptionOnTop = c.titleOnTop;
        QImage scratch(c.width, c.height, QImage::Format_RGB32);
        const TPlotPass pass = SavedPicturePass(QPainter(&scratch), plot, form->CurrentPass(), c.width, c.height, 72);
        const std::vector<TRecordedText> texts = TextsDrawn(pass, c.width, c.height, 72);
        const auto title = std::find_if(texts.begin(), texts.end(),
                                        [](const TRecordedText& t) { return t.Text.startsWith("Settlement of"); });
        ASSERT_NE(title, texts.end());
        EXPECT_GE(title->PixelSize, LegibleFontHeight(72));
        EXPECT_TRUE(title->Text.endsWith("…")) << title->Text.toStdString();
        EXPECT_GT(title->Ink.width(), c.width * 9 / 10) << "as much of the title as the picture holds";
        EXPECT_EQ(TextsOutside(texts, QRect(0, 0, c.width, c.height)), std::vector<std::string>{});
        EXPECT_EQ(OverlappingTexts(texts), std::vector<std::string>{});
    }
}

namespace {

// The head load against settlement of the downdrag project, whose curve starts at a negative load
// and settlement: the x axis, on top, starts at -1000 and the y axis at -0.01.
class DowndragSettlementTest : public PictureTextTest {
protected:
    DowndragSettlementTest()
    {
        TInputTables tables;
        const std::unique_ptr<TProgramData> project =
            TProgramData::CreateFromFile(tables, nullptr, QUARVO_TEST_DATA_DIR "/golden_downdrag_si.qv4d", 1);
        TResultPlots results;
        std::string error;
        EXPECT_TRUE(ReadPlotData(QUARVO_TEST_DATA_DIR "/golden_downdrag_si.qv4p", results, *project, tables, &error))
            << error;
        const TGraphPlot& axial = results.pltAxial;
        plot.Caption = axial.Caption;
        plot.XCaption = axial.XCaption;
        plot.XUnits = axial.XUnits;
        plot.YCaption = axial.YCaption;
        plot.YUnits = axial.YUnits;
        plot.XOnTop = axial.XOnTop;
        plot.SetUnits(axial.Units());
        plot.SetLineCount(axial.LineCount());
        plot.SetCount(axial.Count());
        for (int j = 0; j < axial.Count(); ++j)
            plot.GetData(0, j) = axial.GetData(0, j);
    }
};

}  // namespace

// Where the axes meet, the first x label "-1000" and the first y label "-0.01" both stand whole,
// clear of each other, on screen and on the printed page: the y label moves down its axis, still
// reaching its tick.
TEST_F(DowndragSettlementTest, CornerLabelsStandApart)
{
    ASSERT_TRUE(plot.XOnTop);
    for (const QSize window : {QSize(1600, 1000), QSize(1200, 900)}) {
        SCOPED_TRACE(testing::Message() << "a window of " << window.width() << " x " << window.height());
        OpenWindow(window.width(), window.height());
        const QWidget* paintBox = form->PaintBox;
        const std::vector<TRecordedText> texts =
            TextsDrawn(form->CurrentPass(), paintBox->width(), paintBox->height(), form->logicalDpiY());
        EXPECT_EQ(CountOf(texts, "-1000"), 1) << testing::PrintToString(TextsOf(texts));
        EXPECT_EQ(CountOf(texts, "-0.01"), 1) << testing::PrintToString(TextsOf(texts));
        EXPECT_EQ(OverlappingTexts(texts), std::vector<std::string>{});
    }

    TTextBoxRecorder recorder(PaperWidth, PaperHeight, PrinterDpi);
    QPainter painter(&recorder);
    const TPrinterPage page =
        PrinterPage({PaperWidth, PaperHeight}, {0, 0, PaperWidth, PaperHeight}, TPageMargins{}, {PrinterDpi, PrinterDpi});
    const TPlotPass pass = PrintedPagePass(painter, plot, form->CurrentPass(), page, {PrinterDpi, PrinterDpi});
    DrawPlot(painter, plot, pass);
    painter.end();
    EXPECT_EQ(CountOf(recorder.Texts(), "-1000"), 1) << "printed";
    EXPECT_EQ(CountOf(recorder.Texts(), "-0.01"), 1) << "printed";
    EXPECT_EQ(OverlappingTexts(recorder.Texts()), std::vector<std::string>{}) << "printed";
}
