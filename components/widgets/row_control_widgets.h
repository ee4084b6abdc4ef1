#pragma once
// The drop-down boxes and buttons that a table window places over the cells of enumeration and
// table columns. The table model owns them through its control interfaces; each wraps its Qt
// widget, which the window positions.

#include <QComboBox>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "row_controls.h"

class QAbstractScrollArea;

// The widget behind a row control, for placing it.
class RowControlWidget {
public:
    virtual ~RowControlWidget() = default;
    virtual QWidget* Widget() const = 0;
};

// A drop-down box over a cell of a grid: the wheel scrolls the grid under it until the user
// focuses the box.
class QtDropDownBox : public IDropDownBox, public RowControlWidget {
public:
    QtDropDownBox(QWidget* parent, QAbstractScrollArea& grid, const std::vector<std::string>& items, int dropDownCount,
                  std::function<void(int item)> onChange, std::function<void()> onEnter);
    ~QtDropDownBox() override;
    void Hide() override;
    void BringToFront() override;
    void SetItemIndex(int index) override;
    QWidget* Widget() const override { return fBox; }

private:
    QPointer<QComboBox> fBox;
};

class QtRowButton : public IRowButton, public RowControlWidget {
public:
    QtRowButton(QWidget* parent, QAbstractScrollArea& grid, std::function<void()> onClick);
    ~QtRowButton() override;
    void Hide() override;
    void BringToFront() override;
    void SetCaption(const std::string& caption) override;
    QWidget* Widget() const override { return fButton; }

private:
    QPointer<QPushButton> fButton;
};
