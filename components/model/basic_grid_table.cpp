/*
 * Implements the table template that both families share. A table keeps the row count, a sorted
 * list of filler rows, its columns and a link to its window; columns hold the values and report
 * edits back through callbacks set in AttachColumn. Each family has state reached through State():
 * a registry of live tables, the next identifier and the window factory. Row changes pass through
 * InsertRowsInColumns and SetRowCount, which undo partial work when a column throws, and
 * structural changes end in MajorChange, which notifies an attached window. Destroy must run
 * before a table goes, to leave the registry.
 */
#include "basic_grid_table.h"

#include <algorithm>

#include "column_types.h"
#include "dax_const.h"
#include "flag_scope.h"
#include "grid_table.h"
#include "grid_table_chart.h"
#include "text_format.h"
#include "value_stream.h"

template <class F>
BasicGridTable<F>::BasicGridTable(Table* owner) : fOwner(owner)
{
    FamilyState<F>& state = State();
    // A nested table takes its owner's unit system; a table without an owner starts with 1.
    fUnits = owner != nullptr ? owner->Units() : 1;
    // Identifiers increase per family, so each new table gets one no earlier table had.
    fIdentifier = state.NextIdentifier++;
    state.TableList.push_back(this);
}

template <class F>
BasicGridTable<F>::~BasicGridTable() = default;

template <class F>
void BasicGridTable<F>::Destroy()
{
    if (fForm != nullptr) {
        ITableWindow* window = fForm;
        // fForm is saved first because DetachForm clears it; the columns release their controls
        // before the window is released.
        DetachForm();
        window->Release();
    }
    // Rows go through SetRowCount before the columns are cleared, which also empties the filler
    // list.
    SetRowCount(0);
    fColumns.Clear();
    // Nested tables go in the reverse order of their making, so the search starts at the newest:
    // emptying a table of many rows then costs one step per row, not one pass over the list.
    std::vector<BasicGridTable*>& tables = State().TableList;
    // base() - 1 turns the reverse iterator into a forward one at the same element. The table must
    // still be in the list, so Destroy runs once.
    tables.erase(std::find(tables.rbegin(), tables.rend(), this).base() - 1);
}

template <class F>
const std::vector<BasicGridTable<F>*>& BasicGridTable<F>::TableList()
{
    return State().TableList;
}

template <class F>
void BasicGridTable<F>::SetWindowFactory(ITableWindowFactory<Table>* factory)
{
    State().WindowFactory = factory;
}

template <class F>
std::unique_ptr<typename F::Table> BasicGridTable<F>::CreateCopy(Table* owner, const Table& source, std::int32_t id)
{
    // The copy is built through its own constructor, so it is registered with a new identifier.
    auto copy = std::make_unique<Table>(owner);
    copy->Caption = source.Caption;
    copy->Comments = source.Comments;
    copy->TopLeft = source.TopLeft;
    copy->fHelpPicture = source.fHelpPicture;
    // Zero rows while columns are attached, so AttachColumn pads nothing; the rows are made after
    // the minimum is copied.
    copy->SetRowCount(0);
    copy->fMinRows = source.fMinRows;
    copy->fMaxRows = source.fMaxRows;
    for (int i = 0; i < source.ColCount(); ++i) {
        // Clone brings structure only; attaching gives the column its callbacks and templates
        // before the list owns it.
        std::unique_ptr<Column> column = source.GetColumn(i).Clone(*copy);
        copy->AttachColumn(*column);
        copy->fColumns.Add(std::move(column));
    }
    copy->SetID(id);
    // The copy starts with fMinRows empty rows, not with the source's row count or values.
    copy->SetRowCount(copy->fMinRows);
    if constexpr (F::HasChart)
        copy->CopyWindowSettings(source);
    copy->MajorChange();
    return copy;
}

template <class F>
void BasicGridTable<F>::SetID(std::int32_t id)
{
    fID = id;
    if (fForm != nullptr)
        fForm->SetCaption(Caption + " " + TitlePrefix());
}

template <class F>
std::string BasicGridTable<F>::TitlePrefix() const
{
    // Built up through the owners: an owner prefix " 3" and an fID of 2 give " 3 2". With no owner
    // and fID 0, the result is empty.
    std::string prefix = fOwner != nullptr ? fOwner->TitlePrefix() : std::string();
    if (fID != 0)
        prefix += " " + std::to_string(fID);
    return prefix;
}

template <class F>
void BasicGridTable<F>::SetIdentifier(std::int32_t identifier)
{
    if (identifier < 0)
        return;
    // Any table already holding the wanted identifier takes this table's old one, so identifiers
    // stay unique. Example: this is 7, another is 4; SetIdentifier(4) leaves the other at 7 and
    // this at 4.
    for (BasicGridTable* table : State().TableList)
        if (table->fIdentifier == identifier)
            table->fIdentifier = fIdentifier;
    fIdentifier = identifier;
}

template <class F>
void BasicGridTable<F>::SetMinRows(int value)
{
    if (value < 1) {
        // Below 1 is accepted only while loading, and is then raised to 1; otherwise it throws.
        Require<Exception>(fLoading, "Value must be greater than 0");
        value = 1;
    }
    fMinRows = value;
}

template <class F>
void BasicGridTable<F>::SetRowGroup(int value)
{
    // At least 1, because the row-group methods divide by it.
    fRowGroup = std::max(1, value);
}

template <class F>
void BasicGridTable<F>::SetHelpPicture(const std::string& picture)
{
    fHelpPicture = picture;
    if (fForm != nullptr)
        fForm->HelpPictureChanged();
}

template <class F>
void BasicGridTable<F>::AttachColumn(Column& column)
{
    // The callbacks capture this, so the table must outlive any column that can still call them.
    column.OnCellChange = [this](Column& sender, int row) { ColumnCellChange(sender, row); };
    column.OnEnterControl = [this](Column& sender, int row) { ColumnEnterControl(sender, row); };
    column.OnGetRowGroup = [this] { return fRowGroup; };
    if (auto* kinds = dynamic_cast<BasicEnumColumn<F>*>(&column))
        kinds->OnNamesChange = [this](Column& sender) {
            // Only the first column's kind names set the number of templates.
            if (IndexOf(&sender) == 0)
                SyncTemplates();
        };
    // The rows are built from the templates the column keeps, so its list takes the table's
    // kinds before the first row is made.
    if (auto* nested = dynamic_cast<BasicTableColumn<F>*>(&column))
        SizeTemplates(*nested);
    // A column added later is padded in whole row groups up to the table's row count.
    while (column.Count() < fRowCount)
        column.InsertRows(Self(), column.Count(), fRowGroup);
    // With a window open, the new column gets controls for the rows now in view.
    if (fForm != nullptr)
        column.AllocateControls(fColControlParent, fForm->TopRowIndex(), fForm->RowsVisible());
}

template <class F>
typename BasicGridTable<F>::Column& BasicGridTable<F>::InsertColumn(int index, const ColumnClassInfo<F>& columnClass)
{
    // index may equal ColCount, which appends.
    RequireFmt<EListError>(index >= 0 && index <= ColCount(), "List index out of bounds (%d)", index);
    std::unique_ptr<Column> column = columnClass.Create(Self());
    AttachColumn(*column);
    Column& inserted = *column;
    fColumns.Insert(index, std::move(column));
    // The new column may now be the first enumeration column, which changes how many templates
    // each table column needs.
    SyncTemplates();
    MajorChange();
    return inserted;
}

template <class F>
void BasicGridTable<F>::DeleteColumn(int index)
{
    fColumns.Delete(index);
    MajorChange();
}

template <class F>
typename BasicGridTable<F>::Column& BasicGridTable<F>::ReplaceColumn(int index, const ColumnClassInfo<F>& columnClass)
{
    const Column& old = GetColumn(index);
    std::unique_ptr<Column> column = columnClass.Create(Self());
    AttachColumn(*column);
    column->Heading() = old.Heading();
    column->Visible = old.Visible;
    column->SameGroup = old.SameGroup;
    Column& replaced = *column;
    // SetItem destroys the old column, so old must not be used after this line.
    fColumns.SetItem(index, std::move(column));
    SyncTemplates();
    MajorChange();
    return replaced;
}

template <class F>
int BasicGridTable<F>::VisibleColCount() const
{
    int count = 0;
    for (int i = 0; i < ColCount(); ++i)
        count += GetColumn(i).Visible ? 1 : 0;
    return count;
}

template <class F>
typename BasicGridTable<F>::Column& BasicGridTable<F>::VisibleColumn(int index) const
{
    // Only visible columns are counted: with visible, hidden, visible, index 1 gives the third
    // column. An index past the visible count throws.
    for (int i = 0, visible = 0; i < ColCount(); ++i)
        if (GetColumn(i).Visible && visible++ == index)
            return GetColumn(i);
    throw EListError("Index out of bounds");
}

template <class F>
int BasicGridTable<F>::VisibleIndexOf(const Column* column) const
{
    for (int i = 0, visible = 0; i < ColCount(); ++i) {
        if (!GetColumn(i).Visible)
            continue;
        if (&GetColumn(i) == column)
            return visible;
        ++visible;
    }
    // -1 for a hidden column and for one not in this table.
    return -1;
}

template <class F>
int BasicGridTable<F>::HeadingRows() const
{
    int rows = 0;
    for (int i = 0; i < ColCount(); ++i)
        if (GetColumn(i).Visible)
            rows = std::max(rows, GetColumn(i).GetDisplayHeadingCount());
    return rows;
}

template <class F>
bool BasicGridTable<F>::CellExists(int column, int row) const
{
    // The row is checked against that column's own count, not against fRowCount.
    return column >= 0 && column < ColCount() && row >= 0 && row < GetColumn(column).Count();
}

template <class F>
void BasicGridTable<F>::InsertRowsInColumns(int index, int count)
{
    // The place used in each column is recorded so a failure can remove exactly what went in.
    std::vector<int> insertedAt;
    try {
        for (int c = 0; c < ColCount(); ++c) {
            Column& column = GetColumn(c);
            // A negative index appends at each column's own end.
            const int at = index < 0 ? column.Count() : index;
            column.InsertRows(Self(), at, count);
            insertedAt.push_back(at);
        }
    } catch (...) {
        // The column that threw is not undone, because it is not recorded. Deleting count times at
        // the same place removes the inserted rows as later ones move up.
        for (int c = static_cast<int>(insertedAt.size()) - 1; c >= 0; --c)
            for (int k = 0; k < count; ++k)
                GetColumn(c).DeleteRow(insertedAt[c]);
        // fRowCount is still unchanged here, because callers add to it only after this returns.
        throw;
    }
}

template <class F>
void BasicGridTable<F>::SetRowCount(int count)
{
    const int oldCount = fRowCount;
    fRowCount = std::max(0, count);
    // Fillers at or past the new count are dropped; lower_bound needs the list sorted.
    fFillerRows.erase(std::lower_bound(fFillerRows.begin(), fFillerRows.end(), fRowCount), fFillerRows.end());
    int c = 0;
    try {
        for (; c < ColCount(); ++c) {
            Column& column = GetColumn(c);
            while (column.Count() > fRowCount)
                column.DeleteRow(column.Count() - 1);
            // Rows are added a whole row group at a time.
            while (column.Count() < fRowCount)
                column.InsertRows(Self(), column.Count(), fRowGroup);
        }
    } catch (...) {
        // A row that cannot be made (its nested table cannot be built) leaves every column with
        // the rows it had; deleting the last row of a column never touches the rows before it.
        fRowCount = oldCount;
        // done <= c includes the column that threw. Trimming from the end brings each column back
        // to oldCount.
        for (int done = 0; done <= c; ++done) {
            Column& column = GetColumn(done);
            while (column.Count() > oldCount)
                column.DeleteRow(column.Count() - 1);
        }
        throw;
    }
}

template <class F>
void BasicGridTable<F>::PadToMinRows()
{
    const int dataRows = fRowCount;
    if (dataRows >= fMinRows)
        return;
    SetRowCount(fMinRows);
    // Only rows added by padding become fillers, appended in rising order so the list stays
    // sorted. Example: 2 rows with a minimum of 5 give fillers 2, 3 and 4.
    for (int row = dataRows; row < fRowCount; ++row)
        fFillerRows.push_back(row);
}

template <class F>
bool BasicGridTable<F>::IsFillerRow(int row) const
{
    // binary_search relies on the list being kept sorted.
    return std::binary_search(fFillerRows.begin(), fFillerRows.end(), row);
}

template <class F>
void BasicGridTable<F>::RowFilled(int row)
{
    const auto filler = std::lower_bound(fFillerRows.begin(), fFillerRows.end(), row);
    if (filler != fFillerRows.end() && *filler == row)
        fFillerRows.erase(filler);
}

template <class F>
void BasicGridTable<F>::NestedTableFilled(const BasicGridTable& nested)
{
    // Only filler rows are looked at, so filling the nested tables of data rows costs nothing.
    for (std::size_t i = 0; i < fFillerRows.size(); ++i) {
        const int row = fFillerRows[i];
        for (int c = 0; c < ColCount(); ++c) {
            // A filler row counts as filled when a table column's cell in that row is the nested
            // table; the first match ends the search.
            if (dynamic_cast<const BasicTableColumn<F>*>(&GetColumn(c)) != nullptr && GetDataValue(c, row) == &nested) {
                RowFilled(row);
                return;
            }
        }
    }
}

template <class F>
void BasicGridTable<F>::AddRowGroup()
{
    InsertRowsInColumns(-1, fRowGroup);
    // Added only after every column succeeded, since a throw leaves the columns rolled back.
    fRowCount += fRowGroup;
    MajorChange();
}

template <class F>
void BasicGridTable<F>::InsertRowGroup(int row)
{
    // The start of row's group: with a group of 3, row 7 gives 6. row may equal fRowCount, which
    // appends a group.
    const int first = row / fRowGroup * fRowGroup;
    bool inside = row >= 0 && row <= fRowCount;
    for (int c = 0; c < ColCount() && inside; ++c)
        inside = first <= GetColumn(c).Count();
    RequireFmt<EListError>(inside, "List index out of bounds (%d)", row);
    InsertRowsInColumns(first, fRowGroup);
    fRowCount += fRowGroup;
    // Fillers at or after the insert point move down by one group, so they keep pointing at the
    // same rows.
    for (int& filler : fFillerRows)
        if (filler >= first)
            filler += fRowGroup;
    MajorChange();
}

template <class F>
void BasicGridTable<F>::DeleteRowGroup(int row)
{
    const int first = row / fRowGroup * fRowGroup;
    bool inside = row >= 0 && row < fRowCount;
    // The whole group must exist in each column before anything is deleted.
    for (int c = 0; c < ColCount() && inside; ++c)
        inside = first + fRowGroup <= GetColumn(c).Count();
    RequireFmt<EListError>(inside, "List index out of bounds (%d)", row);
    fRowCount = std::max(0, fRowCount - fRowGroup);
    for (int c = 0; c < ColCount(); ++c)
        for (int k = 0; k < fRowGroup; ++k)
            GetColumn(c).DeleteRow(first);
    // Example: with a group of 2 and row 5, first is 4; fillers 4 and 5 are removed and filler 7
    // becomes 5.
    std::erase_if(fFillerRows, [&](int filler) { return filler >= first && filler < first + fRowGroup; });
    for (int& filler : fFillerRows)
        if (filler >= first + fRowGroup)
            filler -= fRowGroup;
    MajorChange();
}

template <class F>
bool BasicGridTable<F>::Changed() const
{
    if (fChanged)
        return true;
    for (int c = 0; c < ColCount(); ++c)
        if (GetColumn(c).GetChanged())
            return true;
    return false;
}

template <class F>
void BasicGridTable<F>::SetChanged(bool changed)
{
    // true sets only the table's own flag; false also clears every column's flag.
    if (changed)
        fChanged = true;
    else
        ResetChanged();
}

template <class F>
void BasicGridTable<F>::ResetChanged()
{
    fChanged = false;
    for (int c = 0; c < ColCount(); ++c)
        GetColumn(c).ResetChanged();
}

template <class F>
void BasicGridTable<F>::SetUnits(int units)
{
    // The same units return early, so values are never converted twice.
    if (units == fUnits)
        return;
    {
        // Converted values are no entries: filler rows stay fillers.
        FlagScope converting(fConvertingUnits);
        for (int c = 0; c < ColCount(); ++c)
            GetColumn(c).SetUnits(units);
    }
    // Set only after the columns have converted, so during conversion the table still reports the
    // old system.
    fUnits = units;
    MajorChange();
}

template <class F>
ITableWindow* BasicGridTable<F>::EnsureForm()
{
    // A table without visible columns gets no window, so Show and ShowModal do nothing.
    if (VisibleColCount() == 0)
        return nullptr;
    if (fForm == nullptr) {
        ITableWindowFactory<Table>* factory = State().WindowFactory;
        // The factory must be installed with SetWindowFactory before the first window is opened.
        Require(factory != nullptr, "No window factory installed for tables");
        fForm = factory->CreateWindow(Self());
    }
    return fForm;
}

template <class F>
void BasicGridTable<F>::Show()
{
    if (ITableWindow* form = EnsureForm())
        form->Show();
}

template <class F>
void BasicGridTable<F>::ShowModal()
{
    if (ITableWindow* form = EnsureForm())
        form->ShowModal();
}

template <class F>
void BasicGridTable<F>::Hide()
{
    if (fForm != nullptr) {
        ITableWindow* window = fForm;
        DetachForm();
        window->Release();
    }
    for (int c = 0; c < ColCount(); ++c)
        GetColumn(c).HideData();
}

template <class F>
void BasicGridTable<F>::Update()
{
    if (fForm == nullptr)
        return;
    // Rebuilds the window only when one is open, by releasing it and making a new one.
    Hide();
    Show();
}

template <class F>
void BasicGridTable<F>::AttachForm(IControlParent* parent, std::function<void(int, int)> cellChange,
                                   std::function<void()> majorChange)
{
    fColControlParent = parent;
    OnCellChange = std::move(cellChange);
    OnMajorChange = std::move(majorChange);
    // When fForm is not yet set, the controls get top row 0 and no visible rows.
    const int topRow = fForm != nullptr ? fForm->TopRowIndex() : 0;
    const int rows = fForm != nullptr ? fForm->RowsVisible() : 0;
    for (int c = 0; c < ColCount(); ++c)
        if (GetColumn(c).HasControl())
            GetColumn(c).AllocateControls(parent, topRow, rows);
}

template <class F>
void BasicGridTable<F>::DetachForm()
{
    for (int c = 0; c < ColCount(); ++c)
        if (GetColumn(c).HasControl())
            GetColumn(c).ReleaseControls();
    // The callbacks are cleared, so edits made after detaching no longer reach the window.
    fColControlParent = nullptr;
    OnCellChange = nullptr;
    OnMajorChange = nullptr;
    fForm = nullptr;
}

template <class F>
void BasicGridTable<F>::ColumnCellChange(Column& column, int row)
{
    const int index = IndexOf(&column);
    // A kind change in the first enumeration column updates the nested table of that row in the
    // first table column only.
    if (index == 0 && dynamic_cast<BasicEnumColumn<F>*>(&column) != nullptr) {
        for (int c = 0; c < ColCount(); ++c) {
            if (auto* nested = dynamic_cast<BasicTableColumn<F>*>(&GetColumn(c))) {
                nested->UpdateDataValue(Self(), row);
                break;
            }
        }
    }
    // A real entry turns a filler row into a data row and lets the owner check its own fillers.
    if (!fConvertingUnits) {
        RowFilled(row);
        if (fOwner != nullptr)
            static_cast<BasicGridTable&>(*fOwner).NestedTableFilled(*this);
    }
    if (OnCellChange)
        OnCellChange(index, row);
}

template <class F>
void BasicGridTable<F>::ColumnEnterControl(Column& column, int row)
{
    if (fForm == nullptr)
        return;
    // Grid positions are offset by one leading column and by the heading rows; the selection order
    // depends on the family.
    if constexpr (F::SelectsRowFirst) {
        fForm->SelectGridRow(HeadingRows() + row);
        fForm->SelectGridColumn(IndexOf(&column) + 1);
    } else {
        fForm->SelectGridColumn(IndexOf(&column) + 1);
        fForm->SelectGridRow(HeadingRows() + row);
    }
}

template <class F>
void BasicGridTable<F>::SyncTemplates()
{
    for (int c = 0; c < ColCount(); ++c)
        if (auto* nested = dynamic_cast<BasicTableColumn<F>*>(&GetColumn(c)))
            SizeTemplates(*nested);
}

template <class F>
void BasicGridTable<F>::SizeTemplates(BasicTableColumn<F>& column) const
{
    const auto* first = ColCount() > 0 ? dynamic_cast<const BasicEnumColumn<F>*>(&GetColumn(0)) : nullptr;
    // The first column's kind count decides the number of templates; without an enumeration first
    // column there is one.
    const int kinds = first != nullptr ? first->GetEnumCount() : 1;
    BasicGridTableList<F>& templates = column.Templates();
    // The list is grown with -1 entries or trimmed from the end until it has exactly kinds
    // entries.
    while (templates.Count() < kinds)
        templates.Add(-1);
    while (templates.Count() > kinds)
        templates.Delete(templates.Count() - 1);
}

template <class F>
void BasicGridTable<F>::MajorChange()
{
    if (OnMajorChange)
        OnMajorChange();
}

template <class F>
void BasicGridTable<F>::WriteColumns(ValueWriter& writer) const
{
    // Layout: the column count, then each column's type index and its own stream, then chart
    // settings last; ReadColumns expects this order.
    writer.WriteInteger(ColCount());
    for (int c = 0; c < ColCount(); ++c) {
        const Column& column = GetColumn(c);
        writer.WriteInteger(ColumnTypeIndex(column.ClassInfo()));
        column.WriteToStream(writer);
    }
    if constexpr (F::HasChart)
        Self().WriteChartSettings(writer);
}

template <class F>
void BasicGridTable<F>::ReadColumns(ValueReader& reader)
{
    int count;
    try {
        count = reader.ReadInteger();
    } catch (const std::exception&) {
        // Read errors are rethrown as EReadError with the step named, and with the column index
        // inside the loop.
        throw EReadError("Error reading column count");
    }
    for (int i = 0; i < count; ++i) {
        try {
            const ColumnClassInfo<F>* columnClass = ColumnTypeClass<F>(reader.ReadInteger());
            Require<EReadError>(columnClass != nullptr, "Error Column Class not defined");
            std::unique_ptr<Column> column = columnClass->Create(Self());
            column->ReadFromStream(reader);
            // Read before attaching, so the column has its headings and settings before rows and
            // callbacks are added.
            AttachColumn(*column);
            fColumns.Add(std::move(column));
        } catch (const std::exception& error) {
            throw EReadError(Format("Error occured when creating column %d: %s", i, error.what()));
        }
        // Templates are resized after each column, since a later table column depends on the first
        // column read.
        SyncTemplates();
    }
    if constexpr (F::HasChart) {
        try {
            Self().ReadChartSettings(reader);
        } catch (const std::exception&) {
            throw EReadError("Error reading graphic parameters");
        }
    }
    // One notification for the whole read, not one per column.
    MajorChange();
}

// Explicit instantiation for both families, as in the column file.
template class BasicGridTable<ChartFamily>;
template class BasicGridTable<PlainFamily>;
