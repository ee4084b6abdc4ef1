/*
 * Implements the table column, whose cell in each row holds a TRowObject owned by fValues. That
 * object is normally a nested table copied from the template for the row's kind, the value of
 * column 0 when that is an enumeration column; otherwise it is whatever the owning table's events
 * supply. fControls holds one row button per visible row, created through an IControlParent and
 * keyed to the row it currently shows. Change tracking, hiding and unit changes walk every row and
 * forward to the nested table or to the owning table's matching event.
 */
#include <algorithm>

#include "column_types.h"
#include "dax_const.h"
#include "grid_table.h"
#include "grid_table_chart.h"
#include "text_format.h"
#include "value_stream.h"

namespace {
// A stream whose string after the base data equals this marker holds a list of template
// identifiers; any other string marks the older one-integer layout.
const char* const CurrentMarker = "FLEXCOLUMN2";
}

template <class F>
const ColumnClassInfo<F>& BasicTableColumn<F>::Class()
{
    static const ColumnClassInfo<F> info{"Table", [](Table& owner) -> std::unique_ptr<BasicColumn<F>> {
                                             return std::make_unique<BasicTableColumn>(owner);
                                         }};
    return info;
}

template <class F>
void BasicTableColumn<F>::UpdateDataValue(Table& owner, int row)
{
    // The bound is fValues' own count, because InsertRows fills each new slot before the base
    // column is told of the rows.
    RequireFmt<EListError>(row >= 0 && row < fValues.Count(), "List index out of bounds (%d)", row);
    Table& table = this->fGridTable;
    // Without an enumeration column as column 0, every row uses kind 1, the first template slot.
    int kind = 1;
    if (table.ColCount() > 0)
        if (const auto* kinds = dynamic_cast<const BasicEnumColumn<F>*>(&table.GetColumn(0)))
            kind = kinds->GetIntValue(row);

    // Kind k uses template slot k - 1; when that slot holds no table, OnInitRow may create an
    // object instead, and the row may end up empty.
    if (const Table* templateTable = fTemplates.GetElements(kind - 1)) {
        // A template reached again while its own copy is being built would copy itself forever.
        std::vector<const Table*>& copying = FamilyState<F>::Get().TemplatesBeingCopied;
        Prohibit<Exception>(std::find(copying.begin(), copying.end(), templateTable) != copying.end(),
                            "A template table must not contain itself");
        // The entry is popped on both the normal and the exceptional path, so the stack is empty
        // again once the outermost copy ends.
        copying.push_back(templateTable);
        std::unique_ptr<Table> copy;
        try {
            // row + 1 is the same 1-based number that Renumber later gives nested tables through
            // SetID.
            copy = Table::CreateCopy(&owner, *templateTable, row + 1);
        } catch (...) {
            copying.pop_back();
            throw;
        }
        copying.pop_back();
        // In the chart family the old nested table's values are copied into the new copy before
        // SetItem replaces it.
        if constexpr (F::CarriesValuesOnKindChange)
            if (const auto* old = dynamic_cast<const Table*>(fValues.GetItem(row)))
                CarryValues(*old, *copy);
        fValues.SetItem(row, std::move(copy));
    } else {
        std::unique_ptr<TRowObject> object;
        const int column = table.IndexOf(this);
        if (table.OnInitRow)
            table.OnInitRow(table, column, row, kind, object);
        if (table.OnSetRow)
            table.OnSetRow(table, column, object.get(), row);
        fValues.SetItem(row, std::move(object));
    }
    RefreshButtonCaption(row);
}

template <class F>
void BasicTableColumn<F>::CarryValues(const Table& from, Table& to) const
{
    // Values are copied by position over the columns and rows both tables have, and only where
    // both columns are float or both enumeration columns: 3 columns of 4 rows into 2 columns of 6
    // rows copies 2 columns by 4 rows.
    const int columns = std::min(from.ColCount(), to.ColCount());
    for (int c = 0; c < columns; ++c) {
        const BasicColumn<F>& source = from.GetColumn(c);
        BasicColumn<F>& target = to.GetColumn(c);
        const int rows = std::min(source.Count(), target.Count());
        const bool floats = dynamic_cast<const BasicFloatColumn<F>*>(&source) != nullptr &&
                            dynamic_cast<BasicFloatColumn<F>*>(&target) != nullptr;
        const bool kinds = dynamic_cast<const BasicEnumColumn<F>*>(&source) != nullptr &&
                           dynamic_cast<BasicEnumColumn<F>*>(&target) != nullptr;
        for (int r = 0; r < rows; ++r) {
            if (floats)
                target.SetFloatValue(r, source.GetFloatValue(r));
            else if (kinds)
                target.SetIntValue(r, source.GetIntValue(r));
        }
    }
}

template <class F>
void BasicTableColumn<F>::InsertRows(Table& table, int index, int count)
{
    // inserted counts the slots already added, so a failure while building a row removes exactly
    // those slots, last first, and rethrows.
    int inserted = 0;
    try {
        for (int k = 0; k < count; ++k) {
            fValues.Insert(index + k, nullptr);
            ++inserted;
            UpdateDataValue(table, index + k);
        }
    } catch (...) {
        for (int k = inserted - 1; k >= 0; --k)
            fValues.Delete(index + k);
        throw;
    }
    // Rows after the insertion have moved down by count; the base column is told only once every
    // new row has its object.
    Renumber(index + count);
    BasicColumn<F>::InsertRows(table, index, count);
}

template <class F>
void BasicTableColumn<F>::DeleteRow(int index)
{
    // The row is checked before anything changes; later rows then move up and are renumbered from
    // the deleted index.
    this->CheckRow(index);
    BasicColumn<F>::DeleteRow(index);
    fValues.Delete(index);
    Renumber(index);
}

template <class F>
void BasicTableColumn<F>::Renumber(int fromRow)
{
    Table& table = this->fGridTable;
    // Nested tables get the 1-based row as identifier, other objects are passed to OnSetRow with
    // their new row, and empty slots are skipped.
    for (int r = fromRow; r < fValues.Count(); ++r) {
        TRowObject* object = fValues.GetItem(r);
        if (auto* nested = dynamic_cast<Table*>(object))
            nested->SetID(r + 1);
        else if (object != nullptr && table.OnSetRow)
            table.OnSetRow(table, table.IndexOf(this), object, r);
    }
}

template <class F>
typename BasicTableColumn<F>::Table* BasicTableColumn<F>::GetDataValue(int row) const
{
    TRowObject* object = GetObjValue(row);
    if (object == nullptr)
        return nullptr;
    auto* nested = dynamic_cast<Table*>(object);
    Require<EInvalidCast>(nested != nullptr, "Invalid class typecast");
    return nested;
}

template <class F>
TRowObject* BasicTableColumn<F>::GetObjValue(int row) const
{
    RequireFmt<EListError>(row >= 0 && row < fValues.Count(), "List index out of bounds (%d)", row);
    return fValues.GetItem(row);
}

template <class F>
bool BasicTableColumn<F>::GetChanged() const
{
    Table& table = this->fGridTable;
    // Stops at the first row reporting a change; for event-backed objects OnGetChanged sets a flag
    // that starts false.
    for (int r = 0; r < fValues.Count(); ++r) {
        TRowObject* object = fValues.GetItem(r);
        if (const auto* nested = dynamic_cast<const Table*>(object)) {
            if (nested->Changed())
                return true;
        } else if (object != nullptr && table.OnGetChanged) {
            bool changed = false;
            table.OnGetChanged(table, table.IndexOf(this), r, object, changed);
            if (changed)
                return true;
        }
    }
    return false;
}

template <class F>
void BasicTableColumn<F>::ResetChanged()
{
    Table& table = this->fGridTable;
    for (int r = 0; r < fValues.Count(); ++r) {
        TRowObject* object = fValues.GetItem(r);
        if (auto* nested = dynamic_cast<Table*>(object))
            nested->ResetChanged();
        else if (object != nullptr && table.OnResetChanged)
            table.OnResetChanged(table, table.IndexOf(this), r, object);
    }
}

template <class F>
void BasicTableColumn<F>::HideData()
{
    Table& table = this->fGridTable;
    for (int r = 0; r < fValues.Count(); ++r) {
        TRowObject* object = fValues.GetItem(r);
        if (auto* nested = dynamic_cast<Table*>(object))
            nested->Hide();
        else if (object != nullptr && table.OnHide)
            table.OnHide(table, table.IndexOf(this), r, object);
    }
}

template <class F>
void BasicTableColumn<F>::SetUnits(int newUnits)
{
    Table& table = this->fGridTable;
    for (int r = 0; r < fValues.Count(); ++r) {
        TRowObject* object = fValues.GetItem(r);
        if (auto* nested = dynamic_cast<Table*>(object))
            nested->SetUnits(newUnits);
        else if (object != nullptr && table.OnSetUnits)
            table.OnSetUnits(table, table.IndexOf(this), r, object, newUnits);
    }
}

template <class F>
IRowControl* BasicTableColumn<F>::GetControl(int index) const
{
    // index is a button's position among the allocated controls, not a table row.
    RequireFmt<EListError>(index >= 0 && index < static_cast<int>(fControls.size()), "List index out of bounds (%d)",
                           index);
    return fControls[index].control.get();
}

template <class F>
void BasicTableColumn<F>::AllocateControls(IControlParent* parent, int topRow, int count)
{
    const int rows = fValues.Count();
    // Controls stay bound to one parent until ReleaseControls; the same parent may reallocate,
    // another is refused.
    Prohibit<Exception>(fControlsParent != nullptr && fControlsParent != parent,
                        "Attempt to change parent with controls already allocated");
    Require<Exception>(parent != nullptr, "null parent");
    // With 10 rows, topRow 8 allows a count of at most 2; only the chart family accepts a count of
    // 0.
    RequireFmt<Exception>(topRow >= 0 && topRow < rows, "ATopRow %d", topRow);
    RequireFmt<Exception>(count >= (F::AllowsNoRowButtons ? 0 : 1), "ACount %d", count);
    RequireFmt<Exception>(topRow + count <= rows, "ACount %d", count);
    fControlsParent = parent;
    // Surplus buttons are freed and missing ones created. Each click handler captures its button's
    // position and looks up that button's row at click time, so the reassignment below needs no
    // new handlers.
    if (static_cast<int>(fControls.size()) > count)
        fControls.resize(count);
    while (static_cast<int>(fControls.size()) < count) {
        const int button = static_cast<int>(fControls.size());
        fControls.push_back({parent->CreateRowButton([this, button] { ButtonClick(fControls[button].row); }), -1});
    }
    for (int k = 0; k < count; ++k) {
        Button& button = fControls[k];
        button.row = topRow + k;
        button.control->SetCaption(ButtonCaption(button.row));
        button.control->BringToFront();
    }
}

template <class F>
void BasicTableColumn<F>::ReleaseControls()
{
    // Once the buttons are freed, the next AllocateControls may use a different parent.
    fControls.clear();
    fControlsParent = nullptr;
}

template <class F>
void BasicTableColumn<F>::RefreshButtonCaption(int row)
{
    // Only buttons currently assigned to the row are updated.
    for (Button& button : fControls)
        if (button.row == row)
            button.control->SetCaption(ButtonCaption(row));
}

template <class F>
std::string BasicTableColumn<F>::ButtonCaption(int row) const
{
    TRowObject* object = GetObjValue(row);
    // A nested table gives the 1-based row and its caption, e.g. "3: Pump" for row 2; other
    // objects get whatever OnGetButtonCaption writes, and empty slots an empty caption.
    if (const auto* nested = dynamic_cast<const Table*>(object))
        return Format("%d: %s", row + 1, nested->Caption);
    std::string caption;
    Table& table = this->fGridTable;
    if (object != nullptr && table.OnGetButtonCaption)
        table.OnGetButtonCaption(table, table.IndexOf(this), row, object, caption);
    return caption;
}

template <class F>
void BasicTableColumn<F>::ButtonClick(int row)
{
    Table& table = this->fGridTable;
    TRowObject* object = GetObjValue(row);
    if (auto* nested = dynamic_cast<Table*>(object)) {
        if (table.IsModal())
            nested->ShowModal();
        else
            nested->Show();
    } else if (object != nullptr && table.OnButtonClick) {
        table.OnButtonClick(table, table.IndexOf(this), row, object);
    }
    // In the chart family the click is then reported through OnEnterControl, whatever the object
    // was.
    if constexpr (F::ButtonClickEntersControl)
        if (this->OnEnterControl)
            this->OnEnterControl(*this, row);
}

template <class F>
int BasicTableColumn<F>::GetMinWidth(const ITextMetrics& metrics) const
{
    // At least two inches: 192 pixels at 96 pixels per inch.
    return std::max(BasicColumn<F>::GetMinWidth(metrics), 2 * metrics.PixelsPerInch());
}

template <class F>
void BasicTableColumn<F>::WriteToStream(ValueWriter& writer) const
{
    BasicColumn<F>::WriteToStream(writer);
    // The stream holds the marker, then one identifier per template slot, with -1 for a slot
    // without a table.
    writer.WriteString(CurrentMarker);
    writer.WriteListBegin();
    for (int i = 0; i < fTemplates.Count(); ++i) {
        const Table* templateTable = fTemplates.GetElements(i);
        writer.WriteInteger(templateTable != nullptr ? templateTable->Identifier() : -1);
    }
    writer.WriteListEnd();
}

template <class F>
void BasicTableColumn<F>::ReadFromStream(ValueReader& reader)
{
    BasicColumn<F>::ReadFromStream(reader);
    if (reader.ReadString() == CurrentMarker) {
        reader.ReadListBegin();
        while (!reader.EndOfList())
            fTemplates.AddByIdent(reader.ReadInteger());
        reader.ReadListEnd();
        return;
    }
    // Older streams hold one integer: a table index, or for tables with kinds either that index
    // for every kind or the identifiers 1, 2, ... in kind order.
    const std::int32_t stored = reader.ReadInteger();
    const Table& table = this->fGridTable;
    const BasicColumn<F>* first = table.ColCount() > 0 ? &table.GetColumn(0) : nullptr;
    // Without an enumeration column first there is a single kind, so the stored value becomes the
    // only template slot.
    if (first == nullptr || dynamic_cast<const BasicEnumColumn<F>*>(first) == nullptr) {
        fTemplates.Add(stored);
        return;
    }
    // One slot per enumeration value: 3 kinds give either the stored value three times or
    // identifiers 1, 2, 3.
    for (int kind = 1; kind <= first->GetEnumCount(); ++kind) {
        if (table.HardwiredButton)
            fTemplates.Add(stored);
        else
            fTemplates.AddByIdent(kind);
    }
}

template <class F>
void BasicTableColumn<F>::CopySettingsTo(BasicColumn<F>& clone) const
{
    auto& column = static_cast<BasicTableColumn&>(clone);
    // The clone's list gets each of this column's template slots appended in order.
    for (int i = 0; i < fTemplates.Count(); ++i)
        column.fTemplates.Add(fTemplates.GetElements(i));
}

template class BasicTableColumn<ChartFamily>;
template class BasicTableColumn<PlainFamily>;
