#include "run_options.h"

#include <charconv>

#include <getopt.h>

namespace vantu::app {
namespace {

enum LongOnly { kJson = 256, kCsv, kPlots, kPlotSize, kSummary, kVersion, kResave, kOffshore, kStudy, kPart, kMerge, kLoadTest };

constexpr option kOptions[] = {
    {"help", no_argument, nullptr, 'h'},         {"version", no_argument, nullptr, kVersion},
    {"json", no_argument, nullptr, kJson},       {"csv", no_argument, nullptr, kCsv},
    {"plots", required_argument, nullptr, kPlots}, {"plot-size", required_argument, nullptr, kPlotSize},
    {"output-dir", required_argument, nullptr, 'o'}, {"jobs", required_argument, nullptr, 'j'},
    {"summary", required_argument, nullptr, kSummary}, {"resave", no_argument, nullptr, kResave},
    {"offshore", no_argument, nullptr, kOffshore}, {"study", required_argument, nullptr, kStudy},
    {"part", required_argument, nullptr, kPart},   {"merge", no_argument, nullptr, kMerge},
    {"load-test", required_argument, nullptr, kLoadTest},
    {nullptr, 0, nullptr, 0}};

// What an option's value is, for the message when it is missing.
const char* valueOf(int code) {
    switch (code) {
        case kPlots:
        case 'o': return "a folder";
        case kPlotSize: return "WIDTHxHEIGHT";
        case 'j': return "a whole number of at least 1";
        case kSummary: return "a file name";
        case kLoadTest: return "a load test file";
        case kStudy: return "a study file";
        case kPart: return "K/N";
        default: return "a value";
    }
}

// The option as the user wrote it, for messages: "-j" for the short form, else the long name.
std::string optionName(int code, const char* written) {
    if (written[0] == '-' && written[1] != '-') return std::string("-") + static_cast<char>(code);
    for (const option& o : kOptions)
        if (o.name && o.val == code) return std::string("--") + o.name;
    return written;
}

int jobCount(const std::string& option, const std::string& number) {
    int jobs = 0;
    const std::from_chars_result r = std::from_chars(number.data(), number.data() + number.size(), jobs);
    if (r.ec != std::errc() || r.ptr != number.data() + number.size() || jobs < 1)
        throw UsageError(option + " needs a whole number of at least 1, not \"" + number + "\"");
    return jobs;
}

void plotSize(const std::string& size, OutputChoice& outputs) {
    const size_t x = size.find('x');
    int width = 0, height = 0;
    const char* end = size.data() + size.size();
    const bool read = x != std::string::npos &&
                      std::from_chars(size.data(), size.data() + x, width).ptr == size.data() + x &&
                      std::from_chars(size.data() + x + 1, end, height).ptr == end;
    if (!read || width < 100 || height < 100 || width > 10000 || height > 10000)
        throw UsageError("--plot-size needs WIDTHxHEIGHT in pixels, each 100 to 10000, not \"" + size + "\"");
    outputs.plotWidth = width;
    outputs.plotHeight = height;
}

// "K/N": part K of N, 1 <= K <= N.
void partOf(const std::string& option, const std::string& value, RunOptions& o) {
    const size_t slash = value.find('/');
    const char* end = value.data() + value.size();
    const bool read = slash != std::string::npos &&
                      std::from_chars(value.data(), value.data() + slash, o.part).ptr == value.data() + slash &&
                      std::from_chars(value.data() + slash + 1, end, o.parts).ptr == end;
    if (!read || o.parts < 1 || o.part < 1 || o.part > o.parts || o.parts > 1000000)
        throw UsageError(option + " needs K/N, whole numbers with 1 <= K <= N <= 1000000, not \"" + value + "\"");
}

const std::string& nonEmpty(const std::string& option, const std::string& value, const char* what) {
    if (value.empty()) throw UsageError(option + " needs " + what);
    return value;
}

}  // namespace

RunOptions parseRunOptions(const std::vector<std::string>& arguments) {
    // getopt_long permutes its argv: hand it copies of the arguments.
    std::vector<std::string> words;
    words.reserve(arguments.size() + 1);
    words.emplace_back("vantu-run");
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    RunOptions o;
    optind = 0;  // a fresh scan (GNU), also when called more than once in one process
    opterr = 0;  // the messages are ours
    for (;;) {
        const int c = getopt_long(argc, argv.data(), ":hj:o:", kOptions, nullptr);
        if (c == -1) break;
        const std::string value = optarg ? optarg : "";
        // The word that held the option: the last one read, or the one before it when
        // the value stood apart.
        const char* written = argv[static_cast<size_t>(optind) - (optarg && optarg == argv[optind - 1] ? 2 : 1)];
        const std::string option = optionName(c == ':' ? optopt : c, written);
        switch (c) {
            case 'h': o.help = true; break;
            case kVersion: o.version = true; break;
            case kJson: o.outputs.json = true; break;
            case kCsv: o.outputs.csv = true; break;
            case kPlots: o.outputs.plotsFolder = nonEmpty(option, value, "a folder"); break;
            case kPlotSize: plotSize(value, o.outputs); break;
            case 'o': o.outputs.outputFolder = nonEmpty(option, value, "a folder"); break;
            case 'j': o.jobs = jobCount(option, value); break;
            case kSummary: o.summaryCsv = nonEmpty(option, value, "a file name"); break;
            case kResave: o.resave = true; break;
            case kOffshore: o.offshore = true; break;
            case kStudy: o.study = nonEmpty(option, value, "a study file"); break;
            case kPart: partOf(option, value, o); break;
            case kMerge: o.merge = true; break;
            case kLoadTest: o.outputs.loadTest = nonEmpty(option, value, "a load test file"); break;
            case ':': throw UsageError(option + " needs " + valueOf(optopt));
            default: {
                const std::string given = optopt != 0 ? std::string("-") + static_cast<char>(optopt)
                                                      : std::string(argv[static_cast<size_t>(optind) - 1]);
                throw UsageError("unknown option \"" + given + "\"");
            }
        }
    }
    // The arguments that are not options, in their order, from the permuted argv.
    for (int i = optind; i < argc; ++i) {
        const std::string project = argv[static_cast<size_t>(i)];
        if (project.empty()) throw UsageError("an empty project name");
        o.projects.push_back(project);
    }
    if (o.help || o.version) return o;
    const bool study = !o.study.empty() || o.merge;
    if (!o.study.empty() && o.merge) throw UsageError("--study and --merge go apart: run the parts, then merge them");
    if (o.part > 0 && o.study.empty()) throw UsageError("--part goes with --study");
    if ((study || o.resave) && !o.outputs.loadTest.empty())
        throw UsageError("--load-test goes with the analysis of one project");
    if (study) {
        if (o.resave || o.outputs.json || o.outputs.csv || !o.summaryCsv.empty())
            throw UsageError("a study writes its own results: --resave, --json, --csv and --summary do not go with it");
        if (!o.study.empty() && !o.projects.empty())
            throw UsageError("--study takes no project: the study names its project");
        if (o.merge && o.projects.empty()) throw UsageError("--merge needs the part files");
        if (o.part > 0 && !o.outputs.plotsFolder.empty())
            throw UsageError("--part writes only its part file: draw the plots when merging");
        return o;
    }
    if (o.offshore && !o.resave) throw UsageError("--offshore goes with --resave or a study");
    if (o.resave) {
        if (o.projects.size() != 2) throw UsageError("--resave needs two files, IN and OUT.vt6d");
        if (o.outputs.json || o.outputs.csv || !o.outputs.plotsFolder.empty() || !o.outputs.outputFolder.empty() ||
            o.jobs != 0 || !o.summaryCsv.empty())
            throw UsageError("--resave takes no analysis options");
        return o;
    }
    if (o.projects.empty()) throw UsageError("no project given");
    if (!o.outputs.loadTest.empty() && o.projects.size() > 1)
        throw UsageError("--load-test goes with the analysis of one project");
    return o;
}

}  // namespace vantu::app
