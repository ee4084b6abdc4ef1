#pragma once
// The five column types of both table families: enumeration (a kind chosen from names, with a
// drop-down box per row in the window), integer (with limits), float (an extended real with a
// unit code, converted between unit systems), table (one nested table per row, copied from the
// template of the row's kind, with a button per row) and string.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "basic_column.h"
#include "grid_table_list.h"

template <class F>
class BasicEnumColumn : public BasicColumn<F> {
public:
    using typename BasicColumn<F>::Table;
    using BasicColumn<F>::BasicColumn;
    static const ColumnClassInfo<F>& Class();
    const ColumnClassInfo<F>& ClassInfo() const override { return Class(); }

    // Kind k is Names()[k - 1].
    const std::vector<std::string>& Names() const { return fNames; }
    void SetNames(std::vector<std::string> names);
    std::function<void(BasicColumn<F>&)> OnNamesChange;

    void InsertRows(Table& table, int index, int count) override;
    void DeleteRow(int index) override;
    std::int32_t GetIntValue(int row) const override;
    // Stores the kind; a row that already holds it is left alone and nobody is told.
    void SetIntValue(int row, std::int32_t value) override;
    std::string GetStringValue(int row) const override;
    void SetStringValue(int row, std::string_view text) override;

    bool HasControl() const override { return true; }
    bool ControlsAllocated() const override { return fControlsParent != nullptr; }
    IRowControl* GetControl(int index) const override;
    void AllocateControls(IControlParent* parent, int topRow, int count) override;
    void ReleaseControls() override;
    int GetMinWidth(const ITextMetrics& metrics) const override;

    void WriteToStream(ValueWriter& writer) const override;
    void ReadFromStream(ValueReader& reader) override;

    int GetEnumCount() const override;
    std::string GetEnumStr(int index) const override;
    void SetEnumStr(int index, std::string_view name) override;
    void AddEnumStr(std::string_view name) override;
    void DelEnumStr(int index) override;
    void ClearEnumStr() override;

protected:
    void CopySettingsTo(BasicColumn<F>& clone) const override;

private:
    struct Box {
        std::unique_ptr<IDropDownBox> control;
        int row;
    };
    void StoreRow(int row, std::int32_t value);
    void ShowValueInBoxes(int row);
    void BoxChange(int box, int item);
    void NamesChanged();

    std::vector<std::string> fNames;
    std::vector<std::int32_t> fIntValues;
    std::vector<Box> fControls;
    IControlParent* fControlsParent = nullptr;
};

template <class F>
class BasicIntColumn : public BasicColumn<F> {
public:
    using typename BasicColumn<F>::Table;
    using BasicColumn<F>::BasicColumn;
    static const ColumnClassInfo<F>& Class();
    const ColumnClassInfo<F>& ClassInfo() const override { return Class(); }

    std::int32_t Default = 0;
    std::int32_t Minimum = -2147483647 - 1;
    std::int32_t Maximum = 2147483647;

    void InsertRows(Table& table, int index, int count) override;
    void DeleteRow(int index) override;
    std::int32_t GetIntValue(int row) const override;
    void SetIntValue(int row, std::int32_t value) override;
    std::string GetStringValue(int row) const override;
    // Fraction and limits are checked only while the table's window is open.
    void SetStringValue(int row, std::string_view text) override;
    int GetMinWidth(const ITextMetrics& metrics) const override;
    void WriteToStream(ValueWriter& writer) const override;
    void ReadFromStream(ValueReader& reader) override;

protected:
    void CopySettingsTo(BasicColumn<F>& clone) const override;

private:
    std::vector<std::int32_t> fIntValues;
};

template <class F>
class BasicFloatColumn : public BasicColumn<F> {
public:
    using typename BasicColumn<F>::Table;
    using BasicColumn<F>::BasicColumn;
    static const ColumnClassInfo<F>& Class();
    const ColumnClassInfo<F>& ClassInfo() const override { return Class(); }

    long double Default = 0;
    // The top column of a top/bottom pair with the next column: top(r) = bottom(r - 1).
    bool TopDepth = false;
    std::string UnitsString;

    void InsertRows(Table& table, int index, int count) override;
    void DeleteRow(int index) override;
    std::string GetDisplayHeadings(int line) const override;
    long double GetFloatValue(int row) const override;
    void SetFloatValue(int row, long double value) override;
    std::string GetStringValue(int row) const override;
    void SetStringValue(int row, std::string_view text) override;
    void SetUnits(int newUnits) override;
    int GetMinWidth(const ITextMetrics& metrics) const override;
    void WriteToStream(ValueWriter& writer) const override;
    void ReadFromStream(ValueReader& reader) override;

protected:
    void CopySettingsTo(BasicColumn<F>& clone) const override;

private:
    // The float column next to this one, when this is the top column of a pair.
    BasicFloatColumn* BottomColumn() const;
    // The float column before this one, when that is the top column of a pair.
    BasicFloatColumn* TopColumn() const;
    void Store(int row, long double value);

    std::vector<long double> fFloatValues;
};

template <class F>
class BasicTableColumn : public BasicColumn<F> {
public:
    using typename BasicColumn<F>::Table;
    explicit BasicTableColumn(Table& owner) : BasicColumn<F>(owner) {}
    static const ColumnClassInfo<F>& Class();
    const ColumnClassInfo<F>& ClassInfo() const override { return Class(); }

    // One entry per kind of column 0: the template of that kind.
    BasicGridTableList<F>& Templates() { return fTemplates; }
    const BasicGridTableList<F>& Templates() const { return fTemplates; }

    // Builds the row's object for the row's current kind: a copy of the kind's template, or
    // what the table's row-initialisation event makes, or nothing.
    void UpdateDataValue(Table& owner, int row);

    void InsertRows(Table& table, int index, int count) override;
    void DeleteRow(int index) override;
    Table* GetDataValue(int row) const override;
    TRowObject* GetObjValue(int row) const override;
    bool GetChanged() const override;
    void ResetChanged() override;
    void HideData() override;
    void SetUnits(int newUnits) override;

    bool HasControl() const override { return true; }
    bool ControlsAllocated() const override { return fControlsParent != nullptr; }
    IRowControl* GetControl(int index) const override;
    void AllocateControls(IControlParent* parent, int topRow, int count) override;
    void ReleaseControls() override;
    int GetMinWidth(const ITextMetrics& metrics) const override;
    // The caption of the row's button: "row: caption" of the nested table.
    std::string ButtonCaption(int row) const;
    void ButtonClick(int row);

    void WriteToStream(ValueWriter& writer) const override;
    void ReadFromStream(ValueReader& reader) override;

protected:
    void CopySettingsTo(BasicColumn<F>& clone) const override;

private:
    struct Button {
        std::unique_ptr<IRowButton> control;
        int row;
    };
    void Renumber(int fromRow);
    void RefreshButtonCaption(int row);
    void CarryValues(const Table& from, Table& to) const;

    BasicGridTableList<F> fTemplates;
    TObjectList<TRowObject> fValues;
    std::vector<Button> fControls;
    IControlParent* fControlsParent = nullptr;
};

template <class F>
class BasicStringColumn : public BasicColumn<F> {
public:
    using typename BasicColumn<F>::Table;
    using BasicColumn<F>::BasicColumn;
    static const ColumnClassInfo<F>& Class();
    const ColumnClassInfo<F>& ClassInfo() const override { return Class(); }

    std::string Default;
    long double MinWidth = 1.0L;  // inches

    void InsertRows(Table& table, int index, int count) override;
    void DeleteRow(int index) override;
    std::string GetStringValue(int row) const override;
    void SetStringValue(int row, std::string_view text) override;
    int GetMinWidth(const ITextMetrics& metrics) const override;
    void WriteToStream(ValueWriter& writer) const override;
    void ReadFromStream(ValueReader& reader) override;

protected:
    void CopySettingsTo(BasicColumn<F>& clone) const override;

private:
    std::vector<std::string> fValues;
};
