/*
 * Builds and keeps the registry of unit categories. Each TCategory holds an ordered list of TUnit,
 * each with a Conversion giving its size in the category's base unit, plus the indices of the
 * base, active and selected units. Convert multiplies NumEntry by the active unit's factor and
 * divides by the target's, except in the Temperature category, which uses fixed scale formulas.
 * Adding, removing and rebasing units keep the three indices on the same units while the list
 * shifts. TCategories stores the whole set as one value stream: a boolean, a caption and a list of
 * categories, each written and read in the same field order.
 */
#include "units_registry.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>

#include "text_format.h"
#include "value_stream.h"

// Allocates a default unit and fills it from the reader's current position; an error thrown by
// Read propagates and the partly built unit is freed with the unique_ptr.
std::unique_ptr<TUnit> TUnit::CreateFromReader(ValueReader& reader)
{
    auto unit = std::make_unique<TUnit>();
    unit->Read(reader);
    return unit;
}

// The field order must match Write exactly, since the stream carries no field names: caption,
// definition, conversion, user flag, hidden flag.
void TUnit::Read(ValueReader& reader)
{
    Caption = reader.ReadString();
    Definition = reader.ReadString();
    Conversion = reader.ReadFloat();
    UserCreated = reader.ReadBoolean();
    Hidden = reader.ReadBoolean();
}

void TUnit::Write(ValueWriter& writer) const
{
    writer.WriteString(Caption);
    writer.WriteString(Definition);
    writer.WriteFloat(Conversion);
    writer.WriteBoolean(UserCreated);
    writer.WriteBoolean(Hidden);
}

std::unique_ptr<TCategory> TCategory::CreateFromReader(ValueReader& reader)
{
    auto category = std::make_unique<TCategory>();
    category->Read(reader);
    return category;
}

// Linear search by exact, case-sensitive caption; returns the first match, or -1 when none.
int TCategory::IndexOfSymbol(const std::string& symbol) const
{
    for (int i = 0; i < FUnits.Count(); ++i)
        if (FUnits[i]->Caption == symbol)
            return i;
    return -1;
}

void TCategory::AddUnit(const std::string& symbol, const std::string& name, long double conversion)
{
    // A duplicate symbol throws before anything changes. The conversion is stored as given, so it
    // must already be relative to the current base.
    if (IndexOfSymbol(symbol) >= 0)
        throw eNameError(symbol + " already exists. A unit's symbol must be unique.");
    auto unit = std::make_unique<TUnit>();
    unit->Caption = symbol;
    unit->Definition = name;
    unit->Conversion = conversion;
    unit->UserCreated = true;
    FUnits.Add(std::move(unit));
    // Only the very first unit triggers a rebase, and SetBaseUnit(0) then just sets that unit's
    // factor to 1.
    if (FUnits.Count() == 1)
        SetBaseUnit(0);
}

void TCategory::RemoveUnit(int index)
{
    GetUnit(index);  // checks the index before any other index moves
    // Removing the base unit leaves the category with no base (-1). Each index above the removed
    // one then moves down one, so it still names the same unit. An active or selected index that
    // pointed at a removed last unit steps back to the new last one: with three units and
    // ActiveUnit 2, removing unit 2 leaves ActiveUnit 1. A removed middle unit leaves the index on
    // the unit that slides into its place.
    if (index == fBaseUnit)
        fBaseUnit = -1;
    for (int* other : {&fBaseUnit, &ActiveUnit, &SelectedUnit})
        if (*other > index)
            --*other;
    const int last = FUnits.Count() - 1;
    for (int* other : {&ActiveUnit, &SelectedUnit})
        if (*other == index && index == last && FUnits.Count() > 1)
            --*other;
    FUnits.Delete(index);
}

// Walks backwards so each RemoveUnit only shifts units already visited.
void TCategory::ClearUserUnits()
{
    for (int i = FUnits.Count() - 1; i >= 0; --i)
        if (FUnits[i]->UserCreated)
            RemoveUnit(i);
}

// GetUnit checks the index before any factor changes. Every other factor is divided by the new
// base's old factor: with mm 1, m 1000, km 1000000 and index 1, mm becomes 0.001 and km 1000.
// Passing -1 only clears the index and leaves the factors alone.
void TCategory::SetBaseUnit(int index)
{
    if (index == -1) {
        fBaseUnit = -1;
        return;
    }
    const long double base = GetUnit(index).Conversion;
    for (int i = 0; i < FUnits.Count(); ++i)
        if (i != index)
            FUnits[i]->Conversion /= base;
    FUnits[index]->Conversion = 1.0L;
    fBaseUnit = index;
}

// Returns false and leaves the index unchanged when no unit has that symbol; SetSelectedUnit
// follows the same rule for SelectedUnit.
bool TCategory::SetActiveUnit(const std::string& symbol)
{
    const int index = IndexOfSymbol(symbol);
    if (index >= 0)
        ActiveUnit = index;
    return index >= 0;
}

bool TCategory::SetSelectedUnit(const std::string& symbol)
{
    const int index = IndexOfSymbol(symbol);
    if (index >= 0)
        SelectedUnit = index;
    return index >= 0;
}

long double TCategory::Convert(int index) const
{
    // Both indices go through GetUnit, so an out-of-range active or target index throws. Outside
    // Temperature the result is a ratio of factors: NumEntry 3 from ft (0.3048 m) to in (0.0254 m)
    // gives 3 × 0.3048 / 0.0254 = 36.
    const TUnit& from = GetUnit(ActiveUnit);
    const TUnit& to = GetUnit(index);
    if (Caption != "Temperature")
        return NumEntry * from.Conversion / to.Conversion;

    // Temperature scales have offsets, so factors are not used; the scale is chosen by the first
    // letter of each caption. When either letter is not C, F, K or R the result is 1. Example: 100
    // from C to F gives 1.8 × 100 + 32 = 212.
    const long double x = NumEntry;
    const char source = from.Caption.empty() ? '\0' : from.Caption[0];
    const char target = to.Caption.empty() ? '\0' : to.Caption[0];
    const std::string_view scales = "CFKR";
    if (scales.find(source) == std::string_view::npos || scales.find(target) == std::string_view::npos ||
        source == '\0' || target == '\0')
        return 1.0L;
    if (source == target)
        return x;
    switch (source) {
    case 'C':
        return target == 'F' ? 1.8L * x + 32 : target == 'K' ? x + 273.15L : 1.8L * x + 491.67L;
    case 'F':
        return target == 'C' ? (x - 32) * 5 / 9 : target == 'K' ? (x + 459.67L) * 5 / 9 : x + 459.67L;
    case 'K':
        return target == 'C' ? x - 273.15L : target == 'F' ? 1.8L * x - 459.67L : 1.8L * x;
    default:  // 'R'
        return target == 'C' ? x * 5 / 9 - 273.15L : target == 'F' ? x - 459.67L : x * 5 / 9;
    }
}

long double TCategory::ConvertToSelected() const
{
    return Convert(SelectedUnit);
}

int TCategory::VisibleUnitsCount() const
{
    int count = 0;
    for (int i = 0; i < FUnits.Count(); ++i)
        count += FUnits[i]->Hidden ? 0 : 1;
    return count;
}

// Clears the units, then reads in Write's order. The base, active and selected indices are taken
// as stored, without rescaling, since stored factors are already relative to the stored base.
void TCategory::Read(ValueReader& reader)
{
    FUnits.Clear();
    Caption = reader.ReadString();
    reader.ReadListBegin();
    while (!reader.EndOfList())
        FUnits.Add(TUnit::CreateFromReader(reader));
    reader.ReadListEnd();
    NumEntry = reader.ReadFloat();
    fBaseUnit = reader.ReadInteger();
    ActiveUnit = reader.ReadInteger();
    SelectedUnit = reader.ReadInteger();
    UserCreated = reader.ReadBoolean();
}

void TCategory::Write(ValueWriter& writer) const
{
    writer.WriteString(Caption);
    writer.WriteListBegin();
    for (int i = 0; i < FUnits.Count(); ++i)
        FUnits[i]->Write(writer);
    writer.WriteListEnd();
    writer.WriteFloat(NumEntry);
    writer.WriteInteger(fBaseUnit);
    writer.WriteInteger(ActiveUnit);
    writer.WriteInteger(SelectedUnit);
    writer.WriteBoolean(UserCreated);
}

// Captions are compared exactly; a duplicate throws before anything is added. New categories start
// with no units.
void TCategories::AddCategory(const std::string& caption)
{
    for (int i = 0; i < FCategories.Count(); ++i)
        if (FCategories[i]->Caption == caption)
            throw eNameError(caption + " already exists.");
    auto category = std::make_unique<TCategory>();
    category->Caption = caption;
    category->UserCreated = true;
    FCategories.Add(std::move(category));
}

void TCategories::RemoveCategory(int index)
{
    // Called only so that a bad index throws EListError before the delete.
    GetCategories(index);
    FCategories.Delete(index);
}

void TCategories::ClearUserCategories()
{
    // Backwards for the same reason as ClearUserUnits: a delete shifts only categories already
    // visited.
    for (int i = FCategories.Count() - 1; i >= 0; --i)
        if (FCategories[i]->UserCreated)
            FCategories.Delete(i);
}

bool TCategories::Modified() const
{
    for (int c = 0; c < FCategories.Count(); ++c)
        for (int u = 0; u < FCategories[c]->UnitsCount(); ++u)
            if (FCategories[c]->GetUnit(u).UserCreated)
                return true;
    return false;
}

int TCategories::InCategory(const std::string& symbol) const
{
    for (int c = 0; c < FCategories.Count(); ++c)
        for (int u = 0; u < FCategories[c]->UnitsCount(); ++u)
            if (FCategories[c]->GetUnit(u).Caption == symbol)
                return c;
    return -1;
}

TCategory& TCategories::GetCategories(int index) const
{
    if (index < 0 || index >= FCategories.Count())
        throw EListError(Format("%d Out of Range 0-%d", index, FCategories.Count()));
    return *FCategories[index];
}

// The whole file is loaded before FCategories is cleared, so an open or read failure leaves the
// registry as it was. A malformed stream throws EReadError after the clear, leaving the categories
// read so far. The reader only views bytes, which outlives it in this scope.
void TCategories::Read(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw EReadError(Format("Cannot open file \"%s\". %s", fileName, std::strerror(errno)));
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        throw EReadError(Format("Cannot read file \"%s\".", fileName));

    FCategories.Clear();
    ValueReader reader(bytes);
    LastUsed = reader.ReadBoolean();
    Caption = reader.ReadString();
    reader.ReadListBegin();
    while (!reader.EndOfList())
        FCategories.Add(TCategory::CreateFromReader(reader));
    reader.ReadListEnd();
}

// The stream is encoded in memory first, so the file is truncated only once the bytes are ready.
// The state check after close catches write errors that appear only when the buffer is flushed.
void TCategories::Write(const std::string& fileName) const
{
    ValueWriter writer;
    writer.WriteBoolean(LastUsed);
    writer.WriteString(Caption);
    writer.WriteListBegin();
    for (int i = 0; i < FCategories.Count(); ++i)
        FCategories[i]->Write(writer);
    writer.WriteListEnd();

    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    if (!file)
        throw Exception(Format("Cannot create file \"%s\". %s", fileName, std::strerror(errno)));
    file.write(writer.Bytes().data(), static_cast<std::streamsize>(writer.Bytes().size()));
    file.close();
    if (!file)
        throw Exception(Format("Cannot write file \"%s\".", fileName));
}

namespace {

struct UnitDefinition {
    const char* symbol;
    const char* name;
    long double conversion;  // relative to the category's first unit
};

// Adds the category and its units through the public methods, rebases to baseIndex and points the
// active and selected units at the base. Each unit goes through AddUnit and so carries
// UserCreated. With firstIsPlaceholder the first unit is removed after rebasing and every index
// shifts down one: in Time, base index 3 (s) becomes 2.
void AddCategory(TCategories& categories, const char* caption, std::initializer_list<UnitDefinition> units,
                 int baseIndex, bool firstIsPlaceholder)
{
    categories.AddCategory(caption);
    TCategory& category = categories.GetCategories(categories.CategoriesCount() - 1);
    for (const UnitDefinition& unit : units)
        category.AddUnit(unit.symbol, unit.name, unit.conversion);
    category.SetBaseUnit(baseIndex);
    category.ActiveUnit = category.SelectedUnit = category.BaseUnit();
    if (firstIsPlaceholder)
        category.RemoveUnit(0);
}

std::unique_ptr<TCategories> BuildUnitCategories()
{
    constexpr long double Pound = 4.44826725936677855L;
    auto categories = std::make_unique<TCategories>();
    // Factors are in millimeters; base index 2 is m, so after rebasing mm is 0.001, in 0.0254 and
    // km 1000.
    AddCategory(*categories, "Length",
                {{"mm", "millimeters", 1}, {"cm", "centimeters", 10}, {"m", "meters", 1000},
                 {"km", "kilometers", 1000000}, {"in", "inches", 25.4L}, {"ft", "feet", 304.8L},
                 {"yd", "yards", 914.4L}, {"f", "fathoms", 1828.8L}, {"mi", "miles, statute", 1609344},
                 {"nmi", "nautical miles, U.S.", 1852000}, {"league", "leagues, statute", 4828032},
                 {"au", "astronomical units", 149597890000000.0L}},
                2, false);
    AddCategory(*categories, "Time",
                {{"PH s", "seconds", 1}, {"ns", "nanoseconds", 1e-9L}, {"ms", "milliseconds", 0.001L},
                 {"s", "seconds", 1}, {"mn", "minutes", 60}, {"hr", "hours", 3600}, {"day", "days", 86400},
                 {"wk", "weeks", 604800}, {"mth", "months", 2629800}, {"yr", "years", 31557600},
                 {"dec", "decades", 315576000}, {"cen", "centuries", 3155760000.0L},
                 {"mnm", "millenia", 31557600000.0L}, {"eon", "eons", 3.15576e16L}},
                3, true);
    AddCategory(*categories, "Force",
                {{"N", "newtons", 1}, {"kN", "kilonewtons", 1000}, {"amu", "atomic mass units", 1.6284334591e-26L},
                 {"mg", "milligrams", 9.80665e-6L}, {"g", "grams force", 0.00980665L},
                 {"kg", "kilograms force", 9.80665L}, {"tn", "metric tons", 9806.65L},
                 {"oz", "ounces force", Pound / 16}, {"lb", "pounds force", Pound},
                 {"kip", "kilopounds", 1000 * Pound}, {"ton", "U.S. Tons force, short", 2000 * Pound}},
                0, false);
    // All factors are 1 because Convert handles this category by caption letters.
    AddCategory(*categories, "Temperature",
                {{"C", "Celsius", 1}, {"F", "Fahrenheit", 1}, {"K", "Kelvin", 1}, {"R", "Rankine", 1}}, 0, false);
    // Factors are in revolutions. Rebasing to deg (index 5, 1/360) turns rad into 360/(2π), about
    // 57.2958, and rev into 360. Removing the placeholder leaves deg at index 4.
    AddCategory(*categories, "Angle",
                {{"PH rev", "place holder", 1}, {"rad", "radians", 1 / (2 * std::numbers::pi_v<long double>)},
                 {"sec", "seconds", 1.0L / 1296000}, {"min", "minutes", 1.0L / 21600}, {"gr", "grades", 0.0025L},
                 {"deg", "degrees", 1.0L / 360}, {"quad", "quadrants", 0.25L}, {"rev", "revolutions", 1}},
                5, true);
    // Rebasing to B (factor 8) gives b 0.125 and KB 1024.
    AddCategory(*categories, "Computer Bits",
                {{"b", "bits", 1}, {"Kb", "kilobits", 1024}, {"Mb", "megabits", 1048576},
                 {"Gb", "gigabits", 1073741824.0L}, {"Tb", "terabits", 1099511627776.0L}, {"B", "bytes", 8},
                 {"KB", "kilobytes", 8192}, {"MB", "megabytes", 8388608}, {"GB", "gigabytes", 8589934592.0L},
                 {"TB", "terabytes", 8796093022208.0L}},
                5, false);
    return categories;
}

}  // namespace

const std::unique_ptr<TCategories> UnitCategories = BuildUnitCategories();
