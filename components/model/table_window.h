#pragma once
// The open window of a table, as the table model sees it. The window step implements it; a table
// creates its window through the family's factory and keeps only a link to it, because a window
// frees itself when the user closes it (first detaching itself from the table).

#include <string>

class ITableWindow {
public:
    virtual ~ITableWindow() = default;
    // Shows the window non-modally; on a window already shown, brings it forward.
    virtual void Show() = 0;
    // Runs the window modally; returns when it has closed.
    virtual void ShowModal() = 0;
    virtual bool IsModal() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // First table row in view and the number of rows in view: the rows per-row controls cover.
    virtual int TopRowIndex() const = 0;
    virtual int RowsVisible() const = 0;
    virtual void HelpPictureChanged() = 0;
    virtual void SelectGridRow(int gridRow) = 0;
    virtual void SelectGridColumn(int gridColumn) = 0;
    // Closes the window as the user's closing does: commit query first, then the close handling.
    virtual void CloseByUser() = 0;
    // The table has detached the window and no longer needs it: free it without committing.
    virtual void Release() = 0;
};

template <class Table>
class ITableWindowFactory {
public:
    virtual ~ITableWindowFactory() = default;
    virtual ITableWindow* CreateWindow(Table& table) = 0;
};
