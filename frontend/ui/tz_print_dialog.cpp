/*
 * Edits the project's PrintExtraTz flag with a check box and opens the TblTZDepth table through
 * the context's openTable callback. The Edit Depths button is enabled only while the box is
 * checked.
 */
#include "ui/tz_print_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "project/program_data.h"

namespace vantu {

TTzPrintDialog::TTzPrintDialog(const DialogContext& context, QWidget* parent) : TChildDialog(context, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(boldLabel(tr("t-z Curves for Verification"), this));
    print_ = new QCheckBox(tr("&Print Internally-Generated"), this);
    editDepths_ = new QPushButton(tr("Edit Depths"), this);
    // Without auto-default, the button does not become the default button when it takes focus.
    editDepths_->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(print_);
    row->addWidget(editDepths_);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    addCloseRow(layout);

    // setChecked emits toggled only on a change, so activate also sets the enabled state itself.
    connect(print_, &QCheckBox::toggled, editDepths_, &QWidget::setEnabled);
    connect(editDepths_, &QPushButton::clicked, this, [this] {
        // With no openTable callback, the button does nothing.
        if (context_.openTable) context_.openTable(project().TblTZDepth);
    });
}

void TTzPrintDialog::activate() {
    // Any stored value other than 1 shows as unchecked.
    print_->setChecked(project().PrintExtraTz == 1);
    editDepths_->setEnabled(print_->isChecked());
}

bool TTzPrintDialog::store() {
    assign(project().PrintExtraTz, print_->isChecked() ? 1 : 0);
    finishStore();
    return true;
}

}  // namespace vantu
