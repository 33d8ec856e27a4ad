// The entry-field logic: the check on leaving the field, bounds and the label.
#include "components/entry_field.h"

#include <gtest/gtest.h>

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

TEST(EntryField, BoundsReplaceTheTextWithTheViolatedBound) {
    EntryField f;
    f.setMinVal(0.001L);
    f.setMaxVal(10);
    EntryCheck c = enter(f, "20");
    EXPECT_EQ(c.message, "Entry must be less than or equal to 10");
    EXPECT_EQ(f.text(), "10");
    c = enter(f, "0");
    EXPECT_EQ(c.message, "Entry must be greater than or equal to 0.001");
    EXPECT_EQ(f.text(), "0.001");
    // a maximum below the current number lowers the number
    f.setNumber(8);
    f.setMaxVal(5);
    EXPECT_EQ(f.text(), "5");
    f.setNumber(-3);
    EXPECT_EQ(f.text(), "0.001");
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
    for (char key : {'+', '-', '/', '*', '^', '=', '%', '!'}) EXPECT_TRUE(EntryField::extendsValue(key)) << key;
    for (char key : {'1', 'a', '.', '(', ' '}) EXPECT_FALSE(EntryField::extendsValue(key)) << key;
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
