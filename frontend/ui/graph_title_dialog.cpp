/*
 * A small caption editor. The constructor copies the graph's title and title position into a line
 * edit and two radio buttons, and apply writes them back; the dialog itself never changes the
 * graph.
 */
#include "ui/graph_title_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantu {

TGraphTitleDialog::TGraphTitleDialog(const TGraphPlot& graph, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Graph Caption");
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel("Enter Graph Caption", this);
    layout->addWidget(prompt);
    edit_ = new QLineEdit(QString::fromStdString(graph.Title), this);
    // Wide enough for about 40 average characters.
    edit_->setMinimumWidth(edit_->fontMetrics().averageCharWidth() * 40);
    prompt->setBuddy(edit_);
    layout->addWidget(edit_);
    auto* place = new QGroupBox("Caption Location", this);
    auto* placeLayout = new QHBoxLayout(place);
    top_ = new QRadioButton("Top", place);
    bottom_ = new QRadioButton("Bottom", place);
    placeLayout->addWidget(top_);
    placeLayout->addWidget(bottom_);
    (graph.TitleOnTop ? top_ : bottom_)->setChecked(true);
    layout->addWidget(place);
    // OK is the only button and the default one, so Enter accepts the dialog.
    auto* ok = new QPushButton("&OK", this);
    ok->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addStretch(1);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TGraphTitleDialog::apply(TGraphPlot& graph) const {
    // Both values are written whether or not anything was edited.
    graph.Title = edit_->text().toStdString();
    graph.TitleOnTop = top_->isChecked();
}

}  // namespace vantu
