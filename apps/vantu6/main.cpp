// vantu6: the desktop program. Usage: vantu6 [--offshore | --standard] [PROJECT]; --help, --version
#include <QApplication>
#include <QFileInfo>
#include <QStringList>
#include <iostream>
#include <string>

#include "project/file_names.h"
#include "ui/main_form.h"

#ifndef VANTU_OFFSHORE_DEFAULT
#define VANTU_OFFSHORE_DEFAULT 0
#endif

namespace {

const char* const kUsage =
    "Usage: vantu6 [--offshore | --standard] [PROJECT]\n"
    "\n"
    "Starts the desktop program for the axial analysis of a driven pile, with the\n"
    "project PROJECT open (\"pile1\" opens pile1.vt6d) or a new project.\n"
    "  --offshore  the offshore edition: also the methods NGI, ICP/MTD, Fugro and UWA\n"
    "              and the CPT data they use\n"
    "  --standard  the standard edition (the onshore methods)\n"
    "  --version   print the program's version and quit\n"
    "  --help      print this text and quit\n";

}  // namespace

int main(int argc, char** argv) {
    // These need no display.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (argument == "--version") {
            std::cout << "vantu6 2014.6.4 (" << (VANTU_OFFSHORE_DEFAULT ? "offshore" : "standard")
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
    const QStringList arguments = QApplication::arguments().mid(1);
    for (const QString& argument : arguments) {
        if (argument == "--offshore") {
            options.offshore = true;
        } else if (argument == "--standard") {
            options.offshore = false;
        } else if (argument.startsWith("--") || !project.isEmpty()) {
            std::cerr << kUsage;
            return 2;
        } else {
            project = argument;
        }
    }

    vantu::TMainForm window(options);
    if (!project.isEmpty()) {
        const QString path = QString::fromStdString(vantu::commandLineProjectPath(project.toStdString()));
        if (!QFileInfo(path).isFile())
            std::cerr << "vantu6: there is no project file " << path.toStdString() << "; a new project is open.\n";
        else
            window.openCommandLineProject(project);
    }
    window.show();
    return app.exec();
}
