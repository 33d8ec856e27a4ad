#include "ui/active_curves_dialog.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vantu {

TActiveCurvesDialog::TActiveCurvesDialog(const TGraphPlot& graph, QWidget* parent)
    : QDialog(parent), choice_(graph) {
    setWindowTitle("Active Curves");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Select Curve to Active/Desactive", this));
    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The state texts line up in a fixed-pitch face of the dialog's size.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(font().pointSizeF());
    list_->setFont(fixed);
    // The column captions stand over the state and the name.
    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    auto* state = new QLabel("Active :", this);
    const int nameColumn = QFontMetrics(fixed).horizontalAdvance(" yes :    ") + list_->frameWidth() + 2;
    state->setMinimumWidth(nameColumn);
    columns->addWidget(state);
    columns->addWidget(new QLabel("Curve", this));
    columns->addStretch(1);
    layout->addLayout(columns);
    for (int i = 0; i < choice_.count(); ++i) list_->addItem(QString());
    layout->addWidget(list_, 1);

    auto* changes = new QHBoxLayout;
    activateAll_ = new QPushButton("Activate All", this);
    deactivateAll_ = new QPushButton("Desactivate All", this);
    toggle_ = new QPushButton("Activate/Desactivate Selected", this);
    for (QPushButton* b : {activateAll_, deactivateAll_, toggle_}) changes->addWidget(b);
    layout->addLayout(changes);
    auto* closing = new QHBoxLayout;
    ok_ = new QPushButton("&OK", this);
    ok_->setDefault(true);
    auto* cancel = new QPushButton("&Cancel", this);
    closing->addWidget(ok_);
    closing->addStretch(1);
    closing->addWidget(cancel);
    layout->addLayout(closing);

    connect(activateAll_, &QPushButton::clicked, this, [this] {
        choice_.activateAll();
        refresh();
    });
    connect(deactivateAll_, &QPushButton::clicked, this, [this] {
        choice_.deactivateAll();
        refresh();
    });
    connect(toggle_, &QPushButton::clicked, this, &TActiveCurvesDialog::toggleSelected);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TActiveCurvesDialog::toggleSelected);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    refresh();
}

void TActiveCurvesDialog::refresh() {
    for (int i = 0; i < choice_.count(); ++i) list_->item(i)->setText(QString::fromStdString(choice_.entryText(i)));
}

void TActiveCurvesDialog::toggleSelected() {
    std::vector<int> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedRows()) rows.push_back(index.row());
    choice_.toggle(rows);
    refresh();
}

}  // namespace vantu
