/*
 * Keeps one lazily built registry per table family that maps column classes to the type numbers
 * used in streams. The constructor enters the five built-in classes with numbers 0 to 4. Other
 * classes come in through RegisterColumnType and must leave through UnregisterColumnType before
 * the state is destroyed, because the destructor removes only the built-ins and throws if anything
 * is left. ColumnTypeIndex and ColumnTypeClass search the list linearly and take the first match.
 */
#include "table_family.h"

#include <array>

#include "column_types.h"
#include "exceptions.h"
#include "grid_table.h"
#include "grid_table_chart.h"

template <class F>
FamilyState<F>& FamilyState<F>::Get()
{
    // A function-local static: it is built on the first call and destroyed when the program ends.
    static FamilyState state;
    return state;
}

namespace {

// In the order of their type numbers.
template <class F>
std::array<const ColumnClassInfo<F>*, 5> BuiltInColumnClasses()
{
    return {&BasicEnumColumn<F>::Class(), &BasicIntColumn<F>::Class(), &BasicFloatColumn<F>::Class(),
            &BasicTableColumn<F>::Class(), &BasicStringColumn<F>::Class()};
}

}  // namespace

// The state is still being made here, so the registry is filled directly, not through Get().
template <class F>
FamilyState<F>::FamilyState()
{
    int number = 0;
    for (const ColumnClassInfo<F>* columnClass : BuiltInColumnClasses<F>()) {
        auto entry = std::make_unique<ColumnTypeStorage<F>>();
        entry->ColumnClass = columnClass;
        // Numbers follow the order of BuiltInColumnClasses: Enum 0, Int 1, Float 2, Table 3,
        // String 4.
        entry->index = number++;
        ColumnTypeList.Add(std::move(entry));
    }
}

template <class F>
FamilyState<F>::~FamilyState() noexcept(false)
{
    // Removes every entry of each built-in class, including any that was registered a second time.
    for (const ColumnClassInfo<F>* columnClass : BuiltInColumnClasses<F>())
        for (int i = ColumnTypeList.Count() - 1; i >= 0; --i)
            if (ColumnTypeList[i]->ColumnClass == columnClass)
                ColumnTypeList.Delete(i);
    // A class registered elsewhere must have been unregistered by its registrar. The family ends
    // as the program ends, so the error stops the program with its text, in every build.
    if (ColumnTypeList.Count() != 0)
        throw Exception("Column Type list not empty");
}

template <class F>
void RegisterColumnType(const ColumnClassInfo<F>& columnClass, int number)
{
    // Duplicates are not refused. If a number is registered twice, ColumnTypeClass returns the
    // class of the earlier entry.
    auto entry = std::make_unique<ColumnTypeStorage<F>>();
    entry->ColumnClass = &columnClass;
    entry->index = number;
    FamilyState<F>::Get().ColumnTypeList.Add(std::move(entry));
}

template <class F>
void UnregisterColumnType(const ColumnClassInfo<F>& columnClass)
{
    auto& list = FamilyState<F>::Get().ColumnTypeList;
    // Walks backwards so that Delete does not shift an unvisited entry into the current slot.
    for (int i = list.Count() - 1; i >= 0; --i)
        if (list[i]->ColumnClass == &columnClass)
            list.Delete(i);
}

template <class F>
int ColumnTypeIndex(const ColumnClassInfo<F>& columnClass)
{
    const auto& list = FamilyState<F>::Get().ColumnTypeList;
    for (int i = 0; i < list.Count(); ++i)
        if (list[i]->ColumnClass == &columnClass)
            return list[i]->index;
    // -1 means the class is not registered.
    return -1;
}

template <class F>
const ColumnClassInfo<F>* ColumnTypeClass(int number)
{
    const auto& list = FamilyState<F>::Get().ColumnTypeList;
    for (int i = 0; i < list.Count(); ++i)
        if (list[i]->index == number)
            return list[i]->ColumnClass;
    return nullptr;
}

template class FamilyState<ChartFamily>;
template class FamilyState<PlainFamily>;
template void RegisterColumnType(const ColumnClassInfo<ChartFamily>&, int);
template void RegisterColumnType(const ColumnClassInfo<PlainFamily>&, int);
template void UnregisterColumnType(const ColumnClassInfo<ChartFamily>&);
template void UnregisterColumnType(const ColumnClassInfo<PlainFamily>&);
template int ColumnTypeIndex(const ColumnClassInfo<ChartFamily>&);
template int ColumnTypeIndex(const ColumnClassInfo<PlainFamily>&);
template const ColumnClassInfo<ChartFamily>* ColumnTypeClass<ChartFamily>(int);
template const ColumnClassInfo<PlainFamily>* ColumnTypeClass<PlainFamily>(int);
