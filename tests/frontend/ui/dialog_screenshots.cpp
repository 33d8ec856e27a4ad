// Writes a picture of every data dialog and of the elevation view, in English and S.I.
// units, in both editions and at a normal and a large font size, into the folder given:
// dialog_screenshots FOLDER.
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTextStream>

#include "project/layer_edit.h"
#include "project/program_data.h"
#include "ui/data_dialogs.h"
#include "ui/layer_data_dialog.h"
#include "ui/profile_view.h"

using namespace vantu;

namespace {

void sampleProject(TProgramData& p) {
    p.CreateNew();
    p.Title = "Pipe pile at pier 4";
    p.OuterDiameter = 24;
    p.InnerDiameter = 23;
    p.TotalLength = 80;
    p.StickupLength = 5;
    p.ElasticModulus = 29000000;
    p.CapacityMethods[1] = 1;
    p.CapacityMethods[2] = 1;
    p.D.setRowCount(3);
    const long double depths[] = {15, 40, 100};
    for (int r = 0; r < 3; ++r) p.D.cell(layer::kBottomDepth, r).setReal(depths[r]);
    ChangeLayerSoilType(p, 1, soil::kClay);
    p.layerData(0)->cell(sand::kUnitWeight, 0).setReal(115);
    p.layerData(0)->cell(sand::kFrictionAngle, 0).setReal(32);
    p.WaterTableDepth = 12;
}

QString slug(QString caption) {
    return caption.replace(' ', '_').replace('-', '_').toLower();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: dialog_screenshots FOLDER\n";
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) return 1;
    const int normal = QApplication::font().pointSize() > 0 ? QApplication::font().pointSize() : 10;
    TableRegistry registry;
    TProgramData project(registry);
    QString editor = "/usr/bin/gedit";
    const DataDialog kinds[] = {DataDialog::Title,          DataDialog::ComputationMethod, DataDialog::PileMaterial,
                                DataDialog::CircularPile,   DataDialog::NoncircularPile,   DataDialog::SoilLayers,
                                DataDialog::CptData,        DataDialog::ControlOptions,    DataDialog::TzPrint,
                                DataDialog::CriticalDepth};
    for (int size : {normal, normal * 3 / 2}) {
        QFont font = QApplication::font();
        font.setPointSize(size);
        QApplication::setFont(font);
        for (bool offshore : {false, true}) {
            for (int units : {1, 2}) {
                sampleProject(project);
                project.OffshoreEdition = offshore ? 1 : 0;
                if (offshore) project.CapacityMethods[7] = 1;  // ICP/MTD: the offshore fields in use
                project.updateColumnVisibility();
                project.SetUnitSystem(units);
                const QString suffix = QString("_%1_%2_%3.png")
                                           .arg(units == 1 ? "english" : "si", offshore ? "offshore" : "onshore",
                                                size == normal ? "normal" : "large");
                DialogContext context;
                context.project = &project;
                context.offshoreEdition = offshore;
                context.editorPath = &editor;
                for (DataDialog kind : kinds) {
                    std::unique_ptr<TChildDialog> dialog(createDataDialog(kind, context));
                    dialog->activate();
                    dialog->resize(dialog->sizeHint());
                    dialog->show();
                    QApplication::processEvents();
                    dialog->grab().save(folder.filePath(slug(dataDialogCaption(kind)) + suffix));
                    // The other pages of a dialog with pages.
                    if (auto* pages = dialog->findChild<QTabWidget*>()) {
                        for (int i = 1; i < pages->count(); ++i) {
                            pages->setCurrentIndex(i);
                            QApplication::processEvents();
                            dialog->grab().save(folder.filePath(slug(dataDialogCaption(kind)) + "_page" +
                                                                QString::number(i + 1) + suffix));
                        }
                    }
                }
                {
                    TDlgSideView view(project);
                    view.resize(600, 800);
                    view.show();
                    QApplication::processEvents();
                    view.grab().save(folder.filePath("elevation_view" + suffix));
                }
                for (int row : {0, 1}) {
                    TLayerDataDialog layer(project, row, offshore);
                    layer.resize(layer.sizeHint());
                    layer.show();
                    QApplication::processEvents();
                    layer.grab().save(folder.filePath(QString("layer_data_%1").arg(row == 0 ? "sand" : "clay") + suffix));
                }
            }
        }
    }
    return 0;
}
