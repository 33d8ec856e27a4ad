// Takes the README's screenshots: opens a project that has been run (its .vt6p beside
// it), loads the results as the desktop program does, shows the capacity and
// load-settlement graph windows and the profile view offscreen, and grabs them as PNG.
//
//   vantu-screenshots PROJECT.vt6d OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "components/messages.h"
#include "project/file_names.h"
#include "project/project_file_reader.h"
#include "project/result_loader.h"
#include "ui/graph_windows.h"

namespace {

// Shows `window` at `size`, lets it lay itself out and paint, and saves what it shows.
bool grab(QWidget* window, QSize size, const QString& path) {
    window->resize(size);
    window->show();
    QApplication::processEvents();
    if (!window->grab().save(path)) {
        std::cerr << "vantu-screenshots: cannot write " << path.toStdString() << "\n";
        return false;
    }
    std::cout << path.toStdString() << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vantu-screenshots PROJECT.vt6d OUTPUT_FOLDER\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vantu::RecordedMessages messages;
    vantu::TableRegistry tables;
    std::unique_ptr<vantu::TProgramData> project = vantu::CreateFromFile(argv[1], true, messages, tables);
    vantu::ResultGraphs graphs;
    const std::string plotFile = vantu::changeExtension(argv[1], ".vt6p");
    if (!project || !vantu::LoadResults(plotFile, false, *project, graphs, messages)) {
        for (const std::string& m : messages.shown) std::cerr << "vantu-screenshots: " << m << "\n";
        std::cerr << "vantu-screenshots: cannot read " << argv[1] << " and its results\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QSize graphSize(1000, 720);
    bool ok = true;
    const std::unique_ptr<QWidget> capacity(vantu::createGraphWindow(graphs.pltTotal));
    const std::unique_ptr<QWidget> settlement(vantu::createGraphWindow(graphs.pltAxial));
    const std::unique_ptr<QWidget> profile(vantu::createProfileWindow(*project));
    for (QWidget* w : {capacity.get(), settlement.get(), profile.get()}) w->setAttribute(Qt::WA_DeleteOnClose, false);
    ok &= grab(capacity.get(), graphSize, out.filePath("graph-capacity.png"));
    ok &= grab(settlement.get(), graphSize, out.filePath("graph-load-settlement.png"));
    ok &= grab(profile.get(), QSize(640, 720), out.filePath("profile-view.png"));
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
