#include "project/load_test_file.h"

#include <cmath>

#include "components/general_format.h"
#include "components/unit_codes.h"
#include "input/text_layout.h"
#include "project/file_names.h"
#include "project/input_messages.h"
#include "project/load_test_csv.h"
#include "project/word_reader.h"

namespace vantu {

std::string LoadTestFilePath(const std::string& projectFileName) { return changeExtension(projectFileName, ".vt6l"); }

std::string LoadTestFileText(const LoadTest& test) {
    std::string text = std::string(kLoadTestHeading) + "\r\n";
    text += std::to_string(test.unitSystem) + " " + std::to_string(test.points.size()) + " " +
            std::to_string(test.chinPoints.size()) + "\r\n";
    for (const LoadTestPoint& p : test.points) text += shortestText(p.load) + " " + shortestText(p.settlement) + "\r\n";
    if (!test.chinPoints.empty()) {
        std::string marks;
        for (int i : test.chinPoints) marks += (marks.empty() ? "" : " ") + std::to_string(i + 1);
        text += marks + "\r\n";
    }
    return text;
}

LoadTest ReadLoadTest(TWordReader& in, const std::string& path, int unitSystem) {
    const std::string heading = in.AtEnd() ? std::string() : in.ReadLine();
    if (trimmedText(heading) != kLoadTestHeading)
        throw itemInputError(path, 1, 1, std::string("The first line must read \"") + kLoadTestHeading + "\".",
                             std::string(trimmedText(heading)));
    if (in.AtEnd() || in.WordsInLine() < 3)
        throw itemInputError(path, 2, in.AtEnd() ? 1 : in.WordsInLine() + 1,
                             "The unit system, the number of points and the number of marked points were expected "
                             "but not found.",
                             "");
    LoadTest test;
    const int line = in.lineNumber();
    test.unitSystem = in.ReadInteger();
    if (test.unitSystem != units::kEnglish && test.unitSystem != units::kSI)
        throw itemInputError(path, line, 1, "The unit system must be 1 (English) or 2 (S.I.).", "");
    const int points = in.ReadCount("load test points", 1, 100000);
    const int marks = in.ReadCount("marked points", 0, points);
    in.ReadLine();
    for (int i = 0; i < points; ++i) {
        if (in.AtEnd() || in.WordsInLine() < 2)
            throw itemInputError(path, in.AtEnd() ? in.lineNumber() : in.lineNumber(),
                                 in.AtEnd() ? 1 : in.WordsInLine() + 1,
                                 "The load and the settlement of point " + std::to_string(i + 1) +
                                     " were expected but not found.",
                                 "");
        LoadTestPoint p;
        p.load = in.ReadFloat();
        if (!std::isfinite(p.load) || p.load < 0) in.RaiseItemError("The load cannot be negative.");
        p.settlement = in.ReadFloat();
        if (!std::isfinite(p.settlement)) in.RaiseItemError("The settlement must be a number.");
        test.points.push_back(p);
        in.ReadLine();
    }
    if (marks > 0) {
        if (in.AtEnd() || in.WordsInLine() < marks)
            throw itemInputError(path, in.lineNumber(), in.AtEnd() ? 1 : in.WordsInLine() + 1,
                                 "The numbers of the " + std::to_string(marks) + " marked points were expected.", "");
        for (int m = 0; m < marks; ++m) test.chinPoints.push_back(in.ReadCount("the marked point", 1, points) - 1);
    }
    ConvertLoadTest(test, unitSystem);
    return test;
}

LoadTest ReadLoadTestFromFile(const std::string& path, int unitSystem) {
    if (path.size() >= 5 && path.compare(path.size() - 5, 5, ".vt6l") == 0) {
        TWordReader in = TWordReader::fromFile(path);
        return ReadLoadTest(in, path, unitSystem);
    }
    return ReadLoadTestCsvFile(path, {}, unitSystem);
}

}  // namespace vantu
