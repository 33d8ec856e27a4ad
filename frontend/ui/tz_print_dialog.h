// "Option of Printing t-z Curves": whether the internally generated t-z curves are also
// printed at the depths of the table TblTZDepth.
#pragma once

#include <QCheckBox>
#include <QPushButton>

#include "ui/child_dialog.h"

namespace vantu {

class TTzPrintDialog : public TChildDialog {
    Q_OBJECT
public:
    explicit TTzPrintDialog(const DialogContext& context, QWidget* parent = nullptr);
    void activate() override;
    bool store() override;

private:
    QCheckBox* print_;
    QPushButton* editDepths_;
};

}  // namespace vantu
