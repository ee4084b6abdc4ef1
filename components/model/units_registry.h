#pragma once
// A registry of measurement-unit categories (length, time, force, temperature, angle, computer
// bits), each a list of units with their size in the category's base unit, a converter for one
// number, and a stored file form in the value encoding of component streams. The program builds
// one registry at start and frees it at shut-down; the tables convert only through unit codes.

#include <memory>
#include <string>

#include "exceptions.h"
#include "object_list.h"

class ValueReader;
class ValueWriter;

// A symbol or category name that already exists.
class eNameError : public Exception {
public:
    using Exception::Exception;
};

class TUnit {
public:
    TUnit() = default;
    static std::unique_ptr<TUnit> CreateFromReader(ValueReader& reader);
    void Read(ValueReader& reader);
    void Write(ValueWriter& writer) const;

    std::string Caption;     // the symbol, unique within its category
    std::string Definition;  // the name
    long double Conversion = 0;  // size in base units of the category
    bool UserCreated = false;
    bool Hidden = false;
};

class TCategory {
public:
    TCategory() = default;
    static std::unique_ptr<TCategory> CreateFromReader(ValueReader& reader);

    // Appends a user-created unit; the first unit of a category becomes its base.
    void AddUnit(const std::string& symbol, const std::string& name, long double conversion);
    void RemoveUnit(int index);
    void ClearUserUnits();
    // Rescales every conversion to unit index; -1 means no base unit.
    void SetBaseUnit(int index);
    int BaseUnit() const { return fBaseUnit; }
    bool SetActiveUnit(const std::string& symbol);
    bool SetSelectedUnit(const std::string& symbol);

    // NumEntry, expressed in ActiveUnit, expressed in unit index.
    long double Convert(int index) const;
    long double ConvertToSelected() const;

    int UnitsCount() const { return FUnits.Count(); }
    int VisibleUnitsCount() const;
    TUnit& GetUnit(int index) const { return *FUnits.GetItem(index); }

    void Read(ValueReader& reader);
    void Write(ValueWriter& writer) const;

    std::string Caption;
    int SelectedUnit = 0;
    bool UserCreated = false;
    int ActiveUnit = 0;
    long double NumEntry = 1.0L;

private:
    int IndexOfSymbol(const std::string& symbol) const;

    TObjectList<TUnit> FUnits;
    int fBaseUnit = 0;
};

class TCategories {
public:
    void AddCategory(const std::string& caption);
    void RemoveCategory(int index);
    void ClearUserCategories();
    // True when any unit of any category was created by the user.
    bool Modified() const;
    // Index of the first category holding a unit of that symbol, else -1.
    int InCategory(const std::string& symbol) const;

    int CategoriesCount() const { return FCategories.Count(); }
    TCategory& GetCategories(int index) const;

    void Read(const std::string& fileName);
    void Write(const std::string& fileName) const;

    bool LastUsed = false;
    std::string Caption;

private:
    TObjectList<TCategory> FCategories;
};

// The program's registry, built before any window and freed at shut-down.
extern const std::unique_ptr<TCategories> UnitCategories;
