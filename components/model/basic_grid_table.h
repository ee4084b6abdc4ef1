#pragma once
// The table component shared by both families: typed columns, a row count handled in row groups,
// a unit system, row-count limits, templates for nested per-row tables, change flags, and the
// link to the window that shows it. The family's own extras live in TGridTableChart and
// TGridTable, which derive from this.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "basic_column.h"
#include "object_list.h"
#include "row_controls.h"
#include "row_object.h"
#include "table_family.h"
#include "table_window.h"

class ValueReader;
class ValueWriter;
template <class F>
class BasicTableColumn;

template <class F>
class BasicGridTable : public TRowObject {
public:
    using Table = typename F::Table;
    using Column = BasicColumn<F>;
    using Data = BasicData<F>;

    // Units come from an owning table, else 1. The table takes the family's next Identifier and
    // joins the family's list of live tables.
    explicit BasicGridTable(Table* owner);
    BasicGridTable(const BasicGridTable&) = delete;
    BasicGridTable& operator=(const BasicGridTable&) = delete;
    ~BasicGridTable() override;

    // A table made from a template: its texts, limits, columns (no values), MinRows rows of
    // default values and the given ID. Identifier, RowGroup and events are not copied.
    static std::unique_ptr<Table> CreateCopy(Table* owner, const Table& source, std::int32_t id);
    // The family's live tables in creation order.
    static const std::vector<BasicGridTable*>& TableList();
    // The windows of this family are made by the factory (the window step installs it).
    static void SetWindowFactory(ITableWindowFactory<Table>* factory);

    Table* Owner() const { return fOwner; }
    std::int32_t ID() const { return fID; }
    void SetID(std::int32_t id);
    // The owner's prefix, then " ID" when ID is not 0.
    std::string TitlePrefix() const;
    std::int32_t Identifier() const { return fIdentifier; }
    // Swaps with any table of the family that holds the value, so identifiers stay unique.
    // A negative value is ignored.
    void SetIdentifier(std::int32_t identifier);

    std::string Caption;
    std::string Comments;
    std::string TopLeft;
    bool HardwiredButton = false;  // only read by the older column stream
    int MinRows() const { return fMinRows; }
    // Below 1: "Value must be greater than 0", except while loading, when 1 is stored.
    void SetMinRows(int value);
    int MaxRows() const { return fMaxRows; }
    void SetMaxRows(int value) { fMaxRows = value; }
    int RowGroup() const { return fRowGroup; }
    void SetRowGroup(int value);
    // Encoded image shown under the grid; empty for none.
    const std::string& HelpPicture() const { return fHelpPicture; }
    void SetHelpPicture(const std::string& picture);
    // Set while the table is built from its definition.
    bool Loading() const { return fLoading; }
    void SetLoading(bool loading) { fLoading = loading; }

    // Columns.
    int ColCount() const { return fColumns.Count(); }
    Column& GetColumn(int index) const { return *fColumns.GetItem(index); }
    int IndexOf(const Column* column) const { return fColumns.IndexOf(column); }
    Column& AddColumn(const ColumnClassInfo<F>& columnClass) { return InsertColumn(ColCount(), columnClass); }
    template <class C>
    C& AddColumn()
    {
        return static_cast<C&>(AddColumn(C::Class()));
    }
    Column& InsertColumn(int index, const ColumnClassInfo<F>& columnClass);
    void DeleteColumn(int index);
    // A column of another class in the old one's place, keeping its headings, Visible, SameGroup.
    Column& ReplaceColumn(int index, const ColumnClassInfo<F>& columnClass);
    int VisibleColCount() const;
    Column& VisibleColumn(int index) const;
    int VisibleIndexOf(const Column* column) const;
    int HeadingRows() const;

    // Cells.
    bool CellExists(int column, int row) const;
    Data* GetData(int column, int row) const { return GetColumn(column).GetData(row); }
    long double GetFloatValue(int column, int row) const { return GetColumn(column).GetFloatValue(row); }
    void SetFloatValue(int column, int row, long double value) { GetColumn(column).SetFloatValue(row, value); }
    std::int32_t GetIntValue(int column, int row) const { return GetColumn(column).GetIntValue(row); }
    void SetIntValue(int column, int row, std::int32_t value) { GetColumn(column).SetIntValue(row, value); }
    std::string GetStringValue(int column, int row) const { return GetColumn(column).GetStringValue(row); }
    void SetStringValue(int column, int row, std::string_view text) { GetColumn(column).SetStringValue(row, text); }
    Table* GetDataValue(int column, int row) const { return GetColumn(column).GetDataValue(row); }

    // Rows. The row-count limits are the window's business; these do not check them.
    int RowCount() const { return fRowCount; }
    // Rows beyond count go; new rows are data.
    void SetRowCount(int count);
    void AddRowGroup();
    // Inserts a row group before the group of row (0..RowCount).
    void InsertRowGroup(int row);
    void DeleteRowGroup(int row);

    // Filler rows: rows added only to bring a table read from a file to its MinRows. They are
    // shown for entry but hold no data until a value is stored in one of their cells or in
    // their nested tables; a unit switch, which converts every cell, fills none.
    void PadToMinRows();
    bool IsFillerRow(int row) const;
    // The rows that are data: RowCount without the filler rows.
    int DataRowCount() const { return fRowCount - static_cast<int>(fFillerRows.size()); }

    // Changes and units.
    bool Changed() const;
    void SetChanged(bool changed);
    void ResetChanged();
    int Units() const { return fUnits; }
    void SetUnits(int units);

    // Window.
    void Show();
    void ShowModal();
    void Hide();
    void Update();
    bool IsModal() const { return fForm != nullptr && fForm->IsModal(); }
    bool FormVisible() const { return fForm != nullptr; }
    ITableWindow* Form() const { return fForm; }
    int FormWidth() const { return fForm ? fForm->Width() : 0; }
    int FormHeight() const { return fForm ? fForm->Height() : 0; }
    // Called by the window when it is shown: per-row controls are made on parent.
    void AttachForm(IControlParent* parent, std::function<void(int column, int row)> cellChange,
                    std::function<void()> majorChange);
    // Called by the window when it closes: controls released, callbacks cleared, window forgotten.
    void DetachForm();
    IControlParent* ColControlParent() const { return fColControlParent; }

    std::function<void()> OnMajorChange;
    std::function<void(int column, int row)> OnCellChange;
    std::function<void(Table& sender)> OnResize;

    // Events for row objects that are not nested tables; each gets the table column's index.
    std::function<void(Table& sender, int column, int row, TRowObject* data)> OnButtonClick;
    std::function<void(Table& sender, int column, int row, TRowObject* data, std::string& caption)> OnGetButtonCaption;
    std::function<void(Table& sender, int column, int row, TRowObject* data, bool& changed)> OnGetChanged;
    std::function<void(Table& sender, int column, int row, TRowObject* data)> OnHide;
    std::function<void(Table& sender, int column, int row, int kind, std::unique_ptr<TRowObject>& data)> OnInitRow;
    std::function<void(Table& sender, int column, int row, TRowObject* data)> OnResetChanged;
    std::function<void(Table& sender, int column, TRowObject* data, int row)> OnSetRow;
    std::function<void(Table& sender, int column, int row, TRowObject* data, int units)> OnSetUnits;

    // The column-definition stream.
    void WriteColumns(ValueWriter& writer) const;
    void ReadColumns(ValueReader& reader);

    void MajorChange();
    // A per-row control of column got the focus: the grid selects its cell.
    void ColumnEnterControl(Column& column, int row);

protected:
    // Called by the family's own destructor, while the whole table is still alive: closes the
    // window, frees rows and columns and leaves the family's list.
    void Destroy();
    Table& Self() { return static_cast<Table&>(*this); }
    const Table& Self() const { return static_cast<const Table&>(*this); }

private:
    // The table's window, made by the family's factory when first needed; none without visible columns.
    ITableWindow* EnsureForm();
    void AttachColumn(Column& column);
    void ColumnCellChange(Column& column, int row);
    // A filler row that received a value is data from now on.
    void RowFilled(int row);
    // A value was stored in a nested table of this table: its row is data.
    void NestedTableFilled(const BasicGridTable& nested);
    void SyncTemplates();
    // One template per kind of column 0; a table without columns yet has the one kind.
    void SizeTemplates(BasicTableColumn<F>& column) const;
    // Inserts count rows at index (at its end for -1) into every column, undoing the columns
    // done when one fails.
    void InsertRowsInColumns(int index, int count);
    static FamilyState<F>& State() { return FamilyState<F>::Get(); }

    Table* fOwner;
    std::int32_t fID = 0;
    bool fChanged = false;
    std::int32_t fIdentifier;
    int fMinRows = 1;
    int fMaxRows = 0;
    int fRowCount = 0;
    int fRowGroup = 1;
    int fUnits = 1;
    bool fLoading = false;
    bool fConvertingUnits = false;
    std::vector<int> fFillerRows;  // ascending
    std::string fHelpPicture;
    ITableWindow* fForm = nullptr;
    IControlParent* fColControlParent = nullptr;
    TObjectList<Column> fColumns;
};
