/*
 * Maps each DataDialog kind to its dialog class and to its window caption. createDataDialog builds
 * the dialog with the shared context and titles it from dataDialogCaption, so a kind added to the
 * enum needs a case in both switches.
 */
#include "ui/data_dialogs.h"

#include "ui/circular_pile_dialog.h"
#include "ui/computation_method_dialog.h"
#include "ui/control_options_dialog.h"
#include "ui/cpt_data_dialog.h"
#include "ui/critical_depth_dialog.h"
#include "ui/noncircular_pile_dialog.h"
#include "ui/pile_material_dialog.h"
#include "ui/soil_layers_dialog.h"
#include "ui/title_dialog.h"
#include "ui/tz_print_dialog.h"

namespace vantu {

TChildDialog* createDataDialog(DataDialog kind, const DialogContext& context, QWidget* parent) {
    // Stays null for a value outside the enumerators; the caller then gets null and no caption is
    // set.
    TChildDialog* dialog = nullptr;
    switch (kind) {
    case DataDialog::Title: dialog = new TTitleDialog(context, parent); break;
    case DataDialog::ComputationMethod: dialog = new TComputationMethodDialog(context, parent); break;
    case DataDialog::PileMaterial: dialog = new TPileMaterialDialog(context, parent); break;
    case DataDialog::CircularPile: dialog = new TCircularPileDialog(context, parent); break;
    case DataDialog::NoncircularPile: dialog = new TNoncircularPileDialog(context, parent); break;
    case DataDialog::SoilLayers: dialog = new TSoilLayersDialog(context, parent); break;
    case DataDialog::CptData: dialog = new TCptDataDialog(context, parent); break;
    case DataDialog::ControlOptions: dialog = new TControlOptionsDialog(context, parent); break;
    case DataDialog::TzPrint: dialog = new TTzPrintDialog(context, parent); break;
    case DataDialog::CriticalDepth: dialog = new TCriticalDepthDialog(context, parent); break;
    }
    // The title is set here, once, so each dialog made through this function carries the caption
    // dataDialogCaption reports for its kind.
    if (dialog) dialog->setWindowTitle(dataDialogCaption(kind));
    return dialog;
}

// The captions are fixed text and do not pass through tr, unlike the labels inside the dialogs.
QString dataDialogCaption(DataDialog kind) {
    switch (kind) {
    case DataDialog::Title: return QStringLiteral("Project Title");
    case DataDialog::ComputationMethod: return QStringLiteral("Computation Methods");
    case DataDialog::PileMaterial: return QStringLiteral("Pile Material");
    case DataDialog::CircularPile: return QStringLiteral("Circular Pile Properties");
    case DataDialog::NoncircularPile: return QStringLiteral("Noncircular Pile Properties");
    case DataDialog::SoilLayers: return QStringLiteral("Soil Layers");
    case DataDialog::CptData: return QStringLiteral("Data of Cone Penetration Test");
    case DataDialog::ControlOptions: return QStringLiteral("Control Options");
    case DataDialog::TzPrint: return QStringLiteral("Option of Printing t-z Curves");
    case DataDialog::CriticalDepth: return QStringLiteral("Critical Depths Used by US Army Method");
    }
    // Reached only by a value outside the enumerators, which gets an empty caption.
    return {};
}

}  // namespace vantu
