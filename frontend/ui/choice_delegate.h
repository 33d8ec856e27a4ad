// Cells that offer a list of choices (a model's ChoicesRole) are edited in a drop-down;
// other cells in the usual line edit.
#pragma once

#include <QStyledItemDelegate>

namespace vantu {

class TChoiceDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TChoiceDelegate(int choicesRole, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    int choicesRole_;
};

}  // namespace vantu
