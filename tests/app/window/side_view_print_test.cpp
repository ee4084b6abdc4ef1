/*
 * Prints the elevation view to PDF and checks the result with the poppler command-line tools:
 * pdfinfo for the title, page count and size, pdftotext for the layer labels, and pdftoppm for
 * pixels. PrintTo returns the printable rectangle as fractions of the page, and the pixel checks
 * scale those fractions by the rendered image's size to find the drawing. Depths map to the middle
 * 80 % of the printable height, and the tests sample grey levels at computed rows. The print
 * button goes through a replaceable dialog hook, and a failed print is reported through the
 * recording prompter.
 */
#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "recording_prompter.h"
#include "side_view_fixture.h"

namespace {

// Runs one of the poppler tools and gives its standard output.
QString RunTool(const QString& program, const QStringList& arguments)
{
    // waitForFinished(-1) waits with no timeout. A tool that fails, crashes or exits non-zero adds
    // a test failure and returns an empty string, so the caller's own checks then fail as well.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString()
                      << " (poppler-utils comes with scripts/install-deps.sh)";
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QSizeF PageSizeInPoints(const QString& pdf)
{
    const QString info = RunTool("pdfinfo", {pdf});
    // pdfinfo reports a line such as "Page size: 792 x 612 pts". If that line does not match, an
    // empty size (0 x 0) is returned, and the later check that the page is landscape fails.
    const auto match = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

class SideViewPrintTest : public SideViewTest {
protected:
    QString Pdf(const QString& name) const { return folder.filePath(name); }

    // Prints to the file and gives the printable area as parts of the page (0 to 1).
    static QRectF PrintTo(TDlgSideView* view, const QString& pdf)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Both layouts are in points, so dividing by the full page size gives fractions; for
        // example, a paint x of 36 on a page 792 wide gives about 0.045.
        EXPECT_TRUE(view->PrintProfile(printer));
        const QRectF full = printer.pageLayout().fullRect(QPageLayout::Point);
        const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
        return {paint.x() / full.width(), paint.y() / full.height(), paint.width() / full.width(),
                paint.height() / full.height()};
    }

    QTemporaryDir folder;
};

TEST_F(SideViewPrintTest, OneLandscapePageTitledSoilPileProfileWithEveryLayerLabelled)
{
    // Soil types 1 and 4 are the ones the text check below expects to read as Clay and Sand.
    SetLayers({{1, 10}, {4, 25}});
    SetPile(2, 20, 0);
    ProgramData->CircPile = false;
    TDlgSideView* view = OpenView();
    const QString pdf = Pdf("profile.pdf");
    PrintTo(view, pdf);

    const QString info = RunTool("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Soil-Pile Profile\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    const QSizeF page = PageSizeInPoints(pdf);
    // A landscape page is wider than it is tall.
    EXPECT_GT(page.width(), page.height());

    const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("depth= 0 - 10; Clay")) << text.toStdString();
    EXPECT_TRUE(text.contains("depth= 10 - 25; Sand")) << text.toStdString();
}

// The page as pixels, from poppler's own rendering.
QImage Rendered(const QString& pdf, const QString& folder)
{
    const QString stem = QDir(folder).filePath("page");
    // The page is rendered at 40 dpi. With -singlefile, pdftoppm writes stem.png with no page
    // number added, which is the file read next.
    RunTool("pdftoppm", {"-png", "-r", "40", "-singlefile", pdf, stem});
    // The image is converted to RGB32 so that pixel() and qGray() read each point the same way,
    // whatever format the file used.
    return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

TEST_F(SideViewPrintTest, ThePileIsPrintedFromItsHeadInTheCentre)
{
    SetLayers({{1, 10}, {4, 25}});
    SetPile(2, 15, 5);
    TDlgSideView* view = OpenView();
    const QString pdf = Pdf("pile.pdf");
    const QRectF printable = PrintTo(view, pdf);
    const QImage page = Rendered(pdf, folder.path());
    ASSERT_FALSE(page.isNull());

    // The depths 0 to 25 fill the middle 80 % of the printable height.
    const double h = printable.height() * page.height();
    const int centre = static_cast<int>((printable.x() + printable.width() / 2) * page.width());
    // Depth 0 lies 10 % down the printable height and depth 25 lies at 90 %; for example, depth 12
    // lies at 0.1 + 0.8 × 12 / 25 = 0.484 of it.
    const auto atDepth = [&](double depth) {
        return static_cast<int>(printable.y() * page.height() + h * (0.1 + 0.8 * depth / 25));
    };
    // The head is at 5 and the length is 15, so the tip is at 20. The samples at 3 and 6 straddle
    // the head, and those at 19 and 22 straddle the tip.
    EXPECT_GT(qGray(page.pixel(centre, atDepth(3))), 200) << "above the pile head";
    EXPECT_LT(qGray(page.pixel(centre, atDepth(6))), 60) << "below the pile head";
    EXPECT_LT(qGray(page.pixel(centre, atDepth(19))), 60) << "above the pile tip";
    EXPECT_GT(qGray(page.pixel(centre, atDepth(22))), 200) << "below the pile tip";

    // The drawn width of the screen, 1.5 diameters, in the depth scale.
    const int row = atDepth(12);
    int left = centre;
    int right = centre;
    // The scan walks outward from the centre while pixels stay dark (grey below 128), stopping at
    // the image edges.
    while (left > 0 && qGray(page.pixel(left - 1, row)) < 128)
        --left;
    while (right < page.width() - 1 && qGray(page.pixel(right + 1, row)) < 128)
        ++right;
    // 1.5 × the diameter of 2 gives 3 depth units, which become 3 / 25 × 0.8 × h pixels, allowed 2
    // pixels either way for rounding.
    EXPECT_NEAR(right - left + 1, 3.0 / 25 * 0.8 * h, 2.0);
}

TEST_F(SideViewPrintTest, ANewProjectPrintsAnEmptyPageWithTheGroundLine)
{
    TDlgSideView* view = OpenView();
    const QString pdf = Pdf("empty.pdf");
    const QRectF printable = PrintTo(view, pdf);
    const QImage page = Rendered(pdf, folder.path());
    ASSERT_FALSE(page.isNull());

    // The ground line sits at depth 0, 10 % down the printable area. Three rows around it are
    // checked, to allow for rounding when converting to pixel rows.
    const int ground = static_cast<int>(page.height() * (printable.y() + 0.1 * printable.height()));
    int ink = 0;
    for (int y = ground - 1; y <= ground + 1; ++y)
        ink += qGray(page.pixel(page.width() / 5, y)) < 128 ? 1 : 0;
    EXPECT_GT(ink, 0);
    EXPECT_TRUE(RunTool("pdftotext", {pdf, "-"}).trimmed().isEmpty());
    // Everything more than a tenth of the page below the ground must be near white: an empty
    // project draws nothing there.
    for (int y = ground + page.height() / 10; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            ASSERT_GT(qGray(page.pixel(x, y)), 200) << x << "," << y;
}

TEST_F(SideViewPrintTest, PrintButtonPrintsWhatTheDialogConfirms)
{
    SetLayers({{1, 10}});
    SetPile(1, 8, 0);
    TDlgSideView* view = OpenView();
    const QString pdf = Pdf("button.pdf");
    bool confirm = false;
    // The hook takes the place of the print dialog. With no printers installed, the printer it is
    // given is already set to a PDF named after the title. It sends the output to the test file
    // and returns confirm as the user's answer.
    view->PrintDialog1 = [&](QPrinter& printer, QWidget*) {
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
            EXPECT_TRUE(printer.outputFileName().endsWith("/Soil-Pile Profile.pdf"));
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return confirm;
    };

    view->Button1->click();
    // A declined dialog prints nothing, so no file appears.
    EXPECT_FALSE(QFileInfo::exists(pdf));

    confirm = true;
    view->Button1->click();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QSizeF page = PageSizeInPoints(pdf);
    EXPECT_GT(page.width(), page.height());
}

TEST_F(SideViewPrintTest, APrinterThatCannotStartTheJobIsReported)
{
    ScopedRecordingPrompter prompter;
    TDlgSideView* view = OpenView();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the job cannot start: PrintProfile returns false and shows
    // exactly one message.
    printer.setOutputFileName(Pdf("missing-folder/profile.pdf"));

    EXPECT_FALSE(view->PrintProfile(printer));
    EXPECT_EQ(prompter->messages, QStringList{"The Soil-Pile Profile could not be printed."});
}

}  // namespace
