/*
 * Writes the report's opening header and the run's fixed stop, warning and banner messages.
 * writeHeader prints the input directory and the names of the run files, then a date and time from
 * the std::tm that reportClock supplies. reportClock uses SOURCE_DATE_EPOCH when it holds a whole
 * non-negative number, so repeated runs can give identical reports; otherwise it reads the local
 * clock. The message writers take any Lines, so one text can go to the report or the console.
 */
#include "report/report_header.h"

#include <cerrno>
#include <cstdlib>

#include "report/fixed_fields.h"

namespace vantu {

using namespace fields;

namespace {

struct PathParts {
    std::string directory;  // with its trailing separator
    std::string name;       // file name and extension
};

PathParts split(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // Without a '/', the whole path is the name and the directory is empty.
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // Strips blanks at both ends only, so "  run1.dat " becomes "run1.dat"; an empty or all-blank
    // text gives an empty string.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::tm reportClock() {
    std::tm when{};
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char* end = nullptr;
        errno = 0;
        const long long seconds = std::strtoll(epoch, &end, 10);
        // Accepted only when strtoll consumed the whole text without overflow and the value is not
        // negative, so "12x" or "-5" falls back to the local clock. The epoch time is read as UTC,
        // the fallback as local time.
        if (errno == 0 && end != epoch && *end == '\0' && seconds >= 0) {
            const std::time_t t = static_cast<std::time_t>(seconds);
            if (gmtime_r(&t, &when)) return when;
        }
    }
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &when);
    return when;
}

void writeHeader(Lines& report, const RunFiles& files, const std::tm& when) {
    const PathParts input = split(files.input);
    report.line(X(5) + "Path to file locations      : " + trimmed(input.directory));
    report.line(X(5) + "Name of input data file     : " + trimmed(input.name));
    report.line(X(5) + "Name of output file         : " + trimmed(split(files.report).name));
    report.line(X(5) + "Name of plot output file    : " + trimmed(split(files.plot).name));
    report.blank();
    report.line(X(5) + std::string(73, '-'));
    report.line(X(26) + "Time and Date of Analysis");
    report.line(X(5) + std::string(73, '-'));
    report.blank();
    // Keeps the table index in range; an out-of-range month prints as January.
    const int month = (when.tm_mon >= 0 && when.tm_mon < 12) ? when.tm_mon : 0;
    // tm_year counts from 1900, and I2.2 zero-fills, so 9:05:03 prints as 09:05:03.
    report.line(X(15) + "Date:  " + kMonths[month] + " " + I(when.tm_mday, 2, 2) + ", " + I(when.tm_year + 1900, 4) +
                X(5) + "Time:  " + I(when.tm_hour, 2, 2) + ":" + I(when.tm_min, 2, 2) + ":" + I(when.tm_sec, 2, 2));
}

// A profile bottom of 10000 or more overflows F7.2 and prints as seven asterisks.
void writeShallowProfileStop(Lines& report, double profileBottom, double requiredDepth, const UnitLabels& labels) {
    report.blank(2);
    report.line(X(10) + "COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE " + F(profileBottom, 7, 2) + " " +
                labels.length);
    report.line(X(10) + "IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER " +
                F(requiredDepth, 10, 2) + " " + labels.length);
}

void writeNoSoilWarning(Lines& console, double requiredDepth, const UnitLabels& labels) {
    console.blank(3);
    console.line(X(10) + "COMPUTATION DOES NOT PROCEED BECAUSE NO SOIL INFORMATION");
    console.line(X(10) + "WAS PROVIDED AT THE DEPTH " + F(requiredDepth, 10, 2) + " " + labels.length);
    console.line(X(10) + "PLEASE NOTE THAT SOIL SHOULD EXTEND AT LEAST THE ");
    console.line(X(10) + " PILE LENGTH PLUS TWO PILE DIAMETERS");
}

void writeSegmentLimitStop(Lines& out, long long segments) {
    out.blank(2);
    // A count of 10000 or more overflows I4 and prints as four asterisks.
    out.line(" YOUR NUMBERS OF SEGMENT " + I(segments, 4) + " IS LARGER THAN");
    out.line(" DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF ");
    out.line(" SEGMENT OR CONSULT CORVANE, INC. FOR CHANGING THE DEFAULT VALUE");
}

void writeProceeding(Lines& console) {
    console.blank(2);
    console.line(X(9) + "COMPUTATION IS PROCEEDING........");
}

void writeResultsBanner(Lines& report) {
    report.blank(3);
    report.line("1");
    // Not part of the echo: the banner begins in column 1, like the page mark.
    report.line(std::string(22, '*'));
    report.line("* COMPUTATION RESULT *");
    report.line(std::string(22, '*'));
}

void writeInputError(Lines& out, const std::string& message) {
    out.blank(2);
    out.line(X(10) + "INPUT ERROR - THE RUN ENDS HERE:");
    out.line(X(10) + message);
}

}  // namespace vantu
