/*
 * Tests how grid tables write and read their column list through ValueWriter and ValueReader.
 * Known byte streams are set down by hand and compared with what a table built in code writes.
 * They are then read back to check the columns, the chart trailer, row filling and rewriting to
 * the same bytes. Further tests feed truncated and corrupt streams and require the exact
 * EReadError text, read older column formats, round-trip every column type in the chart and plain
 * families, and exercise the process-wide column type registry, which each test must leave as it
 * found it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "grid_table.h"
#include "grid_table_chart.h"
#include "value_stream.h"

using namespace std::string_literals;

namespace {

// Ten zero bytes, spliced in at the end of each current-format float column in the streams below.
const std::string TenZeros(10, '\0');

// The t-z curve table of the main window, as its column stream holds it.
const std::string TZCurvesStream = "\x02\x02"s                                       // two columns
                                   "\x02\x02\x01\x06\x12Load Transfer (t),\x00\x09\x08"s  // float, heading, flags
                                   "\x08\x06\x0C" "FLOATCOLUMN2\x06\x05" "F/L^2\x05"s + TenZeros +
                                   "\x02\x02\x01\x06\x12Pile Movement (z),\x00\x09\x08"s
                                   "\x08\x06\x0C" "FLOATCOLUMN2\x06\x01L\x05"s + TenZeros +
                                   "\x09\x08\x02\x01\x02\x00\x02\x00\x02\x00"s;  // chart trailer

// The table column of the soil-layer table, templates by identifier 1, 2, 1, 2, 9, 10.
const std::string LayerDataColumn = "\x02\x03\x01\x06\x0ALayer Data\x00\x09\x08\x06\x0B" "FLEXCOLUMN2"
                                    "\x01\x02\x01\x02\x02\x02\x01\x02\x02\x02\x09\x02\x0A\x00"s;

// An enum column headed "Soil Type" with the six names a to f, used as the kinds column in the
// template tests.
const std::string SoilTypeColumn = "\x02\x00\x01\x06\x09Soil Type\x00\x09\x08"
                                   "\x01\x06\x01" "a\x06\x01" "b\x06\x01" "c\x06\x01" "d\x06\x01" "e\x06\x01" "f\x00"s;

// Builds in code the table that TZCurvesStream holds, so writing it must give exactly those bytes.
// Xcolumn 1 and the visible chart are written in the trailer.
void BuildTZCurves(TGridTableChart& table)
{
    auto& load = table.AddColumn<TFloatColumnChart>();
    load.Heading() = {"Load Transfer (t),"};
    load.UnitsString = "F/L^2";
    auto& movement = table.AddColumn<TFloatColumnChart>();
    movement.Heading() = {"Pile Movement (z),"};
    movement.UnitsString = "L";
    table.VisibleChart = true;
    table.Xcolumn = 1;
}

std::string Written(const TGridTableChart& table)
{
    ValueWriter writer;
    table.WriteColumns(writer);
    return writer.Bytes();
}

// Same as Written but for any table type, so tables of the plain TGridTable family can be written
// too.
template <class Table>
std::string WrittenPlain(const Table& table)
{
    ValueWriter writer;
    table.WriteColumns(writer);
    return writer.Bytes();
}

// Returns the EReadError message, or an empty string when the whole read succeeds; any other
// exception escapes and fails the calling test.
std::string ReadError(const std::string& bytes)
{
    TGridTableChart table;
    ValueReader reader(bytes);
    try {
        table.ReadColumns(reader);
    } catch (const EReadError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(ColumnStream, TheTZCurveTableWritesItsKnownBytes)
{
    TGridTableChart table;
    BuildTZCurves(table);
    EXPECT_EQ(Written(table), TZCurvesStream);
}

TEST(ColumnStream, ReadingTheKnownBytesGivesTheTableBack)
{
    TGridTableChart table;
    // Three rows exist before the read, so each column read in is filled to three entries.
    table.SetRowCount(3);
    int majorChanges = 0;
    // The single count expected after reading shows that the read reports one change for the whole
    // list, not one per column.
    table.OnMajorChange = [&] { ++majorChanges; };
    ValueReader reader(TZCurvesStream);
    table.ReadColumns(reader);
    // The reader must stop exactly at the end, having consumed the trailer too.
    EXPECT_EQ(reader.Position(), TZCurvesStream.size());
    EXPECT_EQ(majorChanges, 1);
    ASSERT_EQ(table.ColCount(), 2);
    const auto& load = dynamic_cast<const TFloatColumnChart&>(table.GetColumn(0));
    EXPECT_EQ(load.Heading(), std::vector<std::string>{"Load Transfer (t),"});
    EXPECT_EQ(load.UnitsString, "F/L^2");
    EXPECT_TRUE(load.Visible);
    EXPECT_EQ(load.Count(), 3);  // filled to the row count
    EXPECT_TRUE(table.VisibleChart);
    EXPECT_FALSE(table.RowsOption);
    EXPECT_EQ(table.Xcolumn, 1);
    EXPECT_EQ(table.Ycolumn, 0);
    // Writing the read table again must reproduce the stream byte for byte.
    EXPECT_EQ(Written(table), TZCurvesStream);
}

TEST(ColumnStream, TemplatesAreWrittenAsTheIdentifiersTheyResolveTo)
{
    // The four tables get identifiers 1, 2, 9 and 10 so the template entries can resolve to them.
    TGridTableChart clay, sand, clayAPI, sandAPI;
    clay.SetIdentifier(1);
    sand.SetIdentifier(2);
    clayAPI.SetIdentifier(9);
    sandAPI.SetIdentifier(10);
    TGridTableChart layers;
    auto& kinds = layers.AddColumn<TEnumColumnChart>();
    kinds.Heading() = {"Soil Type"};
    kinds.SetNames({"a", "b", "c", "d", "e", "f"});
    auto& data = layers.AddColumn<TTableColumnChart>();
    data.Heading() = {"Layer Data"};
    // Index entries and identifier entries alike are saved as identifiers.
    data.Templates().SetElements(0, &clay);
    data.Templates().SetElements(1, &sand);
    data.Templates().SetElements(2, &clay);
    // Entry 3 is replaced by an entry held as identifier 2. The expected bytes show it written the
    // same way as entry 1, which points at the table with identifier 2.
    data.Templates().Delete(3);
    data.Templates().InsertByIdent(3, 2);
    data.Templates().SetElements(4, &clayAPI);
    data.Templates().SetElements(5, &sandAPI);
    const std::string expected = "\x02\x02"s + SoilTypeColumn + LayerDataColumn + "\x08\x08\x02\x00\x02\x00\x02\x00\x02\x00"s;
    EXPECT_EQ(Written(layers), expected);

    // Reading back gives six identifier entries, and entry 4 resolves to the clayAPI object
    // itself, so the read finds existing tables by identifier.
    TGridTableChart copy;
    ValueReader reader(expected);
    copy.ReadColumns(reader);
    const auto& templates = dynamic_cast<const TTableColumnChart&>(copy.GetColumn(1)).Templates();
    ASSERT_EQ(templates.Count(), 6);
    const int identifiers[] = {1, 2, 1, 2, 9, 10};
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(templates.Entry(i).ByIdentifier);
        EXPECT_EQ(templates.Entry(i).value, identifiers[i]);
    }
    EXPECT_EQ(templates.GetElements(4), &clayAPI);

    data.Templates().SetTableIndex(5, -1);  // names no table
    // Only the last three bytes of the table column are compared, so the check covers just how
    // entry 5 is written once it names no table.
    EXPECT_EQ(Written(layers).substr(2 + SoilTypeColumn.size() + LayerDataColumn.size() - 3, 3), "\x02\xFF\x00"s);
}

TEST(ColumnStream, EveryTruncatedPrefixRaisesOneOfTheStreamErrors)
{
    const std::string streams[] = {TZCurvesStream,
                                   "\x02\x02"s + SoilTypeColumn + LayerDataColumn + "\x09\x08\x02\x01\x02\x00\x02\x00\x02\x00"s};
    for (const std::string& stream : streams) {
        // Each strict prefix of the two valid streams, including the empty one, must fail with one
        // of three messages. A prefix that reads without error, or fails with another text, is
        // reported with its length.
        for (std::size_t length = 0; length < stream.size(); ++length) {
            const std::string message = ReadError(stream.substr(0, length));
            const bool known = message == "Error reading column count" || message == "Error reading graphic parameters" ||
                               message.rfind("Error occured when creating column ", 0) == 0;
            EXPECT_TRUE(known) << "prefix " << length << ": '" << message << "'";
        }
    }
    // These checks pin which message each kind of cut gives. An empty stream, or one whose opening
    // the reader rejects as a count, fails on the count. A cut inside column 0 wraps the reader's
    // own message with the column index, and dropping only the final byte fails in the trailer.
    EXPECT_EQ(ReadError(""), "Error reading column count");
    EXPECT_EQ(ReadError("\x06\x01x"s), "Error reading column count");
    EXPECT_EQ(ReadError(TZCurvesStream.substr(0, 5)), "Error occured when creating column 0: Stream read error");
    EXPECT_EQ(ReadError(TZCurvesStream.substr(0, TZCurvesStream.size() - 1)), "Error reading graphic parameters");
}

TEST(ColumnStream, CorruptColumnsNameTheirIndexAndKeepTheColumnsBefore)
{
    // A column whose class is not defined is reported with its index.
    EXPECT_EQ(ReadError("\x02\x01\x02\x07"s), "Error occured when creating column 0: Error Column Class not defined");
    const std::string badMarker = "\x02\x02\x02\x03\x01\x00\x09\x08\x06\x02xx\x09"s;  // no integer after the text
    EXPECT_EQ(ReadError(badMarker), "Error occured when creating column 0: Invalid property value");
    const std::string secondBad = "\x02\x02\x02\x04\x01\x00\x09\x08\x06\x00\x05"s + TenZeros + "\x02\x09"s;
    // Column 0 reads fine and column 1 is bad, so the message carries index 1 and the table keeps
    // the one column read before the failure.
    TGridTableChart table;
    ValueReader reader(secondBad);
    try {
        table.ReadColumns(reader);
        FAIL();
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "Error occured when creating column 1: Error Column Class not defined");
    }
    EXPECT_EQ(table.ColCount(), 1);
    // A malformed unit code is found when the column is read.
    const std::string badUnits = "\x02\x01\x02\x02\x01\x00\x09\x08\x08\x06\x02L5"s + "\x08\x08\x02\x00\x02\x00\x02\x00\x02\x00"s;
    // The error comes from integer parsing inside the column and, like the other column errors, is
    // prefixed with the column index.
    EXPECT_EQ(ReadError(badUnits), "Error occured when creating column 0: '' is not a valid integer value");
}

TEST(ColumnStream, AnEmptyColumnListStillReadsTheTrailer)
{
    TGridTableChart table;
    // With no columns the reader still reads the trailer and applies its values, so RowsOption is
    // set and Y2column becomes 6.
    const std::string bytes = "\x02\x00\x09\x09\x02\x03\x02\x04\x02\x05\x02\x06"s;
    ValueReader reader(bytes);
    table.ReadColumns(reader);
    EXPECT_EQ(table.ColCount(), 0);
    EXPECT_TRUE(table.RowsOption);
    EXPECT_EQ(table.Y2column, 6);
}

TEST(ColumnStream, OlderFloatColumnsHoldTheUnitCodeAlone)
{
    // This older float column lacks the FLOATCOLUMN2 marker. Reading it takes the units as they
    // stand and leaves Default at 0.
    const std::string old = "\x02\x01\x02\x02\x01\x06\x05" "Depth\x00\x09\x08\x08\x06\x01L"s + "\x08\x08\x02\x00\x02\x00\x02\x00\x02\x00"s;
    TGridTableChart table;
    ValueReader reader(old);
    table.ReadColumns(reader);
    const auto& depth = dynamic_cast<const TFloatColumnChart&>(table.GetColumn(0));
    EXPECT_EQ(depth.UnitsString, "L");
    EXPECT_EQ(depth.Default, 0.0L);
    // Writing always produces the current form, so an older stream is upgraded when it is saved
    // again.
    const std::string current = "\x02\x01\x02\x02\x01\x06\x05" "Depth\x00\x09\x08\x08\x06\x0C" "FLOATCOLUMN2\x06\x01L\x05"s +
                                TenZeros + "\x08\x08\x02\x00\x02\x00\x02\x00\x02\x00"s;
    EXPECT_EQ(Written(table), current);
}

TEST(ColumnStream, OlderTableColumnsTakeTheirTemplatesFromTheKinds)
{
    struct Case {
        bool hardwired;
        bool withKinds;
        std::vector<TIntWrapper> expected;
    };
    // With a kinds column and no hardwired button, the old column gets one identifier entry per
    // kind name, 1 to 6. With the button set it gets six index entries of 7 instead. With no kinds
    // column before it there is a single index entry of 7.
    const Case cases[] = {
        {false, true, {{true, 1}, {true, 2}, {true, 3}, {true, 4}, {true, 5}, {true, 6}}},
        {true, true, {{false, 7}, {false, 7}, {false, 7}, {false, 7}, {false, 7}, {false, 7}}},
        {false, false, {{false, 7}}},
    };
    const std::string oldTableColumn = "\x02\x03\x01\x00\x09\x08\x06\x03old\x02\x07"s;
    for (const Case& c : cases) {
        TGridTableChart table;
        table.HardwiredButton = c.hardwired;
        const std::string bytes = (c.withKinds ? "\x02\x02"s + SoilTypeColumn : "\x02\x01"s) + oldTableColumn +
                                  "\x08\x08\x02\x00\x02\x00\x02\x00\x02\x00"s;
        ValueReader reader(bytes);
        table.ReadColumns(reader);
        const auto& templates = dynamic_cast<const TTableColumnChart&>(table.GetColumn(table.ColCount() - 1)).Templates();
        ASSERT_EQ(templates.Count(), static_cast<int>(c.expected.size()));
        for (int i = 0; i < templates.Count(); ++i) {
            EXPECT_EQ(templates.Entry(i).ByIdentifier, c.expected[i].ByIdentifier);
            EXPECT_EQ(templates.Entry(i).value, c.expected[i].value);
        }
    }
}

TEST(ColumnStream, EveryColumnTypeRoundTripsInBothFamilies)
{
    // The generic lambda takes std::type_identity tags so one body builds matching columns in a
    // chart table and in a plain table. typename ...::type recovers each class, and .template is
    // needed because the table's type depends on the lambda's parameter.
    auto build = [](auto& table, auto enumTag, auto intTag, auto floatTag, auto stringTag) {
        using Enum = typename decltype(enumTag)::type;
        using Int = typename decltype(intTag)::type;
        using Float = typename decltype(floatTag)::type;
        using String = typename decltype(stringTag)::type;
        auto& kinds = table.template AddColumn<Enum>();
        // The second heading line is multi-byte UTF-8 text and must come back byte for byte.
        kinds.Heading() = {"Kind", "\xC3\xA9t\xC3\xA9 \xE5\xB1\x82"};
        kinds.SetNames({"one", "two"});
        kinds.SameGroup = true;
        auto& count = table.template AddColumn<Int>();
        count.Default = 3;
        // Values such as this minimum of -70000, the -1e300 default and the 300-character string
        // must survive the trip: the rewritten bytes must match, and several values are also
        // checked after reading.
        count.Minimum = -70000;
        count.Maximum = 200;
        count.Visible = false;
        auto& depth = table.template AddColumn<Float>();
        depth.TopDepth = true;
        depth.UnitsString = "F/L^3";
        depth.Default = 0.9L;
        auto& bottom = table.template AddColumn<Float>();
        bottom.Default = -1e300L;
        auto& name = table.template AddColumn<String>();
        name.Default = std::string(300, 'n');
        name.MinWidth = 2.5L;
    };
    TGridTableChart chart;
    build(chart, std::type_identity<TEnumColumnChart>(), std::type_identity<TIntColumnChart>(),
          std::type_identity<TFloatColumnChart>(), std::type_identity<TStringColumnChart>());
    TGridTable plain;
    build(plain, std::type_identity<TEnumColumn>(), std::type_identity<TIntColumn>(), std::type_identity<TFloatColumn>(),
          std::type_identity<TStringColumn>());

    const std::string chartBytes = Written(chart);
    const std::string plainBytes = WrittenPlain(plain);
    // The plain stream is the chart stream without its trailer.
    EXPECT_EQ(chartBytes, plainBytes + "\x08\x08\x02\x00\x02\x00\x02\x00\x02\x00"s);

    TGridTableChart chartCopy;
    ValueReader chartReader(chartBytes);
    // The chart copy must rewrite identical bytes.
    chartCopy.ReadColumns(chartReader);
    EXPECT_EQ(Written(chartCopy), chartBytes);

    TGridTable plainCopy;
    ValueReader plainReader(plainBytes);
    plainCopy.ReadColumns(plainReader);
    // The plain reader must also stop exactly at the end of a stream that has no trailer.
    EXPECT_EQ(plainReader.Position(), plainBytes.size());
    EXPECT_EQ(WrittenPlain(plainCopy), plainBytes);
    const auto& kinds = dynamic_cast<const TEnumColumn&>(plainCopy.GetColumn(0));
    EXPECT_EQ(kinds.Heading()[1], "\xC3\xA9t\xC3\xA9 \xE5\xB1\x82");
    EXPECT_TRUE(kinds.SameGroup);
    EXPECT_FALSE(plainCopy.GetColumn(1).Visible);
    EXPECT_EQ(dynamic_cast<const TFloatColumn&>(plainCopy.GetColumn(3)).Default, -1e300L);
    EXPECT_EQ(dynamic_cast<const TIntColumn&>(plainCopy.GetColumn(1)).Minimum, -70000);
}

TEST(ColumnStream, TheRegistryMapsTypeNumbersToClassesPerFamily)
{
    // Within one family a class maps to its type number and a number maps back to its class;
    // number 7 starts out unused in the plain family.
    EXPECT_EQ(ColumnTypeIndex(TFloatColumnChart::Class()), 2);
    EXPECT_EQ(ColumnTypeIndex(TTableColumn::Class()), 3);
    EXPECT_EQ(ColumnTypeClass<ChartFamily>(4), &TStringColumnChart::Class());
    EXPECT_EQ(ColumnTypeClass<PlainFamily>(0), &TEnumColumn::Class());
    EXPECT_EQ(ColumnTypeClass<PlainFamily>(7), nullptr);
    // Registering the plain string class under 7 affects only the plain family. After
    // unregistering, neither 7 nor the class is known, and ColumnTypeIndex reports -1.
    RegisterColumnType(TStringColumn::Class(), 7);
    EXPECT_EQ(ColumnTypeClass<PlainFamily>(7), &TStringColumn::Class());
    EXPECT_EQ(ColumnTypeClass<ChartFamily>(7), nullptr);
    UnregisterColumnType(TStringColumn::Class());
    EXPECT_EQ(ColumnTypeClass<PlainFamily>(7), nullptr);
    EXPECT_EQ(ColumnTypeIndex(TStringColumn::Class()), -1);
    // The registry is process-wide, so the string class must be back at 4 for the other tests that
    // write string columns.
    RegisterColumnType(TStringColumn::Class(), 4);  // back as it was
    EXPECT_EQ(ColumnTypeIndex(TStringColumn::Class()), 4);
}

TEST(ColumnStreamDeathTest, AClassLeftRegisteredWhenTheFamilyEndsRaisesItsError)
{
    // A column class of some other module that never unregistered itself.
    static const ColumnClassInfo<PlainFamily> strayClass{"TStrayColumn", nullptr};
    // EXPECT_DEATH runs the block in a child process. Since exit(0) alone counts as a normal exit,
    // the test passes only if the plain family's end at exit finds the stray class still
    // registered, stops the process abnormally and prints this text.
    EXPECT_DEATH(
        {
            RegisterColumnType(strayClass, 9);
            std::exit(0);
        },
        "Column Type list not empty");
}

TEST(ColumnStream, ATableThatNamesItselfAsTemplateKeepsItsRowsWhenNoMoreCanBeMade)
{
    // The first row's nested table copies the table as far as it was read, which is harmless; a
    // later row would copy the whole table into itself. The refusal must leave every column with
    // the rows the table had, not the first columns grown and the rest not.
    TGridTableChart table;
    table.SetIdentifier(500);
    table.SetRowCount(1);
    const std::string self = "\x02\x03\x01\x00\x09\x08\x06\x0B" "FLEXCOLUMN2\x01"s + std::string(6 * 3, '\0') + "\x00"s;
    std::string bytes = "\x02\x02"s + SoilTypeColumn + self + "\x08\x08\x02\x00\x02\x00\x02\x00\x02\x00"s;
    // The self column's six three-byte template slots, starting 20 bytes in, are overwritten with
    // identifier 500, the table's own, so every kind names the table being read.
    for (int kind = 0; kind < 6; ++kind)
        bytes.replace(2 + SoilTypeColumn.size() + 20 + 3 * kind, 3, "\x03\xF4\x01"s);  // identifier 500
    ValueReader reader(bytes);
    table.ReadColumns(reader);
    // Column 1, row 0 holds the nested table made during the read, which copied only the one
    // column read so far.
    TGridTableChart* firstRow = table.GetDataValue(1, 0);
    ASSERT_NE(firstRow, nullptr);
    EXPECT_EQ(firstRow->ColCount(), 1);

    try {
        // Growing to two rows would need a second nested copy of the table in itself, so it is
        // refused. The checks after it require that refusal to leave the row count, both column
        // counts and the first nested table as they were.
        table.SetRowCount(2);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "A template table must not contain itself");
    }
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.GetColumn(0).Count(), 1);
    EXPECT_EQ(table.GetColumn(1).Count(), 1);
    EXPECT_EQ(table.GetDataValue(1, 0), firstRow);
}

TEST(ColumnStream, ATableColumnWhoseKindsHaveNoNamesIsRefusedWhenRowsExist)
{
    // Column 0 names no kind, yet every row holds kind 1: the table column's rows cannot be built
    // from the six templates the stream gives, since the column keeps none of them.
    const std::string noNames = "\x02\x00\x01\x06\x09Soil Type\x00\x09\x08\x01\x00"s;
    const std::string bytes = "\x02\x02"s + noNames + LayerDataColumn;
    TGridTable table;
    table.SetRowGroup(2);
    // Four rows exist before the read, so the table column's rows must be built while it is read,
    // and that is where the read fails.
    table.SetRowCount(4);
    ValueReader reader(bytes);
    try {
        table.ReadColumns(reader);
        FAIL();
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "Error occured when creating column 1: List index out of bounds (0)");
    }
    // The kinds column read before the failure stays, still holding its four rows.
    ASSERT_EQ(table.ColCount(), 1);
    EXPECT_EQ(table.GetColumn(0).Count(), 4);

    // Without rows the same stream reads, and the table writes it back without the templates.
    TGridTable empty;
    ValueReader emptyReader(bytes);
    empty.ReadColumns(emptyReader);
    // With no kinds named, the written table column ends with two bytes in place of the 14 that
    // held its six templates.
    EXPECT_EQ(WrittenPlain(empty), "\x02\x02"s + noNames + LayerDataColumn.substr(0, LayerDataColumn.size() - 14) + "\x01\x00"s);
}
