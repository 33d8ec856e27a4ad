#include "ui/legend_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "graphs/curve_styles.h"
#include "widgets/message_boxes.h"

namespace vantu {

TLegendDialog::TLegendDialog(const TGraphPlot& graph, QWidget* parent)
    : QDialog(parent), graph_(graph), names_(graph) {
    setWindowTitle("Legend");
    setMinimumSize(195, 167);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(10, 5, 10, 5);
    layout->addWidget(new QLabel("Select line to modify:", this));
    list_ = new QListWidget(this);
    for (const std::string& name : names_.names()) list_->addItem(QString::fromStdString(name));
    layout->addWidget(list_, 1);
    auto* prompt = new QLabel("Type new legend below:", this);
    layout->addWidget(prompt);
    edit_ = new QLineEdit(this);
    prompt->setBuddy(edit_);
    layout->addWidget(edit_);
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton("&OK", this);
    auto* cancel = new QPushButton("&Cancel", this);
    // Enter belongs to the edit line (it stores the name), not to a default button.
    for (QPushButton* b : {ok_, cancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    buttons->addSpacing(10);
    buttons->addWidget(ok_);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addSpacing(10);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::currentRowChanged, this, &TLegendDialog::selectEntry);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { selectEntry(list_->row(item)); });
    connect(edit_, &QLineEdit::editingFinished, this, &TLegendDialog::storeEdit);
    connect(ok_, &QPushButton::clicked, this, [this] {
        storeEdit();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    if (names_.count() > 0) list_->setCurrentRow(0);
}

void TLegendDialog::selectEntry(int row) {
    if (row < 0 || row >= names_.count()) return;
    names_.select(row);
    edit_->setText(QString::fromStdString(names_.name(row)));
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text, QColor::fromRgb(paletteColour(row)));
    edit_->setPalette(palette);
}

void TLegendDialog::storeEdit() {
    if (storing_ || names_.selected() < 0) return;
    storing_ = true;
    if (names_.store(edit_->text().toStdString())) {
        list_->item(names_.selected())->setText(edit_->text());
    } else {
        widgetMessages().information(kEmptyLegendNameMessage);
        edit_->setText(QString::fromStdString(names_.name(names_.selected())));
    }
    storing_ = false;
}

}  // namespace vantu
