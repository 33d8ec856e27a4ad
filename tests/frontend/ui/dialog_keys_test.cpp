// Enter and Escape in the modal dialogs: Enter in a numeric field takes the entry and
// presses the default button; Escape cancels and leaves the values as the dialog found
// them.
#include <QTest>

#include "dialog_fixture.h"
#include "ui/layer_data_dialog.h"
#include "ui/save_attributes_dialog.h"

namespace vantu {
namespace {

class DialogKeys : public DialogTest {};

void typeInto(TDataEdit* field, const char* text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

TEST_F(DialogKeys, LayerDataEnterKeepsTheEntryEscapeGivesItUp) {
    struct Case {
        Qt::Key key;
        QDialog::DialogCode result;
        long double stored;
    };
    const Case cases[] = {{Qt::Key_Return, QDialog::Accepted, 0.125L}, {Qt::Key_Enter, QDialog::Accepted, 0.125L},
                          {Qt::Key_Escape, QDialog::Rejected, 0.11L}};
    for (const Case& c : cases) {
        project.layerData(0)->cell(sand::kUnitWeight, 0).setReal(0.11L);
        TLayerDataDialog dialog(project, 0, false);
        showActive(&dialog);
        typeInto(dialog.field(sand::kUnitWeight, 0), "0.125");
        QTest::keyClick(dialog.field(sand::kUnitWeight, 0), c.key);
        EXPECT_FALSE(dialog.isVisible()) << c.key;
        EXPECT_EQ(dialog.result(), c.result) << c.key;
        EXPECT_EQ(project.layerData(0)->cell(sand::kUnitWeight, 0).asReal(), c.stored) << c.key;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DialogKeys, EnterOnARefusedEntryKeepsTheDialogOpen) {
    TLayerDataDialog dialog(project, 0, false);
    showActive(&dialog);
    typeInto(dialog.field(sand::kUnitWeight, 0), "abc");
    QTest::keyClick(dialog.field(sand::kUnitWeight, 0), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(messages.shown.size(), 1u);
    // Escape still leaves, with the layer as it was and no second message.
    QTest::keyClick(dialog.field(sand::kUnitWeight, 0), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(project.layerData(0)->cell(sand::kUnitWeight, 0).asReal(), 0);
}

TEST_F(DialogKeys, SaveAttributesEnterPressesOk) {
    TSaveAttributesDialog dialog;
    showActive(&dialog);
    typeInto(dialog.pixelsPerInchEdit(), "300");
    QTest::keyClick(dialog.pixelsPerInchEdit(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.pixelsPerInchEdit()->value(), 300);
}

}  // namespace
}  // namespace vantu
