#pragma once
// The "Elevation View": a child window of the main window that draws the soil layers of the layer
// table as hatched bands, the ground surface and the pile of the open project, all in true
// proportion. The depth under the pointer shows in its caption; "Print" prints a simplified
// profile on a landscape page. It reads the project afresh each time it becomes the active window
// and never changes it.
//
// In the main window's area it lives in a sub-window (it activates when its area makes that
// sub-window the active one); on its own it activates with its window.

#include <QPointer>
#include <QWidget>

#include <functional>

#include "side_view_geometry.h"

class QCheckBox;
class QLabel;
class QMdiArea;
class QPrinter;
class QPushButton;
class TInputTables;

class TDlgSideView : public QWidget {
public:
    // tables: the main window's input tables, read together with the global ProgramData.
    // onClose: runs when the view closes (the main window clears its open flag there).
    TDlgSideView(const TInputTables& tables, std::function<void()> onClose, QWidget* parent = nullptr);

    // Activation: the profile read afresh, the geometry rebuilt and laid out, the view repainted.
    void FormActivate();
    // "Print": after the print dialog is confirmed the profile goes to the chosen printer.
    // Without any printer the dialog offers a PDF file beside the project.
    void Button1Click();
    // One landscape page titled "Soil-Pile Profile" on the printer; the job is ended in every
    // case. A printer that cannot start the job gets a message and false.
    bool PrintProfile(QPrinter& printer);

    // The print dialog: true when the user confirmed. Tests replace it.
    std::function<bool(QPrinter& printer, QWidget* parent)> PrintDialog1;

    const TSideViewGeometry& Geometry() const { return fGeometry; }
    const TSideViewProfile& Profile() const { return fProfile; }

    QSize sizeHint() const override;

    QLabel* const Label1;
    QPushButton* const Button1;
    QCheckBox* const OmitHatchCheckBox;
    QPushButton* const OK_Button;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Follows the activation of the sub-window that holds the view, as its area announces it.
    void WatchArea();
    void PlaceButtons();
    // The file a print to PDF proposes: "Soil-Pile Profile.pdf" in the project's folder.
    QString DefaultPdfName() const;

    const TInputTables& fTables;
    std::function<void()> fOnClose;
    TSideViewProfile fProfile;
    TSideViewGeometry fGeometry;
    bool NoDraw = false;  // set when the view closes: no drawing, read-out or activation after it
    QPointer<QMdiArea> fWatchedArea;
    QMetaObject::Connection fAreaActivation;
};
