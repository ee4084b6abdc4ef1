/*
 * Tests the plot window's printing, page setup and bitmap saving by triggering the plot menu's
 * actions. Before each trigger a test arms a zero-delay timer that answers the next modal dialog:
 * the format dialog, the print dialog, the page-setup dialog or the print dialog's properties. The
 * timer then runs inside that dialog's modal loop. File names come from prompter->nextFileName,
 * and messages are read back from prompter->messages. Results are checked in files written to the
 * fixture's temporary directory, in the window's page-setup component and in its drawing state.
 * Parameterized suites cover resolutions, margins the dialog refuses and print jobs with no room
 * for the graph.
 */
#include "plot_output_passes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "bitmap_format_dialog.h"
#include "data_edit_field.h"
#include "line_colors.h"
#include "plot_bitmap_saving.h"
#include "plot_legend.h"
#include "plot_menu.h"
#include "plot_page_setups.h"
#include "plot_window_output_fixture.h"
#include "recording_prompter.h"

namespace {

// Runs answer on the next modal dialog of type Dialog once it is shown. Any other modal window is
// closed, so that a test never hangs on it. Returns whether the dialog came.
template <typename Dialog>
void AnswerNextDialog(std::function<void(Dialog&)> answer, bool* came = nullptr)
{
    // The timer only fires once an event loop runs. In these tests that loop is the modal loop of
    // the dialog the triggered action opens, so this must be armed before the trigger. If the
    // timer fires while no modal is active, came is set to false and nothing is answered.
    QTimer::singleShot(0, [answer, came] {
        QWidget* modal = QApplication::activeModalWidget();
        // dynamic_cast picks out the expected type. A modal window of another type yields nullptr,
        // so it is closed rather than answered, and came reports false.
        auto* dialog = dynamic_cast<Dialog*>(modal);
        if (came != nullptr)
            *came = dialog != nullptr;
        if (dialog != nullptr)
            answer(*dialog);
        else if (modal != nullptr)
            modal->close();
    });
}

// Puts text into a dialog's number field as typing would.
void Enter(DataEditField* field, const QString& text)
{
    // The text alone is not the field's value; Evaluate is called after it, so the field is
    // evaluated before the dialog's OK reads it.
    field->setText(text);
    field->Evaluate();
}

// The format dialog answered with a size in inches and a resolution, then OK.
void AnswerFormat(const QString& width, const QString& height, const QString& pixelsPerInch,
                  QRadioButton* const TdlgFormat::*depth = &TdlgFormat::rb16)
{
    // depth points to one of the dialog's radio-button members: rb16 by default, or another such
    // as rbTrue. That button is checked after the three fields are entered, and then OK is
    // clicked, so the dialog closes as if a user had accepted it.
    AnswerNextDialog<TdlgFormat>([=](TdlgFormat& dialog) {
        Enter(dialog.deWidth, width);
        Enter(dialog.deHeight, height);
        Enter(dialog.dePPI, pixelsPerInch);
        (dialog.*depth)->setChecked(true);
        dialog.btnOK->click();
    });
}

// Adds to the output fixture a file-save pass driven from the menu and a grab of the screen
// picture, both sharing the recording prompter.
class PlotOutputPassesTest : public PlotWindowOutputTest {
protected:
    void Save(const QString& fileName)
    {
        // The prompter hands this name back as the answer to Save As. An empty name acts as a
        // cancelled save dialog, which the cancelling test below relies on.
        prompter->nextFileName = fileName;
        form->Menu->PlotSave->trigger();
    }

    // grab renders the paint box into a pixmap. Two such images compare equal only pixel for
    // pixel, which is how the screen is checked to be unchanged.
    QImage Picture() const { return form->PaintBox->grab().toImage(); }

    ScopedRecordingPrompter prompter;
};

}  // namespace

// PlotMenuClick runs first, so the actions are checked as they stand once the menu has been
// opened, whether or not a printer is installed.
TEST_F(PlotOutputPassesTest, PrintPageSetupAndSaveAreAlwaysOffered)
{
    form->Menu->PlotMenuClick();
    EXPECT_TRUE(form->Menu->PlotPrint->isEnabled()) << "with or without an installed printer";
    EXPECT_TRUE(form->Menu->PlotPage->isEnabled());
    EXPECT_TRUE(form->Menu->PlotSave->isEnabled());
}

// A resolution as typed into the format dialog, and the bitmap size 6 by 4 inches should give at
// it: 72 ppi gives 432 by 288, and 100 ppi gives 600 by 400.
struct SizeCase {
    QString pixelsPerInch;
    QSize pixels;
    // Names each case in gtest's output by its resolution instead of by its bytes.
    friend void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.pixelsPerInch.toStdString() << " ppi"; }
};

class PlotSaveSizeTest : public PlotOutputPassesTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(PlotSaveSizeTest, SixByFourInchesAsABitmapFile)
{
    const QString file = TempFile("plot.bmp");
    AnswerFormat("6", "4", GetParam().pixelsPerInch);
    Save(file);
    // Exactly one prompt, Save As, and no message means the file was asked for once and written
    // without complaint.
    EXPECT_TRUE(prompter->messages.isEmpty()) << prompter->messages.join('\n').toStdString();
    EXPECT_EQ(prompter->dialogTitles, QStringList{"Save As"});

    QImageReader reader(file);
    // QImageReader detects the format from the file's contents, not from its extension.
    EXPECT_EQ(reader.format(), "bmp");
    const QImage saved = reader.read();
    EXPECT_EQ(saved.size(), GetParam().pixels);
    // BMP keeps resolution as whole dots per metre, so 72 ppi (2834.6 dots per metre) comes back
    // as about 71.98 or 72.01. Multiplying by 0.0254 metres per inch converts back, and the 0.05
    // tolerance absorbs the rounding.
    EXPECT_NEAR(saved.dotsPerMeterX() * 0.0254, GetParam().pixelsPerInch.toDouble(), 0.05) << "its resolution";
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The first two bytes of a BMP header are its signature, checked apart from Qt's own
    // detection.
    EXPECT_EQ(raw.read(2), "BM");
}

INSTANTIATE_TEST_SUITE_P(Resolutions, PlotSaveSizeTest,
                         testing::Values(SizeCase{"72", QSize(432, 288)}, SizeCase{"100", QSize(600, 400)}));

// At 200 pixels per inch the picture is laid out at that resolution: h = 29 pixels, the caption
// side gets 2h + 200 div 8 + h div 8 = 86 pixels, the others 200 div 4 + h div 2 = 64. (At the
// screen's resolution margins and text would keep their screen pixels.)
TEST_F(PlotOutputPassesTest, TheSavedPictureIsLaidOutAtItsResolution)
{
    // rbTrue picks the true-colour depth, so the PNG holds the line colours exactly and they can
    // be counted below.
    const QString file = TempFile("plot.png");
    AnswerFormat("6", "4", "200", &TdlgFormat::rbTrue);
    Save(file);
    QImageReader reader(file);
    EXPECT_EQ(reader.format(), "png") << "PNG beside BMP";
    // Converting to RGB32 makes every pixel read as 0xFFrrggbb, whatever depth the PNG was stored
    // in, so the comparisons with opaque colours hold.
    const QImage saved = reader.read().convertToFormat(QImage::Format_RGB32);
    // 6 in by 4 in at 200 ppi is 1200 by 800 pixels.
    ASSERT_EQ(saved.size(), QSize(1200, 800));
    const QRgb black = qRgb(0, 0, 0);
    // Every ninth pixel along the frame between its corners is sampled. The left and top edges lie
    // at 86, the right edge at 1200 − 64 = 1136 and the bottom edge at 800 − 64 = 736.
    for (int y = 90; y < 730; y += 9) {
        EXPECT_EQ(saved.pixel(86, y), black) << "left edge, row " << y;
        EXPECT_EQ(saved.pixel(1136, y), black) << "right edge, row " << y;
    }
    for (int x = 90; x < 1130; x += 9) {
        EXPECT_EQ(saved.pixel(x, 86), black) << "top edge, column " << x;
        EXPECT_EQ(saved.pixel(x, 736), black) << "bottom edge, column " << x;
    }
    int red = 0;
    int blue = 0;
    // Counts pixels of exactly each line colour, with alpha forced opaque to match pixel()'s RGB32
    // values, across the whole picture.
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x) {
            red += saved.pixel(x, y) == (0xFF000000u | LineColor(2)) ? 1 : 0;
            blue += saved.pixel(x, y) == (0xFF000000u | LineColor(1)) ? 1 : 0;
        }
    EXPECT_GT(red, 200) << "the third curve and its legend row";
    EXPECT_EQ(blue, 0) << "the hidden curve neither drawn nor listed";
}

TEST_F(PlotOutputPassesTest, TheScreenIsUnchangedAfterPrintingAndSaving)
{
    // Sets a zoom, a legend moved by the user and out of its corner, so that a print or save pass
    // that reset any of them would show here.
    form->LogicBounds = {10, 60, 5, 35};
    form->Legend->move(30, 40);
    form->LegendInCorner = false;
    // Lays the window out for the new bounds and legend before the picture and layout are taken as
    // the reference.
    form->FormResize(false);
    const QImage before = Picture();
    const TDrawArea layout = form->DrawWindow;

    // Printer() returns a reference, so the PDF format and file name set here stay in force when
    // the print action runs.
    QPrinter& printer = form->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(TempFile("plot.pdf"));
    bool printDialogCame = false;
    AnswerNextDialog<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); }, &printDialogCame);
    form->Menu->PlotPrint->trigger();
    // True only if the modal answered was a print dialog; any other modal would have been closed
    // instead.
    EXPECT_TRUE(printDialogCame);
    QFile pdf(TempFile("plot.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "printed through the print dialog";
    EXPECT_EQ(pdf.read(5), "%PDF-");

    AnswerFormat("8", "5", "150");
    Save(TempFile("plot.bmp"));
    // 8 in by 5 in at 150 ppi is 1200 by 750 pixels.
    EXPECT_EQ(QImage(TempFile("plot.bmp")).size(), QSize(1200, 750));
    EXPECT_TRUE(prompter->messages.isEmpty()) << prompter->messages.join('\n').toStdString();

    // Everything below was taken before both passes and must come back the same: the zoom, each
    // part of the layout, the legend's flags and position, and the picture.
    EXPECT_EQ(form->LogicBounds, (TFloatRect{10, 60, 5, 35})) << "the zoom";
    EXPECT_EQ(form->DrawWindow.Bounds, layout.Bounds);
    EXPECT_EQ(form->DrawWindow.GraphArea, layout.GraphArea);
    EXPECT_EQ(form->DrawWindow.PixelsPerInch, layout.PixelsPerInch);
    EXPECT_FALSE(form->DrawWindow.PrintLegend);
    EXPECT_FALSE(form->DrawWindow.MessedUp);
    EXPECT_EQ(form->Legend->pos(), QPoint(30, 40)) << "the legend where the user put it";
    EXPECT_FALSE(form->LegendInCorner);
    EXPECT_EQ(Picture(), before) << "the screen picture";
}

TEST_F(PlotOutputPassesTest, WithoutAPrinterTheJobGoesToAPdfFileNamedAfterThePlot)
{
    // HOME is pointed at the temporary directory so the PDF lands where the test can find it.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", dir.path().toUtf8());
    // The caption holds a '/', which cannot stand in a file name; the expected file has '-' in its
    // place.
    plot.Caption = "Displacement/Soil Settlement";
    form->Printer().setOutputFormat(QPrinter::PdfFormat);
    AnswerNextDialog<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); });
    form->Menu->PlotPrint->trigger();
    // HOME is restored right after the trigger, before any assertion could end the test early.
    qputenv("HOME", home);
    EXPECT_TRUE(prompter->messages.isEmpty()) << prompter->messages.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(TempFile("Displacement-Soil Settlement.pdf")));
}

TEST_F(PlotOutputPassesTest, ABitmapTooLargeForMemoryGivesTheMessageAndNoFile)
{
    const QString file = TempFile("huge.bmp");
    // 100 in at 600 ppi is 60000 pixels a side, 3.6 billion pixels in all.
    AnswerFormat("100", "100", "600");  // 60000 by 60000 pixels
    Save(file);
    EXPECT_EQ(prompter->messages, QStringList{"There is not enough memory to complete this task."});
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(PlotOutputPassesTest, CancellingEitherDialogWritesNothing)
{
    // Starts true so that a timer finding no format dialog visibly sets it to false.
    bool formatDialogCame = true;
    AnswerNextDialog<TdlgFormat>([](TdlgFormat& dialog) { dialog.btnCancel->click(); }, &formatDialogCame);
    Save(QString());  // the save dialog cancelled
    // No modal loop ran after the cancelled save, so the armed timer would still be pending;
    // processing events lets it fire, find no format dialog, and clear the flag.
    QCoreApplication::processEvents();
    EXPECT_FALSE(formatDialogCame) << "no format asked without a file";

    const QString file = TempFile("plot.bmp");
    // A second pass with a real name: the format dialog now comes, and cancelling it must still
    // leave no file and no message.
    AnswerNextDialog<TdlgFormat>([](TdlgFormat& dialog) { dialog.btnCancel->click(); }, &formatDialogCame);
    Save(file);
    EXPECT_TRUE(formatDialogCame);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(prompter->messages.isEmpty());
}

TEST_F(PlotOutputPassesTest, AFileThatCannotBeWrittenIsReportedAndNotLeftHalfWritten)
{
    // The folder does not exist, so the file cannot be created. The message must start with the
    // full path in quotes, and nothing may be left at that path.
    const QString file = TempFile("no such folder/plot.bmp");
    AnswerFormat("6", "4", "72");
    Save(file);
    ASSERT_EQ(prompter->messages.size(), 1);
    EXPECT_TRUE(prompter->messages[0].startsWith(QString("Cannot create file \"%1\". ").arg(file)))
        << prompter->messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

// Margins and paper here are in thousandths of an inch: 1500 is 1.5 in, and Letter is 8500 by
// 11000.
TEST_F(PlotOutputPassesTest, PageSetupStartsFromThePrintMarginsAndKeepsWhatItReturns)
{
    QPrinter& printer = form->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    form->PageSetupDialog1.SetMarginLeft(1500);
    bool came = false;
    // The dialog is accepted unchanged, so the margins it was opened with come back, including the
    // left margin of 1500 set above.
    AnswerNextDialog<QPageSetupDialog>([](QPageSetupDialog& dialog) { dialog.accept(); }, &came);
    form->Menu->PlotPage->trigger();
    EXPECT_TRUE(came);
    EXPECT_TRUE(prompter->messages.isEmpty()) << prompter->messages.join('\n').toStdString();
    EXPECT_EQ(form->PageSetupDialog1.MarginLeft(), 1500);
    EXPECT_EQ(form->PageSetupDialog1.MarginTop(), 1000);
    EXPECT_EQ(form->PageSetupDialog1.PaperWidth(), 8500);
    EXPECT_EQ(form->PageSetupDialog1.PaperLength(), 11000);
    // PageSetupDialog is a separate member from PageSetupDialog1, and its flags must be left as
    // they were set.
    EXPECT_EQ(form->PageSetupDialog.Flags(), 0x0008) << "the window's own component, as its definition set it";
}

TEST_F(PlotOutputPassesTest, PrintingStartsOnLetterPaperAndKeepsThePaperChosenInPageSetup)
{
    QPrinter& printer = form->Printer();
    // The printer starts on Letter however the system's locale would choose paper.
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter) << "whatever the locale's paper";
    EXPECT_EQ(form->PageSetupDialog1.PaperWidth(), 8500);
    EXPECT_EQ(form->PageSetupDialog1.PaperLength(), 11000);

    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(TempFile("plot.pdf"));
    bool came = false;
    AnswerNextDialog<QPageSetupDialog>(
        [](QPageSetupDialog& dialog) {
            auto* sizes = dialog.findChild<QComboBox*>("pageSizeCombo");
            ASSERT_NE(sizes, nullptr);
            // The page-size combo's items carry a QPageSize as data, so A4 is found by value
            // rather than by its displayed name.
            sizes->setCurrentIndex(sizes->findData(QVariant::fromValue(QPageSize(QPageSize::A4))));
            ASSERT_GE(sizes->currentIndex(), 0);
            dialog.accept();
        },
        &came);
    form->Menu->PlotPage->trigger();
    ASSERT_TRUE(came);
    // 210 mm / 25.4 = 8.268 in, kept as 8270 thousandths; 297 mm gives 11.69 in, kept as 11690.
    EXPECT_EQ(form->PageSetupDialog1.PaperWidth(), 8270) << "210 mm, as Qt gives it in inches";
    EXPECT_EQ(form->PageSetupDialog1.PaperLength(), 11690) << "297 mm";

    AnswerNextDialog<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); });
    form->Menu->PlotPrint->trigger();
    EXPECT_TRUE(prompter->messages.isEmpty()) << prompter->messages.join('\n').toStdString();
    QFile pdf(TempFile("plot.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString content = QString::fromLatin1(pdf.readAll());
    // Captures the contents of the first /MediaBox [...] in the PDF. With the origin at 0 0, its
    // third and fourth numbers are the page width and height in points.
    const QRegularExpressionMatch mediaBox = QRegularExpression("/MediaBox \\[([^\\]]*)\\]").match(content);
    ASSERT_TRUE(mediaBox.hasMatch());
    const QStringList box = mediaBox.captured(1).split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(box.size(), 4);
    // A4 in points is 210 / 25.4 × 72 = 595.3 by 841.9.
    EXPECT_NEAR(box[2].toDouble(), 595.3, 0.5) << "printed on A4";
    EXPECT_NEAR(box[3].toDouble(), 841.9, 0.5);
}

// Margins typed down to nothing would put the caption on the paper's edge and the label of the
// last tick, centred on the graph's edge, half off the paper.
TEST_F(PlotOutputPassesTest, PageSetupKeepsAQuarterInchMarginAtLeast)
{
    QPrinter& printer = form->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    bool came = false;
    AnswerNextDialog<QPageSetupDialog>(
        [](QPageSetupDialog& dialog) {
            // All four margin spin boxes are set to zero; the quarter-inch floor must raise each
            // one to 250 thousandths.
            for (const char* name : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"}) {
                auto* margin = dialog.findChild<QDoubleSpinBox*>(name);
                ASSERT_NE(margin, nullptr) << name;
                margin->setValue(0);
            }
            dialog.accept();
        },
        &came);
    form->Menu->PlotPage->trigger();
    ASSERT_TRUE(came);
    const TPageMargins margins = PrintMargins(form->PageSetupDialog1);
    EXPECT_EQ(margins.Left, 250);
    EXPECT_EQ(margins.Top, 250);
    EXPECT_EQ(margins.Right, 250);
    EXPECT_EQ(margins.Bottom, 250);
}

// The print dialog's page properties show the margins in force. What the user sets there is
// what is printed, and it stays the print margins, as what Page Setup returns does.
TEST_F(PlotOutputPassesTest, MarginsSetInThePrintDialogsPropertiesArePrinted)
{
    // The printed page is checked by rasterizing the PDF with pdftoppm, so the test is skipped
    // where that tool is not found.
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "poppler-utils (scripts/install-deps.sh) is not installed";
    QPrinter& printer = form->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(TempFile("plot.pdf"));
    // Left margin of 1.25 in. The other margins stay as they were, which leaves the bottom at 1000
    // thousandths as checked below.
    form->PageSetupDialog1.SetMarginLeft(1250);

    bool propertiesCame = false;
    double shownLeft = 0;
    AnswerNextDialog<QPrintDialog>([&](QPrintDialog& dialog) {
        // The properties dialog opens from within the print dialog's modal loop. This timer is
        // armed inside the outer answer, before the button is clicked, so it fires in the
        // properties dialog's own loop.
        AnswerNextDialog<QDialog>(
            [&](QDialog& properties) {
                auto* units = properties.findChild<QComboBox*>("unitCombo");
                ASSERT_NE(units, nullptr);
                // Inches are chosen in the unit combo so the spin boxes read and take values in
                // inches.
                units->setCurrentIndex(units->findData(QVariant::fromValue(QPageLayout::Inch)));
                ASSERT_GE(units->currentIndex(), 0);
                auto* left = properties.findChild<QDoubleSpinBox*>("leftMargin");
                auto* right = properties.findChild<QDoubleSpinBox*>("rightMargin");
                auto* top = properties.findChild<QDoubleSpinBox*>("topMargin");
                ASSERT_TRUE(left != nullptr && right != nullptr && top != nullptr);
                shownLeft = left->value();
                right->setValue(2);
                top->setValue(1.5);
                properties.accept();
            },
            &propertiesCame);
        auto* propertiesButton = dialog.findChild<QPushButton*>("properties");
        ASSERT_NE(propertiesButton, nullptr);
        propertiesButton->click();
        // Accepting the print dialog only after the properties dialog has closed prints with the
        // margins set there.
        dialog.accept();
    });
    form->Menu->PlotPrint->trigger();
    ASSERT_TRUE(propertiesCame);
    EXPECT_TRUE(prompter->messages.isEmpty()) << prompter->messages.join('\n').toStdString();
    EXPECT_NEAR(shownLeft, 1.25, 0.005) << "the left margin in force, in inches";
    const TPageMargins kept = PrintMargins(form->PageSetupDialog1);
    EXPECT_EQ(kept.Left, 1250);
    // The top margin of 1.5 and the right margin of 2 set in the properties dialog are kept; the
    // left margin of 1.25 and the bottom margin of 1 in come through unchanged.
    EXPECT_EQ(kept.Top, 1500);
    EXPECT_EQ(kept.Right, 2000);
    EXPECT_EQ(kept.Bottom, 1000);

    // Rasterizes at 100 ppi with anti-aliasing off, so ink is dark and paper white. -singlefile
    // writes the page to TempFile("page") with ".png" appended.
    QProcess::execute("pdftoppm", {"-r", "100", "-aa", "no", "-aaVector", "no", "-png", "-singlefile",
                                   printer.outputFileName(), TempFile("page")});
    const QImage page = QImage(TempFile("page.png")).convertToFormat(QImage::Format_RGB32);
    // 8.5 in by 11 in at 100 ppi is 850 by 1100 pixels.
    ASSERT_EQ(page.size(), QSize(850, 1100)) << "Letter at 100 pixels per inch";
    // Counts dark pixels, those with gray below 128, within a rectangle whose edges are inclusive.
    const auto inkIn = [&page](const QRect& area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        return ink;
    };
    // The top 150 rows are the 1.5 in top margin.
    EXPECT_EQ(inkIn(QRect(0, 0, 850, 150)), 0) << "the top margin of 1.5 in";
    EXPECT_EQ(inkIn(QRect(0, 0, 125, 1100)), 0) << "the left margin of 1.25 in";
    // The graph's frame reaches the right and bottom margins; only the labels of the last ticks,
    // centred on the frame's edges, stand half in them.
    EXPECT_GT(inkIn(QRect(650, 300, 1, 600)), 590) << "the frame's right edge at 6.5 in";
    // The band starts 40 pixels to the right of the frame's edge, so half a tick label may stand
    // between them.
    EXPECT_EQ(inkIn(QRect(690, 0, 160, 1100)), 0) << "the right margin of 2 in";
    // One row at y = 1000, that is 11 − 1 = 10 in, over 400 columns.
    EXPECT_GT(inkIn(QRect(200, 1000, 400, 1)), 390) << "the frame's bottom edge at 10 in";
    EXPECT_EQ(inkIn(QRect(170, 1003, 680, 97)), 0) << "the bottom margin of 1 in";
}

namespace {

// Paper, orientation, unit and margins typed in the Page Setup dialog, and what the dialog says
// of them: nothing when it takes them, else the message, with the focus in the named field.
struct PageSetupCase {
    const char* name;
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
    QPageLayout::Unit unit;
    QMarginsF margins;
    QString message;
    // objectName of the field expected to hold focus after a refusal, or nullptr when the dialog
    // takes the values.
    const char* focused;
    friend void PrintTo(const PageSetupCase& c, std::ostream* out) { *out << c.name; }
};

// The page-setup dialog's fields set to c, then OK.
void EnterPageSetup(QPageSetupDialog& dialog, const PageSetupCase& c)
{
    // An ASSERT failing here returns only from this helper; the test body then goes on and fails
    // on its own checks.
    auto* sizes = dialog.findChild<QComboBox*>("pageSizeCombo");
    ASSERT_NE(sizes, nullptr);
    sizes->setCurrentIndex(sizes->findData(QVariant::fromValue(QPageSize(c.paper))));
    ASSERT_GE(sizes->currentIndex(), 0);
    auto* orientation = dialog.findChild<QRadioButton*>(c.orientation == QPageLayout::Landscape ? "landscape" : "portrait");
    ASSERT_NE(orientation, nullptr);
    orientation->click();
    auto* units = dialog.findChild<QComboBox*>("unitCombo");
    ASSERT_NE(units, nullptr);
    const int unit = units->findData(QVariant::fromValue(c.unit));
    ASSERT_GE(unit, 0);
    units->setCurrentIndex(unit);
    // setCurrentIndex does not emit activated. Emitting it runs whatever the dialog does when a
    // user picks a unit, so the margins below are entered in that unit.
    emit units->activated(unit);  // as a user's choice
    const std::pair<const char*, qreal> margins[] = {{"leftMargin", c.margins.left()},
                                                     {"topMargin", c.margins.top()},
                                                     {"rightMargin", c.margins.right()},
                                                     {"bottomMargin", c.margins.bottom()}};
    for (const auto& [field, value] : margins) {
        auto* margin = dialog.findChild<QDoubleSpinBox*>(field);
        ASSERT_NE(margin, nullptr) << field;
        margin->setValue(value);
        // The spin box clamps values to its range, so this confirms each margin went in unclamped.
        ASSERT_DOUBLE_EQ(margin->value(), value) << field << " within its limits";
    }
    // On a refusal the dialog stays open after accept; the caller reads isVisible to tell which
    // happened.
    dialog.accept();
}

class PageSetupRoomTest : public PlotOutputPassesTest, public testing::WithParamInterface<PageSetupCase> {};

// The advice that ends every refusal message from the page-setup dialog.
const QString Advice = " Make the margins smaller, or choose larger paper or the other orientation.";

}  // namespace

TEST_P(PageSetupRoomTest, MarginsThatLeaveTheGraphNoRoomAreRefusedInTheDialog)
{
    const PageSetupCase& c = GetParam();
    form->Printer().setOutputFormat(QPrinter::PdfFormat);
    bool came = false;
    bool refused = false;
    QString focused;
    AnswerNextDialog<QPageSetupDialog>(
        [&](QPageSetupDialog& dialog) {
            EnterPageSetup(dialog, c);
            // Still visible after accept means the dialog refused the values.
            refused = dialog.isVisible();
            if (!refused)
                return;
            focused = dialog.focusWidget() != nullptr ? dialog.focusWidget()->objectName() : QString();
            // A refused dialog is still in its modal loop, so it is rejected to let the trigger
            // return.
            dialog.reject();
        },
        &came);
    form->Menu->PlotPage->trigger();
    ASSERT_TRUE(came);
    if (c.message.isEmpty()) {
        EXPECT_FALSE(refused);
        EXPECT_TRUE(prompter->messages.isEmpty()) << prompter->messages.join('\n').toStdString();
        return;
    }
    EXPECT_TRUE(refused) << "the dialog stays open";
    EXPECT_EQ(prompter->messages.join('\n').toStdString(), (c.message + Advice).toStdString());
    EXPECT_EQ(focused, c.focused);
    // 1000 thousandths of an inch and 8500 wide Letter are the values in force before the refused
    // dialog, and a refusal must leave them.
    EXPECT_EQ(PrintMargins(form->PageSetupDialog1).Left, 1000) << "the margins in force are kept";
    EXPECT_EQ(form->PageSetupDialog1.PaperWidth(), 8500);
}

// A7 is 74 by 105 mm, 2.91 by 4.13 in. Portrait with sides of 1.5 and 1.2 in leaves 0.21 in of
// width. In landscape the same margins leave 1.43 in by 1.91 in. Inch margins in landscape with a
// 1.1 in bottom leave 0.81 in of height. Margins of 40 and 60 mm leave 5 of 105 mm.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageSetupRoomTest,
    testing::Values(
        PageSetupCase{"A7 with side margins of 2.5 in", QPageSize::A7, QPageLayout::Portrait, QPageLayout::Inch,
                      QMarginsF(2.5, 1, 2.5, 1),
                      "The left and right margins, 2.50 in and 2.50 in, leave no room for the graph on paper 2.91 in "
                      "wide: it needs at least 1.00 in between them.",
                      "leftMargin"},
        PageSetupCase{"A7 with side margins of an inch and a half", QPageSize::A7, QPageLayout::Portrait,
                      QPageLayout::Inch, QMarginsF(1.5, 0.5, 1.2, 0.5),
                      "The left and right margins, 1.50 in and 1.20 in, leave no room for the graph on paper 2.91 in "
                      "wide: it needs at least 1.00 in between them.",
                      "leftMargin"},
        PageSetupCase{"the same margins on A7 landscape", QPageSize::A7, QPageLayout::Landscape, QPageLayout::Inch,
                      QMarginsF(1.5, 0.5, 1.2, 0.5), QString(), nullptr},
        PageSetupCase{"A7 landscape with inch margins", QPageSize::A7, QPageLayout::Landscape, QPageLayout::Inch,
                      QMarginsF(1, 1, 1, 1.1),
                      "The top and bottom margins, 1.00 in and 1.10 in, leave no room for the graph on paper 2.91 in "
                      "high: it needs at least 1.00 in between them.",
                      "bottomMargin"},
        PageSetupCase{"A7 in millimetres", QPageSize::A7, QPageLayout::Portrait, QPageLayout::Millimeter,
                      QMarginsF(10, 40, 10, 60),
                      "The top and bottom margins, 40.00 mm and 60.00 mm, leave no room for the graph on paper "
                      "105.00 mm high: it needs at least 25.40 mm between them.",
                      "bottomMargin"},
        PageSetupCase{"A7 with 12 mm margins", QPageSize::A7, QPageLayout::Portrait, QPageLayout::Millimeter,
                      QMarginsF(12, 12, 12, 12), QString(), nullptr},
        PageSetupCase{"Letter in points", QPageSize::Letter, QPageLayout::Portrait, QPageLayout::Point,
                      QMarginsF(72, 72, 72, 72), QString(), nullptr}));

// Corrected in the dialog, the margins are taken.
TEST_F(PlotOutputPassesTest, MarginsCorrectedAfterARefusalAreTaken)
{
    // The first entry leaves 2.91 − 5 in of width and is refused. The same still-open dialog is
    // corrected to 0.75 and 0.5, which leaves 1.66 in, and is accepted.
    form->Printer().setOutputFormat(QPrinter::PdfFormat);
    bool came = false;
    AnswerNextDialog<QPageSetupDialog>(
        [](QPageSetupDialog& dialog) {
            EnterPageSetup(dialog, {"", QPageSize::A7, QPageLayout::Portrait, QPageLayout::Inch,
                                    QMarginsF(2.5, 0.5, 2.5, 0.5), QString(), nullptr});
            ASSERT_TRUE(dialog.isVisible());
            auto* left = dialog.findChild<QDoubleSpinBox*>("leftMargin");
            auto* right = dialog.findChild<QDoubleSpinBox*>("rightMargin");
            left->setValue(0.75);
            right->setValue(0.5);
            dialog.accept();
        },
        &came);
    form->Menu->PlotPage->trigger();
    ASSERT_TRUE(came);
    // Only the first, refused entry gives a message.
    EXPECT_EQ(prompter->messages.size(), 1);
    const TPageMargins margins = PrintMargins(form->PageSetupDialog1);
    EXPECT_EQ(margins.Left, 750);
    EXPECT_EQ(margins.Right, 500);
    // The top margin of 0.5 in comes from the first entry, kept through the correction.
    EXPECT_EQ(margins.Top, 500);
    EXPECT_EQ(form->PageSetupDialog1.PaperWidth(), 2910) << "A7, 74 mm, as Qt gives it in inches";
}

namespace {

// Paper and orientation put on the printer after the margins were set, and what printing says:
// nothing when the page is printed, else the message, and no file.
struct PrintRoomCase {
    const char* name;
    QPageLayout::Orientation orientation;
    TPageMargins margins;
    QString message;
    friend void PrintTo(const PrintRoomCase& c, std::ostream* out) { *out << c.name; }
};

class PrintRoomTest : public PlotOutputPassesTest, public testing::WithParamInterface<PrintRoomCase> {};

}  // namespace

TEST_P(PrintRoomTest, PrintingWithoutRoomForTheGraphSaysWhyAndPrintsNothing)
{
    const PrintRoomCase& c = GetParam();
    QPrinter& printer = form->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(TempFile("plot.pdf"));
    // Paper and orientation go onto the printer itself after the fixture's setup, as a print
    // dialog's choice would.
    printer.setPageSize(QPageSize(QPageSize::A7));
    printer.setPageOrientation(c.orientation);
    form->PageSetupDialog1.SetMarginLeft(c.margins.Left);
    form->PageSetupDialog1.SetMarginTop(c.margins.Top);
    form->PageSetupDialog1.SetMarginRight(c.margins.Right);
    form->PageSetupDialog1.SetMarginBottom(c.margins.Bottom);
    AnswerNextDialog<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); });
    form->Menu->PlotPrint->trigger();
    if (c.message.isEmpty()) {
        EXPECT_TRUE(prompter->messages.isEmpty()) << prompter->messages.join('\n').toStdString();
        EXPECT_TRUE(QFile::exists(TempFile("plot.pdf")));
        return;
    }
    EXPECT_EQ(prompter->messages.join('\n').toStdString(),
              ("The graph cannot be printed. " + c.message +
               " Make the margins smaller in Page Setup, or choose larger paper or the other orientation.")
                  .toStdString());
    // A refused print job must not leave a blank PDF behind.
    EXPECT_FALSE(QFile::exists(TempFile("plot.pdf"))) << "no blank page";
}

// On A7 portrait with inch margins, 2.91 − 2 = 0.91 in of width remains. In landscape the same
// margins leave 0.91 in of height. Margins of 1.5 and 0.5 in leave 4.13 − 3 = 1.13 in by 2.91 − 1
// = 1.91 in, and that is enough.
INSTANTIATE_TEST_SUITE_P(
    Pages, PrintRoomTest,
    testing::Values(
        PrintRoomCase{"A7, side margins of 2.5 in", QPageLayout::Portrait, {2500, 1000, 2500, 1000},
                      "The left and right margins, 2.50 in and 2.50 in, leave no room for the graph on paper 2.91 in "
                      "wide: it needs at least 1.00 in between them."},
        // 0.91 in between the margins, which the drawing would leave blank.
        PrintRoomCase{"A7, inch margins", QPageLayout::Portrait, {1000, 1000, 1000, 1000},
                      "The left and right margins, 1.00 in and 1.00 in, leave no room for the graph on paper 2.91 in "
                      "wide: it needs at least 1.00 in between them."},
        PrintRoomCase{"A7 landscape, inch margins", QPageLayout::Landscape, {1000, 1000, 1000, 1000},
                      "The top and bottom margins, 1.00 in and 1.00 in, leave no room for the graph on paper 2.91 in "
                      "high: it needs at least 1.00 in between them."},
        PrintRoomCase{"A7 landscape, narrower margins", QPageLayout::Landscape, {1500, 500, 1500, 500}, QString()}));
