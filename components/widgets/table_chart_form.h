#pragma once
// The window of a table with preview chart: the table window with, above the grid, a chart of
// two columns (or the segment view), and below it the controls that read numbers from a text
// file, paste them from the clipboard, copy the table to the clipboard and open the file in the
// user's text editor.

#include "basic_table_form.h"
#include "entry_field.h"
#include "grid_table_chart.h"

class PreviewChart;
class SegmentView;
struct TableTextRows;

class TTableChartForm : public BasicTableForm<ChartFamily> {
public:
    explicit TTableChartForm(TGridTableChart& table);

    PreviewChart* const Chart1;
    SegmentView* const PaintBox1;
    QPushButton* const BtnOK;
    QPushButton* const BtnCancel;
    QLabel* const FileNameLabel;
    EntryField* const FileNameEdit;
    QPushButton* const BtnBrowse;
    QPushButton* const BtnEdit;
    QPushButton* const BtnRead;
    QPushButton* const BtnClip;
    QPushButton* const BtnCpy;

    static constexpr const char* OpenDialogFilter =
        "Text Files (*.txt)|*.txt|Data Files (*.dat)|*.dat|All Files (*.*)|*.*";

    // Draws the table's columns into the preview chart, or its rows into the segment view.
    void RefreshChart();
    void BtnBrowseClick();
    void BtnEditClick();
    void BtnReadClick();
    void BtnClipClick();
    void BtnCpyClick();

protected:
    int RowCap() const override;
    void ShowExtras() override;
    void RefreshPreview() override;
    int GridTop() const override;
    int LayoutBands(int rowButtonsTop, int band) override;
    int ExtraRightEdge() const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Fills the table with rows of numbers read from a file or the clipboard, and ends it after
    // the filled rows; tells the user of lines not taken, or that nothing was filled. source
    // names where the lines came from.
    void ReadRows(const TableTextRows& read, const QString& source);
    void UpdateFileButtons();
};
