#include "ui/noncircular_pile_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "project/entry_rules.h"
#include "project/program_data.h"
#include "ui/pile_sketches.h"

namespace vantu {

TNoncircularPileDialog::TNoncircularPileDialog(const DialogContext& context, QWidget* parent)
    : TChildDialog(context, parent) {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    stickup_ = addField(grid, 0, tr("&Pile Stickup Length, PSL"), "L2");
    perimeter_ = addField(grid, 1, tr("&Perimeter for Noncircular Section "), "L1");
    tipArea_ = addField(grid, 2, tr("Tip &Area for Noncircular Section "), "L\u00b2");
    totalLength_ = addField(grid, 3, tr("&Total Length, TL"), "L2");
    zeroFriction_ = addField(grid, 4, tr("Zero-&Friction Length from Ground, ZFL"), "L2");
    for (auto [f, value] : {std::pair{stickup_, "stickup_length"}, {perimeter_, "perimeter"}, {tipArea_, "tip_area"},
                            {totalLength_, "total_length"}, {zeroFriction_, "zero_friction_length"}})
        applyEntryRule(f, *FindEntryRule(ProjectEntryRules(), value));
    stickup_->setObjectName("deStickupLength");
    perimeter_->setObjectName("dePerimeter");
    tipArea_->setObjectName("deTipArea");
    totalLength_->setObjectName("deTotalLength");
    zeroFriction_->setObjectName("deZeroFrictionLength");
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addWidget(new TNoncircularSketch(this), 1);
    addCloseRow(layout);
}

void TNoncircularPileDialog::activate() {
    const TProgramData& p = project();
    showValue(stickup_, p.StickupLength);
    showValue(perimeter_, p.Perimeter);
    showValue(tipArea_, p.TipArea);
    showValue(totalLength_, p.TotalLength);
    showValue(zeroFriction_, p.ZeroFrictionLength);
}

bool TNoncircularPileDialog::store() {
    if (!commitActiveField()) return false;
    TProgramData& p = project();
    assign(p.StickupLength, stickup_->value());
    assign(p.Perimeter, perimeter_->value());
    assign(p.TipArea, tipArea_->value());
    assign(p.TotalLength, totalLength_->value());
    assign(p.ZeroFrictionLength, zeroFriction_->value());
    finishStore();
    return true;
}

}  // namespace vantu
