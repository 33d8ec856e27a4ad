#include "ui/circular_pile_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "project/entry_rules.h"
#include "project/pile_section.h"
#include "project/program_data.h"

namespace vantu {

TCircularPileDialog::TCircularPileDialog(const DialogContext& context, QWidget* parent) : TChildDialog(context, parent) {
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* grid = new QGridLayout;
    using P = TPipeSketch::Part;
    struct Entry {
        P part;
        const char* caption;
        const char* code;
        const char* name;
        const char* value;  // the entry rule
    };
    const Entry entries[] = {
        {P::OuterDiameter, "&Outer Diameter, OD", "L1", "deOuterDiameter", "outside_diameter"},
        {P::InnerDiameter, "&Inner Diameter, ID", "L1", "deInnerDiameter", "inside_diameter"},
        {P::TotalLength, "&Total Length, TL", "L2", "deTotalLength", "total_length"},
        {P::EndSectionLength, "&Lower End Section Length, ESL", "L2", "deEndSectionLength", "end_section_length"},
        {P::EndSectionInnerDiameter, "Inner &Diameter of Lower-End Section, EID", "L1", "deEndSectionInnerDiameter", "end_section_inner_diameter"},
        {P::ZeroFrictionLength, "Zero-&Friction Length from Ground, ZFL", "L2", "deZeroFrictionLength", "zero_friction_length"},
        {P::StickupLength, "&Pile Stickup Length, PSL", "L2", "deStickupLength", "stickup_length"},
    };
    int row = 0;
    for (const Entry& e : entries) {
        TDataEdit* f = addField(grid, row++, tr(e.caption), e.code);
        f->setObjectName(e.name);
        applyEntryRule(f, *FindEntryRule(ProjectEntryRules(), e.value));
        fields_[static_cast<size_t>(e.part)] = f;
    }
    grid->setColumnStretch(1, 1);
    left->addLayout(grid);
    endNote_ = note(tr("(Note: leave values of end section as zero if none is present)"));
    left->addWidget(endNote_);

    plug_ = new QGroupBox(tr("Plugged / Unplugged Conditions "), this);
    auto* plugList = new QVBoxLayout(plug_);
    plugConditions_ = new QButtonGroup(this);
    const QStringList plugs{tr("Internal Pile Plug Calculated by Program"), tr("Plugged for open-ended pile"),
                            tr("Unplugged for open-ended pile")};
    for (int i = 0; i < plugs.size(); ++i) {
        auto* b = new QRadioButton(plugs[i], plug_);
        plugConditions_->addButton(b, i);
        plugList->addWidget(b);
    }
    left->addWidget(plug_);
    left->addStretch();
    addCloseRow(left);
    layout->addLayout(left);

    sketch_ = new TPipeSketch(this);
    layout->addWidget(sketch_, 1);
    connect(sketch_, &TPipeSketch::partClicked, this, [this](int part) {
        TDataEdit* f = fields_[static_cast<size_t>(part)];
        if (f->isEnabled()) {
            f->setFocus(Qt::MouseFocusReason);
            f->selectAll();
        }
    });
}

void TCircularPileDialog::activate() {
    const TProgramData& p = project();
    const bool pipe = p.PileType == pile::kSteelPipe;
    using P = TPipeSketch::Part;
    // Only a steel pipe has an inner diameter and a lower end section.
    for (P part : {P::InnerDiameter, P::EndSectionLength, P::EndSectionInnerDiameter}) field(part)->setEnabled(pipe);
    endNote_->setEnabled(pipe);
    sketch_->setPipeParts(pipe);
    plug_->setVisible(pipe);
    showValue(field(P::OuterDiameter), p.OuterDiameter);
    showValue(field(P::InnerDiameter), pipe ? p.InnerDiameter : 0);  // cleared when stored
    showValue(field(P::TotalLength), p.TotalLength);
    showValue(field(P::EndSectionLength), pipe ? p.EndSectionLength : 0);
    showValue(field(P::EndSectionInnerDiameter), pipe ? p.EndSectionInnerDiameter : 0);
    showValue(field(P::ZeroFrictionLength), p.ZeroFrictionLength);
    showValue(field(P::StickupLength), p.StickupLength);
    if (QAbstractButton* b = plugConditions_->button(p.PlugCondition)) b->setChecked(true);
}

bool TCircularPileDialog::store() {
    if (!commitActiveField()) return false;
    TProgramData& p = project();
    using P = TPipeSketch::Part;
    assign(p.OuterDiameter, field(P::OuterDiameter)->value());
    assign(p.InnerDiameter, field(P::InnerDiameter)->value());
    assign(p.TotalLength, field(P::TotalLength)->value());
    assign(p.EndSectionLength, field(P::EndSectionLength)->value());
    assign(p.EndSectionInnerDiameter, field(P::EndSectionInnerDiameter)->value());
    assign(p.ZeroFrictionLength, field(P::ZeroFrictionLength)->value());
    assign(p.StickupLength, field(P::StickupLength)->value());
    if (plugConditions_->checkedId() >= 0) assign(p.PlugCondition, plugConditions_->checkedId());
    finishStore();
    return true;
}

}  // namespace vantu
