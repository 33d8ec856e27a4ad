// "Critical Depths Used by US Army Method": the critical depth for sand of the USACE
// method, the same two values as the panel of the computation method dialog.
#pragma once

#include <QButtonGroup>

#include "ui/child_dialog.h"
#include "widgets/data_edit.h"

namespace vantu {

class TCriticalDepthDialog : public TChildDialog {
    Q_OBJECT
public:
    explicit TCriticalDepthDialog(const DialogContext& context, QWidget* parent = nullptr);
    void activate() override;
    bool store() override;

private:
    void updateEnabling();
    QButtonGroup* options_;
    TDataEdit* depth_;
};

}  // namespace vantu
