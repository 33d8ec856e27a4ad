/*
 * Edits the project's critical-depth choice and its user-given depth. activate copies both from
 * the project into three radio buttons and a length field, and the field appears only with the
 * third choice. store writes both back after the field being typed in has been committed.
 */
#include "ui/critical_depth_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "project/entry_rules.h"
#include "project/program_data.h"

namespace vantu {

TCriticalDepthDialog::TCriticalDepthDialog(const DialogContext& context, QWidget* parent)
    : TChildDialog(context, parent) {
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr("User Options"), this);
    auto* grid = new QGridLayout(group);
    options_ = new QButtonGroup(this);
    const QStringList captions{tr("Original Recommendations (10 to 20 Pile Diameter based on the Density)."),
                               tr("Critical Depth at the  Effective Stress Reaching 3500 psf or 185 kPa."),
                               tr("User-Specified Critical Depth")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i], this);
        options_->addButton(button, i);
        grid->addWidget(button, i, 0, 1, 3);
    }
    depth_ = addField(grid, 3, tr("Critical Depth"), "L2", 1);
    applyEntryRule(depth_, *FindEntryRule(ProjectEntryRules(), "critical_depth"));
    depth_->setObjectName("deCriticalDepth");
    grid->setColumnMinimumWidth(0, grid->spacing() * 3);  // the field sits under its choice
    grid->setColumnStretch(2, 1);
    layout->addWidget(group);
    layout->addStretch();
    addCloseRow(layout);
    connect(options_, &QButtonGroup::idClicked, this, &TCriticalDepthDialog::updateEnabling);
}

void TCriticalDepthDialog::updateEnabling() {
    // Id 2 is the third caption, the user-specified depth; ids 0 and 1 hide the field and its
    // label.
    const bool user = options_->checkedId() == 2;
    depth_->setVisible(user);
    depth_->editLabel()->setVisible(user);
}

void TCriticalDepthDialog::activate() {
    const int option = project().CriticalDepthOption;
    // A stored option outside 0 to 2 checks the first button. Checking a button in code emits no
    // idClicked, so the enabling is redone below.
    if (QAbstractButton* b = options_->button(option >= 0 && option <= 2 ? option : 0)) b->setChecked(true);
    showValue(depth_, project().CriticalDepth);
    updateEnabling();
}

bool TCriticalDepthDialog::store() {
    // A rejected entry returns here, before either project value is touched.
    if (!commitActiveField()) return false;
    // With no button checked the id is -1, which is stored as option 0.
    assign(project().CriticalDepthOption, options_->checkedId() < 0 ? 0 : options_->checkedId());
    assign(project().CriticalDepth, depth_->value());
    finishStore();
    return true;
}

}  // namespace vantu
