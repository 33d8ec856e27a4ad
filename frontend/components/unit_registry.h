// The general units registry: categories (Length, Time, Force ...) of units, each unit
// sized in its category's base unit. The program keeps one for the whole run
// (standardRegistry()); it is where every conversion factor comes from: the unit codes of
// the entry fields, tables and graphs take the sizes of the inch, foot, pound-force, kip
// and ton from it (unit_codes.h).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantu::units {

// A name or symbol that already exists.
class eNameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An index outside the list: "<index> Out of Range 0-<count>".
class ERangeError : public std::out_of_range {
public:
    ERangeError(int index, int count);
};

class TUnit {
public:
    TUnit(std::string symbol, std::string description, long double factor);

    const std::string& symbol() const { return symbol_; }
    const std::string& description() const { return description_; }
    // The size of one of this unit in the category's base unit.
    long double factor() const { return factor_; }
    // Two flags kept with every unit, true and false when it is added; nothing in the
    // program reads them.
    bool flag1() const { return flag1_; }
    bool flag2() const { return flag2_; }
    void setFlag1(bool value) { flag1_ = value; }
    void setFlag2(bool value) { flag2_ = value; }

private:
    friend class TCategory;
    std::string symbol_;
    std::string description_;
    long double factor_;
    bool flag1_ = true;
    bool flag2_ = false;
};

class TCategory {
public:
    static constexpr int kSelections = 2;

    explicit TCategory(std::string name);

    const std::string& name() const { return name_; }

    // Appends a unit; symbols are unique within the category (eNameError otherwise).
    // The first unit becomes the base unit with a factor of exactly 1.
    TUnit& addUnit(std::string_view symbol, std::string_view description, long double factor);
    TUnit& unit(int index);
    const TUnit& unit(int index) const;
    int unitCount() const { return static_cast<int>(units_.size()); }
    // Index of the unit with this symbol, -1 when there is none.
    int indexOf(std::string_view symbol) const;

    // -1 when the category has no base unit.
    int baseIndex() const { return base_; }
    // Rescales every unit to unit `index` and makes it the base; -1 only clears the base.
    void setBaseUnit(int index);
    // Removes a unit and shifts the base and the selections that follow it.
    void deleteUnit(int index);

    // Two selected-unit indexes (slot 0 and 1), -1 for none; set to the base at start-up.
    int selection(int slot) const;
    void setSelection(int slot, int index);

    bool enabled() const { return enabled_; }
    void setEnabled(bool value) { enabled_ = value; }
    long double scale() const { return scale_; }
    void setScale(long double value) { scale_ = value; }

private:
    void checkIndex(int index) const;
    static void checkSlot(int slot);

    std::string name_;
    std::vector<std::unique_ptr<TUnit>> units_;
    int base_ = -1;
    int selections_[kSelections] = {-1, -1};
    bool enabled_ = true;
    long double scale_ = 1.0L;
};

class TCategories {
public:
    // Appends an empty, enabled category without a base; names are unique (eNameError).
    TCategory& addCategory(std::string_view name);
    TCategory& category(int index);
    const TCategory& category(int index) const;
    int count() const { return static_cast<int>(categories_.size()); }
    // Index of the category with this name, -1 when there is none.
    int indexOf(std::string_view name) const;

private:
    void checkIndex(int index) const;

    std::vector<std::unique_ptr<TCategory>> categories_;
};

// The registry's contents at start-up: Length, Time, Force, Temperature, Angle and
// Computer Bits, each with its base unit selected.
std::unique_ptr<TCategories> buildStandardRegistry();

// The one registry of the run, built on first use.
const TCategories& standardRegistry();
// The size of a unit of the standard registry in its category's base unit ("Length",
// "ft" gives 0.3048); a name that is not there fails with the registry's range error.
long double unitSize(std::string_view category, std::string_view symbol);

}  // namespace vantu::units
