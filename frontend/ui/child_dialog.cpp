#include "ui/child_dialog.h"

namespace vantu {

TChildDialog::TChildDialog(const DialogContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {}

}  // namespace vantu
