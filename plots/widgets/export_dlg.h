#pragma once
// The export dialog: the user ticks result plots, and "Generate Excel File" writes them into a
// workbook (an index sheet, then a data sheet and a chart per plot) that the desktop's
// spreadsheet program opens. The user is told where the workbook is saved, and also when the
// desktop could not open it.

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class Prompter;
class TGraphPlot;

// A row of the list: a result plot and the Graphics menu item that shows it. The row is offered
// exactly when the menu item is enabled.
struct ExportPlotRow {
    const TGraphPlot* plot = nullptr;
    const QAction* menuItem = nullptr;
};

class TDlgExport : public QDialog {
    Q_OBJECT

public:
    static constexpr int RowCount = 6;

    // rows: the load distribution, displacement distribution, displacement/soil settlement,
    // load-settlement, t-z and Q-w plots with their menu items, in this order. projectFileName
    // gives the current project's file, after which the workbook is named. Messages go through
    // prompter. The plots, menu items and prompter must outlive the dialog.
    TDlgExport(const std::array<ExportPlotRow, RowCount>& rows, std::function<QString()> projectFileName,
               Prompter& prompter, QWidget* parent = nullptr);

    // The plot and the menu item of a 1-based row; null for any other row number.
    const TGraphPlot* GetPlotPt(int row) const;
    const QAction* GetMenuPt(int row) const;
    // The number of ticked rows, and their plots in list order.
    int GetNPlots() const;
    std::vector<const TGraphPlot*> CheckedPlots() const;

    // Rebuilds the list from the plots and their menu items; runs whenever the dialog is shown or
    // becomes the active window.
    void FormActivate();
    // Generate is enabled exactly when a row is ticked.
    void CheckGenerateBtn();

protected:
    bool event(QEvent* event) override;
    // Desktops without a window manager never activate the dialog; showing it rebuilds the list too.
    void showEvent(QShowEvent* event) override;

private:
    void Button1Click();  // Select All
    void Button2Click();  // Unselect All
    void Button3Click();  // Generate Excel File
    void setEnabledRowsChecked(bool checked);

    std::array<ExportPlotRow, RowCount> rows_;
    std::function<QString()> projectFileName_;
    Prompter& prompter_;

    QGroupBox* GroupBox1;
    QListWidget* CheckListBoxPlots;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
};
