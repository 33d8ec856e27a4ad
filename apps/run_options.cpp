#include "run_options.h"

#include <charconv>

namespace vantu::app {

RunOptions parseRunOptions(const std::vector<std::string>& args) {
    RunOptions o;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string& {
            if (i + 1 >= args.size() || args[i + 1].empty()) throw UsageError(a + " needs " + what);
            return args[++i];
        };
        if (optionsEnded || a.empty() || a[0] != '-') {
            if (a.empty()) throw UsageError("an empty project name");
            o.projects.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "-h" || a == "--help") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--json") {
            o.outputs.json = true;
        } else if (a == "--csv") {
            o.outputs.csv = true;
        } else if (a == "--plots") {
            o.outputs.plotsFolder = value("a folder");
        } else if (a == "--plot-size") {
            const std::string size = value("WIDTHxHEIGHT");
            const size_t x = size.find('x');
            int width = 0, height = 0;
            const char* end = size.data() + size.size();
            const bool read = x != std::string::npos &&
                              std::from_chars(size.data(), size.data() + x, width).ptr == size.data() + x &&
                              std::from_chars(size.data() + x + 1, end, height).ptr == end;
            if (!read || width < 100 || height < 100 || width > 10000 || height > 10000)
                throw UsageError("--plot-size needs WIDTHxHEIGHT in pixels, each 100 to 10000, not \"" + size + "\"");
            o.outputs.plotWidth = width;
            o.outputs.plotHeight = height;
        } else if (a == "-o" || a == "--output-dir") {
            o.outputs.outputFolder = value("a folder");
        } else if (a == "--summary") {
            o.summaryCsv = value("a file name");
        } else if (a == "-j" || a == "--jobs" || (a.size() > 2 && a.rfind("-j", 0) == 0 && a[2] != '-')) {
            const std::string number = a.size() > 2 && a[1] == 'j' ? a.substr(2) : value("a number");
            int jobs = 0;
            const std::from_chars_result r = std::from_chars(number.data(), number.data() + number.size(), jobs);
            if (r.ec != std::errc() || r.ptr != number.data() + number.size() || jobs < 1)
                throw UsageError(a + " needs a whole number of at least 1, not \"" + number + "\"");
            o.jobs = jobs;
        } else {
            throw UsageError("unknown option \"" + a + "\"");
        }
    }
    if (!o.help && !o.version && o.projects.empty()) throw UsageError("no project given");
    return o;
}

}  // namespace vantu::app
