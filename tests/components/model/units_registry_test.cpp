/*
 * Exercises the shared UnitCategories registry, which is already built when the tests start, and
 * local TCategories and TCategory objects. It checks the six built categories and their base
 * units, a sample of conversions, the errors for duplicate names and bad indexes, how index fields
 * follow removed units, and a Write/Read round trip through a temporary file. Convert changes the
 * shared registry and puts it back afterwards, so the other tests still see the state as built.
 */
#include "units_registry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

// Does a linear search by exact caption and returns -1 when no category matches.
int CategoryIndex(const std::string& caption)
{
    for (int i = 0; i < UnitCategories->CategoriesCount(); ++i)
        if (UnitCategories->GetCategories(i).Caption == caption)
            return i;
    return -1;
}

// Converts value from one unit to another on a copy of the built category's settings.
long double Convert(const std::string& category, const std::string& from, const std::string& to, long double value)
{
    // This is a reference into the shared registry, so the three fields saved below must be put
    // back before returning.
    TCategory& c = UnitCategories->GetCategories(CategoryIndex(category));
    const int active = c.ActiveUnit;
    const int selected = c.SelectedUnit;
    const long double entry = c.NumEntry;
    c.NumEntry = value;
    // EXPECT rather than ASSERT keeps going on failure, so the restore steps below still run.
    EXPECT_TRUE(c.SetActiveUnit(from));
    EXPECT_TRUE(c.SetSelectedUnit(to));
    const long double result = c.ConvertToSelected();
    c.ActiveUnit = active;
    c.SelectedUnit = selected;
    c.NumEntry = entry;
    return result;
}

}  // namespace

TEST(UnitsRegistry, BuiltAtStartWithSixCategoriesAndTheirBases)
{
    ASSERT_TRUE(UnitCategories);
    struct Case {
        const char* caption;
        int units;
        int base;
        const char* baseSymbol;
    };
    // Rows are compared by position i, so they must follow the registry's category order; base is
    // an index into that category's units.
    const Case cases[] = {{"Length", 12, 2, "m"}, {"Time", 13, 2, "s"},        {"Force", 11, 0, "N"},
                          {"Temperature", 4, 0, "C"}, {"Angle", 7, 4, "deg"}, {"Computer Bits", 10, 5, "B"}};
    ASSERT_EQ(UnitCategories->CategoriesCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const TCategory& c = UnitCategories->GetCategories(i);
        EXPECT_EQ(c.Caption, cases[i].caption);
        EXPECT_EQ(c.UnitsCount(), cases[i].units);
        EXPECT_EQ(c.BaseUnit(), cases[i].base) << c.Caption;
        EXPECT_EQ(c.ActiveUnit, cases[i].base);
        EXPECT_EQ(c.SelectedUnit, cases[i].base);
        EXPECT_EQ(c.GetUnit(c.BaseUnit()).Caption, cases[i].baseSymbol);
        EXPECT_EQ(c.GetUnit(c.BaseUnit()).Conversion, 1.0L);
        // Every built-in unit is expected to carry UserCreated.
        for (int u = 0; u < c.UnitsCount(); ++u)
            EXPECT_TRUE(c.GetUnit(u).UserCreated);
    }
    EXPECT_TRUE(UnitCategories->Modified());
    // InCategory gives the index of the category holding a unit symbol (kip is in Force, index 2)
    // and -1 when no category has it.
    EXPECT_EQ(UnitCategories->InCategory("kip"), 2);
    EXPECT_EQ(UnitCategories->InCategory("PH s"), -1);
    EXPECT_EQ(UnitCategories->InCategory("furlong"), -1);
}

TEST(UnitsRegistry, Conversions)
{
    EXPECT_EQ(Convert("Length", "km", "m", 1), 1000.0L);
    EXPECT_EQ(Convert("Temperature", "C", "F", 100), 212.0L);
    EXPECT_EQ(Convert("Temperature", "K", "C", 0), -273.15L);
    EXPECT_EQ(Convert("Temperature", "F", "F", 7), 7.0L);
    // Temperature units with no zero offset still scale: 180 R times 5/9 gives 100 K. NEAR is used
    // where the factors are not exact binary fractions.
    EXPECT_NEAR(static_cast<double>(Convert("Temperature", "R", "K", 180)), 100.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(Convert("Angle", "rev", "deg", 1)), 360.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(Convert("Force", "kip", "lb", 1)), 1000.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(Convert("Time", "hr", "s", 2)), 7200.0, 1e-12);
    EXPECT_EQ(Convert("Computer Bits", "KB", "b", 1), 8192.0L);
}

TEST(UnitsRegistry, NamesAreUniqueAndIndexesChecked)
{
    // A fresh local registry, kept apart from the shared one.
    TCategories registry;
    registry.AddCategory("Length");
    try {
        registry.AddCategory("Length");
        FAIL();
    } catch (const eNameError& e) {
        EXPECT_STREQ(e.what(), "Length already exists.");
    }
    TCategory& c = registry.GetCategories(0);
    c.AddUnit("mm", "millimeters", 1);
    try {
        c.AddUnit("mm", "again", 2);
        FAIL();
    } catch (const eNameError& e) {
        EXPECT_STREQ(e.what(), "mm already exists. A unit's symbol must be unique.");
    }
    try {
        registry.GetCategories(5);
        FAIL();
    } catch (const std::exception& e) {
        // The message names the rejected index.
        EXPECT_STREQ(e.what(), "5 Out of Range 0-1");
    }
    // The category has one unit, so index 3 is out of range.
    EXPECT_THROW(c.Convert(3), EListError);
}

TEST(UnitsRegistry, RemovingUnitsKeepsTheIndexesPointingAtTheSameUnits)
{
    TCategory c;
    c.AddUnit("a", "", 2);  // the first unit is the base: conversion 1
    c.AddUnit("b", "", 4);
    c.AddUnit("c", "", 6);
    c.AddUnit("d", "", 8);
    EXPECT_EQ(c.GetUnit(0).Conversion, 1.0L);
    // The first unit was stored with conversion 1, not 2, so the stored factors are 1, 4, 6 and 8.
    // Rebasing on b divides them by 4, giving a 0.25 and d 2.
    c.SetBaseUnit(1);
    EXPECT_EQ(c.GetUnit(0).Conversion, 0.25L);
    EXPECT_EQ(c.GetUnit(3).Conversion, 2.0L);
    c.ActiveUnit = 3;
    c.SelectedUnit = 2;
    // Each index above the removed one drops by one: base 1 becomes 0, active 3 becomes 2 and
    // selected 2 becomes 1.
    c.RemoveUnit(0);
    EXPECT_EQ(c.BaseUnit(), 0);
    EXPECT_EQ(c.ActiveUnit, 2);
    EXPECT_EQ(c.SelectedUnit, 1);
    c.RemoveUnit(2);  // the active unit, and the last one: the active index steps back
    EXPECT_EQ(c.ActiveUnit, 1);
    // Removing the base unit leaves no base, shown as -1.
    c.RemoveUnit(0);  // the base unit
    EXPECT_EQ(c.BaseUnit(), -1);
    c.ClearUserUnits();
    EXPECT_EQ(c.UnitsCount(), 0);
}

TEST(UnitsRegistry, FileRoundTripKeepsEverything)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "quarvo_units_registry_test.dat";
    UnitCategories->Write(file.string());
    TCategories copy;
    // This placeholder must be gone after Read, so Read replaces the contents rather than adding
    // to them.
    copy.AddCategory("to be replaced");
    copy.Read(file.string());
    // The file is removed before any ASSERT can end the test early.
    std::filesystem::remove(file);
    ASSERT_EQ(copy.CategoriesCount(), UnitCategories->CategoriesCount());
    for (int i = 0; i < copy.CategoriesCount(); ++i) {
        const TCategory& a = UnitCategories->GetCategories(i);
        const TCategory& b = copy.GetCategories(i);
        EXPECT_EQ(a.Caption, b.Caption);
        EXPECT_EQ(a.BaseUnit(), b.BaseUnit());
        EXPECT_EQ(a.ActiveUnit, b.ActiveUnit);
        EXPECT_EQ(a.SelectedUnit, b.SelectedUnit);
        EXPECT_EQ(a.NumEntry, b.NumEntry);
        EXPECT_EQ(a.UserCreated, b.UserCreated);
        ASSERT_EQ(a.UnitsCount(), b.UnitsCount());
        for (int u = 0; u < a.UnitsCount(); ++u) {
            EXPECT_EQ(a.GetUnit(u).Caption, b.GetUnit(u).Caption);
            EXPECT_EQ(a.GetUnit(u).Definition, b.GetUnit(u).Definition);
            EXPECT_EQ(a.GetUnit(u).Conversion, b.GetUnit(u).Conversion);
            EXPECT_EQ(a.GetUnit(u).Hidden, b.GetUnit(u).Hidden);
        }
    }
    // Reading from a directory that does not exist raises EReadError.
    EXPECT_THROW(copy.Read((file.parent_path() / "missing" / "none.dat").string()), EReadError);
}
