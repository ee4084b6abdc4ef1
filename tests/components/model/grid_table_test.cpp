/*
 * Tests the grid table behaviour shared by the chart and plain families, running each typed test
 * once per family through the BothFamilies fixture. The fixture's aliases name each family's table
 * and column types. Covered are identifiers and the per-family table list, row counts and row
 * groups, and cell access and its errors. Also covered are units conversion into nested tables,
 * change flags, nested copies with their numbering and titles, columns, headings and widths.
 * Further tests drive windows through FakeWindowFactory and check entry parsing per column type,
 * controls, row objects fed by events, and filler rows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assign_error.h"
#include "format_settings.h"
#include "grid_table.h"
#include "grid_table_chart.h"
#include "table_fakes.h"

namespace {

// Behaviour both families share is tested on both.
template <class F>
class BothFamilies : public ::testing::Test {
protected:
    using Table = typename F::Table;
    using Enum = BasicEnumColumn<F>;
    using Int = BasicIntColumn<F>;
    using Float = BasicFloatColumn<F>;
    using Nested = BasicTableColumn<F>;
    using String = BasicStringColumn<F>;

    // A template with one float column "Load" (F/L^2) and MinRows rows.
    std::unique_ptr<Table> MakeTemplate(const std::string& caption, int minRows, int floatColumns = 1)
    {
        auto table = std::make_unique<Table>();
        table->Caption = caption;
        table->SetMinRows(minRows);
        // When floatColumns is above 1, every column gets the same heading and units.
        for (int c = 0; c < floatColumns; ++c) {
            auto& column = table->template AddColumn<Float>();
            column.Heading() = {"Load"};
            column.UnitsString = "F/L^2";
        }
        return table;
    }

    // A table whose column 0 chooses one of the two templates and whose column 1 holds the
    // nested tables, like the soil layers.
    std::unique_ptr<Table> MakeLayers(const Table& first, const Table& second)
    {
        auto table = std::make_unique<Table>();
        table->Caption = "Soil Layers";
        auto& kinds = table->template AddColumn<Enum>();
        kinds.SetNames({"Clay", "Sand"});
        auto& nested = table->template AddColumn<Nested>();
        // Adding the Nested column has already sized its template list to the two names. That list
        // is emptied here and refilled by identifier, in kind order: first for kind 1 and second
        // for kind 2.
        nested.Templates().SetTableIndex(0, -1);
        nested.Templates().Delete(1);
        nested.Templates().Delete(0);
        nested.Templates().AddByIdent(first.Identifier());
        nested.Templates().AddByIdent(second.Identifier());
        return table;
    }
};

using Families = ::testing::Types<ChartFamily, PlainFamily>;
// Every TYPED_TEST below runs once with ChartFamily and once with PlainFamily.
TYPED_TEST_SUITE(BothFamilies, Families);

}  // namespace

TYPED_TEST(BothFamilies, NewTablesCountIdentifiersAndTakeTheirOwnersUnits)
{
    using Table = typename TestFixture::Table;
    Table outer;
    Table second;
    // Identifiers count up per construction, so the next table gets one more.
    EXPECT_EQ(second.Identifier(), outer.Identifier() + 1);
    EXPECT_EQ(outer.Units(), 1);
    outer.SetUnits(2);
    // A table built with an owner takes the owner's current units, 2 here, and goes to the back of
    // its family's TableList.
    Table nested(&outer);
    EXPECT_EQ(nested.Units(), 2);
    EXPECT_EQ(outer.RowCount(), 0);
    EXPECT_EQ(outer.MinRows(), 1);
    EXPECT_EQ(outer.MaxRows(), 0);
    EXPECT_EQ(outer.RowGroup(), 1);
    EXPECT_FALSE(outer.Changed());
    EXPECT_EQ(Table::TableList().back(), &nested);
}

TYPED_TEST(BothFamilies, FreedTablesLeaveTheListInAnyOrderAndTheOthersKeepTheirs)
{
    using Table = typename TestFixture::Table;
    // Other tables may still be alive in TableList, so only the slice after before is compared.
    const std::size_t before = Table::TableList().size();
    auto first = std::make_unique<Table>();
    auto middle = std::make_unique<Table>();
    auto last = std::make_unique<Table>();
    auto newest = std::make_unique<Table>();
    middle.reset();
    newest.reset();
    using List = std::vector<BasicGridTable<TypeParam>*>;
    // Freeing the middle and newest tables leaves the others in their construction order, whatever
    // order they are freed in.
    EXPECT_EQ(List(Table::TableList().begin() + before, Table::TableList().end()), (List{first.get(), last.get()}));
    first.reset();
    EXPECT_EQ(List(Table::TableList().begin() + before, Table::TableList().end()), List{last.get()});
}

TYPED_TEST(BothFamilies, SettingAnIdentifierSwapsWithItsHolder)
{
    using Table = typename TestFixture::Table;
    Table a;
    Table b;
    const int oldA = a.Identifier();
    const int oldB = b.Identifier();
    // Asking for an identifier that another table holds swaps the two identifiers, so no two
    // tables share one.
    a.SetIdentifier(oldB);
    EXPECT_EQ(a.Identifier(), oldB);
    EXPECT_EQ(b.Identifier(), oldA);
    // A negative identifier is ignored, and the table keeps the one it had.
    a.SetIdentifier(-3);
    EXPECT_EQ(a.Identifier(), oldB);
}

TYPED_TEST(BothFamilies, MinRowsMustBePositiveExceptWhileLoading)
{
    typename TestFixture::Table table;
    try {
        table.SetMinRows(0);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Value must be greater than 0");
    }
    EXPECT_EQ(table.MinRows(), 1);
    table.SetMinRows(3);
    table.SetLoading(true);
    // While loading, a value that is not positive is not refused. MinRows becomes 1 rather than
    // staying at the earlier 3.
    table.SetMinRows(-2);
    EXPECT_EQ(table.MinRows(), 1);
    // RowGroup 0 is turned into 1 in the same way.
    table.SetRowGroup(0);
    EXPECT_EQ(table.RowGroup(), 1);
}

TYPED_TEST(BothFamilies, RowCountGrowsColumnsInRowGroups)
{
    typename TestFixture::Table table;
    auto& column = table.template AddColumn<typename TestFixture::Float>();
    // A negative count is treated as 0.
    table.SetRowCount(-5);
    EXPECT_EQ(table.RowCount(), 0);
    table.SetRowCount(3);
    EXPECT_EQ(column.Count(), 3);
    table.SetRowCount(0);
    table.SetRowGroup(2);
    // With RowGroup 2, asking for 3 rows reports 3 rows, but every column stores 4, a whole number
    // of groups. A column added later is sized to the same 4.
    table.SetRowCount(3);
    EXPECT_EQ(table.RowCount(), 3);
    EXPECT_EQ(column.Count(), 4);
    auto& added = table.template AddColumn<typename TestFixture::Int>();
    EXPECT_EQ(added.Count(), 4);
}

TYPED_TEST(BothFamilies, RowGroupOperationsWorkOnWholeGroupsAndRefuseBadRows)
{
    typename TestFixture::Table table;
    auto& column = table.template AddColumn<typename TestFixture::Int>();
    int majorChanges = 0;
    table.OnMajorChange = [&] { ++majorChanges; };
    // The rows hold 0 to 5, so each entry shows which original row it came from.
    table.SetRowCount(6);
    for (int r = 0; r < 6; ++r)
        column.SetIntValue(r, r);

    table.DeleteRowGroup(5);  // group of 1: row 5 only
    EXPECT_EQ(table.RowCount(), 5);
    table.SetRowCount(6);
    column.SetIntValue(5, 5);

    table.SetRowGroup(2);
    // Row 5 lies in the group of rows 4 and 5, so both go and the column holds 0, 1, 2, 3.
    table.DeleteRowGroup(5);  // rows 4 and 5
    ASSERT_EQ(column.Count(), 4);
    EXPECT_EQ(column.GetIntValue(3), 3);
    // Inserting at row 3 inserts before its whole group, giving 0, 1, 0, 0, 2, 3.
    table.InsertRowGroup(3);  // before row 2
    ASSERT_EQ(column.Count(), 6);
    EXPECT_EQ(column.GetIntValue(1), 1);
    EXPECT_EQ(column.GetIntValue(2), 0);
    EXPECT_EQ(column.GetIntValue(3), 0);
    EXPECT_EQ(column.GetIntValue(4), 2);
    table.AddRowGroup();
    EXPECT_EQ(table.RowCount(), 8);
    EXPECT_EQ(column.Count(), 8);
    // Each of the four group operations fired OnMajorChange once, but SetRowCount fired none.
    EXPECT_EQ(majorChanges, 4);

    // Refused operations leave the table as it was.
    for (int row : {-1, 8, 100}) {
        // Row 8 equals RowCount, so it is already past the last row.
        EXPECT_THROW(table.DeleteRowGroup(row), EListError);
        EXPECT_EQ(table.RowCount(), 8);
        EXPECT_EQ(column.Count(), 8);
    }
    for (int row : {-1, 9}) {
        EXPECT_THROW(table.InsertRowGroup(row), EListError);
        EXPECT_EQ(table.RowCount(), 8);
    }
    // Refused operations fire no OnMajorChange.
    EXPECT_EQ(majorChanges, 4);
}

TYPED_TEST(BothFamilies, CellHandlesFollowTheirRows)
{
    typename TestFixture::Table table;
    table.template AddColumn<typename TestFixture::String>();
    table.SetRowCount(3);
    table.SetStringValue(0, 2, "third");
    // The handle is tied to the cell, not to a row number.
    auto* handle = table.GetData(0, 2);
    table.InsertRowGroup(0);
    // Inserting at row 0 moves the cell from row 2 to row 3, and the handle follows it.
    EXPECT_EQ(handle->Row(), 3);
    EXPECT_EQ(handle->Value(), "third");
    handle->SetValue("changed");
    EXPECT_EQ(table.GetStringValue(0, 3), "changed");
    // Float() on a string cell raises EInvalidCast rather than converting the text.
    EXPECT_THROW(handle->Float(), EInvalidCast);
    // CellExists answers false for positions out of range, while GetData and GetColumn raise
    // EListError for them.
    EXPECT_TRUE(table.CellExists(0, 3));
    EXPECT_FALSE(table.CellExists(0, 4));
    EXPECT_FALSE(table.CellExists(1, 0));
    EXPECT_THROW(table.GetData(0, 4), EListError);
    EXPECT_THROW(table.GetColumn(1), EListError);
}

TYPED_TEST(BothFamilies, WrongAccessorsRaiseDataOfWrongType)
{
    typename TestFixture::Table table;
    table.template AddColumn<typename TestFixture::Float>();
    table.template AddColumn<typename TestFixture::Nested>();
    table.SetRowCount(1);
    try {
        table.GetDataValue(0, 0);
        FAIL();
    } catch (const EInvalidCast& e) {
        EXPECT_STREQ(e.what(), "Data of wrong type");
    }
    EXPECT_THROW(table.GetIntValue(0, 0), EInvalidCast);
    EXPECT_THROW(table.SetIntValue(1, 0, 1), EInvalidCast);
    EXPECT_EQ(table.GetStringValue(1, 0), "");
    // A nested cell whose kind has no template holds a null table, which GetStringValue reports as
    // empty text.
    EXPECT_EQ(table.GetDataValue(1, 0), nullptr);  // no template: the row holds nothing
}

TYPED_TEST(BothFamilies, SameGroupStoresTheWholeGroup)
{
    typename TestFixture::Table table;
    auto& ints = table.template AddColumn<typename TestFixture::Int>();
    auto& floats = table.template AddColumn<typename TestFixture::Float>();
    auto& kinds = table.template AddColumn<typename TestFixture::Enum>();
    // With SameGroup set, a write to any row of a group of three stores the value in every row of
    // that group.
    ints.SameGroup = floats.SameGroup = kinds.SameGroup = true;
    table.SetRowGroup(3);
    table.SetRowCount(6);
    int changes = 0;
    table.OnCellChange = [&](int, int) { ++changes; };
    ints.SetIntValue(4, 7);
    floats.SetFloatValue(3, 1.5L);
    kinds.SetIntValue(5, 2);
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(ints.GetIntValue(r), r >= 3 ? 7 : 0);
        EXPECT_EQ(floats.GetFloatValue(r), r >= 3 ? 1.5L : 0);
        // Rows 0 to 2 keep their defaults, which is 1 for the enumeration column.
        EXPECT_EQ(kinds.GetIntValue(r), r >= 3 ? 2 : 1);
    }
    // Each of the three writes reports its three cells, giving 9 changes.
    EXPECT_EQ(changes, 9);
    kinds.SetIntValue(3, 2);  // the same kind again: nobody is told
    EXPECT_EQ(changes, 9);
    auto clone = ints.Clone(table);
    // Clone does not copy SameGroup, unlike ReplaceColumn, which keeps it.
    EXPECT_FALSE(clone->SameGroup);
}

TYPED_TEST(BothFamilies, UnitSwitchConvertsEveryFloatAndEveryNestedTableOnce)
{
    using Table = typename TestFixture::Table;
    auto layer = this->MakeTemplate("Layer", 2);
    auto other = this->MakeTemplate("Other", 2);
    auto table = this->MakeLayers(*layer, *other);
    auto& depth = table->template AddColumn<typename TestFixture::Float>();
    depth.UnitsString = "L";
    table->SetRowCount(2);
    depth.SetFloatValue(1, 39.37007874L);
    Table* nested = table->GetDataValue(1, 1);
    nested->SetFloatValue(0, 1, 1.0L);
    int majorChanges = 0;
    table->OnMajorChange = [&] { ++majorChanges; };

    // The table is already in system 1, so the call changes nothing and fires no major change.
    table->SetUnits(1);
    EXPECT_EQ(majorChanges, 0);
    table->SetUnits(2);
    EXPECT_EQ(majorChanges, 1);
    EXPECT_EQ(table->Units(), 2);
    // The depth 39.37007874 under the heading (in) reads back as 1 in system 2, whose label is
    // (m).
    EXPECT_NEAR(static_cast<double>(depth.GetFloatValue(1)), 1.0, 1e-15);
    EXPECT_EQ(nested->Units(), 2);
    // The nested table switches with its owner, and its load of 1 becomes 6.894757888.
    EXPECT_NEAR(static_cast<double>(nested->GetFloatValue(0, 1)), 6.894757888, 1e-9);
    EXPECT_EQ(layer->Units(), 1);  // templates switch on their own
    table->SetUnits(1);
    EXPECT_NEAR(static_cast<double>(depth.GetFloatValue(1)), 39.37007874, 1e-12);
    // Switching back restores both values within the tolerance of the round trip.
    EXPECT_NEAR(static_cast<double>(nested->GetFloatValue(0, 1)), 1.0, 1e-15);
    // A nested table made after the switch takes the outer table's units.
    table->SetUnits(2);
    table->AddRowGroup();
    EXPECT_EQ(table->GetDataValue(1, 2)->Units(), 2);
}

TYPED_TEST(BothFamilies, ChangedIncludesNestedTablesAndResetClearsThem)
{
    auto layer = this->MakeTemplate("Layer", 2);
    auto table = this->MakeLayers(*layer, *layer);
    table->SetRowCount(2);
    EXPECT_FALSE(table->Changed());
    // Changed includes the flags of the nested tables, so one changed layer marks the whole table.
    table->GetDataValue(1, 1)->SetChanged(true);
    EXPECT_TRUE(table->Changed());
    // Clearing the flag also clears the flags of every nested table.
    table->SetChanged(false);
    EXPECT_FALSE(table->Changed());
    EXPECT_FALSE(table->GetDataValue(1, 1)->Changed());
    table->SetChanged(true);
    EXPECT_TRUE(table->Changed());
}

TYPED_TEST(BothFamilies, NestedTablesAreCopiesRenumberedWithTheirRows)
{
    using Table = typename TestFixture::Table;
    FakeWindowFactory<Table> windows;
    auto layer = this->MakeTemplate("Clay Layer Data", 2);
    layer->Comments = "comment";
    layer->TopLeft = "Location";
    layer->SetMaxRows(2);
    auto table = this->MakeLayers(*layer, *layer);
    table->SetRowCount(3);
    for (int r = 0; r < 3; ++r) {
        Table* nested = table->GetDataValue(1, r);
        ASSERT_NE(nested, nullptr);
        // A nested table's ID is its row plus one. Its row count is the template's MinRows, and it
        // copies the template's texts and MaxRows, with the outer table as owner. Each copy gets
        // its own identifier.
        EXPECT_EQ(nested->ID(), r + 1);
        EXPECT_EQ(nested->RowCount(), 2);
        EXPECT_EQ(nested->Caption, "Clay Layer Data");
        EXPECT_EQ(nested->Comments, "comment");
        EXPECT_EQ(nested->TopLeft, "Location");
        EXPECT_EQ(nested->MaxRows(), 2);
        EXPECT_EQ(nested->Owner(), table.get());
        EXPECT_NE(nested->Identifier(), layer->Identifier());
    }
    table->GetDataValue(1, 2)->Show();
    FakeWindow& window = *windows.windows.back();
    Table* third = table->GetDataValue(1, 2);
    // Inserting a group before row 1 shifts the third table to row 3, and it is renumbered 4. Its
    // open window's caption follows, because the caption ends with the title prefix.
    table->InsertRowGroup(1);
    EXPECT_EQ(table->GetDataValue(1, 1)->ID(), 2);
    EXPECT_EQ(third->ID(), 4);
    EXPECT_EQ(third->TitlePrefix(), " 4");
    EXPECT_EQ(window.caption, "Clay Layer Data  4");
    table->DeleteRowGroup(0);
    EXPECT_EQ(third->ID(), 3);
    EXPECT_EQ(window.caption, "Clay Layer Data  3");
    EXPECT_FALSE(window.released);
    table->DeleteRowGroup(2);  // the open nested table goes with its row, its window with it
    EXPECT_TRUE(window.released);
    EXPECT_EQ(layer->RowCount(), 0);  // the template itself stays unfilled
}

TYPED_TEST(BothFamilies, TitlesNestTheirOwnersPrefixes)
{
    using Table = typename TestFixture::Table;
    // Each table's prefix is its owner's prefix plus a blank and its own ID, and a table without
    // an owner has none.
    Table outer;
    outer.Caption = "Main";
    Table nested(&outer);
    nested.SetID(3);
    Table inner(&nested);
    inner.SetID(2);
    EXPECT_EQ(outer.TitlePrefix(), "");
    EXPECT_EQ(nested.TitlePrefix(), " 3");
    EXPECT_EQ(inner.TitlePrefix(), " 3 2");
}

TYPED_TEST(BothFamilies, AKindWithoutTemplateIsRefusedAndTheRowKeepsItsKind)
{
    auto clay = this->MakeTemplate("Clay", 2);
    auto sand = this->MakeTemplate("Sand", 2);
    auto table = this->MakeLayers(*clay, *sand);
    table->SetRowCount(1);
    auto* nested = table->GetDataValue(1, 0);
    // Only kinds 1 and 2 have template entries.
    for (int kind : {0, 3, 7}) {
        EXPECT_THROW(table->SetIntValue(0, 0, kind), EListError) << kind;
        // Each refusal leaves the row with kind 1 and the same nested table pointer, so no copy is
        // rebuilt.
        EXPECT_EQ(table->GetIntValue(0, 0), 1);
        EXPECT_EQ(table->GetDataValue(1, 0), nested);
    }
    // A string entry goes through the same check as an integer.
    EXPECT_THROW(table->SetStringValue(0, 0, "7"), EListError);
    EXPECT_EQ(table->GetIntValue(0, 0), 1);
}

TYPED_TEST(BothFamilies, NamesOfColumnZeroSizeTheTemplateLists)
{
    typename TestFixture::Table table;
    auto& kinds = table.template AddColumn<typename TestFixture::Enum>();
    auto& nested = table.template AddColumn<typename TestFixture::Nested>();
    EXPECT_EQ(nested.Templates().Count(), 0);
    kinds.SetNames({"a", "b", "c"});
    // A new name adds a template entry with table index -1, meaning no template.
    EXPECT_EQ(nested.Templates().Count(), 3);
    EXPECT_EQ(nested.Templates().GetTableIndex(2), -1);
    kinds.DelEnumStr(0);
    // Index 9 is out of range and is ignored.
    kinds.DelEnumStr(9);
    EXPECT_EQ(nested.Templates().Count(), 2);
    EXPECT_EQ(kinds.GetEnumStr(1), "c");
    // Reading past the last name gives empty text.
    EXPECT_EQ(kinds.GetEnumStr(2), "");
    kinds.AddEnumStr("d");
    EXPECT_EQ(nested.Templates().Count(), 3);
    EXPECT_EQ(table.GetColumn(1).GetEnumCount(), 0);  // only enumeration columns have names
    auto& later = table.template AddColumn<typename TestFixture::Nested>();
    // A table column added later takes as many entries as there are names at that time.
    EXPECT_EQ(later.Templates().Count(), 3);
}

TYPED_TEST(BothFamilies, ATableColumnAddedToRowsBuildsThemFromItsSizedTemplateList)
{
    // The rows of a new table column are built from the templates it keeps, so its list must
    // have one entry per kind before the first row is made, not only afterwards.
    auto clay = this->MakeTemplate("Clay", 2);
    typename TestFixture::Table table;
    auto& kinds = table.template AddColumn<typename TestFixture::Enum>();
    kinds.SetNames({"Clay", "Sand"});
    table.SetRowCount(2);
    auto& nested = table.template AddColumn<typename TestFixture::Nested>();
    EXPECT_EQ(nested.Templates().Count(), 2);
    EXPECT_EQ(nested.Count(), 2);
    EXPECT_EQ(table.GetDataValue(1, 1), nullptr);  // no template for the kind yet
    nested.Templates().SetElements(0, clay.get());
    // Changing row 1 to kind 2 and back to 1 rebuilds its nested table from the clay template, now
    // in entry 0. Writing kind 1 alone would store the kind the row already holds.
    table.SetIntValue(0, 1, 2);
    table.SetIntValue(0, 1, 1);
    EXPECT_EQ(table.GetDataValue(1, 1)->Caption, "Clay");
}

TYPED_TEST(BothFamilies, ReplaceColumnKeepsHeadingsAndFlags)
{
    typename TestFixture::Table table;
    auto& old = table.template AddColumn<typename TestFixture::Int>();
    old.Heading() = {"Count", "of piles"};
    old.Visible = false;
    old.SameGroup = true;
    table.SetRowCount(2);
    // The replacement takes the old column's index and row count, heading lines, visibility and
    // SameGroup flag.
    auto& replaced = table.ReplaceColumn(0, TestFixture::String::Class());
    EXPECT_EQ(&table.GetColumn(0), &replaced);
    EXPECT_EQ(replaced.Heading(), (std::vector<std::string>{"Count", "of piles"}));
    EXPECT_FALSE(replaced.Visible);
    EXPECT_TRUE(replaced.SameGroup);
    EXPECT_EQ(replaced.Count(), 2);
    table.DeleteColumn(0);
    EXPECT_EQ(table.ColCount(), 0);
}

TYPED_TEST(BothFamilies, VisibleColumnsAndHeadingRows)
{
    typename TestFixture::Table table;
    auto& a = table.template AddColumn<typename TestFixture::Float>();
    auto& b = table.template AddColumn<typename TestFixture::Float>();
    auto& c = table.template AddColumn<typename TestFixture::Float>();
    a.Heading() = {"one"};
    b.Heading() = {"one", "two", "three"};
    c.Heading() = {"one", "two"};
    b.Visible = false;
    EXPECT_EQ(table.VisibleColCount(), 2);
    EXPECT_EQ(&table.VisibleColumn(1), &c);
    // Hidden columns are left out of the visible indexing and get -1.
    EXPECT_EQ(table.VisibleIndexOf(&b), -1);
    EXPECT_EQ(table.VisibleIndexOf(&c), 1);
    // Only visible columns count toward the heading rows, so b's three lines are ignored and c
    // sets the count at 2.
    EXPECT_EQ(table.HeadingRows(), 2);
    try {
        table.VisibleColumn(2);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "Index out of bounds");
    }
}

TYPED_TEST(BothFamilies, FloatHeadingShowsTheUnitLabelOfTheTablesSystem)
{
    typename TestFixture::Table table;
    auto& depth = table.template AddColumn<typename TestFixture::Float>();
    depth.Heading() = {"Depth below", "ground,"};
    depth.UnitsString = "L";
    // The unit label goes only on the last heading line, followed by two blanks.
    EXPECT_EQ(depth.GetDisplayHeadings(0), "Depth below");
    EXPECT_EQ(depth.GetDisplayHeadings(1), "ground, (in)  ");
    table.SetUnits(2);
    EXPECT_EQ(depth.GetDisplayHeadings(1), "ground, (m)  ");
    FakeMetrics metrics;
    EXPECT_EQ(depth.GetMinWidth(metrics), 6 * 15);  // "ground, (m)  " and two blanks
    depth.Heading() = {"x"};
    depth.UnitsString.clear();
    EXPECT_EQ(depth.GetMinWidth(metrics), 48);  // half an inch at least
}

TYPED_TEST(BothFamilies, MinimumWidthsPerColumnType)
{
    typename TestFixture::Table table;
    FakeMetrics metrics;
    table.template AddColumn<typename TestFixture::Enum>();
    table.template AddColumn<typename TestFixture::Int>();
    table.template AddColumn<typename TestFixture::Nested>();
    auto& text = table.template AddColumn<typename TestFixture::String>();
    text.MinWidth = 1.5L;
    // The enumeration and string columns both need 144. That equals the string's MinWidth of 1.5,
    // three times the 48 that stands for half an inch.
    EXPECT_EQ(table.GetColumn(0).GetMinWidth(metrics), 144);
    EXPECT_EQ(table.GetColumn(1).GetMinWidth(metrics), 48);
    EXPECT_EQ(table.GetColumn(2).GetMinWidth(metrics), 192);
    EXPECT_EQ(table.GetColumn(3).GetMinWidth(metrics), 144);
}

TYPED_TEST(BothFamilies, TopDepthPairsKeepTopEqualToThePreviousBottom)
{
    typename TestFixture::Table table;
    auto& top = table.template AddColumn<typename TestFixture::Float>();
    auto& bottom = table.template AddColumn<typename TestFixture::Float>();
    top.TopDepth = true;
    table.SetRowCount(3);
    // In a TopDepth pair, the top column's row r mirrors the next column's row r-1, whichever side
    // is written.
    bottom.SetFloatValue(0, 10);
    EXPECT_EQ(top.GetFloatValue(1), 10);
    top.SetFloatValue(2, 20);
    EXPECT_EQ(bottom.GetFloatValue(1), 20);
    table.AddRowGroup();
    // A new row group continues the pairing.
    EXPECT_EQ(top.GetFloatValue(3), bottom.GetFloatValue(2));

    typename TestFixture::Table broken;
    auto& lonely = broken.template AddColumn<typename TestFixture::Float>();
    lonely.TopDepth = true;
    broken.template AddColumn<typename TestFixture::Int>();
    try {
        // The check runs when rows are made, so only SetRowCount raises once an Int column follows
        // the TopDepth column.
        broken.SetRowCount(1);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "If column if a topdepth then the next column must be a float column");
    }
}

TYPED_TEST(BothFamilies, ShowHideAndUpdateGoThroughTheWindow)
{
    using Table = typename TestFixture::Table;
    FakeWindowFactory<Table> windows;
    Table table;
    table.Caption = "Tip Movements";
    table.Show();
    EXPECT_TRUE(windows.windows.empty());  // nothing to show without visible columns
    table.template AddColumn<typename TestFixture::Float>();
    table.Update();
    EXPECT_TRUE(windows.windows.empty());
    table.Show();
    // A second Show reuses the open window and counts one more show.
    table.Show();
    ASSERT_EQ(windows.windows.size(), 1u);
    FakeWindow& window = *windows.windows[0];
    EXPECT_EQ(window.shows, 2);
    EXPECT_TRUE(table.FormVisible());
    EXPECT_EQ(table.FormWidth(), 320);
    // A table without an owner has no prefix, so the caption is just the text and a blank.
    table.SetID(0);
    EXPECT_EQ(window.caption, "Tip Movements ");
    table.SetHelpPicture("png bytes");
    EXPECT_EQ(window.pictureChanges, 1);
    table.AttachForm(nullptr, [](int, int) {}, [] {});
    // Once AttachForm has run, Update releases the open window and makes a new one.
    table.Update();
    EXPECT_TRUE(window.released);
    ASSERT_EQ(windows.windows.size(), 2u);
    table.Hide();
    EXPECT_FALSE(table.FormVisible());
    // Hide also leaves OnMajorChange empty.
    EXPECT_FALSE(table.OnMajorChange);
    EXPECT_EQ(table.FormHeight(), 0);
    // The window comes back for a modal show as a third window.
    table.ShowModal();
    EXPECT_EQ(windows.windows[2]->modalShows, 1);
}

TYPED_TEST(BothFamilies, HidingATableHidesTheWindowsOfItsNestedTables)
{
    using Table = typename TestFixture::Table;
    FakeWindowFactory<Table> windows;
    auto layer = this->MakeTemplate("Layer", 2);
    auto table = this->MakeLayers(*layer, *layer);
    table->SetRowCount(2);
    table->GetDataValue(1, 1)->Show();
    ASSERT_EQ(windows.windows.size(), 1u);
    // Hiding the outer table releases the windows of its nested tables too.
    table->Hide();
    EXPECT_TRUE(windows.windows[0]->released);
    EXPECT_FALSE(table->GetDataValue(1, 1)->FormVisible());
}

TYPED_TEST(BothFamilies, IntegerEntriesAreCheckedOnlyWhileTheWindowIsOpen)
{
    using Table = typename TestFixture::Table;
    FakeWindowFactory<Table> windows;
    Table table;
    auto& column = table.template AddColumn<typename TestFixture::Int>();
    column.Minimum = 1;
    column.Maximum = 10;
    table.SetRowCount(1);

    // Before the window opens, entries are evaluated and rounded with halves to even, so "2.5"
    // gives 2 and "3.5" gives 4. They are not checked against Minimum and Maximum, although a
    // value outside the integer range still raises ERangeError.
    table.SetStringValue(0, 0, "11");
    EXPECT_EQ(column.GetIntValue(0), 11);
    table.SetStringValue(0, 0, "2.5");
    EXPECT_EQ(column.GetIntValue(0), 2);
    table.SetStringValue(0, 0, "3.5");
    EXPECT_EQ(column.GetIntValue(0), 4);
    EXPECT_THROW(table.SetStringValue(0, 0, "1e20"), ERangeError);
    EXPECT_EQ(column.GetIntValue(0), 4);

    // With the window open, the range and integer checks apply. A refusal raises EAssignError and
    // keeps 4.
    table.Show();
    struct Case {
        const char* entry;
        const char* message;
    };
    const Case refused[] = {{"11", "Entry must be between 1 and 10."},
                            {"0", "Entry must be between 1 and 10."},
                            {"-2.5", "Entry must be an integer."},
                            {"1e20", "Entry must be between 1 and 10."}};
    for (const Case& c : refused) {
        try {
            table.SetStringValue(0, 0, c.entry);
            ADD_FAILURE() << c.entry;
        } catch (const EAssignError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.entry;
        }
        EXPECT_EQ(column.GetIntValue(0), 4);
    }
    // A value this close to an integer counts as that integer and is stored and shown as 3.
    table.SetStringValue(0, 0, "3.0000000000001");
    EXPECT_EQ(column.GetIntValue(0), 3);
    EXPECT_EQ(table.GetStringValue(0, 0), "3");
}

TYPED_TEST(BothFamilies, EnumerationEntriesMustBeIntegral)
{
    typename TestFixture::Table table;
    auto& kinds = table.template AddColumn<typename TestFixture::Enum>();
    table.SetRowCount(1);
    // The entry is evaluated as an expression, and the result is not checked against the names.
    table.SetStringValue(0, 0, "2*3");
    EXPECT_EQ(kinds.GetIntValue(0), 6);  // not checked against the names
    EXPECT_EQ(table.GetStringValue(0, 0), "6");
    // A fraction and a value beyond the integer range get the same message. A blank entry is
    // refused as well.
    for (const char* entry : {"2.5", "3000000000"}) {
        try {
            table.SetStringValue(0, 0, entry);
            ADD_FAILURE() << entry;
        } catch (const EAssignError& e) {
            EXPECT_STREQ(e.what(), "Value must be an integer.");
        }
        EXPECT_EQ(kinds.GetIntValue(0), 6);
    }
    EXPECT_THROW(table.SetStringValue(0, 0, ""), EAssignError);
    EXPECT_EQ(kinds.GetIntValue(0), 6);
}

TYPED_TEST(BothFamilies, DropDownBoxesFollowTheirRows)
{
    using Table = typename TestFixture::Table;
    FakeWindowFactory<Table> windows;
    auto clay = this->MakeTemplate("Clay", 2);
    auto sand = this->MakeTemplate("Sand", 2);
    auto table = this->MakeLayers(*clay, *sand);
    table->SetRowCount(4);
    table->SetIntValue(0, 2, 2);
    auto& kinds = table->GetColumn(0);
    FakeControlParent parent;
    // Top row 1 with count 3 makes boxes for rows 1 to 3. A box shows kind k as item k-1.
    kinds.AllocateControls(&parent, 1, 3);
    ASSERT_EQ(parent.boxes.size(), 3u);
    EXPECT_TRUE(kinds.ControlsAllocated());
    EXPECT_EQ(parent.lastDropDownCount, 11);
    EXPECT_EQ(parent.boxes[0]->items, (std::vector<std::string>{"Clay", "Sand"}));
    EXPECT_FALSE(parent.boxes[0]->visible);
    EXPECT_EQ(parent.boxes[1]->item, 1);  // row 2 holds kind 2
    EXPECT_EQ(parent.boxes[0]->item, 0);

    // Picking item 1 in row 3's box stores kind 2 and rebuilds the row's nested table as a sand
    // copy. A later SetIntValue moves the box back.
    parent.boxes[2]->change(1);  // row 3 becomes sand
    EXPECT_EQ(table->GetIntValue(0, 3), 2);
    EXPECT_EQ(table->GetDataValue(1, 3)->Caption, "Sand");
    table->SetIntValue(0, 3, 1);
    EXPECT_EQ(parent.boxes[2]->item, 0);

    FakeControlParent other;
    try {
        kinds.AllocateControls(&other, 0, 1);
        FAIL();
    } catch (const Exception& e) {
        // Changing the parent while boxes exist is refused. With the same parent, a smaller count
        // only frees the surplus boxes.
        EXPECT_STREQ(e.what(), "Error attempt to change parent with controls already allocated");
    }
    kinds.AllocateControls(&parent, 0, 2);
    EXPECT_EQ(parent.boxes.size(), 3u);  // surplus boxes freed, none made
    kinds.ReleaseControls();
    EXPECT_FALSE(kinds.ControlsAllocated());
    try {
        kinds.AllocateControls(nullptr, 0, 1);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "null parent");
    }
}

TYPED_TEST(BothFamilies, RowButtonsShowTheNestedTablesCaptions)
{
    using Table = typename TestFixture::Table;
    FakeWindowFactory<Table> windows;
    auto clay = this->MakeTemplate("Clay Layer Data", 2);
    auto table = this->MakeLayers(*clay, *clay);
    table->SetRowCount(3);
    auto& nested = table->GetColumn(1);
    FakeControlParent parent;
    nested.AllocateControls(&parent, 1, 2);
    ASSERT_EQ(parent.buttons.size(), 2u);
    // Each button caption is the nested table's ID, which is its row plus one, then the template's
    // caption.
    EXPECT_EQ(parent.buttons[0]->caption, "2: Clay Layer Data");
    EXPECT_EQ(parent.buttons[1]->caption, "3: Clay Layer Data");
    EXPECT_EQ(nested.GetControl(1), parent.buttons[1]);

    struct Case {
        int topRow;
        int count;
        const char* message;
    };
    // With three rows, top row 3 is past the end and 2+2 runs over. The message for a bad count
    // carries the requested count.
    const Case refused[] = {{-1, 1, "ATopRow -1"}, {3, 1, "ATopRow 3"}, {2, 2, "ACount 2"}, {0, -1, "ACount -1"}};
    for (const Case& c : refused) {
        try {
            nested.AllocateControls(&parent, c.topRow, c.count);
            ADD_FAILURE() << c.message;
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    FakeControlParent other;
    try {
        nested.AllocateControls(&other, 0, 1);
        FAIL();
    } catch (const Exception& e) {
        // This text differs from the one the enumeration column raises for the same change of
        // parent.
        EXPECT_STREQ(e.what(), "Attempt to change parent with controls already allocated");
    }

    // A click shows the row's nested table, modally when the outer window is modal.
    table->Show();
    windows.windows[0]->modal = true;
    // The click shows row 1's nested table in a new window. The show is modal because the outer
    // window was marked modal.
    parent.buttons[0]->click();
    ASSERT_EQ(windows.windows.size(), 2u);
    EXPECT_EQ(windows.tables[1], table->GetDataValue(1, 1));
    EXPECT_EQ(windows.windows[1]->modalShows, 1);
}

TYPED_TEST(BothFamilies, FloatCellsReadEntriesAndShowEightDigitsInTheUsersLocale)
{
    typename TestFixture::Table table;
    table.template AddColumn<typename TestFixture::Float>();
    table.SetRowCount(1);
    table.SetStringValue(0, 0, "1/3");
    // The entry 1/3 is evaluated, and the cell shows 8 significant digits.
    EXPECT_EQ(table.GetStringValue(0, 0), "0.33333333");
    table.SetStringValue(0, 0, "2*12.5");
    EXPECT_EQ(table.GetFloatValue(0, 0), 25.0L);
    for (const char* entry : {"", "abc", "5+"}) {
        // A refused entry leaves the stored 25 untouched.
        EXPECT_THROW(table.SetStringValue(0, 0, entry), EAssignError) << entry;
        EXPECT_EQ(table.GetFloatValue(0, 0), 25.0L);
    }
    // The separator is global, and both reading and display follow it. It is set back to '.' so
    // later tests start with the usual separator.
    SetDecimalSeparator(',');
    table.SetStringValue(0, 0, "1,5*3");
    EXPECT_EQ(table.GetStringValue(0, 0), "4,5");
    SetDecimalSeparator('.');
    EXPECT_EQ(table.GetStringValue(0, 0), "4.5");
    table.SetFloatValue(0, 0, 123456789.0L);
    EXPECT_EQ(table.GetStringValue(0, 0), "1.2345679E8");
}

namespace {
// Stands in for any row object that is not a table, recording what the table's events tell it.
struct Note : TRowObject {
    explicit Note(int row) : row(row) {}
    int row;
    int units = 0;
    bool changed = false;
};
}  // namespace

TYPED_TEST(BothFamilies, RowObjectsOtherThanTablesGoThroughTheTablesEvents)
{
    typename TestFixture::Table table;
    table.template AddColumn<typename TestFixture::Float>();
    auto& notes = table.template AddColumn<typename TestFixture::Nested>();
    // Without an enumeration column, every row is made as kind 1, in column 1.
    table.OnInitRow = [](auto&, int column, int row, int kind, std::unique_ptr<TRowObject>& data) {
        EXPECT_EQ(column, 1);
        EXPECT_EQ(kind, 1);
        data = std::make_unique<Note>(row);
    };
    // After InsertRowGroup(0), each row object is told its new row, which is why the object of the
    // old row 1 reports 2.
    table.OnSetRow = [](auto&, int, TRowObject* data, int row) { static_cast<Note*>(data)->row = row; };
    table.OnGetButtonCaption = [](auto&, int, int row, TRowObject*, std::string& caption) {
        caption = "note " + std::to_string(row);
    };
    table.OnGetChanged = [](auto&, int, int, TRowObject* data, bool& changed) { changed = static_cast<Note*>(data)->changed; };
    table.OnResetChanged = [](auto&, int, int, TRowObject* data) { static_cast<Note*>(data)->changed = false; };
    table.OnSetUnits = [](auto&, int, int, TRowObject* data, int units) { static_cast<Note*>(data)->units = units; };
    table.SetRowCount(2);
    table.InsertRowGroup(0);
    auto* second = static_cast<Note*>(notes.GetObjValue(2));
    EXPECT_EQ(second->row, 2);
    // GetDataValue raises EInvalidCast for a row object that is not a table. GetObjValue returns
    // it as stored.
    EXPECT_THROW(notes.GetDataValue(2), EInvalidCast);
    EXPECT_EQ(notes.ButtonCaption(2), "note 2");
    EXPECT_FALSE(table.Changed());
    second->changed = true;
    // Changed asks each row object through OnGetChanged, and ResetChanged and SetUnits reach them
    // through their events.
    EXPECT_TRUE(table.Changed());
    table.ResetChanged();
    EXPECT_FALSE(second->changed);
    table.SetUnits(2);
    EXPECT_EQ(second->units, 2);
    // An event that fails leaves the row as it was and the error passes on.
    table.OnInitRow = [](auto&, int, int, int, std::unique_ptr<TRowObject>&) { throw Exception("no row"); };
    // The failing event stops AddRowGroup before any column grows, so all columns keep 3 rows.
    EXPECT_THROW(table.AddRowGroup(), Exception);
    EXPECT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.GetColumn(0).Count(), 3);
    EXPECT_EQ(notes.Count(), 3);
}

// Filler rows keep their place when rows are inserted or deleted before them, and turn into data
// when a value is stored in them or in their nested table, never by a unit switch.
TYPED_TEST(BothFamilies, FillerRowsFollowTheRowsAroundThemUntilFilled)
{
    using Table = typename TestFixture::Table;
    auto clay = this->MakeTemplate("Clay", 2);
    auto sand = this->MakeTemplate("Sand", 2);
    auto layers = this->MakeLayers(*clay, *sand);
    auto loads = this->MakeTemplate("Loads", 4);
    // Lists the filler rows in ascending order.
    const auto fillers = [](const Table& table) {
        std::vector<int> rows;
        for (int row = 0; row < table.RowCount(); ++row)
            if (table.IsFillerRow(row))
                rows.push_back(row);
        return rows;
    };

    loads->SetRowCount(1);
    // Padding to MinRows 4 adds rows 1 to 3 as fillers, leaving one data row.
    loads->PadToMinRows();
    EXPECT_EQ(fillers(*loads), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(loads->DataRowCount(), 1);
    loads->InsertRowGroup(0);
    EXPECT_EQ(fillers(*loads), (std::vector<int>{2, 3, 4}));
    // Row 3 is a filler, so deleting it leaves fillers at 2 and 3.
    loads->DeleteRowGroup(3);
    EXPECT_EQ(fillers(*loads), (std::vector<int>{2, 3}));
    loads->SetUnits(2);
    EXPECT_EQ(fillers(*loads), (std::vector<int>{2, 3}));
    // Storing 5 in row 3 turns it into data, and row 2 stays a filler.
    loads->SetFloatValue(0, 3, 5);
    EXPECT_EQ(fillers(*loads), std::vector<int>{2});
    // Cutting to two rows drops row 2, so no filler row is left.
    loads->SetRowCount(2);
    EXPECT_TRUE(fillers(*loads).empty());

    layers->SetMinRows(2);
    layers->SetRowCount(1);
    layers->PadToMinRows();
    EXPECT_EQ(fillers(*layers), std::vector<int>{1});
    // A unit switch in the filler row's nested table leaves the row a filler, while a stored value
    // makes it data.
    layers->GetDataValue(1, 1)->SetUnits(2);
    EXPECT_EQ(fillers(*layers), std::vector<int>{1});
    layers->GetDataValue(1, 1)->SetFloatValue(0, 0, 7);
    EXPECT_TRUE(fillers(*layers).empty());
}
