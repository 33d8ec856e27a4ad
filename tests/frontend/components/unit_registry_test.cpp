/*
 * Tests the unit registry: a TCategories list of named categories, each TCategory holding units
 * with a symbol, a description and a factor relative to the category's base unit, plus a base
 * index and two selection indexes. Names and symbols must be unique, compared case-sensitively,
 * and a refused add changes nothing. Any index outside a list throws std::out_of_range with a
 * fixed message. Changing the base rescales every factor, and deleting a unit shifts the base and
 * selections that sit after it. The last tests check the registry that buildStandardRegistry
 * builds at start-up: its categories, units, bases and factors.
 */
#include "components/unit_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantu::units {
namespace {

// Runs the action and returns the what() text of any std::exception it throws, or a fixed marker
// if nothing is thrown, so tests can compare exact messages; exceptions not derived from
// std::exception pass through.
template <typename Action>
std::string messageOf(Action action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

// Collects the symbols in index order so a whole unit list can be compared in one EXPECT_EQ.
std::vector<std::string> symbolsOf(const TCategory& c) {
    std::vector<std::string> symbols;
    for (int i = 0; i < c.unitCount(); ++i) symbols.push_back(c.unit(i).symbol());
    return symbols;
}

// ---- categories ----

TEST(TCategories, NewCategoryIsEnabledEmptyAndWithoutBase) {
    TCategories registry;
    TCategory& c = registry.addCategory("Length");
    EXPECT_EQ(registry.count(), 1);
    // addCategory hands back a reference to the stored category itself, not a copy, so both
    // addresses match.
    EXPECT_EQ(&registry.category(0), &c);
    EXPECT_EQ(c.name(), "Length");
    EXPECT_EQ(c.unitCount(), 0);
    // A base index of -1 marks a category with no base unit; adding the first unit sets it to 0.
    EXPECT_EQ(c.baseIndex(), -1);
    EXPECT_TRUE(c.enabled());
    EXPECT_EQ(c.scale(), 1.0L);
}

TEST(TCategories, DuplicateNameIsRefusedAndNothingAdded) {
    TCategories registry;
    registry.addCategory("Length");
    EXPECT_THROW(registry.addCategory("Length"), eNameError);
    // The refused add leaves the registry as it was, which the count check below confirms.
    EXPECT_EQ(messageOf([&] { registry.addCategory("Length"); }), "Length already exists.");
    EXPECT_EQ(registry.count(), 1);
    registry.addCategory("length");  // names compare case-sensitively
    EXPECT_EQ(registry.count(), 2);
}

TEST(TCategories, IndexOutsideTheListNamesTheCount) {
    TCategories registry;
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) registry.addCategory(name);
    EXPECT_THROW(registry.category(6), std::out_of_range);
    const struct {
        int index;
        const char* message;
    } cases[] = {{6, "6 Out of Range 0-6"}, {-1, "-1 Out of Range 0-6"}, {100, "100 Out of Range 0-6"}};
    for (const auto& c : cases) EXPECT_EQ(messageOf([&] { registry.category(c.index); }), c.message);
    EXPECT_EQ(registry.category(5).name(), "F");
    // An empty registry refuses even index 0 and reports the range as 0-0.
    EXPECT_EQ(messageOf([] { TCategories().category(0); }), "0 Out of Range 0-0");
}

// ---- units ----

TEST(TCategory, FirstUnitBecomesBaseWithFactorOne) {
    TCategory c("Length");
    // The first unit's factor is forced to 1 whatever is passed in; units added later keep the
    // factor they are given.
    c.addUnit("mm", "millimeters", 0.001L);
    c.addUnit("m", "meters", 1000.0L);
    EXPECT_EQ(c.baseIndex(), 0);
    EXPECT_EQ(c.unit(0).factor(), 1.0L);
    EXPECT_EQ(c.unit(1).factor(), 1000.0L);
    EXPECT_EQ(c.unit(1).description(), "meters");
    // A new unit starts with flag1 set and flag2 clear.
    EXPECT_TRUE(c.unit(1).flag1());
    EXPECT_FALSE(c.unit(1).flag2());
}

TEST(TCategory, DuplicateSymbolIsRefusedAndNothingAdded) {
    TCategory c("Length");
    c.addUnit("m", "meters", 1.0L);
    EXPECT_THROW(c.addUnit("m", "metres", 1.0L), eNameError);
    // Symbols get a longer message than category names: a second sentence follows "already
    // exists."
    EXPECT_EQ(messageOf([&] { c.addUnit("m", "metres", 1.0L); }), "m already exists. A unit's symbol must be unique.");
    EXPECT_EQ(c.unitCount(), 1);
    c.addUnit("M", "mega", 1.0e6L);  // symbols compare case-sensitively
    EXPECT_EQ(c.unitCount(), 2);
}

TEST(TCategory, UnitIndexOutsideTheListIsRefused) {
    TCategory c("Time");
    c.addUnit("s", "seconds", 1.0L);
    // Units use the same "<index> Out of Range 0-<count>" text as categories.
    EXPECT_EQ(messageOf([&] { c.unit(1); }), "1 Out of Range 0-1");
    // Refused calls leave both the unit list and the base untouched, as the two checks below show.
    EXPECT_THROW(c.setBaseUnit(2), std::out_of_range);
    EXPECT_THROW(c.deleteUnit(-1), std::out_of_range);
    EXPECT_EQ(c.unitCount(), 1);
    EXPECT_EQ(c.baseIndex(), 0);
}

TEST(TCategory, SettingTheBaseRescalesEveryUnit) {
    TCategory c("Length");
    c.addUnit("mm", "millimeters", 1.0L);
    c.addUnit("m", "meters", 1000.0L);
    c.addUnit("km", "kilometers", 1.0e6L);
    c.addUnit("in", "inches", 25.4L);
    // Every factor is divided by the new base's old factor: mm becomes 1/1000, km 1e6/1000 = 1000,
    // in 25.4/1000.
    c.setBaseUnit(1);
    EXPECT_EQ(c.baseIndex(), 1);
    EXPECT_EQ(c.unit(1).factor(), 1.0L);
    EXPECT_EQ(c.unit(0).factor(), 1.0L / 1000.0L);
    EXPECT_EQ(c.unit(2).factor(), 1000.0L);
    EXPECT_EQ(c.unit(3).factor(), 25.4L / 1000.0L);

    // Factors keep the scale of the last base, so km stays at 1000 with no base set.
    c.setBaseUnit(-1);  // clears the index only
    EXPECT_EQ(c.baseIndex(), -1);
    EXPECT_EQ(c.unit(2).factor(), 1000.0L);
}

// Four units a b c d with the base and the two selections placed as given; deleting one
// unit moves every index.
struct DeleteCase {
    // Indexes before the deletion; -1 in baseAfter means the base unit itself was deleted.
    int base, selection0, selection1;
    int deleted;
    int baseAfter, selection0After, selection1After;
};

class DeleteUnitTest : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteUnitTest, ShiftsBaseAndSelections) {
    const DeleteCase& d = GetParam();
    TCategory c("Test");
    for (const char* s : {"a", "b", "c", "d"}) c.addUnit(s, s, 1.0L);
    // All factors are 1, so setting the base changes no factor here and only places the index.
    c.setBaseUnit(d.base);
    c.setSelection(0, d.selection0);
    c.setSelection(1, d.selection1);

    // The symbol is taken before deleting, so indexOf can confirm below that no unit still carries
    // it.
    const std::string gone = c.unit(d.deleted).symbol();
    c.deleteUnit(d.deleted);

    EXPECT_EQ(c.unitCount(), 3);
    EXPECT_EQ(c.indexOf(gone), -1);
    EXPECT_EQ(c.baseIndex(), d.baseAfter);
    EXPECT_EQ(c.selection(0), d.selection0After);
    EXPECT_EQ(c.selection(1), d.selection1After);
}

// Tracing the third case: deleting d (index 3), which is both the base and selection 0, clears the
// base to -1, moves selection 0 to c (index 2) and leaves selection 1 on a (index 0).
INSTANTIATE_TEST_SUITE_P(
    Indexes, DeleteUnitTest,
    ::testing::Values(
        DeleteCase{2, 3, 1, 0, 1, 2, 0},   // every index after the deleted unit drops by one
        DeleteCase{1, 1, 1, 1, -1, 1, 1},  // the base goes; a selection on a middle unit stays
        DeleteCase{3, 3, 0, 3, -1, 2, 0},  // a selection on the last unit moves to the previous one
        DeleteCase{0, 2, 2, 3, 0, 2, 2},   // before the deleted unit: unchanged
        DeleteCase{3, 1, 2, 2, 2, 1, 2})); // selection on the deleted middle unit now names the next

// Deleting the last unit clears the base but never moves a selection below 0, so both selections
// still read 0 on an empty list.
TEST(TCategory, DeletingTheOnlyUnitLeavesTheSelectionInPlace) {
    TCategory c("Test");
    c.addUnit("a", "a", 1.0L);
    c.setSelection(0, 0);
    c.setSelection(1, 0);
    c.deleteUnit(0);
    EXPECT_EQ(c.unitCount(), 0);
    EXPECT_EQ(c.baseIndex(), -1);
    EXPECT_EQ(c.selection(0), 0);
    EXPECT_EQ(c.selection(1), 0);
}

// ---- the registry at start-up ----

class StandardRegistryTest : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so every test gets its own freshly built
    // registry.
    std::unique_ptr<TCategories> registry = buildStandardRegistry();

    // Looks a category up by name through indexOf; the tests pass only names the registry holds.
    const TCategory& category(const char* name) const { return registry->category(registry->indexOf(name)); }
};

TEST_F(StandardRegistryTest, CategoriesInOrder) {
    const std::vector<std::string> expected{"Length", "Time", "Force", "Temperature", "Angle", "Computer Bits"};
    // ASSERT stops the test before the loop could read past the six expected names.
    ASSERT_EQ(registry->count(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(registry->category(i).name(), expected[static_cast<std::size_t>(i)]);
    EXPECT_EQ(messageOf([&] { registry->category(6); }), "6 Out of Range 0-6");
}

TEST_F(StandardRegistryTest, UnitsInListOrderWithoutPlaceholders) {
    EXPECT_EQ(symbolsOf(category("Length")),
              (std::vector<std::string>{"mm", "cm", "m", "km", "in", "ft", "yd", "f", "mi", "nmi", "league", "au"}));
    EXPECT_EQ(symbolsOf(category("Time")), (std::vector<std::string>{"ns", "ms", "s", "mn", "hr", "day", "wk", "mth",
                                                                      "yr", "dec", "cen", "mnm", "eon"}));
    EXPECT_EQ(symbolsOf(category("Temperature")), (std::vector<std::string>{"C", "F", "K", "R"}));
    EXPECT_EQ(symbolsOf(category("Angle")),
              (std::vector<std::string>{"rad", "sec", "min", "gr", "deg", "quad", "rev"}));
    // Force and Computer Bits are checked here by count only; some of their symbols appear in the
    // factor test below.
    EXPECT_EQ(category("Force").unitCount(), 11);
    EXPECT_EQ(category("Computer Bits").unitCount(), 10);
}

TEST_F(StandardRegistryTest, BaseAndSelectionsAtTheBaseUnit) {
    const struct {
        const char* category;
        const char* base;
    } cases[] = {{"Length", "m"}, {"Time", "s"},   {"Force", "N"},
                 {"Temperature", "C"}, {"Angle", "deg"}, {"Computer Bits", "B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        const TCategory& cat = category(c.category);
        // ASSERT leaves the whole test, not just this case, so a missing base stops the remaining
        // categories too.
        ASSERT_GE(cat.baseIndex(), 0);
        EXPECT_EQ(cat.unit(cat.baseIndex()).symbol(), c.base);
        EXPECT_EQ(cat.unit(cat.baseIndex()).factor(), 1.0L);
        EXPECT_EQ(cat.selection(0), cat.baseIndex());
        EXPECT_EQ(cat.selection(1), cat.baseIndex());
        EXPECT_TRUE(cat.enabled());
    }
}

// Each factor is the unit's size in base units: inches against metres gives 0.0254, radians
// against degrees gives 180/pi, bits against bytes gives 1/8.
TEST_F(StandardRegistryTest, FactorsRelativeToTheBase) {
    const struct {
        const char* category;
        const char* symbol;
        const char* description;
        long double factor;
    } cases[] = {
        {"Length", "mm", "millimeters", 0.001L},
        {"Length", "in", "inches", 0.0254L},
        {"Length", "mi", "miles, statute", 1609.344L},
        {"Length", "nmi", "nautical miles, U.S.", 1852.0L},
        {"Length", "au", "astronomical units", 1.4959789e11L},
        {"Time", "ns", "nanoseconds", 1e-9L},
        {"Time", "hr", "hours", 3600.0L},
        {"Time", "mnm", "millenia", 31557600000.0L},
        {"Time", "eon", "eons", 3.15576e16L},
        {"Force", "kN", "kilonewtons", 1000.0L},
        // the pound-force as defined: 0.45359237 kg x 9.80665 m/s^2
        {"Force", "lb", "pounds force", 4.4482216152605L},
        {"Force", "oz", "ounces force", 0.27801385095378125L},
        {"Force", "kip", "kilopounds", 4448.2216152605L},
        {"Force", "ton", "U.S. Tons force, short", 8896.443230521L},
        {"Temperature", "F", "Fahrenheit", 1.0L},
        {"Angle", "rad", "radians", 57.29577951308232L},  // 180 / pi
        {"Angle", "sec", "seconds", 1.0L / 3600.0L},
        {"Angle", "min", "minutes", 1.0L / 60.0L},
        {"Angle", "gr", "grades", 0.9L},
        {"Angle", "rev", "revolutions", 360.0L},
        {"Computer Bits", "b", "bits", 0.125L},
        {"Computer Bits", "Kb", "kilobits", 128.0L},
        {"Computer Bits", "KB", "kilobytes", 1024.0L},
        {"Computer Bits", "TB", "terabytes", 1099511627776.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " " + c.symbol);
        const TCategory& cat = category(c.category);
        const int i = cat.indexOf(c.symbol);
        // Stops before unit(-1) would throw for a symbol that is missing.
        ASSERT_GE(i, 0);
        EXPECT_EQ(cat.unit(i).description(), c.description);
        // The ratio is compared with 1, so one relative tolerance covers factors from 1e-9 up to
        // 3e16.
        EXPECT_NEAR(static_cast<double>(cat.unit(i).factor() / c.factor), 1.0, 1e-15);
    }
}

}  // namespace
}  // namespace vantu::units
