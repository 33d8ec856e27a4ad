// vantu6: the desktop program. Usage: vantu6 [--offshore | --standard] [--run [--quit]] [PROJECT];
// --help, --version
#include <QApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>
#include <iostream>
#include <string>

#include "components/stream_messages.h"
#include "project/file_names.h"
#include "ui/main_form.h"
#include "ui/manuals.h"
#include "widgets/message_boxes.h"

#ifndef VANTU_OFFSHORE_DEFAULT
#define VANTU_OFFSHORE_DEFAULT 0
#endif

namespace {

const char* const kUsage =
    "Usage: vantu6 [--offshore | --standard] [--run [--quit]] [PROJECT]\n"
    "\n"
    "Starts the desktop program for the axial analysis of a driven pile, with the\n"
    "project PROJECT open (\"pile1\" opens pile1.vt6d) or a new project.\n"
    "  --offshore  the offshore edition: also the methods NGI, ICP/MTD, Fugro and UWA\n"
    "              and the CPT data they use\n"
    "  --standard  the standard edition (the onshore methods)\n"
    "  --run       run the analysis of PROJECT once it is open, as Computation >\n"
    "              Run Analysis does (the project is saved first)\n"
    "  --quit      with --run: quit when the run ends, writing the program's messages\n"
    "              to standard error instead of showing them; exit status 0 the\n"
    "              analysis ran and its results loaded, 1 the engine stopped it at a\n"
    "              check, 2 no results (the message says why)\n"
    "  --version   print the program's version and quit\n"
    "  --help      print this text and quit\n"
    "\n"
    "The program's settings (text editor, recent files, window placement) are kept\n"
    "with QSettings under Corvane/VANTU.\n";

// The program's own folder, through any symbolic link (no application object needed).
QString programFolder() { return QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).absolutePath(); }

}  // namespace

int main(int argc, char** argv) {
    // These need no display.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            const QString manual = vantu::findManual(vantu::kUsersManualFile, programFolder());
            std::cout << "Manuals (also in the Help menu): "
                      << (manual.isEmpty() ? std::string("not installed") : QFileInfo(manual).absolutePath().toStdString())
                      << "\n";
            return 0;
        }
        if (argument == "--version") {
            std::cout << "vantu6 " VANTU_VERSION " (" << (VANTU_OFFSHORE_DEFAULT ? "offshore" : "standard")
                      << " edition by default)\n";
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Corvane");
    QApplication::setApplicationName("VANTU");

    vantu::MainFormOptions options;
    options.offshore = VANTU_OFFSHORE_DEFAULT != 0;
    QString project;
    bool run = false, quit = false;
    const QStringList arguments = QApplication::arguments().mid(1);
    for (const QString& argument : arguments) {
        if (argument == "--offshore") {
            options.offshore = true;
        } else if (argument == "--standard") {
            options.offshore = false;
        } else if (argument == "--run") {
            run = true;
        } else if (argument == "--quit") {
            quit = true;
        } else if (argument.startsWith("--") || !project.isEmpty()) {
            std::cerr << kUsage;
            return 2;
        } else {
            project = argument;
        }
    }

    if ((run || quit) && project.isEmpty()) {
        std::cerr << "vantu6: --run and --quit need a PROJECT\n" << kUsage;
        return 2;
    }
    if (quit && !run) {
        std::cerr << "vantu6: --quit goes with --run\n" << kUsage;
        return 2;
    }
    // Without a person to answer, the messages go to standard error.
    vantu::StreamMessages console(std::cerr);
    if (quit) vantu::setWidgetMessages(&console);

    vantu::TMainForm window(options);
    bool opened = false;
    if (!project.isEmpty()) {
        const QString path = QString::fromStdString(vantu::commandLineProjectPath(project.toStdString()));
        if (!QFileInfo(path).isFile())
            std::cerr << "vantu6: there is no project file " << path.toStdString() << "; a new project is open.\n";
        else
            opened = window.openCommandLineProject(project);
    }
    if (quit && !opened) return 2;
    window.show();
    if (run && opened) {
        QTimer::singleShot(0, &window, [&window, quit] {
            window.runAnalysis();
            if (quit) QApplication::exit(window.lastRunStatus());
        });
    }
    return app.exec();
}
