// Enter in a dialog's numeric fields. A numeric field keeps Enter for itself (it takes
// the entry and selects it); in a modal dialog with a default button Enter then presses
// that button, as it does from any other control of a dialog.
#pragma once

class QDialog;

namespace vantu {

// For every numeric field of `dialog` (TDataEdit) made so far: Enter takes the entry and,
// when the field accepts it, presses the dialog's default button.
void enterPressesDefaultButton(QDialog* dialog);

}  // namespace vantu
