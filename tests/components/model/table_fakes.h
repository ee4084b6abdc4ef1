/*
 * Recording fakes for the table model's window side. FakeWindowFactory registers itself through
 * Table::SetWindowFactory for as long as it lives, and it owns every FakeWindow it creates, paired
 * with the table that asked for it. FakeControlParent passes each box and button it makes to the
 * caller but keeps raw pointers and the model's callbacks, so a test can fire the model's
 * handlers. Every fake method only bumps a public counter or stores its argument, and tests preset
 * or read those fields directly.
 */
#pragma once
// Recording stand-ins for the window side of the tables: the window, its factory, the control
// parent and the text metrics.

#include <memory>
#include <string>
#include <vector>

#include "row_controls.h"
#include "table_window.h"

class FakeWindow : public ITableWindow {
public:
    void Show() override { ++shows; }
    void ShowModal() override { ++modalShows; }
    bool IsModal() const override { return modal; }
    void SetCaption(const std::string& text) override { caption = text; }
    // The size is fixed at 320 by 240, whatever the test sets.
    int Width() const override { return 320; }
    int Height() const override { return 240; }
    // TopRowIndex and RowsVisible return whatever the test put in topRow and rowsVisible.
    int TopRowIndex() const override { return topRow; }
    int RowsVisible() const override { return rowsVisible; }
    void HelpPictureChanged() override { ++pictureChanges; }
    // Row and column selections go to one list in call order: SelectGridRow(3) then
    // SelectGridColumn(1) gives "row 3", "column 1".
    void SelectGridRow(int row) override { selections.push_back("row " + std::to_string(row)); }
    void SelectGridColumn(int column) override { selections.push_back("column " + std::to_string(column)); }
    void CloseByUser() override { ++closeRequests; }
    // Release only sets a flag; the window lives on in the factory, so tests may still read it
    // afterwards.
    void Release() override { released = true; }

    int shows = 0;
    int modalShows = 0;
    bool modal = false;
    std::string caption;
    int topRow = 0;
    int rowsVisible = 0;
    int pictureChanges = 0;
    std::vector<std::string> selections;
    int closeRequests = 0;
    bool released = false;
};

template <class Table>
class FakeWindowFactory : public ITableWindowFactory<Table> {
public:
    FakeWindowFactory() { Table::SetWindowFactory(this); }
    // Clears the registration; the windows handed out are freed with the factory, so their
    // pointers are valid only while it lives.
    ~FakeWindowFactory() override { Table::SetWindowFactory(nullptr); }
    ITableWindow* CreateWindow(Table& table) override
    {
        windows.push_back(std::make_unique<FakeWindow>());
        tables.push_back(&table);
        return windows.back().get();
    }
    std::vector<std::unique_ptr<FakeWindow>> windows;
    // tables[i] is the table that asked for windows[i].
    std::vector<Table*> tables;
};

class FakeBox : public IDropDownBox {
public:
    void Hide() override { visible = false; }
    void BringToFront() override { ++raised; }
    void SetItemIndex(int index) override { item = index; }
    bool visible = true;
    int raised = 0;
    // Holds the last index passed to SetItemIndex, and -2 until the first call.
    int item = -2;
    std::vector<std::string> items;
    std::function<void(int)> change;
    std::function<void()> enter;
};

class FakeButton : public IRowButton {
public:
    void Hide() override { visible = false; }
    void BringToFront() override { ++raised; }
    void SetCaption(const std::string& text) override { caption = text; }
    // Buttons start hidden and boxes visible; only Hide changes either flag.
    bool visible = false;
    int raised = 0;
    std::string caption;
    std::function<void()> click;
};

// Keeps a link to every control it made; the model owns and frees them.
class FakeControlParent : public IControlParent {
public:
    std::unique_ptr<IDropDownBox> CreateDropDownBox(const std::vector<std::string>& items, int dropDownCount,
                                                    std::function<void(int)> onChange,
                                                    std::function<void()> onEnter) override
    {
        auto box = std::make_unique<FakeBox>();
        box->items = items;
        box->change = std::move(onChange);
        box->enter = std::move(onEnter);
        // Only the drop-down count of the latest box is kept.
        lastDropDownCount = dropDownCount;
        boxes.push_back(box.get());
        return box;
    }
    std::unique_ptr<IRowButton> CreateRowButton(std::function<void()> onClick) override
    {
        auto button = std::make_unique<FakeButton>();
        button->click = std::move(onClick);
        buttons.push_back(button.get());
        return button;
    }
    std::vector<FakeBox*> boxes;
    std::vector<FakeButton*> buttons;
    int lastDropDownCount = 0;
};

// Every character is 6 pixels wide, at 96 pixels per inch.
class FakeMetrics : public ITextMetrics {
public:
    // Width counts bytes, not characters: "abc" gives 18 pixels, and a two-byte character gives
    // 12.
    int TextWidth(std::string_view text) const override { return 6 * static_cast<int>(text.size()); }
    int PixelsPerInch() const override { return 96; }
};
