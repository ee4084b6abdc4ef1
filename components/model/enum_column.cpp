/*
 * Keeps, for each row of a table, a one-based index into a list of names, and shows those values
 * in drop-down boxes laid over the grid. Row values change through SetIntValue, SetStringValue or
 * a box's selection; each path ends in StoreRow, which updates the boxes showing that row and
 * reports the change to the base column. The name list is edited through SetNames and the enum
 * methods, which fire OnNamesChange when it is set. The list is written to and read from a stream
 * after the base column's data. AllocateControls must get the same parent until ReleaseControls
 * clears the boxes.
 */
#include <algorithm>

#include "assign_error.h"
#include "cell_text.h"
#include "column_types.h"
#include "dax_const.h"
#include "dax_string.h"
#include "grid_table.h"
#include "grid_table_chart.h"
#include "value_stream.h"

template <class F>
const ColumnClassInfo<F>& BasicEnumColumn<F>::Class()
{
    // Built once per family on first call; its factory makes an enumeration column owned by the
    // given table.
    static const ColumnClassInfo<F> info{"Enumeration", [](Table& owner) -> std::unique_ptr<BasicColumn<F>> {
                                             return std::make_unique<BasicEnumColumn>(owner);
                                         }};
    return info;
}

template <class F>
void BasicEnumColumn<F>::SetNames(std::vector<std::string> names)
{
    fNames = std::move(names);
    NamesChanged();
}

template <class F>
void BasicEnumColumn<F>::NamesChanged()
{
    if (OnNamesChange)
        OnNamesChange(*this);
}

template <class F>
void BasicEnumColumn<F>::InsertRows(Table& table, int index, int count)
{
    BasicColumn<F>::InsertRows(table, index, count);
    // New rows take the value 1, the first name; values are one-based, so a box's item index is
    // the value minus one.
    fIntValues.insert(fIntValues.begin() + index, count, 1);
}

template <class F>
void BasicEnumColumn<F>::DeleteRow(int index)
{
    BasicColumn<F>::DeleteRow(index);
    fIntValues.erase(fIntValues.begin() + index);
}

template <class F>
std::int32_t BasicEnumColumn<F>::GetIntValue(int row) const
{
    this->CheckRow(row);
    return fIntValues[row];
}

template <class F>
void BasicEnumColumn<F>::SetIntValue(int row, std::int32_t value)
{
    this->CheckRow(row);
    // With SameGroup, every row of the row's group, first to last inclusive, takes the value.
    if (!this->SameGroup) {
        StoreRow(row, value);
        return;
    }
    const auto [first, last] = this->GroupOf(row);
    for (int r = first; r <= last; ++r)
        StoreRow(r, value);
}

template <class F>
void BasicEnumColumn<F>::StoreRow(int row, std::int32_t value)
{
    const std::int32_t old = fIntValues[row];
    // An unchanged value returns early, so CellChanged runs only on a real change.
    if (old == value)
        return;
    fIntValues[row] = value;
    ShowValueInBoxes(row);
    // Storing a kind rebuilds the row's nested table; when that fails (a kind without template)
    // the entry is refused and the row keeps its kind, in step with its nested table.
    try {
        this->CellChanged(row);
    } catch (...) {
        fIntValues[row] = old;
        ShowValueInBoxes(row);
        throw;
    }
}

template <class F>
void BasicEnumColumn<F>::ShowValueInBoxes(int row)
{
    for (Box& box : fControls)
        if (box.row == row)
            box.control->SetItemIndex(fIntValues[row] - 1);
}

template <class F>
std::string BasicEnumColumn<F>::GetStringValue(int row) const
{
    return std::to_string(GetIntValue(row));
}

template <class F>
void BasicEnumColumn<F>::SetStringValue(int row, std::string_view text)
{
    this->CheckRow(row);
    // The text is evaluated as a number that must pass the integer check before it is rounded and
    // stored through SetIntValue, so group rows follow it too.
    const long double value = EvaluateCellEntry(text);
    Require<EAssignError>(DaxString::IsInt32Value(value), "Value must be an integer.");
    SetIntValue(row, DaxConst::Round(value));
}

template <class F>
IRowControl* BasicEnumColumn<F>::GetControl(int index) const
{
    RequireFmt<EListError>(index >= 0 && index < static_cast<int>(fControls.size()), "List index out of bounds (%d)",
                           index);
    return fControls[index].control.get();
}

template <class F>
void BasicEnumColumn<F>::AllocateControls(IControlParent* parent, int topRow, int count)
{
    Prohibit<Exception>(fControlsParent != nullptr && fControlsParent != parent,
                        "Error attempt to change parent with controls already allocated");
    Require<Exception>(parent != nullptr, "null parent");
    RequireFmt<Exception>(count >= 0, "ACount %d", count);
    fControlsParent = parent;
    // Surplus boxes are dropped. Missing ones are created below, each closure holding the box's
    // index rather than a row, so it reads the row the box shows when the event comes.
    if (static_cast<int>(fControls.size()) > count)
        fControls.resize(count);
    while (static_cast<int>(fControls.size()) < count) {
        const int box = static_cast<int>(fControls.size());
        fControls.push_back({parent->CreateDropDownBox(
                                 fNames, 11, [this, box](int item) { BoxChange(box, item); },
                                 [this, box] {
                                     if (this->OnEnterControl)
                                         this->OnEnterControl(*this, fControls[box].row);
                                 }),
                             -1});
    }
    for (int k = 0; k < count; ++k) {
        Box& box = fControls[k];
        // Box k shows row topRow+k: with topRow 5 and count 3, rows 5, 6 and 7. A row outside the
        // data shows no item (-1), and every box starts hidden.
        box.row = topRow + k;
        box.control->Hide();
        const bool exists = box.row >= 0 && box.row < static_cast<int>(fIntValues.size());
        box.control->SetItemIndex(exists ? fIntValues[box.row] - 1 : -1);
        box.control->BringToFront();
    }
}

template <class F>
void BasicEnumColumn<F>::ReleaseControls()
{
    // With the parent cleared, the next AllocateControls may use another one.
    fControls.clear();
    fControlsParent = nullptr;
}

template <class F>
void BasicEnumColumn<F>::BoxChange(int box, int item)
{
    // A box never given a row holds -1 and is refused; choosing item 2 stores value 3.
    const int row = fControls[box].row;
    Require<Exception>(row >= 0, "Unexpected row for combobox");
    if (GetIntValue(row) != item + 1)
        SetIntValue(row, item + 1);
}

template <class F>
int BasicEnumColumn<F>::GetMinWidth(const ITextMetrics& metrics) const
{
    // At least one and a half inches: at 96 pixels per inch, 144 pixels.
    return std::max(BasicColumn<F>::GetMinWidth(metrics), 3 * metrics.PixelsPerInch() / 2);
}

template <class F>
void BasicEnumColumn<F>::WriteToStream(ValueWriter& writer) const
{
    BasicColumn<F>::WriteToStream(writer);
    // The names follow the base column's data as one list; ReadFromStream reads them back in the
    // same order.
    writer.WriteListBegin();
    for (const std::string& name : fNames)
        writer.WriteString(name);
    writer.WriteListEnd();
}

template <class F>
void BasicEnumColumn<F>::ReadFromStream(ValueReader& reader)
{
    BasicColumn<F>::ReadFromStream(reader);
    std::vector<std::string> names;
    reader.ReadListBegin();
    while (!reader.EndOfList())
        names.push_back(reader.ReadString());
    reader.ReadListEnd();
    SetNames(std::move(names));
}

template <class F>
int BasicEnumColumn<F>::GetEnumCount() const
{
    return static_cast<int>(fNames.size());
}

template <class F>
std::string BasicEnumColumn<F>::GetEnumStr(int index) const
{
    // An out-of-range index gives an empty string here and is ignored by DelEnumStr, while
    // SetEnumStr throws EListError for it.
    return index >= 0 && index < GetEnumCount() ? fNames[index] : std::string();
}

template <class F>
void BasicEnumColumn<F>::SetEnumStr(int index, std::string_view name)
{
    RequireFmt<EListError>(index >= 0 && index < GetEnumCount(), "List index out of bounds (%d)", index);
    fNames[index] = name;
    NamesChanged();
}

template <class F>
void BasicEnumColumn<F>::AddEnumStr(std::string_view name)
{
    fNames.emplace_back(name);
    NamesChanged();
}

template <class F>
void BasicEnumColumn<F>::DelEnumStr(int index)
{
    if (index < 0 || index >= GetEnumCount())
        return;
    fNames.erase(fNames.begin() + index);
    NamesChanged();
}

template <class F>
void BasicEnumColumn<F>::ClearEnumStr()
{
    fNames.clear();
    NamesChanged();
}

template <class F>
void BasicEnumColumn<F>::CopySettingsTo(BasicColumn<F>& clone) const
{
    // The clone must be an enumeration column; only the names are copied, not the row values.
    static_cast<BasicEnumColumn&>(clone).fNames = fNames;
}

// The member bodies live in this file, so only these two families can be used.
template class BasicEnumColumn<ChartFamily>;
template class BasicEnumColumn<PlainFamily>;
