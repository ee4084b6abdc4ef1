#pragma once
// The string grid of a table window: cells that are edited in place, a current cell that the
// window may refuse to move (an entry that cannot be stored keeps its cell), and the keys the
// window handles itself (Enter, and the rows up and down while a cell is edited).
//
// Rows and columns here are those of the data cells; the headings and row labels are the grid's
// headers.

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableWidget>

#include <functional>
#include <string_view>

#include "row_controls.h"

class QLineEdit;

class TableGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit TableGrid(QWidget* parent = nullptr);

    // Asked before the current cell moves to another cell; false keeps it where it is.
    std::function<bool(int row, int column)> CanSelectCell;
    std::function<void()> EnterPressed;
    std::function<void(int key)> KeyReleased;

    // The text of the current cell as the user sees it, also while it is being edited.
    QString CurrentText() const;
    QString CellText(int row, int column) const;
    // Sets a cell's text, making the cell when needed; cells of columns with their own controls
    // are not edited in the grid.
    void SetCellText(int row, int column, const QString& text, bool editable);
    // The editor of the current cell while one is open.
    QLineEdit* Editor() const;
    // Moves the current cell as the arrow and page keys do.
    void MoveCurrent(CursorAction action);
    // Makes a cell current without asking CanSelectCell (the first cell of a new window).
    void PlaceCurrent(int row, int column);
    // Brings the scroll ranges up to date after the grid's rows or size changed.
    void RefreshGeometries() { updateGeometries(); }
    // Typed characters never search the rows: they are entries for the current cell.
    void keyboardSearch(const QString& search) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    class VetoSelectionModel;
    class CellDelegate;
    friend class CellDelegate;

    QPointer<QLineEdit> fEditor;
    QPersistentModelIndex fEditorIndex;
    bool fPlacing = false;
};

// Text measurement with the font and resolution a widget draws with.
class WidgetTextMetrics : public ITextMetrics {
public:
    explicit WidgetTextMetrics(const QWidget& widget) : fWidget(widget) {}
    int TextWidth(std::string_view text) const override;
    int PixelsPerInch() const override;

private:
    const QWidget& fWidget;
};
