// "Control Options": the computation increment, how often results are printed, and the
// text editor the program starts.
#pragma once

#include <QLineEdit>

#include "ui/child_dialog.h"
#include "widgets/data_edit.h"

namespace vantu {

class TControlOptionsDialog : public TChildDialog {
    Q_OBJECT
public:
    explicit TControlOptionsDialog(const DialogContext& context, QWidget* parent = nullptr);
    void activate() override;
    bool store() override;

private:
    void browse();
    TDataEdit* increment_;
    TDataEdit* printInterval_;
    QLineEdit* editor_;
};

}  // namespace vantu
