/*
 * Implements the behaviour that both column families share. A column owns one handle per row in
 * fData, and each handle finds its row from its position there, with the last position cached. The
 * typed accessors throw by default, while the text, enumeration, control and change hooks do
 * nothing or return empty, so subclasses override only what their type supports. Edits and the
 * row-group size reach the owning table only through the callbacks that the table sets.
 */
#include "basic_column.h"

#include <algorithm>

#include "dax_const.h"
#include "grid_table.h"
#include "grid_table_chart.h"
#include "value_stream.h"

template <class F>
int BasicData<F>::Row() const
{
    // Handles are usually asked for in row order, so the last place found is checked first.
    const int count = fBaseCol.Count();
    // The hint fails once rows are inserted or deleted before the handle, or when it lies past the
    // end. Example: a handle at row 5, after row 2 is deleted, finds another handle at 5, so the
    // search finds it at 4.
    if (fRowHint < count && fBaseCol.GetData(fRowHint) == this)
        return fRowHint;
    fRowHint = fBaseCol.IndexOfData(this);
    return fRowHint;
}

template <class F>
BasicColumn<F>::BasicColumn(Table& owner) : fGridTable(owner)
{
}

template <class F>
BasicColumn<F>::~BasicColumn() = default;

template <class F>
int BasicColumn<F>::IndexOfData(const Data* data) const
{
    return fData.IndexOf(data);
}

template <class F>
int BasicColumn<F>::RowGroup() const
{
    // A column with no callback, not yet attached to a table, treats each row as its own group.
    return OnGetRowGroup ? OnGetRowGroup() : 1;
}

template <class F>
void BasicColumn<F>::InsertRows(Table&, int index, int count)
{
    // Each handle goes in at a rising index, so the new handles fill index to index+count-1 in
    // order.
    for (int k = 0; k < count; ++k)
        fData.Insert(index + k, std::make_unique<Data>(*this));
}

template <class F>
void BasicColumn<F>::DeleteRow(int index)
{
    fData.Delete(index);
}

template <class F>
int BasicColumn<F>::GetDisplayHeadingCount() const
{
    return static_cast<int>(fHeading.size());
}

template <class F>
std::string BasicColumn<F>::GetDisplayHeadings(int line) const
{
    RequireFmt<EListError>(line >= 0 && line < GetDisplayHeadingCount(), "List index out of bounds (%d)", line);
    return fHeading[line];
}

namespace {
const char* const WrongType = "Data of wrong type";
}

template <class F>
typename F::Table* BasicColumn<F>::GetDataValue(int) const
{
    // Numeric, object and nested-table access all fail with the same message unless a subclass
    // overrides it.
    throw EInvalidCast(WrongType);
}

template <class F>
long double BasicColumn<F>::GetFloatValue(int) const
{
    throw EInvalidCast(WrongType);
}

template <class F>
void BasicColumn<F>::SetFloatValue(int, long double)
{
    throw EInvalidCast(WrongType);
}

template <class F>
std::int32_t BasicColumn<F>::GetIntValue(int) const
{
    throw EInvalidCast(WrongType);
}

template <class F>
void BasicColumn<F>::SetIntValue(int, std::int32_t)
{
    throw EInvalidCast(WrongType);
}

template <class F>
TRowObject* BasicColumn<F>::GetObjValue(int) const
{
    throw EInvalidCast(WrongType);
}

template <class F>
std::string BasicColumn<F>::GetStringValue(int) const
{
    // Unlike the numeric accessors, reading text gives an empty string and writing it is ignored,
    // so generic text paths work over any column.
    return {};
}

template <class F>
void BasicColumn<F>::SetStringValue(int, std::string_view)
{
}

template <class F>
bool BasicColumn<F>::GetChanged() const
{
    return false;
}

template <class F>
void BasicColumn<F>::ResetChanged()
{
}

template <class F>
void BasicColumn<F>::HideData()
{
}

template <class F>
void BasicColumn<F>::SetUnits(int)
{
}

template <class F>
bool BasicColumn<F>::HasControl() const
{
    return false;
}

template <class F>
bool BasicColumn<F>::ControlsAllocated() const
{
    return false;
}

template <class F>
IRowControl* BasicColumn<F>::GetControl(int) const
{
    return nullptr;
}

template <class F>
void BasicColumn<F>::AllocateControls(IControlParent*, int, int)
{
}

template <class F>
void BasicColumn<F>::ReleaseControls()
{
}

template <class F>
int BasicColumn<F>::GetMinWidth(const ITextMetrics& metrics) const
{
    int width = 0;
    for (int line = 0; line < GetDisplayHeadingCount(); ++line)
        width = std::max(width, metrics.TextWidth(GetDisplayHeadings(line) + "  "));
    return width;
}

template <class F>
void BasicColumn<F>::WriteToStream(ValueWriter& writer) const
{
    // ReadFromStream reads the same fields in the same order, so the two methods must change
    // together.
    writer.WriteListBegin();
    for (const std::string& line : fHeading)
        writer.WriteString(line);
    writer.WriteListEnd();
    writer.WriteBoolean(Visible);
    writer.WriteBoolean(SameGroup);
}

template <class F>
void BasicColumn<F>::ReadFromStream(ValueReader& reader)
{
    // Cleared first so that headings read earlier are not kept in front of the ones from the
    // stream.
    fHeading.clear();
    reader.ReadListBegin();
    while (!reader.EndOfList())
        fHeading.push_back(reader.ReadString());
    reader.ReadListEnd();
    Visible = reader.ReadBoolean();
    SameGroup = reader.ReadBoolean();
}

template <class F>
std::unique_ptr<BasicColumn<F>> BasicColumn<F>::Clone(Table& newOwner) const
{
    // Created through the class info, so the clone has the derived class. The base constructor
    // leaves its rows empty until a table attaches it.
    std::unique_ptr<BasicColumn> clone = ClassInfo().Create(newOwner);
    clone->Visible = Visible;
    clone->fHeading = fHeading;
    // The virtual hook lets subclasses copy their own settings; the base copies nothing more.
    CopySettingsTo(*clone);
    return clone;
}

template <class F>
void BasicColumn<F>::CopySettingsTo(BasicColumn&) const
{
}

template <class F>
int BasicColumn<F>::GetEnumCount() const
{
    return 0;
}

template <class F>
std::string BasicColumn<F>::GetEnumStr(int) const
{
    return {};
}

template <class F>
void BasicColumn<F>::SetEnumStr(int, std::string_view)
{
}

template <class F>
void BasicColumn<F>::AddEnumStr(std::string_view)
{
}

template <class F>
void BasicColumn<F>::DelEnumStr(int)
{
}

template <class F>
void BasicColumn<F>::ClearEnumStr()
{
}

template <class F>
void BasicColumn<F>::CellChanged(int row)
{
    // Edits made before the table sets the callback are not reported.
    if (OnCellChange)
        OnCellChange(*this, row);
}

template <class F>
void BasicColumn<F>::CheckRow(int row) const
{
    RequireFmt<EListError>(row >= 0 && row < Count(), "List index out of bounds (%d)", row);
}

template <class F>
std::pair<int, int> BasicColumn<F>::GroupOf(int row) const
{
    // Clamped to at least 1 so the division cannot be by zero. Example: with a group of 3 and row
    // 7, first is 6 and last is 8, or 7 when the column has only 8 rows.
    const int group = std::max(1, RowGroup());
    const int first = row / group * group;
    return {first, std::min(first + group, Count()) - 1};
}

// Explicit instantiation lets the definitions in this file serve both families.
template class BasicData<ChartFamily>;
template class BasicData<PlainFamily>;
template class BasicColumn<ChartFamily>;
template class BasicColumn<PlainFamily>;
