/*
 * Implements a table column's template list over a TObjectList of TIntWrapper entries. Each entry
 * holds either a fixed index into the family's live table list or an Identifier that is looked up
 * at each use. All Add and Insert overloads go through InsertEntry. Entries set by table pointer
 * or through SetTableIndex become index entries, so they follow the table's position rather than
 * its identifier. GetElements turns an entry into a table, or nullptr when its index is -1 or
 * outside the current list.
 */
#include "grid_table_list.h"

#include <algorithm>

#include "grid_table.h"
#include "grid_table_chart.h"

namespace {

template <class F>
int IndexInList(const std::vector<BasicGridTable<F>*>& tables, const typename F::Table* table)
{
    const auto found = std::find(tables.begin(), tables.end(), static_cast<const BasicGridTable<F>*>(table));
    // A null table, or one not in the list, gives -1.
    return table == nullptr || found == tables.end() ? -1 : static_cast<int>(found - tables.begin());
}

}  // namespace

template <class F>
void BasicGridTableList<F>::InsertEntry(int index, bool byIdentifier, std::int32_t value)
{
    auto entry = std::make_unique<TIntWrapper>();
    entry->ByIdentifier = byIdentifier;
    entry->value = value;
    fList.Insert(index, std::move(entry));
}

template <class F>
void BasicGridTableList<F>::Add(int tableIndex)
{
    InsertEntry(Count(), false, tableIndex);
}

template <class F>
void BasicGridTableList<F>::Insert(int index, int tableIndex)
{
    InsertEntry(index, false, tableIndex);
}

template <class F>
void BasicGridTableList<F>::Add(const Table* table)
{
    Add(IndexInList<F>(FamilyState<F>::Get().TableList, table));
}

template <class F>
void BasicGridTableList<F>::Insert(int index, const Table* table)
{
    Insert(index, IndexInList<F>(FamilyState<F>::Get().TableList, table));
}

template <class F>
void BasicGridTableList<F>::AddByIdent(std::int32_t identifier)
{
    InsertEntry(Count(), true, identifier);
}

template <class F>
void BasicGridTableList<F>::InsertByIdent(int index, std::int32_t identifier)
{
    InsertEntry(index, true, identifier);
}

template <class F>
void BasicGridTableList<F>::Delete(int index)
{
    fList.Delete(index);
}

template <class F>
int BasicGridTableList<F>::GetTableIndex(int index) const
{
    const TIntWrapper& entry = *fList.GetItem(index);
    // An index entry is returned as stored, even if it is out of range; GetElements checks the
    // range.
    if (!entry.ByIdentifier)
        return entry.value;
    const std::vector<BasicGridTable<F>*>& tables = FamilyState<F>::Get().TableList;
    // The first table with a matching Identifier wins.
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (tables[i]->Identifier() == entry.value)
            return static_cast<int>(i);
    return -1;
}

template <class F>
void BasicGridTableList<F>::SetTableIndex(int index, int tableIndex)
{
    TIntWrapper& entry = *fList.GetItem(index);
    // An identifier entry becomes an index entry here.
    entry.ByIdentifier = false;
    entry.value = tableIndex;
}

template <class F>
typename F::Table* BasicGridTableList<F>::GetElements(int index) const
{
    const int tableIndex = GetTableIndex(index);
    const std::vector<BasicGridTable<F>*>& tables = FamilyState<F>::Get().TableList;
    if (tableIndex < 0 || tableIndex >= static_cast<int>(tables.size()))
        return nullptr;
    return static_cast<Table*>(tables[tableIndex]);
}

template <class F>
void BasicGridTableList<F>::SetElements(int index, const Table* table)
{
    SetTableIndex(index, IndexInList<F>(FamilyState<F>::Get().TableList, table));
}

template class BasicGridTableList<ChartFamily>;
template class BasicGridTableList<PlainFamily>;
