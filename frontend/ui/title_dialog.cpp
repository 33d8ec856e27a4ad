/*
 * Builds the dialog that edits the project's description line, designer name and job number. The
 * constructor lays out three line edits, activate fills them from the project, and store writes
 * them back before calling finishStore.
 */
#include "ui/title_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "project/program_data.h"

namespace vantu {

TTitleDialog::TTitleDialog(const DialogContext& context, QWidget* parent) : TChildDialog(context, parent) {
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(tr("Enter line of text for project description:"), this);
    title_ = new QLineEdit(this);
    title_->setObjectName("edTitle");
    // The description is cut at 80 characters as it is typed.
    title_->setMaxLength(80);
    // Room for a full line of 80 characters.
    title_->setMinimumWidth(title_->fontMetrics().averageCharWidth() * 60);
    prompt->setBuddy(title_);
    layout->addWidget(prompt);
    layout->addWidget(title_);

    auto* form = new QFormLayout;
    designer_ = new QLineEdit(this);
    designer_->setObjectName("edDesigner");
    jobNumber_ = new QLineEdit(this);
    jobNumber_->setObjectName("edJobNumber");
    form->addRow(tr("Name of the Designer : "), designer_);
    form->addRow(tr("Job Number : "), jobNumber_);
    layout->addLayout(form);
    // The stretch keeps the fields at the top when the dialog is taller than they need.
    layout->addStretch();

    addCloseRow(layout);
}

void TTitleDialog::activate() {
    title_->setText(QString::fromStdString(project().Title));
    designer_->setText(QString::fromStdString(project().Designer));
    jobNumber_->setText(QString::fromStdString(project().JobNumber));
}

bool TTitleDialog::store() {
    // Only the description counts as a change of the project.
    assign(project().Title, title_->text().toStdString());
    project().Designer = designer_->text().toStdString();
    project().JobNumber = jobNumber_->text().toStdString();
    finishStore();
    // Nothing here refuses an entry, so store always reports success.
    return true;
}

}  // namespace vantu
