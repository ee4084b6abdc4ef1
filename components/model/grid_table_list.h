#pragma once
// The template list of a table column: one entry per kind, naming a table of the same family
// either by its Identifier (resolved when used, so a template may be defined after the table that
// uses it) or by its index in the family's list of live tables (-1 for none).

#include <cstdint>

#include "object_list.h"
#include "table_family.h"

struct TIntWrapper {
    bool ByIdentifier = false;
    std::int32_t value = -1;
};

template <class F>
class BasicGridTableList {
public:
    using Table = typename F::Table;

    void Add(int tableIndex);
    void Insert(int index, int tableIndex);
    // Stores the table's current index in the family's list (-1 for none).
    void Add(const Table* table);
    void Insert(int index, const Table* table);
    void AddByIdent(std::int32_t identifier);
    void InsertByIdent(int index, std::int32_t identifier);
    void Delete(int index);
    int Count() const { return fList.Count(); }
    const TIntWrapper& Entry(int index) const { return *fList.GetItem(index); }

    // Index in the family's list: an identifier entry gives the first table with that
    // Identifier, -1 when none.
    int GetTableIndex(int index) const;
    void SetTableIndex(int index, int tableIndex);
    // The table the entry names at this moment, or none.
    Table* GetElements(int index) const;
    void SetElements(int index, const Table* table);

private:
    void InsertEntry(int index, bool byIdentifier, std::int32_t value);

    TObjectList<TIntWrapper> fList;
};
