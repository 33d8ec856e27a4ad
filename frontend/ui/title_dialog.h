// "Project Title": the project description, the designer and the job number.
#pragma once

#include <QLineEdit>

#include "ui/child_dialog.h"

namespace vantu {

class TTitleDialog : public TChildDialog {
    Q_OBJECT
public:
    explicit TTitleDialog(const DialogContext& context, QWidget* parent = nullptr);
    void activate() override;
    bool store() override;

private:
    QLineEdit* title_;
    QLineEdit* designer_;
    QLineEdit* jobNumber_;
};

}  // namespace vantu
