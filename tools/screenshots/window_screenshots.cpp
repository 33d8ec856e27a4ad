// Takes pictures of the desktop program's windows, offscreen: the main window with the
// bundled example, its results and the soil layers and computation method dialogs open
// (the README's picture), the toolbar enlarged, each menu, a result window and a table
// window, and the help window.
//
// Usage: window_screenshots OUTDIR EXAMPLE.vt6d [--offshore] [--si]
// The example is copied into a temporary folder with its .cpt and analysed there; the
// program's settings go to a temporary folder too.
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QToolBar>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <iostream>

#include "ui/main_form.h"
#include "ui/manuals.h"
#include "ui/program_settings.h"
#include "widgets/message_boxes.h"

namespace {

void save(QWidget* widget, const QString& path) {
    if (!widget->grab().save(path)) std::cerr << "cannot write " << path.toStdString() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    vantu::keepSettingsIn(settings.path());
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool offshore = arguments.removeAll("--offshore") > 0;
    const bool si = arguments.removeAll("--si") > 0;
    if (arguments.size() != 2) {
        std::cerr << "Usage: window_screenshots OUTDIR EXAMPLE.vt6d [--offshore] [--si]\n";
        return 2;
    }
    const QDir out(arguments[0]);
    QDir().mkpath(out.path());
    QTemporaryDir work;
    const QString example = arguments[1];
    const QString project = work.filePath("pile1.vt6d");
    QFile::copy(example, project);
    QFile::copy(example.left(example.lastIndexOf('.')) + ".cpt", work.filePath("pile1.cpt"));

    vantu::RecordedMessages messages;  // the run's completion message is not shown
    vantu::setWidgetMessages(&messages);
    vantu::MainFormOptions options;
    options.offshore = offshore;
    vantu::TMainForm window(options);
    window.resize(1280, 1000);
    window.show();
    window.openCommandLineProject(project);
    window.runAnalysis();
    if (si) window.setUnits(2);

    // The README's picture: the soil layers and computation method dialogs open.
    window.openDialog(vantu::DataDialog::SoilLayers);
    window.openDialog(vantu::DataDialog::ComputationMethod);
    const QList<QMdiSubWindow*> dialogs = window.children().windows();
    if (dialogs.size() == 2) {
        // the layers across the top, the methods below them on the right
        const QSize area = window.mdiArea()->viewport()->size();
        dialogs[0]->setGeometry(10, 10, area.width() - 20, dialogs[0]->height());
        dialogs[1]->move(std::max(10, area.width() - dialogs[1]->width() - 10),
                         std::max(20 + dialogs[0]->height(), area.height() - dialogs[1]->height() - 10));
    }
    QApplication::processEvents();
    save(&window, out.filePath("main-window.png"));

    // The toolbar, three times as large, to judge its images.
    const QPixmap toolbar = window.actions().toolbar->grab();
    toolbar.scaled(toolbar.size() * 3, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(out.filePath("toolbar.png"));

    // Every menu, opened as the user opens it.
    for (QAction* menuAction : window.menuBar()->actions()) {
        QMenu* menu = menuAction->menu();
        if (!menu) continue;
        menu->popup(window.mapToGlobal(window.menuBar()->actionGeometry(menuAction).bottomLeft()));
        QApplication::processEvents();
        QString name = menu->title().remove('&').toLower();
        save(menu, out.filePath("menu-" + name + ".png"));
        menu->hide();
    }

    // A result window and the soil layer table.
    window.children().destroyAll();
    window.openGraph(vantu::GraphItem::CombinedPlot);
    window.openTable(window.project().D);
    QApplication::processEvents();
    save(&window, out.filePath("child-windows.png"));
    window.children().destroyAll();

    // The help window on the user's manual.
    window.showManual(vantu::kUsersManualFile);
    QApplication::processEvents();
    save(&window, out.filePath("help-window.png"));
    window.children().destroyAll();

    // The help window on the verification manual.
    window.showManual(vantu::kVerificationManualFile);
    QApplication::processEvents();
    save(&window, out.filePath("verification-manual.png"));
    window.children().destroyAll();
    return 0;
}
