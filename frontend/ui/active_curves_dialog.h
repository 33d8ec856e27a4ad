// "Active Curves": chooses which curves a graph lists (draws when active, and shows in
// its legend and curve menu).
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include "graphs/active_curves.h"

namespace vantu {

class TActiveCurvesDialog : public QDialog {
    Q_OBJECT
public:
    explicit TActiveCurvesDialog(const TGraphPlot& graph, QWidget* parent = nullptr);

    const ActiveCurvesChoice& choice() const { return choice_; }
    void apply(TGraphPlot& graph) const { choice_.apply(graph); }

    QListWidget* list() const { return list_; }
    QPushButton* activateAllButton() const { return activateAll_; }
    QPushButton* deactivateAllButton() const { return deactivateAll_; }
    QPushButton* toggleButton() const { return toggle_; }
    QPushButton* okButton() const { return ok_; }

private:
    void refresh();
    void toggleSelected();

    ActiveCurvesChoice choice_;
    QListWidget* list_;
    QPushButton *activateAll_, *deactivateAll_, *toggle_, *ok_;
};

}  // namespace vantu
