#pragma once
// What the table model needs from the window that shows it, for the controls placed over the
// cells of enumeration and table columns and for measuring column widths. The window implements
// these; the model owns the controls it asked for and frees them when it no longer needs them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class IRowControl {
public:
    virtual ~IRowControl() = default;
    virtual void Hide() = 0;
    virtual void BringToFront() = 0;
};

// A drop-down list with one item per kind.
class IDropDownBox : public IRowControl {
public:
    // -1 selects nothing.
    virtual void SetItemIndex(int index) = 0;
};

class IRowButton : public IRowControl {
public:
    virtual void SetCaption(const std::string& caption) = 0;
};

// The window area on which a column creates its per-row controls.
class IControlParent {
public:
    virtual ~IControlParent() = default;
    // onChange receives the selected item; onEnter is called when the box gets the focus.
    virtual std::unique_ptr<IDropDownBox> CreateDropDownBox(const std::vector<std::string>& items, int dropDownCount,
                                                            std::function<void(int item)> onChange,
                                                            std::function<void()> onEnter) = 0;
    // The button is created hidden.
    virtual std::unique_ptr<IRowButton> CreateRowButton(std::function<void()> onClick) = 0;
};

// Text measurement on the canvas the grid draws with.
class ITextMetrics {
public:
    virtual ~ITextMetrics() = default;
    virtual int TextWidth(std::string_view text) const = 0;
    virtual int PixelsPerInch() const = 0;
};
