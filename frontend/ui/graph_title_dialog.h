// "Graph Caption": the graph's title and whether it goes above or below the plot.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

#include "graphs/graph_plot.h"

namespace vantu {

class TGraphTitleDialog : public QDialog {
    Q_OBJECT
public:
    explicit TGraphTitleDialog(const TGraphPlot& graph, QWidget* parent = nullptr);

    // The graph's title and its place as the dialog holds them (after OK).
    void apply(TGraphPlot& graph) const;

    QLineEdit* edit() const { return edit_; }
    QRadioButton* topButton() const { return top_; }
    QRadioButton* bottomButton() const { return bottom_; }

private:
    QLineEdit* edit_;
    QRadioButton *top_, *bottom_;
};

}  // namespace vantu
