#pragma once
// The object a table column keeps for each row: normally a nested table, or whatever the
// table's row-initialisation event makes.

class TRowObject {
public:
    virtual ~TRowObject() = default;
};
