#include "ui/child_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <limits>

#include "project/entry_rules.h"
#include "project/program_data.h"
#include "widgets/data_edit.h"

namespace vantu {

TChildDialog::TChildDialog(const DialogContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {}

int TChildDialog::units() const { return context_.project ? context_.project->UnitSystem : 1; }

bool TChildDialog::commitActiveField() {
    if (auto* field = qobject_cast<TDataEdit*>(focusWidget())) return field->commitEntry();
    if (auto* combo = qobject_cast<TDataCombo*>(focusWidget())) return combo->checkEntry();
    return true;
}

void TChildDialog::finishStore() {
    if (!changed_) return;
    changed_ = false;
    project().setModified();
    emit projectChanged();
}

void applyEntryRule(TDataEdit* field, const EntryRule& rule) {
    field->setIntegerOnly(rule.integer);
    if (rule.minimum > std::numeric_limits<long double>::lowest()) field->setMinVal(rule.minimum);
    if (rule.maximum < std::numeric_limits<long double>::max()) field->setMaxVal(rule.maximum);
}

TDataEdit* TChildDialog::addField(QGridLayout* grid, int row, const QString& caption, const QString& code,
                                  int column) {
    auto* label = new QLabel(this);
    auto* field = new TDataEdit(this);
    field->setCaption(caption);
    field->setUnitsString(code);
    field->setEditLabel(label);
    field->setMinimumWidth(numberWidth(field));
    grid->addWidget(label, row, column);
    grid->addWidget(field, row, column + 1);
    return field;
}

int TChildDialog::numberWidth(const QWidget* field) {
    // Room for a value of the eighteen digits of a field and its sign.
    return field->fontMetrics().horizontalAdvance(QString(20, '0')) + field->fontMetrics().averageCharWidth();
}

void TChildDialog::showValue(TDataEdit* field, long double value) const {
    field->setUnits(units());
    // At most ten significant digits of a converted value; the field keeps the value
    // itself while its text stands.
    field->setNumber(value, kShownDigits);
}

QLabel* TChildDialog::note(const QString& text) {
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    return label;
}

void TChildDialog::addCloseButton(QBoxLayout* row) {
    auto* button = new QPushButton(tr("Close"), this);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &TChildDialog::closeRequested);
    row->addStretch();
    row->addWidget(button);
}

void TChildDialog::addCloseRow(QBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    addCloseButton(row);
    layout->addLayout(row);
}

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace vantu
