// "Legend": renames the curves of a graph, one entry at a time.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "graphs/legend_names.h"

namespace vantu {

class TLegendDialog : public QDialog {
    Q_OBJECT
public:
    explicit TLegendDialog(const TGraphPlot& graph, QWidget* parent = nullptr);

    // The names as edited; apply() gives them to the graph's curves (after OK).
    const LegendNames& names() const { return names_; }
    void apply(TGraphPlot& graph) const { names_.apply(graph); }

    QListWidget* list() const { return list_; }
    QLineEdit* edit() const { return edit_; }
    QPushButton* okButton() const { return ok_; }

private:
    void selectEntry(int row);
    void storeEdit();

    const TGraphPlot& graph_;
    LegendNames names_;
    QListWidget* list_;
    QLineEdit* edit_;
    QPushButton* ok_;
    bool storing_ = false;
};

}  // namespace vantu
