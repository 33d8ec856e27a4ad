// The legend of a graph window: one owner-drawn line per listed curve in the curve's
// colour, an active curve's name followed by " *"; it can be dragged about inside the
// window, and a double click shows or hides the clicked curve.
#pragma once

#include <QWidget>

#include "graphs/graph_plot.h"

namespace vantu {

class TLegendList : public QWidget {
    Q_OBJECT
public:
    TLegendList(TGraphPlot& graph, QWidget* parent);

    // Rebuilds the entries (after curves were listed, renamed or toggled, or the font
    // size changed) and resizes: height = entries x line height + 3, width = the widest
    // entry with " *" plus a quarter inch.
    void rebuild();
    // The curve of the entry at a point of the list; -1 for none.
    int curveAt(QPoint point) const;
    int lineHeight() const { return lineHeight_; }
    int entryCount() const { return static_cast<int>(curves_.size()); }

signals:
    // The user toggled a curve's active flag.
    void curveToggled(int curve);
    // The user dragged the list to a new place.
    void moved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString entryText(int curve) const;

    TGraphPlot& graph_;
    std::vector<int> curves_;   // curve index per entry
    std::vector<int> palette_;  // palette position per entry
    int lineHeight_ = 0;
    bool dragging_ = false;
    QPoint grab_, pressedAt_;
};

}  // namespace vantu
