#include "ui/control_options_dialog.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "project/entry_rules.h"
#include "project/program_data.h"

namespace vantu {

TControlOptionsDialog::TControlOptionsDialog(const DialogContext& context, QWidget* parent)
    : TChildDialog(context, parent) {
    auto* layout = new QVBoxLayout(this);
    auto* print = new QGroupBox(tr("Print Controls"), this);
    auto* grid = new QGridLayout(print);
    increment_ = addField(grid, 0, tr("Length of each computation &increment "), "L2");
    increment_->setObjectName("deIncrement");
    // A computation needs a length to step by.
    applyEntryRule(increment_, *FindEntryRule(ProjectEntryRules(), "increment_length"));
    printInterval_ = addField(grid, 1, tr("&Print only every "), "");
    printInterval_->setObjectName("dePrintInterval");
    applyEntryRule(printInterval_, *FindEntryRule(ProjectEntryRules(), "print_interval"));
    grid->addWidget(new QLabel(tr("computation increment(s)"), this), 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addWidget(print);

    auto* editorGroup = new QGroupBox(tr("Text Editor"), this);
    auto* editorRow = new QHBoxLayout(editorGroup);
    editor_ = new QLineEdit(this);
    editor_->setObjectName("edEditor");
    editor_->setMinimumWidth(editor_->fontMetrics().averageCharWidth() * 40);
    auto* browseButton = new QPushButton(tr("&Browse..."), this);
    browseButton->setAutoDefault(false);
    connect(browseButton, &QPushButton::clicked, this, &TControlOptionsDialog::browse);
    editorRow->addWidget(editor_, 1);
    editorRow->addWidget(browseButton);
    layout->addWidget(editorGroup);
    layout->addStretch();

    addCloseRow(layout);
}

void TControlOptionsDialog::activate() {
    const long double increment = project().IncrementLength < 0.000001L ? 1.0L : project().IncrementLength;
    showValue(increment_, increment);
    showValue(printInterval_, project().PrintInterval);
    editor_->setText(context_.editorPath ? *context_.editorPath : QString());
}

bool TControlOptionsDialog::store() {
    if (!commitActiveField()) return false;
    if (context_.editorPath) *context_.editorPath = editor_->text();  // a program setting
    assign(project().PrintInterval, static_cast<int>(std::lround(printInterval_->value())));
    assign(project().IncrementLength, increment_->value());
    finishStore();
    return true;
}

void TControlOptionsDialog::browse() {
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Text Editor"), editor_->text(),
                                                        tr("Programs (*.exe *.com);;All Files (*)"));
    if (!chosen.isEmpty()) editor_->setText(chosen);
}

}  // namespace vantu
