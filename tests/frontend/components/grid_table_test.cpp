// The grid-table model: rows in groups, linked depth pairs, nested tables chosen by the
// first column, entry rules, unit switching and the column definition stream.
#include "components/grid_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "components/evaluator.h"
#include "components/typed_stream.h"

namespace vantu {
namespace {

std::unique_ptr<TFloatColumn> floatColumn(std::vector<std::string> header, std::string code, long double def = 0,
                                          bool topDepth = false) {
    auto c = std::make_unique<TFloatColumn>();
    c->headerLines = std::move(header);
    c->unitCode = std::move(code);
    c->defaultValue = def;
    c->topDepth = topDepth;
    return c;
}

// The program's layer table: type (sand / clay), top and bottom depth, the layer's
// property table, a limit and a factor; sand and clay property templates of two rows.
struct LayerTables {
    TableRegistry registry;
    TGridTable sand{registry}, clay{registry}, layers{registry};
    LayerTables() {
        sand.caption = "Sand Data";
        sand.setIdentifier(1);
        sand.setMinRows(2);
        sand.addColumn(floatColumn({"Unit Weight"}, "F/L2^3", 120));
        sand.addColumn(floatColumn({"Friction Angle"}, "", 30));
        clay.caption = "Clay Data";
        clay.setIdentifier(2);
        clay.setMinRows(2);
        clay.addColumn(floatColumn({"Undrained Shear", "Strength"}, "F/L2^2", 500));

        auto type = std::make_unique<TEnumColumn>();
        type->headerLines = {"Soil Type"};
        type->items = {"sand", "clay"};
        layers.addColumn(std::move(type));
        layers.addColumn(floatColumn({"Depth at Top"}, "L2", 0, true));
        layers.addColumn(floatColumn({"Depth at Bottom ", "of each Layer"}, "L2"));
        auto data = std::make_unique<TTableColumn>();
        data->headerLines = {"Layer Data"};
        data->templates = {1, 2};
        layers.addColumn(std::move(data));
        layers.addColumn(floatColumn({"Max. Side Friction", ""}, "F/L2^2"));
        layers.addColumn(floatColumn({"Factor"}, "", 1.0));
    }
    long double top(int row) { return layers.cell(1, row).asReal(); }
    long double bottom(int row) { return layers.cell(2, row).asReal(); }
};

TEST(GridTable, NewLayersTakeTheTemplateOfTheirType) {
    LayerTables t;
    t.layers.addRows();
    TGridTable* nested = t.layers.cell(3, 0).asTable();
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->caption, "Sand Data");
    EXPECT_EQ(nested->rowCount(), 2);
    EXPECT_EQ(nested->cell(0, 1).asReal(), 120);
    EXPECT_EQ(nested->rowNumber(), 1);
    EXPECT_EQ(t.layers.cell(5, 0).asReal(), 1.0L);
    EXPECT_EQ(t.layers.cell(3, 0).asText(), "1: Sand Data");

    // sand to clay: a fresh clay table with its defaults
    nested->cell(0, 0).setReal(99);
    t.layers.cell(0, 0).setInteger(2);
    nested = t.layers.cell(3, 0).asTable();
    EXPECT_EQ(nested->caption, "Clay Data");
    EXPECT_EQ(nested->cell(0, 0).asReal(), 500);
}

TEST(GridTable, LinkedDepthsStayContinuous) {
    LayerTables t;
    for (int i = 0; i < 3; ++i) t.layers.addRows();
    t.layers.cell(2, 0).setReal(10);  // bottom of layer 1 is the top of layer 2
    t.layers.cell(2, 1).setReal(20);
    t.layers.cell(2, 2).setReal(30);
    EXPECT_EQ(t.top(1), 10);
    EXPECT_EQ(t.top(2), 20);
    t.layers.cell(1, 2).setReal(22);  // a top moves the bottom of the layer above
    EXPECT_EQ(t.bottom(1), 22);

    // a layer inserted between layers 2 and 3 starts with no thickness at the boundary
    t.layers.insertRows(2);
    ASSERT_EQ(t.layers.rowCount(), 4);
    EXPECT_EQ(t.top(2), 22);
    EXPECT_EQ(t.bottom(2), 22);
    EXPECT_EQ(t.top(3), 22);
    EXPECT_EQ(t.bottom(3), 30);
    EXPECT_EQ(t.layers.cell(3, 3).asTable()->rowNumber(), 4);  // nested tables renumbered

    // deleting a middle layer: the next one starts at the bottom of the one above
    t.layers.deleteRows(1);
    ASSERT_EQ(t.layers.rowCount(), 3);
    EXPECT_EQ(t.bottom(0), 10);
    EXPECT_EQ(t.top(1), 10);
    EXPECT_EQ(t.layers.cell(3, 1).asTable()->rowNumber(), 2);
    EXPECT_TRUE(t.layers.modified());
}

TEST(GridTable, UnitSwitchConvertsEveryNumericColumnAndReturns) {
    LayerTables t;
    t.layers.setUnits(2);
    t.layers.addRows();
    t.layers.cell(2, 0).setReal(12.5L);
    t.layers.cell(4, 0).setReal(48);
    t.layers.setUnits(1);
    // kN/m^2 to lbs/ft^2: 0.3048^2 m^2 / 0.0044482216152605 kN = 20.885434233150127
    EXPECT_NEAR(static_cast<double>(t.layers.cell(4, 0).asReal()), 48 * 20.885434233150127, 1e-9);
    EXPECT_EQ(t.layers.cell(5, 0).asReal(), 1.0L);  // no unit code: unchanged
    EXPECT_NEAR(static_cast<double>(t.bottom(0)), 12.5 / 0.3048, 1e-12);
    TGridTable* nested = t.layers.cell(3, 0).asTable();
    EXPECT_EQ(nested->units(), 1);
    t.layers.setUnits(2);
    EXPECT_EQ(t.layers.cell(4, 0).asText(), "48");
    EXPECT_EQ(t.layers.cell(4, 0).asReal(), 48) << "there and back: the value itself";
    EXPECT_EQ(t.bottom(0), 12.5L);
    EXPECT_EQ(t.layers.cell(2, 0).asText(), "12.5");
    EXPECT_EQ(nested->units(), 2);
}

TEST(GridTable, HeaderLinesCarryTheUnitCaption) {
    LayerTables t;
    const TColumn& friction = t.layers.column(4);
    EXPECT_EQ(friction.headerLine(0, 1), "Max. Side Friction");
    EXPECT_EQ(friction.headerLine(1, 1), " (lbs/ft^2)  ");
    EXPECT_EQ(friction.headerLine(1, 2), " (kN/m^2)  ");
    EXPECT_EQ(friction.headerLine(1, 3), " (F/L^2)  ");
    EXPECT_EQ(t.layers.column(2).headerLine(1, 1), "of each Layer (ft)  ");
    // a factor has no unit, and no empty parentheses
    const auto factor = floatColumn({"Reduction Factor", "on Side Friction"}, "", 1.0L);
    EXPECT_EQ(factor->headerLine(1, 1), "on Side Friction  ");
    EXPECT_EQ(factor->headerLine(1, 2), "on Side Friction  ");
}

TEST(GridTable, RowsInGroups) {
    TableRegistry registry;
    TGridTable table(registry);
    table.setRowGroup(2);
    auto value = std::make_unique<TIntColumn>();
    value->minimum = 0;
    value->maximum = 100;
    value->defaultValue = 7;
    auto grouped = std::make_unique<TStringColumn>();
    grouped->group = true;
    table.addColumn(std::move(value));
    table.addColumn(std::move(grouped));
    table.addRows();
    table.addRows();
    ASSERT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.rowLabel(3), "2");
    table.cell(0, 3).setInteger(42);
    table.insertRows(3);  // a group before the group of row 3
    EXPECT_EQ(table.rowCount(), 6);
    EXPECT_EQ(table.cell(0, 2).asInteger(), 7);
    EXPECT_EQ(table.cell(0, 5).asInteger(), 42);
    table.enterText(1, 4, "layer");  // a grouped column fills the group
    EXPECT_EQ(table.cell(1, 5).asText(), "layer");
    table.deleteRows(5);
    EXPECT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.cell(0, 3).asInteger(), 7);

    table.setRowGroup(0);
    EXPECT_EQ(table.rowGroup(), 1);
}

TEST(GridTable, EntryRulesAndTheirMessages) {
    TableRegistry registry;
    TGridTable table(registry);
    auto limited = std::make_unique<TIntColumn>();
    limited->minimum = 0;
    limited->maximum = 100;
    auto type = std::make_unique<TEnumColumn>();
    type->items = {"a", "b"};
    table.addColumn(std::move(type));
    table.addColumn(std::move(limited));
    table.addColumn(floatColumn({"x"}, "L"));
    table.setRowCount(1);
    table.windowOpen = true;
    struct Case {
        int column;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {1, "2.5", "Entry must be an integer."},
        {1, "-2.5", "Entry must be an integer."},
        // a fraction of 1e-7 is far more than the 1e-10 that rounding forgives
        {1, "2.0000001", "Entry must be an integer."},
        {1, "1.9999999", "Entry must be an integer."},
        {0, "1.0000001", "Value must be an integer."},
        {1, "150", "Entry must be between 0 and 100."},
        {0, "1.5", "Value must be an integer."},
        {2, "abc", "abc is not a valid number."},
        {2, "", "Entry cannot be blank."},
        {2, "2+3)", "Entry could not be evaluated:\r() (parentheses) do not match"},
        {2, "2.5!", "Entry could not be evaluated:\r! (factoral) applicable to integers only"},
    };
    table.cell(2, 0).setReal(3);
    for (const Case& c : cases) {
        try {
            table.enterText(c.column, 0, c.text);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const EAssignError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
    }
    EXPECT_EQ(table.cell(2, 0).asReal(), 3);  // refused entries change nothing
    table.enterText(1, 0, "41.99999999999+0.00000000002");  // a fraction within 1e-10 is rounded away
    EXPECT_EQ(table.cell(1, 0).asInteger(), 42);
    table.enterText(2, 0, "2*(3+4)");
    EXPECT_EQ(table.cell(2, 0).asReal(), 14);
    EXPECT_EQ(table.cell(2, 0).asText(), "14");
    table.enterText(2, 0, "1/3");
    EXPECT_EQ(table.cell(2, 0).asText(), "0.33333333");
}

TEST(GridTable, PropertiesAndGuards) {
    TableRegistry registry;
    TGridTable a(registry), b(registry);
    EXPECT_THROW(a.setMinRows(0), std::invalid_argument);
    a.loading = true;
    a.setMinRows(-3);
    EXPECT_EQ(a.minRows(), 1);
    // taking an identifier in use gives the other table this one's old identifier
    const int old = a.identifier();
    a.setIdentifier(b.identifier());
    EXPECT_EQ(b.identifier(), old);
    a.setIdentifier(-5);
    EXPECT_NE(a.identifier(), -5);

    a.addColumn(std::make_unique<TStringColumn>());
    a.setRowCount(1);
    try {
        a.cell(0, 0).asReal();
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Data of wrong type");
    }
    TGridTable c(registry);
    c.addColumn(floatColumn({"t"}, "L2", 0, true));
    c.addColumn(std::make_unique<TStringColumn>());
    try {
        c.addRows();
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "If column if a topdepth then the next column must be a float column");
    }
}

// A top-depth column with no float column after it refuses new rows; the columns before
// it must not have taken theirs (found by fuzzing the column stream).
TEST(GridTable, RowsRefusedByATopDepthColumnLeaveTheTableAsItWas) {
    TableRegistry registry;
    TGridTable table(registry);
    table.addColumn(std::make_unique<TStringColumn>());
    table.addColumn(floatColumn({"Top"}, "L2", 0, true));
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(table.addRows(), std::logic_error);
        EXPECT_THROW(table.setRowCount(3), std::logic_error);
        EXPECT_EQ(table.rowCount(), 0);
        EXPECT_EQ(table.column(0).rowCount(), 0);
        EXPECT_EQ(table.column(1).rowCount(), 0);
    }

    // The same column in a nested template: the rows of the outer table are refused too.
    TGridTable outer(registry);
    outer.addColumn(std::make_unique<TStringColumn>());
    auto flex = std::make_unique<TTableColumn>();
    flex->templates = {table.identifier()};
    outer.addColumn(std::move(flex));
    EXPECT_THROW(outer.addRows(), std::logic_error);
    EXPECT_EQ(outer.rowCount(), 0);
    EXPECT_EQ(outer.column(0).rowCount(), 0);
    EXPECT_EQ(outer.column(1).rowCount(), 0);

    // Nor is such a column added to a table that has rows.
    TGridTable rows(registry);
    rows.addColumn(std::make_unique<TStringColumn>());
    rows.setRowCount(2);
    EXPECT_THROW(rows.addColumn(floatColumn({"Top"}, "L2", 0, true)), std::logic_error);
    EXPECT_EQ(rows.columnCount(), 1);
}

TEST(GridTable, RowsWithoutATemplateAskTheProgramForTheirObjects) {
    LayerTables t;
    static_cast<TTableColumn&>(t.layers.column(3)).templates = {1, -1};  // no clay template
    std::vector<std::string> calls;
    t.layers.onInitRow = [&](int c, int r, int type) {
        calls.push_back(std::to_string(c) + " " + std::to_string(r) + " " + std::to_string(type));
    };
    bool objectChanged = false;
    t.layers.onGetChanged = [&](int, int, bool& changed) { changed = changed || objectChanged; };
    t.layers.onGetButtonCaption = [](int, int r, std::string& caption) { caption = "object " + std::to_string(r); };
    t.layers.addRows();
    t.layers.addRows();
    EXPECT_TRUE(calls.empty());  // sand rows get their table
    t.layers.cell(0, 1).setInteger(2);  // clay: no template, the program is asked
    ASSERT_EQ(calls, (std::vector<std::string>{"3 1 2"}));
    EXPECT_EQ(t.layers.cell(3, 1).asTable(), nullptr);
    auto& flex = static_cast<TTableColumn&>(t.layers.column(3));
    EXPECT_EQ(flex.buttonCaption(t.layers, 0), "1: Sand Data");
    EXPECT_EQ(flex.buttonCaption(t.layers, 1), "object 1");
    t.layers.resetModified();
    EXPECT_FALSE(t.layers.modified());
    objectChanged = true;  // the program's object reports a change
    EXPECT_TRUE(t.layers.modified());
}

TEST(GridTable, NestedWindowTitleNamesTheRows) {
    LayerTables t;
    for (int i = 0; i < 3; ++i) t.layers.addRows();
    t.layers.caption = "Soil Layers";
    TGridTable* nested = t.layers.cell(3, 2).asTable();
    nested->caption = "Layer Data";
    EXPECT_EQ(nested->windowTitle(), "Layer Data  3");
    EXPECT_EQ(t.layers.windowTitle(), "Soil Layers ");
}

TEST(ColumnStream, RoundTripsEveryColumnClass) {
    LayerTables t;
    auto limited = std::make_unique<TIntColumn>();
    limited->headerLines = {"N"};
    limited->defaultValue = 5;
    limited->minimum = 1;
    limited->maximum = 99;
    limited->group = true;
    t.layers.addColumn(std::move(limited));
    auto note = std::make_unique<TStringColumn>();
    note->defaultText = "none";
    note->widthInches = 1.25L;
    note->visible = false;
    t.layers.addColumn(std::move(note));
    TypedStreamWriter out;
    t.layers.writeColumns(out);

    TGridTable copy(t.registry);
    TypedStreamReader in(out.bytes());
    copy.readColumns(in);
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(copy.columnCount(), 8);
    TypedStreamWriter again;
    copy.writeColumns(again);
    EXPECT_EQ(again.bytes(), out.bytes());
    copy.addRows();
    EXPECT_EQ(copy.cell(3, 0).asTable()->caption, "Sand Data");  // templates resolved by identifier
    EXPECT_EQ(copy.cell(6, 0).asInteger(), 5);
    EXPECT_EQ(copy.cell(7, 0).asText(), "none");
    EXPECT_EQ(static_cast<TFloatColumn&>(copy.column(5)).defaultValue, 1.0L);
}

TEST(ColumnStream, ReadsTheOlderColumnDefinitions) {
    TableRegistry registry;
    TGridTable table(registry);
    table.hardwiredButton = true;
    TypedStreamWriter out;
    out.writeInteger(3);
    out.writeInteger(kEnumColumn);
    out.writeTextList({"Type"});
    out.writeBoolean(true);
    out.writeBoolean(false);
    out.writeTextList({"sand", "clay", "rock"});
    out.writeInteger(kFloatColumn);  // older float column: the unit code after the flag
    out.writeTextList({"Depth"});
    out.writeBoolean(true);
    out.writeBoolean(false);
    out.writeBoolean(false);
    out.writeText("L2");
    out.writeInteger(kTableColumn);  // older flex column: one template
    out.writeTextList({"Data"});
    out.writeBoolean(true);
    out.writeBoolean(false);
    out.writeText("FLEXCOLUMN");
    out.writeInteger(4);
    TypedStreamReader in(out.bytes());
    table.readColumns(in);
    auto& depth = static_cast<TFloatColumn&>(table.column(1));
    EXPECT_EQ(depth.unitCode, "L2");
    EXPECT_EQ(depth.defaultValue, 0);
    EXPECT_EQ(static_cast<TTableColumn&>(table.column(2)).templates, (std::vector<std::int32_t>{4, 4, 4}));

    TGridTable numbered(registry);
    numbered.setIdentifier(10);  // not one of the templates it will name
    TypedStreamReader again(out.bytes());
    numbered.readColumns(again);  // not hard-wired: templates 1, 2, 3 by item
    EXPECT_EQ(static_cast<TTableColumn&>(numbered.column(2)).templates, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(ColumnStream, RefusesDamagedStreams) {
    LayerTables t;
    TypedStreamWriter out;
    t.layers.writeColumns(out);
    const std::string bytes = out.bytes();
    // every truncation and a few replaced bytes: a StreamError, never a crash
    for (size_t length = 0; length < bytes.size(); ++length) {
        TGridTable table(t.registry);
        TypedStreamReader in(bytes.substr(0, length));
        EXPECT_THROW(table.readColumns(in), StreamError) << length;
    }
    for (size_t at = 0; at < bytes.size(); ++at) {
        for (char c : {'\0', '\x7f', '\xff', '\x06'}) {
            std::string damaged = bytes;
            damaged[at] = c;
            TGridTable table(t.registry);
            TypedStreamReader in(damaged);
            try {
                table.readColumns(in);
            } catch (const StreamError&) {
            }
        }
    }

    TypedStreamWriter unknown;
    unknown.writeInteger(1);
    unknown.writeInteger(9);
    TGridTable table(t.registry);
    TypedStreamReader in(unknown.bytes());
    try {
        table.readColumns(in);
        ADD_FAILURE();
    } catch (const StreamError& e) {
        EXPECT_STREQ(e.what(), "Error occurred when creating column 0: Error Column Class not defined");
    }
    TypedStreamReader empty("");
    try {
        table.readColumns(empty);
        ADD_FAILURE();
    } catch (const StreamError& e) {
        EXPECT_STREQ(e.what(), "Error reading column count");
    }
}

// The definition of one flex column (no header lines, visible, not grouped) naming
// `templates`, as the only column of a stream.
std::string flexColumnStream(const std::vector<std::int32_t>& templates) {
    TypedStreamWriter out;
    out.writeInteger(1);
    out.writeInteger(kTableColumn);
    out.writeTextList({});
    out.writeBoolean(true);
    out.writeBoolean(false);
    out.writeText("FLEXCOLUMN2");
    out.writeIntegerList(templates);
    return out.bytes();
}

void expectCycleRefused(TGridTable& table, const std::string& bytes) {
    TypedStreamReader in(bytes);
    try {
        table.readColumns(in);
        ADD_FAILURE() << "a template chain back to the table was read";
    } catch (const StreamError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Error occurred when creating column 0: ", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("leads back"), std::string::npos) << e.what();
    }
}

// A nested table whose template chain comes back to a table it passed would be copied
// into itself on the first row, without end. The reader refuses such definitions.
TEST(ColumnStream, RefusesTemplateChainsThatLeadBackToTheirTable) {
    TableRegistry registry;
    {
        // The smallest such stream: the only column names its own table.
        TGridTable table(registry);
        const std::string bytes = flexColumnStream({table.identifier()});
        ASSERT_EQ(bytes.size(), 37u);
        expectCycleRefused(table, bytes);
        table.setRowCount(2);
        EXPECT_EQ(table.columnCount(), 0);
    }
    {
        // Two tables naming each other: the second definition closes the circle.
        TGridTable a(registry), b(registry);
        b.caption = "B";
        TypedStreamReader first(flexColumnStream({b.identifier()}));
        a.readColumns(first);
        expectCycleRefused(b, flexColumnStream({a.identifier()}));
        a.setRowCount(1);
        ASSERT_NE(a.cell(0, 0).asTable(), nullptr);
        EXPECT_EQ(a.cell(0, 0).asTable()->columnCount(), 0);  // b kept no column
    }
    {
        // The older definition with one template identifier, naming the table itself.
        TGridTable table(registry);
        TypedStreamWriter out;
        out.writeInteger(1);
        out.writeInteger(kTableColumn);
        out.writeTextList({"Data"});
        out.writeBoolean(true);
        out.writeBoolean(false);
        out.writeText("FLEXCOLUMN");
        out.writeInteger(table.identifier());
        expectCycleRefused(table, out.bytes());
    }
}

// Tables built in code can still name each other; the copy stops at the first table of
// the chain that it passed already, and that row holds no nested table.
TEST(GridTable, TemplateChainsThatComeBackAreNotCopiedAgain) {
    TableRegistry registry;
    TGridTable self(registry), a(registry), b(registry);
    auto flex = [](std::int32_t identifier) {
        auto c = std::make_unique<TTableColumn>();
        c->templates = {identifier};
        return c;
    };
    self.addColumn(flex(self.identifier()));
    self.addRows();
    EXPECT_EQ(self.cell(0, 0).asTable(), nullptr);

    a.caption = "A";
    b.caption = "B";
    a.addColumn(flex(b.identifier()));
    b.addColumn(flex(a.identifier()));
    a.addRows();
    TGridTable* copyOfB = a.cell(0, 0).asTable();
    ASSERT_NE(copyOfB, nullptr);
    EXPECT_EQ(copyOfB->caption, "B");
    EXPECT_EQ(copyOfB->cell(0, 0).asTable(), nullptr);  // A again: not copied into itself
}

}  // namespace
}  // namespace vantu
