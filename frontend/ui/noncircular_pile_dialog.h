// "Noncircular Pile Properties": perimeter, tip area and lengths of a pile whose section
// is not circular, beside examples of such sections.
#pragma once

#include "ui/child_dialog.h"
#include "widgets/data_edit.h"

namespace vantu {

class TNoncircularPileDialog : public TChildDialog {
    Q_OBJECT
public:
    explicit TNoncircularPileDialog(const DialogContext& context, QWidget* parent = nullptr);
    void activate() override;
    bool store() override;

private:
    TDataEdit* stickup_;
    TDataEdit* perimeter_;
    TDataEdit* tipArea_;
    TDataEdit* totalLength_;
    TDataEdit* zeroFriction_;
};

}  // namespace vantu
