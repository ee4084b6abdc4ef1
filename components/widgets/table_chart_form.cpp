/*
 * Implements the table window that has a preview chart, or a segment view, above the grid and file
 * and clipboard controls below it. ShowExtras sets sizes, visibility and horizontal positions.
 * LayoutBands later sets the vertical positions below the row buttons, and ExtraRightEdge reports
 * how wide these controls reach. RefreshChart copies cell values from fData into the chart or the
 * segment view; a mouse press, a released arrow or digit key, or RefreshPreview calls it. File and
 * clipboard reading both produce TableTextRows for ReadRows, which fills cells, adds or drops rows
 * and reports lines not taken.
 */
#include "table_chart_form.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "exceptions.h"
#include "format_settings.h"
#include "general_format.h"
#include "guarded_handler.h"
#include "preview_chart.h"
#include "prompter.h"
#include "segment_view.h"
#include "table_text_exchange.h"
#include "table_window_rules.h"
#include "text_file_opening.h"

namespace {

// The chart's place at 96 pixels per inch.
constexpr int ChartWidth = 285;
constexpr int ChartHeight = 170;
// Numbers read from a file or the clipboard go into cells with all the digits the user gave.
constexpr int ReadDigits = 15;
// How much of a file is read at a time.
constexpr std::size_t FilePieceSize = 64 * 1024;

int RightEdge(const QWidget* widget)
{
    return widget->x() + widget->width();
}

int BottomEdge(const QWidget* widget)
{
    return widget->y() + widget->height();
}

int Rounded(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// The value of a cell for drawing: numeric columns give their value, others 0.
long double ChartValue(const TGridTableChart& table, int column, int row)
{
    // A cell that does not exist counts as 0.
    if (!table.CellExists(column, row))
        return 0;
    const TColumnChart& cells = table.GetColumn(column);
    // The column's concrete type decides the value: float columns give their float value, int and
    // enum columns give their int value, and any other column type gives 0.
    if (dynamic_cast<const TFloatColumnChart*>(&cells) != nullptr)
        return cells.GetFloatValue(row);
    if (dynamic_cast<const TIntColumnChart*>(&cells) != nullptr || dynamic_cast<const TEnumColumnChart*>(&cells) != nullptr)
        return cells.GetIntValue(row);
    return 0;
}

std::vector<long double> ColumnValues(const TGridTableChart& table, int column)
{
    // The vector holds one value per row, in row order.
    std::vector<long double> values(static_cast<std::size_t>(table.RowCount()));
    for (int r = 0; r < table.RowCount(); ++r)
        values[static_cast<std::size_t>(r)] = ChartValue(table, column, r);
    return values;
}

std::string FirstHeading(const TGridTableChart& table, int column)
{
    // An empty string stands for a column out of range or one without heading lines; otherwise
    // only the first heading line is used.
    if (column < 0 || column >= table.ColCount() || table.GetColumn(column).Heading().empty())
        return {};
    return table.GetColumn(column).Heading().front();
}

std::string ThousandsSeparator()
{
    const std::string separator = QLocale().groupSeparator().toStdString();
    // When the locale's group separator is the same single character as the decimal separator, no
    // thousands separator is used; for example, ',' for both gives "".
    return separator.size() == 1 && separator.front() == DecimalSeparator() ? std::string() : separator;
}

QString Counted(int count, const char* one, const char* many)
{
    // Example: Counted(1, "row", "rows") gives "1 row", and Counted(3, "row", "rows") gives "3
    // rows".
    return QString::number(count) + " " + (count == 1 ? one : many);
}

// Tells the user how many rows a file or the clipboard filled, and why lines were not taken;
// source names where the lines came from.
QString ReadingReport(const TableTextRows& read, int dataColumns, int maxRows, const QString& source)
{
    QStringList lines;
    lines << (read.rows.empty() ? QStringLiteral("No rows were filled.")
                                : Counted(static_cast<int>(read.rows.size()), "row was", "rows were") + " filled.");
    if (const int count = read.linesOfAnotherCount; count > 0) {
        const QString numbers = dataColumns == 1 ? QStringLiteral("exactly 1 number")
                                                 : "exactly " + QString::number(dataColumns) +
                                                       " numbers, one for each column";
        lines << Counted(count, "line was", "lines were") + " not taken: " +
                     (count == 1 ? "it does not hold " : "they do not hold ") + numbers + ".";
    }
    if (const int count = read.linesTooLong; count > 0)
        lines << Counted(count, "line was", "lines were") + " not taken: " +
                     (count == 1 ? "it is" : "they are") + " too long for a row of the table.";
    if (read.singleLine)
        lines << "The file holds a single line: a table is read from files of two lines or more.";
    if (read.beyondRowLimit)
        lines << "The table holds at most " + Counted(maxRows, "row", "rows") +
                     ": the lines after them were not taken.";
    if (read.noRowInReach)
        lines << "No row was found in " + QString::number(MaxFileTextWithoutRow / (1024 * 1024)) +
                     " MB of the file: the rest of it was not read.";
    // One line with no rows filled means no other reason was found, so the source is named; with
    // source "file" this gives "The file holds no lines of numbers."
    if (lines.size() == 1 && read.rows.empty())
        lines << "The " + source + " holds no lines of numbers.";
    return lines.join('\n');
}

}  // namespace

TTableChartForm::TTableChartForm(TGridTableChart& table)
    : BasicTableForm<ChartFamily>(table),
      Chart1(new PreviewChart(this)),
      PaintBox1(new SegmentView(this)),
      BtnOK(new QPushButton(QStringLiteral("OK"), this)),
      BtnCancel(new QPushButton(QStringLiteral("Cancel"), this)),
      FileNameLabel(new QLabel(QStringLiteral("File Name:"), this)),
      FileNameEdit(new EntryField(this)),
      BtnBrowse(new QPushButton(QStringLiteral("Browse"), this)),
      BtnEdit(new QPushButton(QStringLiteral("View/Edit File"), this)),
      BtnRead(new QPushButton(QStringLiteral("Read values from File"), this)),
      BtnClip(new QPushButton(QStringLiteral("Paste values from  Clipboard (text)"), this)),
      BtnCpy(new QPushButton(QString::fromStdString(CopyCaption(DecimalSeparator())), this))
{
    ConnectButton(BtnBrowse, [this] { BtnBrowseClick(); });
    ConnectButton(BtnEdit, [this] { BtnEditClick(); });
    ConnectButton(BtnRead, [this] { BtnReadClick(); });
    ConnectButton(BtnClip, [this] { BtnClipClick(); });
    ConnectButton(BtnCpy, [this] { BtnCpyClick(); });
    // The read and edit buttons follow whether the named file exists, also while it is typed.
    connect(FileNameEdit, &QLineEdit::textChanged, this, [this] { UpdateFileButtons(); });
    // Redraws the chart after an arrow or digit key is released in the grid, so moves and typed
    // values show up, but only while a chart is shown.
    Grid->KeyReleased = [this](int key) {
        const bool moves = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
        if ((moves || (key >= Qt::Key_0 && key <= Qt::Key_9)) && fData != nullptr && fData->VisibleChart)
            RunGuarded([this] { RefreshChart(); });
    };
}

int TTableChartForm::RowCap() const
{
    // The row cap depends on whether the preview chart is shown.
    return ::RowCap(Chart1->isVisibleTo(this));
}

void TTableChartForm::ShowExtras()
{
    const TGridTableChart& table = *fData;
    const int m = Margin();
    // The chart size scales with the screen; at 144 dpi it becomes 285*144/96 = 427 by 170*144/96
    // = 255 pixels.
    const QSize chartSize(ChartWidth * logicalDpiX() / 96, ChartHeight * logicalDpiY() / 96);
    Chart1->setGeometry(QRect(QPoint(m, m), chartSize));
    // Chart and segment view share one place, and RowsOption chooses which one shows; both stay
    // hidden without VisibleChart.
    Chart1->setVisible(table.VisibleChart && !table.RowsOption);
    PaintBox1->setGeometry(Chart1->geometry());
    PaintBox1->setVisible(table.VisibleChart && table.RowsOption);

    for (QPushButton* button : {BtnOK, BtnCancel, BtnBrowse, BtnEdit, BtnRead, BtnClip, BtnCpy})
        button->resize(button->sizeHint());
    BtnOK->setVisible(table.OKCancelButtons);
    BtnCancel->setVisible(table.OKCancelButtons);
    // OK and Cancel stand centred under the gaps between the row buttons.
    BtnOK->move(Rounded((RightEdge(BtnAdd) + BtnIns->x() - BtnOK->width()) / 2.0), BtnOK->y());
    BtnCancel->move(Rounded((RightEdge(BtnIns) + BtnDel->x() - BtnCancel->width()) / 2.0), BtnCancel->y());

    for (QWidget* control : std::initializer_list<QWidget*>{FileNameLabel, FileNameEdit, BtnBrowse, BtnEdit, BtnRead,
                                                             BtnClip, BtnCpy})
        control->setVisible(table.GetDataFromFile);
    FileNameLabel->adjustSize();
    // Only x is set here; LayoutBands sets the y positions.
    FileNameLabel->move(2 * m, FileNameLabel->y());
    BtnBrowse->move(2 * m, BtnBrowse->y());
    BtnEdit->move(m + RightEdge(BtnBrowse) + m, BtnEdit->y());
    BtnRead->move(m + RightEdge(BtnEdit) + m, BtnRead->y());
    FileNameEdit->move(m + RightEdge(FileNameLabel) + m, FileNameEdit->y());
    // The entry field reaches the right edge of the Read button, but is never narrower than its
    // size hint.
    FileNameEdit->resize(std::max(RightEdge(BtnRead) - FileNameEdit->x(), FileNameEdit->sizeHint().width()),
                         FileNameEdit->sizeHint().height());
    // Clip and Copy are right-aligned with the Read button, but never start left of the 2*m
    // margin.
    BtnClip->move(std::max(2 * m, RightEdge(BtnRead) - BtnClip->width()), BtnClip->y());
    BtnCpy->move(std::max(2 * m, RightEdge(BtnRead) - BtnCpy->width()), BtnCpy->y());
}

void TTableChartForm::RefreshPreview()
{
    if (fData != nullptr && fData->VisibleChart)
        RefreshChart();
}

int TTableChartForm::GridTop() const
{
    const int m = Margin();
    // PaintBox1 shares Chart1's geometry, so Chart1's bottom edge serves for either.
    return Chart1->isVisibleTo(this) || PaintBox1->isVisibleTo(this) ? m + BottomEdge(Chart1) : m;
}

int TTableChartForm::LayoutBands(int rowButtonsTop, int band)
{
    const TGridTableChart& table = *fData;
    const int m = Margin();
    if (table.OKCancelButtons) {
        BtnOK->move(BtnOK->x(), rowButtonsTop + 2 * m + band);
        BtnCancel->move(BtnCancel->x(), rowButtonsTop + 2 * m + band);
    }
    if (table.GetDataFromFile) {
        // The file rows keep their spacing also where the row buttons are hidden.
        const int fileBand = m + BtnBrowse->height();
        // Without OK and Cancel, the file band starts one band below the row buttons.
        const int fileTop = table.OKCancelButtons ? BottomEdge(BtnOK) + 2 * m : rowButtonsTop + m + band;
        FileNameLabel->move(FileNameLabel->x(), fileTop + (FileNameEdit->height() - FileNameLabel->height()) / 2);
        FileNameEdit->move(FileNameEdit->x(), fileTop);
        for (QPushButton* button : {BtnBrowse, BtnEdit, BtnRead})
            button->move(button->x(), fileTop + fileBand);
        BtnClip->move(BtnClip->x(), fileTop + 2 * fileBand);
        BtnCpy->move(BtnCpy->x(), fileTop + 3 * fileBand);
        // Called after layout so the Edit and Read buttons reflect whether the file exists when
        // the window shows.
        UpdateFileButtons();
        // Example: with m 8, button height 24 (fileBand 32) and fileTop 300, the rows sit at 300,
        // 332, 364 and 396, and 436 is returned.
        return BtnCpy->y() + m + fileBand;
    }
    if (table.OKCancelButtons)
        return BottomEdge(BtnOK) + 2 * m;
    return rowButtonsTop + band;
}

int TTableChartForm::ExtraRightEdge() const
{
    int right = 0;
    if (fData->GetDataFromFile)
        right = std::max({RightEdge(BtnClip), RightEdge(BtnCpy), RightEdge(FileNameEdit)});
    if (fData->VisibleChart)
        right = std::max(right, RightEdge(Chart1));
    return right;
}

void TTableChartForm::mousePressEvent(QMouseEvent* event)
{
    // The base class handles the press first, then the chart is redrawn.
    BasicTableForm<ChartFamily>::mousePressEvent(event);
    if (fData != nullptr && fData->VisibleChart)
        RunGuarded([this] { RefreshChart(); });
}

void TTableChartForm::RefreshChart()
{
    const TGridTableChart& table = *fData;
    // In rows mode, the label points come from Xcolumn, Ycolumn, X2column and Y2column, and the
    // segment comes from columns 0 to 3.
    if (table.RowsOption) {
        Chart1->hide();
        PaintBox1->show();
        std::vector<SegmentRow> rows;
        for (int r = 0; r < table.RowCount(); ++r)
            rows.push_back({ChartValue(table, table.Xcolumn, r), ChartValue(table, table.Ycolumn, r),
                            ChartValue(table, table.X2column, r), ChartValue(table, table.Y2column, r),
                            ChartValue(table, 0, r), ChartValue(table, 1, r), ChartValue(table, 2, r),
                            ChartValue(table, 3, r)});
        PaintBox1->setRows(std::move(rows));
        return;
    }
    Chart1->show();
    PaintBox1->hide();
    PreviewChartData data;
    data.dataColumns = table.VisibleColCount();
    data.xColumn = table.Xcolumn;
    data.yColumn = table.Ycolumn;
    data.y = ColumnValues(table, table.Ycolumn);
    // One column gives y only; two or more add x; exactly three add column 2.
    if (data.dataColumns != 1)
        data.x = ColumnValues(table, table.Xcolumn);
    if (data.dataColumns == 3)
        data.column2 = ColumnValues(table, 2);
    data.xHeading = FirstHeading(table, table.Xcolumn);
    data.yHeading = FirstHeading(table, table.Ycolumn);
    data.column1Heading = FirstHeading(table, 1);
    data.column2Heading = FirstHeading(table, 2);
    data.invertedX = table.InvertedXAxis;
    data.invertedY = table.InvertedYAxis;
    // The separators are passed on every refresh, so the chart follows the current number format.
    Chart1->setSeparators(DecimalSeparator(), ThousandsSeparator());
    Chart1->setContent(BuildPreviewChart(data));
}

void TTableChartForm::UpdateFileButtons()
{
    const QString name = FileNameEdit->text();
    // An empty name or a directory counts as no file.
    const bool exists = !name.isEmpty() && QFileInfo(name).isFile();
    BtnEdit->setEnabled(exists);
    BtnRead->setEnabled(exists);
}

void TTableChartForm::BtnBrowseClick()
{
    // A cancelled dialog returns an empty name, which leaves the field as it was.
    const QString name = prompter().openFileName(QString::fromLatin1(OpenDialogFilter), FileNameEdit->text());
    if (!name.isEmpty())
        FileNameEdit->setText(name);
    // The buttons are checked again even if the name did not change, since the file may have
    // appeared or gone in the meantime.
    UpdateFileButtons();
}

void TTableChartForm::BtnEditClick()
{
    OpenTextFile(FileNameEdit->text());
}

void TTableChartForm::BtnReadClick()
{
    const QString name = FileNameEdit->text();
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception((name + ": " + file.errorString()).toStdString());
    // The file is read a piece at a time and only as far as the table can take rows from it.
    TableFileRows rows(Grid->columnCount(), fData->MaxRows(), DecimalSeparator());
    std::vector<char> piece(FilePieceSize);
    // Reading stops when TableFileRows reports done or the file ends, so a large file is not read
    // past what the table can take.
    while (!rows.Done()) {
        const qint64 count = file.read(piece.data(), static_cast<qint64>(piece.size()));
        if (count < 0)
            throw Exception((name + ": " + file.errorString()).toStdString());
        // A read of zero bytes is the end of the file.
        if (count == 0)
            break;
        rows.Add(std::string_view(piece.data(), static_cast<std::size_t>(count)));
    }
    ReadRows(rows.Finish(), QStringLiteral("file"));
}

void TTableChartForm::BtnClipClick()
{
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    // With no clipboard data or no text, the user is told so and the table is left unchanged.
    if (clipboard == nullptr || !clipboard->hasText()) {
        prompter().information(QStringLiteral("There is no text on the Clipboard"));
        return;
    }
    const std::string text = clipboard->text().toStdString();
    // The whole clipboard text is converted at once, not in pieces like a file.
    ReadRows(ImportedRows(TextLines(text), Grid->columnCount(), fData->MaxRows(), DecimalSeparator()),
             QStringLiteral("Clipboard"));
}

void TTableChartForm::ReadRows(const TableTextRows& read, const QString& source)
{
    TGridTableChart& table = *fData;
    const char separator = DecimalSeparator();
    const int filled = static_cast<int>(read.rows.size());
    for (int row = 0; row < filled; ++row) {
        // A row that does not exist yet is added through the same action as the Add button.
        if (row >= table.RowCount())
            BtnAddClick();
        const std::vector<long double>& numbers = read.rows[static_cast<std::size_t>(row)];
        // Only as many columns as the row has numbers are written, each formatted with 15 digits
        // and the current decimal separator.
        for (std::size_t i = 0; i < numbers.size(); ++i)
            table.SetStringValue(static_cast<int>(i), row, FormatGeneral(numbers[i], ReadDigits, separator));
    }
    // The table ends with the filled rows: the groups after them go, last first.
    while (filled > 0 && table.RowCount() > filled) {
        const int last = table.RowCount() - 1;
        if (last / table.RowGroup() * table.RowGroup() < filled)
            break;
        DeleteRowGroupAt(last);
    }
    // The report is shown only when the read is incomplete.
    if (read.Incomplete())
        prompter().information(ReadingReport(read, Grid->columnCount(), table.MaxRows(), source));
}

void TTableChartForm::BtnCpyClick()
{
    const TGridTableChart& table = *fData;
    // The cell separator is chosen from the decimal separator.
    const char separator = CopyCellSeparator(DecimalSeparator());
    std::string text;
    for (int r = 0; r < table.RowCount(); ++r) {
        for (int c = 0; c < table.ColCount(); ++c) {
            if (c > 0)
                text += separator;
            text += table.GetStringValue(c, r);
        }
        // Every row, the last one included, ends with CR LF.
        text += "\r\n";
    }
    QApplication::clipboard()->setText(QString::fromStdString(text));
    prompter().information(QStringLiteral("Data was copied to the Clipboard"));
}
