// The entry-field logic: the check on leaving the field, bounds and the label.
#include "components/entry_field.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantu {
namespace {

EntryCheck enter(EntryField& field, const std::string& text) {
    field.setText(text);
    return field.exitCheck();
}

TEST(EntryField, RewritesTheEvaluatedValue) {
    EntryField f;
    EXPECT_TRUE(enter(f, "2*3").valid);
    EXPECT_EQ(f.text(), "6");
    EXPECT_TRUE(enter(f, "1/3").valid);
    EXPECT_EQ(f.text(), "0.333333333333333333");
    EXPECT_TRUE(f.valid());
    const EntryCheck bad = enter(f, "2+");
    EXPECT_FALSE(bad.valid);
    EXPECT_EQ(bad.message, "Entry could not be evaluated:\rinvalid expression");
    EXPECT_FALSE(f.valid());
}

TEST(EntryField, BoundsRefuseTheEntryAsTyped) {
    EntryField f;
    f.setMinVal(0.001L);
    f.setMaxVal(10);
    EntryCheck c = enter(f, "20");
    EXPECT_FALSE(c.valid);
    EXPECT_EQ(c.message, "Entry must be less than or equal to 10") << "an unnamed field names the bound";
    EXPECT_EQ(f.text(), "20");
    // a named field: its label and the range it allows
    struct Case {
        const char* caption;
        const char* code;
        long double min, max;
        const char* typed;
        const char* message;
    };
    constexpr long double none = std::numeric_limits<long double>::max();
    const Case cases[] = {
        {"&Total Length, TL", "L2", 0, none, "-60", "Total Length, TL (ft) must be greater than or equal to 0."},
        {"Tip &Area for Noncircular Section ", "L\u00b2", 0, none, "-1", "Tip Area for Noncircular Section (in\u00b2) must be greater than or equal to 0."},
        {"Reduction factor", "", 0.001L, 10, "0", "Reduction factor must be from 0.001 to 10."},
        {"Blow count", "", -none, 100, "101", "Blow count must be less than or equal to 100."},
    };
    for (const Case& k : cases) {
        EntryField g;
        g.caption = k.caption;
        g.unitsString = k.code;
        g.setMinVal(k.min);
        g.setMaxVal(k.max);
        c = enter(g, k.typed);
        EXPECT_FALSE(c.valid);
        EXPECT_EQ(c.message, k.message);
        EXPECT_EQ(g.text(), k.typed);
    }
    // a maximum below the current number lowers the number
    f.setNumber(8);
    f.setMaxVal(5);
    EXPECT_EQ(f.text(), "5");
    f.setNumber(-3);
    EXPECT_EQ(f.text(), "0.001");
}

TEST(EntryField, ARuleRefusesAfterTheBounds) {
    EntryField f;
    f.setMinVal(0);
    f.rule = [](long double v) { return v > 5 ? std::string() : std::string("must be deeper than 5"); };
    EXPECT_EQ(enter(f, "-1").message, "Entry must be greater than or equal to 0");
    EXPECT_EQ(enter(f, "4").message, "must be deeper than 5");
    EXPECT_TRUE(enter(f, "6").valid);
}

TEST(EntryField, IntegerOnly) {
    EntryField f;
    f.setIntegerOnly(true);
    EXPECT_EQ(enter(f, "2.5").message, "Entry must be an integer.");
    EXPECT_EQ(enter(f, "2.0000001").message, "Entry must be an integer.");
    EXPECT_EQ(enter(f, "2+").message, "Entry must be a valid integer.");
    EXPECT_TRUE(enter(f, "7").valid);
    EXPECT_EQ(f.maxVal(), 2147483647.0L);  // bounds kept within 32 bits
    EXPECT_EQ(f.minVal(), -2147483648.0L);
}

TEST(EntryField, HexAndLabel) {
    EntryField f;
    f.hex = true;
    f.setNumber(255);
    EXPECT_EQ(f.text(), "$00FF");
    f.caption = "Pile length";
    EXPECT_EQ(f.labelText(), "Pile length");
    f.unitsString = "L2";
    EXPECT_EQ(f.labelText(), "Pile length (ft)");
    f.setUnits(2);
    EXPECT_EQ(f.labelText(), "Pile length (m)");
    f.setUnits(7);
    EXPECT_EQ(f.units(), 3);
    EXPECT_EQ(f.labelText(), "Pile length (L2)");
    f.setUnits(0);
    EXPECT_EQ(f.units(), 1);
}

TEST(EntryField, OperatorsExtendASelectedValue) {
    for (char key : {'/', '*', '^', '=', '%', '!'}) EXPECT_TRUE(EntryField::extendsValue(key)) << key;
    // a sign starts a new entry, as a digit does
    for (char key : {'+', '-', '1', 'a', '.', '(', ' '}) EXPECT_FALSE(EntryField::extendsValue(key)) << key;
}

TEST(EntryField, ComboKeepsTheTypedTextAndMapsItsItems) {
    EntryField c(EntryField::Kind::Combo);
    c.setMaxVal(1000);
    c.items = {"loose", "dense"};
    c.values = {"28", "36"};
    c.setText("dense");
    EXPECT_EQ(c.number(), 36);
    EXPECT_TRUE(enter(c, "2*3").valid);
    EXPECT_EQ(c.text(), "2*3");
    EXPECT_EQ(enter(c, "2000").message, "Entry must be less than or equal to 1000");
    c.unitsString = "F1";
    c.caption = "Load";
    EXPECT_EQ(c.labelText(), "Load (lbs1)");
    EXPECT_EQ(c.valueText(1.0L / 3), "0.33333333");
}

}  // namespace
}  // namespace vantu
