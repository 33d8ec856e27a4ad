// The verification depths, the cross-section table and the CPT curve set whole: a list
// that breaks a table's rules leaves the project as it was.
#include "project/table_values.h"

#include <gtest/gtest.h>

namespace vantu {
namespace {

// Only the empty string counts as success for each setter. Any other return is the reason shown to
// the user.
TEST(TableValues, ListsAreSetWhole) {
    TableRegistry registry;
    TProgramData p(registry);
    // A new project's verification table starts with a single row at depth 0.
    EXPECT_EQ(VerificationDepths(p), std::vector<long double>{0});  // the table's one row
    EXPECT_EQ(SetVerificationDepths(p, {12, 3, 40}), "") << "print depths need no order";
    EXPECT_EQ(VerificationDepths(p), (std::vector<long double>{12, 3, 40}));
    // A repeated depth with two values gives a step in the area. Equal depths pass because the
    // rule only forbids depths that decrease.
    const std::vector<DepthValue> area{{0, 50}, {20, 50}, {20, 40}, {60, 40}};  // a step at 20
    EXPECT_EQ(SetAreaTable(p, area), "");
    EXPECT_EQ(AreaTable(p), area);
    EXPECT_EQ(SetCptCurve(p, {{0, 0}, {1.5, 80}}), "");
    EXPECT_EQ(p.CptCount(), 2);
    // An empty curve is allowed and clears the CPT table to zero rows.
    EXPECT_EQ(SetCptCurve(p, {}), "") << "a project without CPT data";
    EXPECT_EQ(p.CptCount(), 0);
}

// Each refusal below returns its reason and must leave the table as it was. The closing checks
// compare against the lists stored at the start.
TEST(TableValues, RefusedListsChangeNothing) {
    TableRegistry registry;
    TProgramData p(registry);
    ASSERT_EQ(SetAreaTable(p, {{0, 50}, {60, 40}}), "");
    ASSERT_EQ(SetCptCurve(p, {{1, 10}}), "");
    EXPECT_EQ(SetVerificationDepths(p, {}), "the table takes 1 to 100 depths, not 0.");
    EXPECT_EQ(SetVerificationDepths(p, {5, -2}), "Depth below ground surface (ft) of row 2 is -2: it must be 0 or more.");
    EXPECT_EQ(SetAreaTable(p, {{0, 50}, {10, 50}, {5, 50}}),
              "Distance from pile head (ft) of row 3 is 5, less than the 10 of row 2: the depths must not decrease down "
              "the table.");
    // The area table needs at least 2 rows, while the verification depths need at least 1.
    EXPECT_EQ(SetAreaTable(p, std::vector<DepthValue>(101, {0, 1})), "the table takes 2 to 100 rows, not 101.");
    EXPECT_EQ(SetCptCurve(p, {{1, -10}}), "Qc (ksf) of row 1 is -10: it must be 0 or more.");
    // In unit system 2 the column captions in the messages change from ft and ksf to m.
    p.SetUnitSystem(2);
    EXPECT_EQ(SetCptCurve(p, {{2, 10}, {1, 10}}),
              "Depth (m) of row 2 is 1, less than the 2 of row 1: the depths must not decrease down the table.");
    EXPECT_EQ(VerificationDepths(p), std::vector<long double>{0});
    EXPECT_EQ(AreaTable(p).size(), 2u);
    EXPECT_EQ(p.CptCount(), 1);
}

}  // namespace
}  // namespace vantu
