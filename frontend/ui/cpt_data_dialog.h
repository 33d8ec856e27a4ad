// "Data of Cone Penetration Test": where the CPT field readings are read from, and the
// buttons that read them into the project's CPT curve and show them as cone resistance,
// converted SPT blow counts or converted undrained shear strength.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "graphs/graph_plot.h"
#include "project/cpt_source.h"
#include "ui/child_dialog.h"
#include "widgets/data_edit.h"

namespace vantu {

class TCptDataDialog : public TChildDialog {
    Q_OBJECT
public:
    explicit TCptDataDialog(const DialogContext& context, QWidget* parent = nullptr);
    void activate() override;
    bool store() override;

    // Reads the file in a view and shows the graph; false when nothing was shown.
    bool readAndShow(CptView view);
    QPushButton* graphButton(CptView view) const { return graphButtons_[static_cast<int>(view)]; }
    QPushButton* editButton() const { return edit_; }
    // The graph the readings go to (the main window's CPT graph, or the dialog's own).
    TGraphPlot& graph() { return context_.cptGraph ? *context_.cptGraph : ownGraph_; }

private:
    void browse();
    CptSourceSettings settings() const;

    QLineEdit* fileName_;
    TDataEdit* dataLines_;
    TDataEdit* headerLines_;
    TDataEdit* columns_;
    TDataEdit* stressFactor_;
    QPushButton* edit_;
    QPushButton* graphButtons_[3];
    TGraphPlot ownGraph_;
};

}  // namespace vantu
