// vantu-run: analyses a project file with the engine library and writes the report
// (.vt6o) and the plot data (.vt6p) beside it; with --resave, reads a project file and
// saves it again as the desktop program does.
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "input/input_error.h"
#include "resave_project.h"
#include "run_in_folder.h"
#include "run_summary.h"

namespace {

constexpr int kUsage = 2;

void printHelp(std::ostream& out) {
    out << "Usage: vantu-run PROJECT[.vt6d]\n"
           "       vantu-run --resave [--offshore] IN OUT.vt6d\n"
           "\n"
           "Analyses the driven-pile project PROJECT.vt6d with the engine library\n"
           "VANTU2014_DLL.so (from this program's folder) and writes, beside the project:\n"
           "  PROJECT.vt6o  the text report\n"
           "  PROJECT.vt6p  the plot data file\n"
           "The CPT file PROJECT.cpt must be beside the project (the desktop program writes\n"
           "it with every save; a file holding \" 1 0\" means no CPT data).\n"
           "\n"
           "Exit status: 0 the analysis ran; 1 the engine stopped it at a check (the report\n"
           "says why); 2 unusable arguments or input the engine could not read.\n"
           "\n"
           "SOURCE_DATE_EPOCH, when set, gives the report's date and time (UTC), so that\n"
           "repeated runs write identical reports.\n"
           "\n"
           "--resave IN OUT.vt6d reads the project IN (.vt6d, or .vtd of the previous\n"
           "generation) with the CPT file beside it, as the desktop program opens a project,\n"
           "and saves it as OUT.vt6d with OUT.cpt, as the desktop program saves one. Exit\n"
           "status: 0 saved; 2 IN could not be read or OUT not written (the message says why).\n"
           "--offshore reads and saves as the offshore edition (vantu6 --offshore) does, with\n"
           "the offshore methods NGI, ICP/MTD, Fugro and UWA and their soil data. A project\n"
           "written by the offshore edition is refused without it (status 2), since the\n"
           "standard edition would save it without its offshore methods and data.\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        printHelp(std::cout);
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--resave") == 0) {
        bool offshore = false;
        std::vector<std::string> files;
        for (int i = 2; i < argc; ++i) {
            if (std::strcmp(argv[i], "--offshore") == 0)
                offshore = true;
            else
                files.emplace_back(argv[i]);
        }
        if (files.size() != 2) {
            printHelp(std::cerr);
            return kUsage;
        }
        return vantu::app::resaveProject(files[0], files[1], offshore, std::cerr);
    }
    if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
        printHelp(std::cerr);
        return kUsage;
    }
    namespace fs = std::filesystem;
    std::string project = argv[1];
    std::error_code ec;
    if (!fs::is_regular_file(project, ec) && fs::is_regular_file(project + ".vt6d", ec)) project += ".vt6d";
    if (!fs::is_regular_file(project, ec)) {
        std::cerr << "vantu-run: no project file \"" << argv[1] << "\" (nor \"" << argv[1] << ".vt6d\")\n";
        return kUsage;
    }
    try {
        const vantu::app::EngineFiles files = vantu::app::filesFor(project);
        const int status = vantu::app::runEngine(files);
        std::cout << "Report:    " << files.report << "\n"
                  << "Plot data: " << files.plot << "\n";
        if (status == 0) {
            try {
                std::cout << vantu::app::capacitySummary(files.project, files.plot);
            } catch (const vantu::InputError& e) {
                std::cout << "No summary: " << e.what() << "\n";
            }
        }
        if (status == 1) std::cout << "The engine stopped the analysis at a check: see the report.\n";
        if (status == 2) std::cout << "The engine could not read its input: see the message above.\n";
        return status == 0 || status == 1 ? status : kUsage;
    } catch (const std::exception& e) {
        std::cerr << "vantu-run: " << e.what() << "\n";
        return kUsage;
    }
}
