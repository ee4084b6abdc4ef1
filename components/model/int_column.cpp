/*
 * Implements the integer column for both table families. It keeps 32-bit values in fIntValues
 * parallel to the rows, uses Default for new rows, and checks typed entries against Minimum and
 * Maximum. Typed text is evaluated as a real, checked only while the table's form is visible,
 * rounded, and stored through SetIntValue, which spreads it over the row's group in a SameGroup
 * column. Streams add Default, Minimum and Maximum after the base column's data and read them back
 * in the same order.
 */
#include <algorithm>
#include <cmath>

#include "assign_error.h"
#include "cell_text.h"
#include "column_types.h"
#include "dax_const.h"
#include "grid_table.h"
#include "grid_table_chart.h"
#include "value_stream.h"

template <class F>
const ColumnClassInfo<F>& BasicIntColumn<F>::Class()
{
    static const ColumnClassInfo<F> info{"Integer", [](Table& owner) -> std::unique_ptr<BasicColumn<F>> {
                                             return std::make_unique<BasicIntColumn>(owner);
                                         }};
    return info;
}

template <class F>
void BasicIntColumn<F>::InsertRows(Table& table, int index, int count)
{
    BasicColumn<F>::InsertRows(table, index, count);
    fIntValues.insert(fIntValues.begin() + index, count, Default);
}

template <class F>
void BasicIntColumn<F>::DeleteRow(int index)
{
    BasicColumn<F>::DeleteRow(index);
    fIntValues.erase(fIntValues.begin() + index);
}

template <class F>
std::int32_t BasicIntColumn<F>::GetIntValue(int row) const
{
    this->CheckRow(row);
    return fIntValues[row];
}

template <class F>
void BasicIntColumn<F>::SetIntValue(int row, std::int32_t value)
{
    this->CheckRow(row);
    // Outside a SameGroup column the range is the row alone.
    const auto [first, last] = this->SameGroup ? this->GroupOf(row) : std::pair{row, row};
    for (int r = first; r <= last; ++r) {
        fIntValues[r] = value;
        this->CellChanged(r);
    }
}

template <class F>
std::string BasicIntColumn<F>::GetStringValue(int row) const
{
    return std::to_string(GetIntValue(row));
}

template <class F>
void BasicIntColumn<F>::SetStringValue(int row, std::string_view text)
{
    this->CheckRow(row);
    const long double value = EvaluateCellEntry(text);
    // Checks apply only while the form is visible. Otherwise the value is rounded and stored
    // without a range check.
    if (this->fGridTable.FormVisible()) {
        // A fraction larger than 1e-10 is refused. For example, 2.5 is refused, while
        // 3.00000000001 passes and is rounded to 3.
        Prohibit<EAssignError>(std::fabs(DaxConst::Frac(value)) > 1e-10L, "Entry must be an integer.");
        ProhibitFmt<EAssignError>(value < Minimum || value > Maximum, "Entry must be between %d and %d.", Minimum,
                                  Maximum);
    }
    SetIntValue(row, DaxConst::Round(value));
}

template <class F>
int BasicIntColumn<F>::GetMinWidth(const ITextMetrics& metrics) const
{
    return std::max(BasicColumn<F>::GetMinWidth(metrics), metrics.PixelsPerInch() / 2);
}

template <class F>
void BasicIntColumn<F>::WriteToStream(ValueWriter& writer) const
{
    BasicColumn<F>::WriteToStream(writer);
    writer.WriteInteger(Default);
    writer.WriteInteger(Minimum);
    writer.WriteInteger(Maximum);
}

template <class F>
void BasicIntColumn<F>::ReadFromStream(ValueReader& reader)
{
    BasicColumn<F>::ReadFromStream(reader);
    Default = reader.ReadInteger();
    Minimum = reader.ReadInteger();
    Maximum = reader.ReadInteger();
}

template <class F>
void BasicIntColumn<F>::CopySettingsTo(BasicColumn<F>& clone) const
{
    // The clone must be a BasicIntColumn. Only the settings are copied, not the values.
    auto& column = static_cast<BasicIntColumn&>(clone);
    column.Default = Default;
    column.Minimum = Minimum;
    column.Maximum = Maximum;
}

template class BasicIntColumn<ChartFamily>;
template class BasicIntColumn<PlainFamily>;
