// The entry field and table windows, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "widgets/data_edit.h"
#include "widgets/message_boxes.h"
#include "widgets/table_form.h"

namespace vantu {
namespace {

// Routes widget message boxes into messages_ so tests read them instead of blocking on a dialog;
// TearDown unhooks the recorder before it is destroyed with the fixture.
class Widgets : public ::testing::Test {
protected:
    void SetUp() override { setWidgetMessages(&messages_); }
    void TearDown() override { setWidgetMessages(nullptr); }
    RecordedMessages messages_;
};

TEST_F(Widgets, DataEditChecksRewritesAndLabels) {
    QLabel label;
    TDataEdit edit;
    edit.setEditLabel(&label);
    edit.setCaption("Pile length");
    // The label shows the caption with the unit for the current unit system: ft here, m after
    // setUnits(2).
    edit.setUnitsString("L2");
    EXPECT_EQ(label.text(), "Pile length (ft)");
    edit.setUnits(2);
    EXPECT_EQ(label.text(), "Pile length (m)");
    // The attached label follows the field's enabled state.
    edit.setEnabled(false);
    EXPECT_FALSE(label.isEnabled());
    edit.setEnabled(true);

    // checkEntry evaluates the expression and, when it is accepted, writes the result back as the
    // field's text.
    edit.setText("2*3");
    EXPECT_TRUE(edit.checkEntry());
    EXPECT_EQ(edit.text(), "6");
    edit.setMinVal(0.001L);
    edit.setMaxVal(10);
    edit.setText("20");
    EXPECT_FALSE(edit.checkEntry());
    ASSERT_EQ(messages_.shown.size(), 1u);
    // The refusal names the labelled caption with its unit and both bounds.
    EXPECT_EQ(messages_.shown[0], "Pile length (m) must be from 0.001 to 10.");
    EXPECT_EQ(edit.text(), "20") << "refused as typed, not replaced by the bound";

    // the whole value selected: an operator extends it
    edit.setText("12");
    edit.selectAll();
    // With the whole value selected, "*" extends it instead of replacing it, so the field shows
    // 12*2; Enter evaluates 24, above the maximum 10, so the text stays as typed and a second
    // message is recorded.
    QTest::keyClicks(&edit, "*2");
    EXPECT_EQ(edit.text(), "12*2");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), "12*2") << "24 is above the maximum";
    EXPECT_EQ(messages_.shown.size(), 2u);
}

// Keys typed over a value as a user types them: a sign over the selected value starts a
// new entry (as a digit does), "*" and "/" extend it; the field shows the expression it
// will evaluate until Enter takes it.
TEST_F(Widgets, DataEditKeystrokes) {
    struct Case {
        const char* shown;
        bool selectAll;  // Ctrl+A first, else the caret at the end
        const char* typed;
        const char* beforeEnter;
        const char* afterEnter;
    };
    // With the whole value selected, a sign or a digit starts a new entry and *, / or ^ extends
    // the old one; with the caret at the end, -10 and +5 extend it, so 60-10 gives 50 and 60+5
    // gives 65.
    const Case cases[] = {
        {"60", true, "-60", "-60", "-60"},
        {"60", true, "+5", "+5", "+5"},  // a new entry, which the evaluator refuses: it stands
        {"60", true, "-", "-", "-"},  // no number yet: refused on Enter
        {"12", true, "*2", "12*2", "24"},
        {"12", true, "/4", "12/4", "3"},
        {"12", true, "^2", "12^2", "144"},
        {"12", true, "7", "7", "7"},
        {"60", false, "-10", "60-10", "50"},
        {"60", false, "+5", "60+5", "65"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " " + c.typed);
        TDataEdit edit;
        edit.setText(c.shown);
        // The field is shown and focused so the simulated keys reach it.
        edit.show();
        edit.setFocus();
        if (c.selectAll) {
            QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        } else {
            QTest::keyClick(&edit, Qt::Key_End);
        }
        QTest::keyClicks(&edit, c.typed);
        EXPECT_EQ(edit.text(), c.beforeEnter);
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_EQ(edit.text(), c.afterEnter);
    }
}

// A field over a grid cell selects its whole text however it is entered; other fields
// keep the platform's rule (a click places the caret).
TEST_F(Widgets, DataEditSelectsOnEntryInAGrid) {
    // Six cases: a grid field or a plain field, each entered by program focus, Tab or a mouse
    // click.
    for (bool grid : {true, false}) {
        for (Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::TabFocusReason, Qt::MouseFocusReason}) {
            QWidget window;
            // Focus starts in this other field, so the data field's entry is a real focus change
            // with the chosen reason.
            auto* before = new QLineEdit(&window);
            auto* edit = new TDataEdit(&window);
            edit->move(0, 40);
            edit->setSelectOnEntry(grid);
            edit->setText("0");
            // The caret sits before "0": an entry that does not select inserts "9" there to give
            // "90", while a click near the right edge moves the caret after "0" to give "09".
            edit->setCursorPosition(0);
            window.show();
            QApplication::setActiveWindow(&window);
            before->setFocus();
            if (reason == Qt::MouseFocusReason) {
                QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
            } else {
                edit->setFocus(reason);
            }
            QTest::keyClicks(edit, "9");
            // A grid field always selects, so "9" replaces the text; a plain field selects only on
            // Tab entry.
            const bool replaced = grid || reason == Qt::TabFocusReason;
            EXPECT_EQ(edit->text(), replaced ? "9" : (reason == Qt::MouseFocusReason ? "09" : "90"))
                << grid << " " << reason;
        }
    }
}

TEST_F(Widgets, DataEditKeepsItsValueExactAndRefusesOnce) {
    TDataEdit edit;
    const long double third = 1.0L / 3;
    edit.setNumber(third);
    EXPECT_FALSE(edit.edited());
    // value() returns the number as given, not as parsed back from the text.
    EXPECT_EQ(edit.value(), third) << "no round trip through the 18-digit text";
    // With the 8 argument the text reads 3.048, while value() still returns the full quotient.
    edit.setNumber(10 / 3.280839895L, 8);
    EXPECT_EQ(edit.text(), "3.048");
    EXPECT_EQ(edit.value(), 10 / 3.280839895L);
    // Text set by hand marks the field edited, and value() then evaluates it: 2*3 = 6.
    edit.setText("2*3");
    EXPECT_TRUE(edit.edited());
    EXPECT_EQ(edit.value(), 6);

    int entered = 0;
    QObject::connect(&edit, &TDataEdit::numberEntered, [&] { ++entered; });
    // "2+" is refused on each commit, but its message is recorded only once; numberEntered fires
    // only for the accepted "4".
    edit.setText("2+");
    EXPECT_FALSE(edit.commitEntry());
    EXPECT_FALSE(edit.commitEntry());
    EXPECT_EQ(messages_.shown.size(), 1u) << "the same refused entry is not reported twice";
    edit.setText("4");
    EXPECT_TRUE(edit.commitEntry());
    EXPECT_EQ(entered, 1);
    // a value beyond a bound is refused once, as typed
    edit.setMaxVal(10);
    // A value above the maximum is likewise reported once and left as typed.
    edit.setText("20");
    EXPECT_FALSE(edit.commitEntry());
    EXPECT_FALSE(edit.commitEntry());
    EXPECT_EQ(messages_.shown.size(), 2u);
    EXPECT_EQ(edit.text(), "20");
}

TEST_F(Widgets, DataComboTakesOnlyNumberKeys) {
    TDataCombo combo;
    combo.setMaxVal(100);
    // Keys other than number keys are dropped: "a" vanishes and "e" is shown as "E".
    QTest::keyClicks(&combo, "1a2e");
    EXPECT_EQ(combo.currentText(), "12E");
    combo.setCurrentText("2*3");
    // Unlike TDataEdit, the combo accepts the expression but leaves its text as typed.
    EXPECT_TRUE(combo.checkEntry());
    EXPECT_EQ(combo.currentText(), "2*3");
}

// A float depth column in L2 units and an integer blow count limited to 0 to 100; maxRows 0 means
// no upper limit, as the open table below shows.
std::unique_ptr<TGridTable> sampleTable(TableRegistry& registry, int minRows, int maxRows) {
    auto table = std::make_unique<TGridTable>(registry);
    table->caption = "Depths for t-z Curves";
    table->comments = "Depths below the ground surface.";
    table->setMinRows(minRows);
    table->maxRows = maxRows;
    auto depth = std::make_unique<TFloatColumn>();
    depth->headerLines = {"Depth"};
    depth->unitCode = "L2";
    table->addColumn(std::move(depth));
    auto count = std::make_unique<TIntColumn>();
    count->headerLines = {"Blow", "Count"};
    count->minimum = 0;
    count->maximum = 100;
    table->addColumn(std::move(count));
    return table;
}

TEST_F(Widgets, TableWindowButtonsFollowTheRowLimits) {
    TableRegistry registry;
    auto fixed = sampleTable(registry, 2, 2);
    {
        TTableForm form(*fixed);
        EXPECT_EQ(fixed->rowCount(), 2);
        // With equal row limits neither add nor delete button is shown.
        EXPECT_FALSE(form.addButton()->isVisibleTo(&form));
        EXPECT_FALSE(form.deleteButton()->isVisibleTo(&form));
    }
    auto open = sampleTable(registry, 1, 0);
    TTableForm form(*open);
    EXPECT_TRUE(form.addButton()->isVisibleTo(&form));
    EXPECT_FALSE(form.deleteButton()->isEnabled());  // at the minimum
    // From the minimum of one row, three adds give four rows; with no maximum adding stays
    // enabled.
    for (int i = 0; i < 3; ++i) form.addButton()->click();
    EXPECT_EQ(open->rowCount(), 4);
    EXPECT_TRUE(form.addButton()->isEnabled());  // no limit
    EXPECT_TRUE(form.deleteButton()->isEnabled());
    EXPECT_TRUE(open->modified());

    auto limited = sampleTable(registry, 1, 3);
    TTableForm three(*limited);
    three.addButton()->click();
    three.addButton()->click();
    // Rows limited to 3: after two adds from one row both adding and inserting are disabled.
    EXPECT_FALSE(three.addButton()->isEnabled());
    EXPECT_FALSE(three.insertButton()->isEnabled());
}

TEST_F(Widgets, TableWindowEmbedsInItsFormParent) {
    TableRegistry registry;
    auto table = sampleTable(registry, 1, 0);
    QWidget host;
    // Given a host widget the form becomes its child at the origin, not a window of its own.
    TTableForm form(*table, nullptr, &host);
    EXPECT_FALSE(form.isWindow());
    EXPECT_EQ(form.parentWidget(), &host);
    EXPECT_EQ(form.pos(), QPoint(0, 0));
}

TEST_F(Widgets, TableWindowRefusesABadEntryAndKeepsTheValue) {
    TableRegistry registry;
    auto table = sampleTable(registry, 2, 0);
    table->setRowCount(2);
    table->cell(1, 0).setInteger(5);
    TTableForm form(*table);
    // The current grid cell is row 0, column 1, the blow count, which table->cell reads as cell(1,
    // 0), column first.
    form.grid()->setCurrentCell(0, 1);
    form.grid()->item(0, 1)->setText("150");
    EXPECT_FALSE(form.enterCurrentCell());
    ASSERT_EQ(messages_.shown.size(), 1u);
    // 150 is outside 0 to 100; the stored 5 is kept.
    EXPECT_EQ(messages_.shown[0], "Entry must be between 0 and 100.");
    EXPECT_EQ(table->cell(1, 0).asInteger(), 5);
    form.grid()->item(0, 1)->setText("7");
    EXPECT_TRUE(form.enterCurrentCell());
    EXPECT_EQ(table->cell(1, 0).asInteger(), 7);

    // When VANTU_SCREENSHOT is set, the filled form is drawn and saved to that path.
    if (const char* shot = std::getenv("VANTU_SCREENSHOT")) {
        form.grid()->item(0, 0)->setText("12.5");
        form.enterCurrentCell();
        form.resize(form.sizeHint());
        form.show();
        QApplication::processEvents();
        form.grab().save(shot);
    }
}

}  // namespace
}  // namespace vantu

int main(int argc, char** argv) {
    // Uses the offscreen platform unless QT_QPA_PLATFORM is already set, so the widget tests run
    // without a display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
