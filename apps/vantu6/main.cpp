// vantu6: the desktop program. Usage: vantu6 [--offshore | --standard] [--run [--quit]] [PROJECT];
// --help, --version
#include <QApplication>
#include <QCommandLineParser>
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

// The command line as the user gave it; --help and --version need no display, so it is
// read before the application object exists. Qt's own options ("-platform offscreen",
// "-style Fusion", ...) are known here too, so that they are not taken for mistakes;
// QApplication takes them out of argv itself.
struct CommandLine {
    bool help = false, version = false, offshore = false, standard = false, run = false, quit = false;
    QString project;
};

bool readCommandLine(int argc, char** argv, CommandLine& line, QString& error) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"}), version("version"), offshore("offshore"),
        standard("standard"), run("run"), quit("quit");
    parser.addOptions({help, version, offshore, standard, run, quit});
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
                             "qwindowicon", "icon", "qwindowtitle", "title", "session", "display", "name", "style",
                             "stylesheet"})
        parser.addOption(QCommandLineOption(name, QString(), "value"));
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        parser.addOption(QCommandLineOption(name));
    parser.addPositionalArgument("project", QString());
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    line.help = parser.isSet(help);
    line.version = parser.isSet(version);
    // Of --offshore and --standard the last one given counts.
    for (const QString& name : parser.optionNames()) {
        if (name == "offshore") line.offshore = true, line.standard = false;
        if (name == "standard") line.standard = true, line.offshore = false;
    }
    line.run = parser.isSet(run);
    line.quit = parser.isSet(quit);
    const QStringList projects = parser.positionalArguments();
    if (projects.size() > 1) {
        error = "one PROJECT at most, not " + QString::number(projects.size());
        return false;
    }
    if (!projects.isEmpty()) line.project = projects.front();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line;
    QString error;
    if (!readCommandLine(argc, argv, line, error)) {
        std::cerr << "vantu6: " << error.toStdString() << "\n" << kUsage;
        return 2;
    }
    // These need no display.
    if (line.help) {
        std::cout << kUsage;
        const QString manual = vantu::findManual(vantu::kUsersManualFile, programFolder());
        std::cout << "Manuals (also in the Help menu): "
                  << (manual.isEmpty() ? std::string("not installed") : QFileInfo(manual).absolutePath().toStdString())
                  << "\n";
        return 0;
    }
    if (line.version) {
        std::cout << "vantu6 " VANTU_VERSION " (" << (VANTU_OFFSHORE_DEFAULT ? "offshore" : "standard")
                  << " edition by default)\n";
        return 0;
    }
    if ((line.run || line.quit) && line.project.isEmpty()) {
        std::cerr << "vantu6: --run and --quit need a PROJECT\n" << kUsage;
        return 2;
    }
    if (line.quit && !line.run) {
        std::cerr << "vantu6: --quit goes with --run\n" << kUsage;
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Corvane");
    QApplication::setApplicationName("VANTU");

    vantu::MainFormOptions options;
    options.offshore = line.offshore || (VANTU_OFFSHORE_DEFAULT != 0 && !line.standard);
    const QString project = line.project;
    const bool run = line.run, quit = line.quit;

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
