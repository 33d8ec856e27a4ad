// The data dialogs that the main window opens, and the one place that creates them.
#pragma once

#include <QString>

#include "ui/child_dialog.h"

namespace vantu {

enum class DataDialog {
    Title,
    ComputationMethod,
    PileMaterial,
    CircularPile,
    NoncircularPile,
    SoilLayers,
    CptData,
    ControlOptions,
    TzPrint,
    CriticalDepth,
};

// A new dialog of the given kind; the caller owns it (or its parent does).
TChildDialog* createDataDialog(DataDialog kind, const DialogContext& context,
                               QWidget* parent = nullptr);

// The window caption of each dialog.
QString dataDialogCaption(DataDialog kind);

}  // namespace vantu
