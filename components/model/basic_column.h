#pragma once
// The base column of both table families and the cell handle. A column holds the values of its
// rows; the table only holds the row count and forwards. Typed accessors that a column does not
// support raise "Data of wrong type".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "object_list.h"
#include "row_controls.h"
#include "row_object.h"
#include "table_family.h"

class ValueReader;
class ValueWriter;

template <class F>
class BasicColumn;

// The handle of one cell. Its row is its current place in the column, so it keeps pointing at
// its row when rows are inserted or deleted before it.
template <class F>
class BasicData {
public:
    explicit BasicData(BasicColumn<F>& column) : fBaseCol(column) {}

    BasicColumn<F>& BaseCol() const { return fBaseCol; }
    int Row() const;

    std::int32_t Int() const { return fBaseCol.GetIntValue(Row()); }
    void SetInt(std::int32_t value) { fBaseCol.SetIntValue(Row(), value); }
    long double Float() const { return fBaseCol.GetFloatValue(Row()); }
    void SetFloat(long double value) { fBaseCol.SetFloatValue(Row(), value); }
    std::string Value() const { return fBaseCol.GetStringValue(Row()); }
    void SetValue(std::string_view text) { fBaseCol.SetStringValue(Row(), text); }
    typename F::Table* Data() const { return fBaseCol.GetDataValue(Row()); }

private:
    BasicColumn<F>& fBaseCol;
    mutable int fRowHint = 0;  // where the handle was last found; checked before it is used
    friend class BasicColumn<F>;
};

template <class F>
class BasicColumn {
public:
    using Table = typename F::Table;
    using Data = BasicData<F>;

    explicit BasicColumn(Table& owner);
    BasicColumn(const BasicColumn&) = delete;
    BasicColumn& operator=(const BasicColumn&) = delete;
    virtual ~BasicColumn();

    virtual const ColumnClassInfo<F>& ClassInfo() const = 0;

    Table& GridTable() const { return fGridTable; }
    int Count() const { return fData.Count(); }
    Data* GetData(int row) const { return fData.GetItem(row); }
    int IndexOfData(const Data* data) const;
    // The rows of the table's row group around row.
    int RowGroup() const;

    std::vector<std::string>& Heading() { return fHeading; }
    const std::vector<std::string>& Heading() const { return fHeading; }
    bool SameGroup = false;  // a stored value goes to every row of the row's group
    bool Visible = true;

    // Rows. The table inserts a row group at a time and deletes one row at a time.
    virtual void InsertRows(Table& table, int index, int count);
    virtual void DeleteRow(int index);

    virtual int GetDisplayHeadingCount() const;
    virtual std::string GetDisplayHeadings(int line) const;

    virtual Table* GetDataValue(int row) const;
    virtual long double GetFloatValue(int row) const;
    virtual void SetFloatValue(int row, long double value);
    virtual std::int32_t GetIntValue(int row) const;
    virtual void SetIntValue(int row, std::int32_t value);
    virtual TRowObject* GetObjValue(int row) const;
    virtual std::string GetStringValue(int row) const;
    virtual void SetStringValue(int row, std::string_view text);

    virtual bool GetChanged() const;
    virtual void ResetChanged();
    virtual void HideData();
    // Converts the values from the table's current unit system to newUnits.
    virtual void SetUnits(int newUnits);

    // Per-row controls (enumeration and table columns) while the table's window is open.
    virtual bool HasControl() const;
    virtual bool ControlsAllocated() const;
    virtual IRowControl* GetControl(int index) const;
    virtual void AllocateControls(IControlParent* parent, int topRow, int count);
    virtual void ReleaseControls();
    virtual int GetMinWidth(const ITextMetrics& metrics) const;

    // Heading lines, Visible and SameGroup, then the items of the column's type.
    virtual void WriteToStream(ValueWriter& writer) const;
    virtual void ReadFromStream(ValueReader& reader);

    // A column of the same class for another table: structure and settings, never values.
    // SameGroup is not copied.
    std::unique_ptr<BasicColumn> Clone(Table& newOwner) const;

    // Kind names of an enumeration column; other columns have none and ignore the changes.
    virtual int GetEnumCount() const;
    virtual std::string GetEnumStr(int index) const;
    virtual void SetEnumStr(int index, std::string_view name);
    virtual void AddEnumStr(std::string_view name);
    virtual void DelEnumStr(int index);
    virtual void ClearEnumStr();

    // Set by the owning table when the column is attached.
    std::function<void(BasicColumn&, int row)> OnCellChange;
    std::function<void(BasicColumn&, int row)> OnEnterControl;
    std::function<int()> OnGetRowGroup;

protected:
    void CellChanged(int row);
    // Raises the list's index error for a row outside the column.
    void CheckRow(int row) const;
    // First and last existing row of row's group.
    std::pair<int, int> GroupOf(int row) const;
    virtual void CopySettingsTo(BasicColumn& clone) const;

    Table& fGridTable;

private:
    TObjectList<Data> fData;
    std::vector<std::string> fHeading;
};
