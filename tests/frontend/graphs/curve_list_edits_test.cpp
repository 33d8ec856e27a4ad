// The rules of the "Legend" and "Active Curves" dialogs, without the dialogs.
#include <gtest/gtest.h>

#include "graphs/active_curves.h"
#include "graphs/legend_names.h"

namespace vantu {
namespace {

TGraphPlot threeCurves() {
    TGraphPlot g;
    g.setCurveCount(3);
    g.line(0).name = "FHWA";
    g.line(2).name = "API";
    return g;
}

TEST(LegendNames, EntriesAreDisplayNamesAndMayNotBeEmptied) {
    TGraphPlot g = threeCurves();
    LegendNames names(g);
    ASSERT_EQ(names.count(), 3);
    EXPECT_EQ(names.names(), (std::vector<std::string>{"FHWA", "Curve #2", "API"}));
    EXPECT_EQ(names.selected(), 0);

    names.select(1);
    EXPECT_FALSE(names.store(""));  // "The line must have a name!"
    EXPECT_EQ(names.name(1), "Curve #2");
    EXPECT_TRUE(names.store("USACE"));
    names.select(7);  // outside: the selection stays
    EXPECT_EQ(names.selected(), 1);
    EXPECT_TRUE(names.store("Lambda"));
    EXPECT_EQ(g.line(1).name, "");  // nothing changes before OK

    names.apply(g);
    EXPECT_EQ(g.line(0).name, "FHWA");
    EXPECT_EQ(g.line(1).name, "Lambda");  // a name of its own from now on
    EXPECT_EQ(g.line(2).name, "API");
    EXPECT_EQ(std::string(kEmptyLegendNameMessage), "The line must have a name!");
}

TEST(LegendNames, NoCurvesNoSelection) {
    TGraphPlot g;
    LegendNames names(g);
    EXPECT_EQ(names.selected(), -1);
    EXPECT_TRUE(names.store(""));
}

TEST(ActiveCurves, StateTextsAllSelectedAndApply) {
    TGraphPlot g = threeCurves();
    g.line(1).listed = false;
    ActiveCurvesChoice choice(g);
    EXPECT_EQ(choice.entryText(0), " yes :    FHWA");
    EXPECT_EQ(choice.entryText(1), " no  :    Curve #2");

    choice.toggle({0, 1, 5});
    EXPECT_FALSE(choice.listed(0));
    EXPECT_TRUE(choice.listed(1));
    choice.activateAll();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(choice.listed(i));
    choice.deactivateAll();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(choice.entryText(i).substr(0, 7), " no  : ");
    EXPECT_FALSE(g.line(0).listed == false);  // nothing changes before OK

    choice.apply(g);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(g.line(i).listed);
}

}  // namespace
}  // namespace vantu
