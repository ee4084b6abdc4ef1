#pragma once
// The two table families, the one with preview chart and the plain one, share their logic but
// none of their run-time state: each keeps its own list of live tables, its own identifier
// counter and its own column-type registry, so a table's templates only ever name tables of its
// own family. A family is a traits class; the templates of the table code take it as parameter.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "object_list.h"
#include "unit_codes.h"

class TGridTableChart;
class TGridTable;
template <class F>
class BasicColumn;
template <class F>
class BasicGridTable;
template <class Table>
class ITableWindowFactory;

struct ChartFamily {
    using Table = TGridTableChart;
    static constexpr UnitCodeSet Codes = UnitCodeSet::Reduced;
    // The chart trailer after the columns of the column stream, and the chart settings.
    static constexpr bool HasChart = true;
    // A row whose kind changes keeps the float and enumeration values of its nested table.
    static constexpr bool CarriesValuesOnKindChange = true;
    // After a row button's click the grid selects the button's cell.
    static constexpr bool ButtonClickEntersControl = true;
    // Row buttons may be allocated for no row at all.
    static constexpr bool AllowsNoRowButtons = true;
    // A per-row control that gets the focus selects the grid row before the grid column.
    static constexpr bool SelectsRowFirst = true;
};

struct PlainFamily {
    using Table = TGridTable;
    static constexpr UnitCodeSet Codes = UnitCodeSet::Full;
    static constexpr bool HasChart = false;
    static constexpr bool CarriesValuesOnKindChange = false;
    static constexpr bool ButtonClickEntersControl = false;
    static constexpr bool AllowsNoRowButtons = false;
    static constexpr bool SelectsRowFirst = false;
};

// A column class as the registry and the column stream know it.
template <class F>
struct ColumnClassInfo {
    std::string_view Name;
    std::unique_ptr<BasicColumn<F>> (*Create)(typename F::Table& owner);
};

template <class F>
struct ColumnTypeStorage {
    const ColumnClassInfo<F>* ColumnClass;
    int index;
};

// Module-level state of one family, made on first use, before any table of the family exists.
template <class F>
class FamilyState {
public:
    using Table = typename F::Table;

    static FamilyState& Get();
    // Raises "Column Type list not empty" when a class other than the five built-in ones is
    // still registered.
    ~FamilyState() noexcept(false);

    std::vector<BasicGridTable<F>*> TableList;  // live tables in creation order, not owned
    std::int32_t NextIdentifier = 0;
    TObjectList<ColumnTypeStorage<F>> ColumnTypeList;
    ITableWindowFactory<Table>* WindowFactory = nullptr;
    // Templates whose copies are being built, to refuse templates that contain themselves.
    std::vector<const Table*> TemplatesBeingCopied;

private:
    FamilyState();
};

template <class F>
void RegisterColumnType(const ColumnClassInfo<F>& columnClass, int number);
// Removes every entry of that class.
template <class F>
void UnregisterColumnType(const ColumnClassInfo<F>& columnClass);
// The number of the first entry for the class, -1 when none.
template <class F>
int ColumnTypeIndex(const ColumnClassInfo<F>& columnClass);
// The class of the first entry with the number, none when none.
template <class F>
const ColumnClassInfo<F>* ColumnTypeClass(int number);
