#include "ui/choice_delegate.h"

#include <QComboBox>

namespace vantu {

TChoiceDelegate::TChoiceDelegate(int choicesRole, QObject* parent) : QStyledItemDelegate(parent), choicesRole_(choicesRole) {}

QWidget* TChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QStringList choices = index.data(choicesRole_).toStringList();
    if (choices.isEmpty()) return QStyledItemDelegate::createEditor(parent, option, index);
    auto* combo = new QComboBox(parent);
    combo->addItems(choices);
    // A choice made is a choice taken: the cell is written at once.
    connect(combo, &QComboBox::activated, this, [this, combo] { emit const_cast<TChoiceDelegate*>(this)->commitData(combo); });
    return combo;
}

void TChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentIndex(std::max(0, combo->findText(index.data(Qt::EditRole).toString())));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void TChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace vantu
