#include "ui/data_dialogs.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vantu {
namespace {

// Placeholder until each dialog has its own class.
class TPendingDialog : public TChildDialog {
public:
    TPendingDialog(DataDialog kind, const DialogContext& context, QWidget* parent)
        : TChildDialog(context, parent) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(dataDialogCaption(kind), this));
    }
    void activate() override {}
    bool store() override { return true; }
};

}  // namespace

TChildDialog* createDataDialog(DataDialog kind, const DialogContext& context, QWidget* parent) {
    auto* dialog = new TPendingDialog(kind, context, parent);
    dialog->setWindowTitle(dataDialogCaption(kind));
    return dialog;
}

QString dataDialogCaption(DataDialog kind) {
    switch (kind) {
    case DataDialog::Title: return QStringLiteral("Project Title");
    case DataDialog::ComputationMethod: return QStringLiteral("Computation Methods");
    case DataDialog::PileMaterial: return QStringLiteral("Pile Material");
    case DataDialog::CircularPile: return QStringLiteral("Circular Pile Properties");
    case DataDialog::NoncircularPile: return QStringLiteral("Noncircular Pile Properties");
    case DataDialog::SoilLayers: return QStringLiteral("Soill Layers");
    case DataDialog::CptData: return QStringLiteral("Data of Cone Penetration Test");
    case DataDialog::ControlOptions: return QStringLiteral("Control Options");
    case DataDialog::TzPrint: return QStringLiteral("Option of Printing t-z Curves");
    case DataDialog::CriticalDepth: return QStringLiteral("Critical Depths Used by US Army Method");
    }
    return {};
}

}  // namespace vantu
