/*
 * Implements the units registry: each category owns its units through unique_ptr, and each unit's
 * factor is its size in the category's base unit. Indexes outside their list throw ERangeError,
 * and repeated names or symbols throw eNameError. setBaseUnit rescales all factors so the chosen
 * unit has factor 1, and deleteUnit moves the base and the two selections so they keep naming the
 * same units after the list shifts. buildStandardRegistry fills six categories from tables written
 * in the size of their first entry, then sets the base, points the selections at it and drops any
 * placeholder. standardRegistry keeps one built registry, and unitSize reads a factor by names.
 */
#include "components/unit_registry.h"

#include <initializer_list>
#include <utility>

namespace vantu::units {

// The count in the message is the list's size, so the highest valid index is one less: index 5 in
// a list of 5 reads "5 Out of Range 0-5".
ERangeError::ERangeError(int index, int count)
    : std::out_of_range(std::to_string(index) + " Out of Range 0-" + std::to_string(count)) {}

// ---- TUnit ----

TUnit::TUnit(std::string symbol, std::string description, long double factor)
    : symbol_(std::move(symbol)), description_(std::move(description)), factor_(factor) {}

// ---- TCategory ----

TCategory::TCategory(std::string name) : name_(std::move(name)) {}

void TCategory::checkIndex(int index) const {
    if (index < 0 || index >= unitCount()) throw ERangeError(index, unitCount());
}

void TCategory::checkSlot(int slot) {
    if (slot < 0 || slot >= kSelections) throw ERangeError(slot, kSelections);
}

TUnit& TCategory::unit(int index) {
    checkIndex(index);
    return *units_[static_cast<std::size_t>(index)];
}

const TUnit& TCategory::unit(int index) const {
    checkIndex(index);
    return *units_[static_cast<std::size_t>(index)];
}

int TCategory::indexOf(std::string_view symbol) const {
    for (int i = 0; i < unitCount(); ++i)
        if (units_[static_cast<std::size_t>(i)]->symbol() == symbol) return i;
    return -1;
}

TUnit& TCategory::addUnit(std::string_view symbol, std::string_view description, long double factor) {
    // Symbols are compared exactly, so case counts: "b" and "B" in Computer Bits are two different
    // units.
    if (indexOf(symbol) >= 0)
        throw eNameError(std::string(symbol) + " already exists. A unit's symbol must be unique.");
    // Only the first unit's factor is forced to 1, whatever was passed, and it becomes the base;
    // later factors are kept as given, so a table must be written in the size of its first entry.
    const bool first = units_.empty();
    units_.push_back(std::make_unique<TUnit>(std::string(symbol), std::string(description), first ? 1.0L : factor));
    if (first) base_ = 0;
    return *units_.back();
}

void TCategory::setBaseUnit(int index) {
    if (index == -1) {
        base_ = -1;
        return;
    }
    checkIndex(index);
    TUnit& base = *units_[static_cast<std::size_t>(index)];
    // Every other factor is divided before the base is set to 1, because the base's old factor is
    // the divisor; resetting it first would leave the others unscaled. Example: with mm at 1 and m
    // at 1000, choosing m gives mm 0.001, in 0.0254 and ft 0.3048.
    for (auto& u : units_)
        if (u.get() != &base) u->factor_ /= base.factor_;
    base.factor_ = 1.0L;
    base_ = index;
}

void TCategory::deleteUnit(int index) {
    checkIndex(index);
    const int last = unitCount() - 1;
    // A deleted base leaves the category without one; a base after the deleted unit moves down so
    // it names the same unit.
    if (base_ == index)
        base_ = -1;
    else if (base_ > index)
        --base_;
    // A selection after the deleted unit moves down with it. A selection on the deleted unit keeps
    // its index, which now names the unit that followed, unless the deleted unit was the last of
    // several; then it moves back: with three units and slot 0 on 2, deleting 2 leaves slot 0 on
    // 1.
    for (int& s : selections_) {
        if (s > index)
            --s;
        else if (s == index && index == last && last > 0)
            s = index - 1;
    }
    units_.erase(units_.begin() + index);
}

int TCategory::selection(int slot) const {
    checkSlot(slot);
    return selections_[slot];
}

void TCategory::setSelection(int slot, int index) {
    checkSlot(slot);
    if (index != -1) checkIndex(index);
    selections_[slot] = index;
}

// ---- TCategories ----

void TCategories::checkIndex(int index) const {
    if (index < 0 || index >= count()) throw ERangeError(index, count());
}

int TCategories::indexOf(std::string_view name) const {
    for (int i = 0; i < count(); ++i)
        if (categories_[static_cast<std::size_t>(i)]->name() == name) return i;
    return -1;
}

TCategory& TCategories::addCategory(std::string_view name) {
    if (indexOf(name) >= 0) throw eNameError(std::string(name) + " already exists.");
    categories_.push_back(std::make_unique<TCategory>(std::string(name)));
    return *categories_.back();
}

TCategory& TCategories::category(int index) {
    checkIndex(index);
    return *categories_[static_cast<std::size_t>(index)];
}

const TCategory& TCategories::category(int index) const {
    checkIndex(index);
    return *categories_[static_cast<std::size_t>(index)];
}

// ---- the registry at start-up ----

namespace {

struct UnitEntry {
    std::string_view symbol;
    std::string_view description;
    long double factor;
};

// A category as built at start-up. Its factors are given in the unit of the first entry
// (a placeholder where that unit is not a natural one), then the base is set and the
// placeholder removed.
struct CategoryEntry {
    std::string_view name;
    // True when entry 0 exists only so the real units keep their given factors, since addUnit
    // forces the first factor to 1.
    bool firstIsPlaceholder;
    // A symbol not in the list gives -1, which clears the base and sets both selections to none.
    std::string_view base;
    std::initializer_list<UnitEntry> units;
};

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kPoundForce = 4.4482216152605L;  // newtons

void addStandardCategory(TCategories& registry, const CategoryEntry& entry) {
    TCategory& category = registry.addCategory(entry.name);
    for (const UnitEntry& u : entry.units) category.addUnit(u.symbol, u.description, u.factor);
    // The order matters: factors are rescaled to the base and both selections point at it before
    // the placeholder is deleted, so the base and selections shift down with the list. For Time, s
    // is index 3, and after the deletion the base and selections are 2.
    const int base = category.indexOf(entry.base);
    category.setBaseUnit(base);
    for (int slot = 0; slot < TCategory::kSelections; ++slot) category.setSelection(slot, base);
    if (entry.firstIsPlaceholder) category.deleteUnit(0);
}

}  // namespace

// After rescaling, Angle's rad is 360/(2π), about 57.2958 deg, and rev is 360; Computer Bits' b is
// 0.125 B and KB is 1024 B.
std::unique_ptr<TCategories> buildStandardRegistry() {
    auto registry = std::make_unique<TCategories>();

    // Lengths in millimetres.
    addStandardCategory(*registry, {"Length", false, "m",
                                    {{"mm", "millimeters", 1.0L},
                                     {"cm", "centimeters", 10.0L},
                                     {"m", "meters", 1000.0L},
                                     {"km", "kilometers", 1.0e6L},
                                     {"in", "inches", 25.4L},
                                     {"ft", "feet", 304.8L},
                                     {"yd", "yards", 914.4L},
                                     {"f", "fathoms", 1828.8L},
                                     {"mi", "miles, statute", 1609344.0L},
                                     {"nmi", "nautical miles, U.S.", 1852000.0L},
                                     {"league", "leagues, statute", 4828032.0L},
                                     {"au", "astronomical units", 1.4959789e14L}}});

    // Times in seconds, after a placeholder second.
    addStandardCategory(*registry, {"Time", true, "s",
                                    {{"PH s", "seconds", 1.0L},
                                     {"ns", "nanoseconds", 1.0e-9L},
                                     {"ms", "milliseconds", 0.001L},
                                     {"s", "seconds", 1.0L},
                                     {"mn", "minutes", 60.0L},
                                     {"hr", "hours", 3600.0L},
                                     {"day", "days", 86400.0L},
                                     {"wk", "weeks", 604800.0L},
                                     {"mth", "months", 2629800.0L},
                                     {"yr", "years", 31557600.0L},
                                     {"dec", "decades", 315576000.0L},
                                     {"cen", "centuries", 3155760000.0L},
                                     {"mnm", "millenia", 31557600000.0L},
                                     {"eon", "eons", 3.15576e16L}}});

    // Forces in newtons.
    addStandardCategory(*registry, {"Force", false, "N",
                                    {{"N", "newtons", 1.0L},
                                     {"kN", "kilonewtons", 1000.0L},
                                     {"amu", "atomic mass units", 1.6284334591e-26L},
                                     {"mg", "milligrams", 9.80665e-6L},
                                     {"g", "grams force", 0.00980665L},
                                     {"kg", "kilograms force", 9.80665L},
                                     {"tn", "metric tons", 9806.65L},
                                     // The pound-force is defined as 0.45359237 kg times the standard
                                     // gravity 9.80665 m/s^2: 4.4482216152605 N exactly.
                                     {"oz", "ounces force", kPoundForce / 16},
                                     {"lb", "pounds force", kPoundForce},
                                     {"kip", "kilopounds", kPoundForce * 1000},
                                     {"ton", "U.S. Tons force, short", kPoundForce * 2000}}});

    // Temperatures carry no scale or offset: every factor is 1.
    addStandardCategory(*registry, {"Temperature", false, "C",
                                    {{"C", "Celsius", 1.0L},
                                     {"F", "Fahrenheit", 1.0L},
                                     {"K", "Kelvin", 1.0L},
                                     {"R", "Rankine", 1.0L}}});

    // Angles in revolutions, after a placeholder revolution.
    addStandardCategory(*registry, {"Angle", true, "deg",
                                    {{"PH rev", "place holder", 1.0L},
                                     {"rad", "radians", 1.0L / (2.0L * kPi)},
                                     {"sec", "seconds", 1.0L / 1296000.0L},
                                     {"min", "minutes", 1.0L / 21600.0L},
                                     {"gr", "grades", 1.0L / 400.0L},
                                     {"deg", "degrees", 1.0L / 360.0L},
                                     {"quad", "quadrants", 0.25L},
                                     {"rev", "revolutions", 1.0L}}});

    // Sizes in bits.
    addStandardCategory(*registry, {"Computer Bits", false, "B",
                                    {{"b", "bits", 1.0L},
                                     {"Kb", "kilobits", 1024.0L},
                                     {"Mb", "megabits", 1048576.0L},
                                     {"Gb", "gigabits", 1073741824.0L},
                                     {"Tb", "terabits", 1099511627776.0L},
                                     {"B", "bytes", 8.0L},
                                     {"KB", "kilobytes", 8192.0L},
                                     {"MB", "megabytes", 8388608.0L},
                                     {"GB", "gigabytes", 8589934592.0L},
                                     {"TB", "terabytes", 8796093022208.0L}}});

    return registry;
}

const TCategories& standardRegistry() {
    // A function-local static, so the registry is built on the first call only and lives until the
    // program ends; callers get a const reference.
    static const std::unique_ptr<TCategories> registry = buildStandardRegistry();
    return *registry;
}

long double unitSize(std::string_view category, std::string_view symbol) {
    const TCategories& registry = standardRegistry();
    // A missing name gives -1 from indexOf, and category() or unit() then throws ERangeError.
    // Example: ("Length", "in") gives 0.0254, with m as base.
    const TCategory& c = registry.category(registry.indexOf(category));
    return c.unit(c.indexOf(symbol)).factor();
}

}  // namespace vantu::units
