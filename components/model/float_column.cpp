/*
 * Implements the column of reals for both table families. Values are kept in fFloatValues parallel
 * to the rows, shown through the cell formatter, and scaled when the units change. A column with
 * TopDepth set is paired with the float column right after it, so that top[r] equals bottom[r-1];
 * SetFloatValue, InsertRows and DeleteRow copy values across the pair to keep this true. Streams
 * add TopDepth, a marker, the unit code and the default after the base column's data, and reading
 * also accepts streams without the marker.
 */
#include <algorithm>

#include "cell_text.h"
#include "column_types.h"
#include "dax_const.h"
#include "grid_table.h"
#include "grid_table_chart.h"
#include "text_format.h"
#include "unit_codes.h"
#include "value_stream.h"

namespace {
// Written just before the unit code; if it is absent, the stream is of the older form.
const char* const CurrentMarker = "FLOATCOLUMN2";
}

template <class F>
const ColumnClassInfo<F>& BasicFloatColumn<F>::Class()
{
    static const ColumnClassInfo<F> info{"Float", [](Table& owner) -> std::unique_ptr<BasicColumn<F>> {
                                             return std::make_unique<BasicFloatColumn>(owner);
                                         }};
    return info;
}

template <class F>
BasicFloatColumn<F>* BasicFloatColumn<F>::BottomColumn() const
{
    const int index = this->fGridTable.IndexOf(this);
    // Only a TopDepth column has a bottom column. The result is nullptr for the last column, or
    // when the next column is not a float column.
    if (!TopDepth || index < 0 || index + 1 >= this->fGridTable.ColCount())
        return nullptr;
    return dynamic_cast<BasicFloatColumn*>(&this->fGridTable.GetColumn(index + 1));
}

template <class F>
BasicFloatColumn<F>* BasicFloatColumn<F>::TopColumn() const
{
    const int index = this->fGridTable.IndexOf(this);
    if (index <= 0)
        return nullptr;
    auto* previous = dynamic_cast<BasicFloatColumn*>(&this->fGridTable.GetColumn(index - 1));
    return previous != nullptr && previous->TopDepth ? previous : nullptr;
}

template <class F>
void BasicFloatColumn<F>::InsertRows(Table& table, int index, int count)
{
    BasicFloatColumn* bottom = BottomColumn();
    Require<Exception>(!TopDepth || bottom != nullptr,
                       "If column if a topdepth then the next column must be a float column");
    const BasicFloatColumn* top = TopColumn();
    BasicColumn<F>::InsertRows(table, index, count);
    // Each new row copies its shared value from the paired column when that row exists there, and
    // takes Default otherwise.
    for (int r = index; r < index + count; ++r) {
        long double value = Default;
        if (bottom != nullptr && r >= 1 && r <= bottom->Count() - 1)
            value = bottom->fFloatValues[r - 1];
        else if (top != nullptr && top->Count() > r + 1)
            value = top->fFloatValues[r + 1];
        fFloatValues.insert(fFloatValues.begin() + r, value);
    }
}

template <class F>
void BasicFloatColumn<F>::DeleteRow(int index)
{
    this->CheckRow(index);
    const BasicFloatColumn* bottom = BottomColumn();
    // Before the row goes, the row after it takes the bottom value of the row before it. For
    // example, deleting row 2 sets top[3] to bottom[1], and after the erase that row becomes row 2
    // and follows row 1.
    if (bottom != nullptr && index >= 1 && index < this->Count() - 1 && index - 1 < bottom->Count())
        fFloatValues[index + 1] = bottom->fFloatValues[index - 1];
    BasicColumn<F>::DeleteRow(index);
    fFloatValues.erase(fFloatValues.begin() + index);
}

template <class F>
std::string BasicFloatColumn<F>::GetDisplayHeadings(int line) const
{
    const std::string heading = BasicColumn<F>::GetDisplayHeadings(line);
    // The unit label is added only on the last heading line, and only when the column has a unit
    // code.
    if (line != this->GetDisplayHeadingCount() - 1 || UnitsString.empty())
        return heading;
    return Format("%s (%s)  ", heading, UnitLabels(UnitsString, this->fGridTable.Units(), F::Codes));
}

template <class F>
long double BasicFloatColumn<F>::GetFloatValue(int row) const
{
    this->CheckRow(row);
    return fFloatValues[row];
}

template <class F>
void BasicFloatColumn<F>::Store(int row, long double value)
{
    fFloatValues[row] = value;
    this->CellChanged(row);
}

template <class F>
void BasicFloatColumn<F>::SetFloatValue(int row, long double value)
{
    this->CheckRow(row);
    // In a SameGroup column every row of the group gets the value, and the paired column is left
    // untouched.
    if (this->SameGroup) {
        const auto [first, last] = this->GroupOf(row);
        for (int r = first; r <= last; ++r)
            Store(r, value);
        return;
    }
    Store(row, value);
    // The bottom column's row - 1 and the top column's row + 1 share this value; the bounds checks
    // skip a partner row that does not exist.
    if (BasicFloatColumn* bottom = BottomColumn(); bottom != nullptr && row >= 1 && row - 1 < bottom->Count())
        bottom->Store(row - 1, value);
    if (BasicFloatColumn* top = TopColumn(); top != nullptr && row + 1 < top->Count())
        top->Store(row + 1, value);
}

template <class F>
std::string BasicFloatColumn<F>::GetStringValue(int row) const
{
    return FormatCellValue(GetFloatValue(row));
}

template <class F>
void BasicFloatColumn<F>::SetStringValue(int row, std::string_view text)
{
    this->CheckRow(row);
    // The entry is evaluated to a number and goes through SetFloatValue, so the group and pair
    // rules apply to it too.
    SetFloatValue(row, EvaluateCellEntry(text));
}

template <class F>
void BasicFloatColumn<F>::SetUnits(int newUnits)
{
    // Every value is multiplied in place by the factor from the table's current units to newUnits
    // for this column's unit code. The table's own units are not changed here.
    const long double factor = UnitFactor(this->fGridTable.Units(), newUnits, UnitsString, F::Codes);
    for (int r = 0; r < static_cast<int>(fFloatValues.size()); ++r) {
        fFloatValues[r] *= factor;
        this->CellChanged(r);
    }
}

template <class F>
int BasicFloatColumn<F>::GetMinWidth(const ITextMetrics& metrics) const
{
    // A float column is at least half an inch wide.
    return std::max(BasicColumn<F>::GetMinWidth(metrics), metrics.PixelsPerInch() / 2);
}

template <class F>
void BasicFloatColumn<F>::WriteToStream(ValueWriter& writer) const
{
    BasicColumn<F>::WriteToStream(writer);
    writer.WriteBoolean(TopDepth);
    writer.WriteString(CurrentMarker);
    writer.WriteString(UnitsString);
    writer.WriteFloat(Default);
}

template <class F>
void BasicFloatColumn<F>::ReadFromStream(ValueReader& reader)
{
    BasicColumn<F>::ReadFromStream(reader);
    TopDepth = reader.ReadBoolean();
    const std::string text = reader.ReadString();
    // Without the marker, Default keeps the value it had before reading.
    if (text == CurrentMarker) {
        UnitsString = reader.ReadString();
        Default = reader.ReadFloat();
    } else {
        UnitsString = text;  // older streams hold the unit code alone
    }
    // A factor of 1, but a malformed unit code is found here rather than at the first switch.
    SetUnits(this->fGridTable.Units());
}

template <class F>
void BasicFloatColumn<F>::CopySettingsTo(BasicColumn<F>& clone) const
{
    // The clone must be a BasicFloatColumn. Only the settings are copied, not the values.
    auto& column = static_cast<BasicFloatColumn&>(clone);
    column.TopDepth = TopDepth;
    column.UnitsString = UnitsString;
    column.Default = Default;
}

template class BasicFloatColumn<ChartFamily>;
template class BasicFloatColumn<PlainFamily>;
