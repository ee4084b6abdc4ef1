/*
 * Implements the string column of both table families. It keeps one std::string per row in
 * fValues, in step with the base column on insertion and deletion. Default and MinWidth are the
 * column's settings; they are streamed after the base data and copied to clones.
 */
#include <algorithm>

#include "column_types.h"
#include "dax_const.h"
#include "grid_table.h"
#include "grid_table_chart.h"
#include "value_stream.h"

template <class F>
const ColumnClassInfo<F>& BasicStringColumn<F>::Class()
{
    static const ColumnClassInfo<F> info{"String", [](Table& owner) -> std::unique_ptr<BasicColumn<F>> {
                                             return std::make_unique<BasicStringColumn>(owner);
                                         }};
    return info;
}

template <class F>
void BasicStringColumn<F>::InsertRows(Table& table, int index, int count)
{
    BasicColumn<F>::InsertRows(table, index, count);
    // New rows take the Default text; the base class goes first, so if it throws, fValues is left
    // unchanged.
    fValues.insert(fValues.begin() + index, count, Default);
}

template <class F>
void BasicStringColumn<F>::DeleteRow(int index)
{
    BasicColumn<F>::DeleteRow(index);
    fValues.erase(fValues.begin() + index);
}

template <class F>
std::string BasicStringColumn<F>::GetStringValue(int row) const
{
    this->CheckRow(row);
    return fValues[row];
}

template <class F>
void BasicStringColumn<F>::SetStringValue(int row, std::string_view text)
{
    this->CheckRow(row);
    // With SameGroup set, the text goes to every row of the row's group and each row reports its
    // own change; otherwise only the row itself is written.
    const auto [first, last] = this->SameGroup ? this->GroupOf(row) : std::pair{row, row};
    for (int r = first; r <= last; ++r) {
        fValues[r] = text;
        this->CellChanged(r);
    }
}

template <class F>
int BasicStringColumn<F>::GetMinWidth(const ITextMetrics& metrics) const
{
    // MinWidth is in inches: at 96 pixels per inch a MinWidth of 1.5 gives 144 pixels, used when
    // it exceeds the base width.
    return std::max(BasicColumn<F>::GetMinWidth(metrics), DaxConst::Round(metrics.PixelsPerInch() * MinWidth));
}

template <class F>
void BasicStringColumn<F>::WriteToStream(ValueWriter& writer) const
{
    // ReadFromStream must read the settings in this same order: Default, then MinWidth.
    BasicColumn<F>::WriteToStream(writer);
    writer.WriteString(Default);
    writer.WriteFloat(MinWidth);
}

template <class F>
void BasicStringColumn<F>::ReadFromStream(ValueReader& reader)
{
    BasicColumn<F>::ReadFromStream(reader);
    Default = reader.ReadString();
    MinWidth = reader.ReadFloat();
}

template <class F>
void BasicStringColumn<F>::CopySettingsTo(BasicColumn<F>& clone) const
{
    // clone is assumed to be a BasicStringColumn, as static_cast performs no check.
    auto& column = static_cast<BasicStringColumn&>(clone);
    column.Default = Default;
    column.MinWidth = MinWidth;
}

template class BasicStringColumn<ChartFamily>;
template class BasicStringColumn<PlainFamily>;
