// "Circular Pile Properties": diameters and lengths of a circular pile, the lower end
// section of a pipe and its plug condition, beside a sketch whose labels lead to their
// fields.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <array>

#include "ui/child_dialog.h"
#include "ui/pile_sketches.h"
#include "widgets/data_edit.h"

namespace vantu {

class TCircularPileDialog : public TChildDialog {
    Q_OBJECT
public:
    explicit TCircularPileDialog(const DialogContext& context, QWidget* parent = nullptr);
    void activate() override;
    bool store() override;

    // The field of a part of the sketch.
    TDataEdit* field(TPipeSketch::Part part) const { return fields_[static_cast<size_t>(part)]; }
    TPipeSketch* sketch() const { return sketch_; }

private:
    std::array<TDataEdit*, 7> fields_{};
    QLabel* endNote_;
    QGroupBox* plug_;
    QButtonGroup* plugConditions_;
    TPipeSketch* sketch_;
};

}  // namespace vantu
