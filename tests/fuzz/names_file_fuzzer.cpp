// libFuzzer target: the engine's names file, with the console answers that stand in for
// it when it is short. One input is the file and the answers, split at the first
// "\n#ANSWERS#\n". Reading must give four paths of at most 255 characters without
// trailing blanks, or an InputError; nothing else.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "input/input_error.h"
#include "input/names_file.h"

namespace {

using namespace vantu;

void checkPath(const std::string& path, const char* what) {
    if (path.size() > 255) fuzz::finding(std::string(what) + " path longer than 255 characters");
    if (!path.empty() && (path.back() == ' ' || path.back() == '\t' || path.back() == '\r'))
        fuzz::finding(std::string(what) + " path ends in a blank");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [names, answers] = fuzz::splitAt(fuzz::asText(data, size), fuzz::kAnswersMarker);
    const std::string path = fuzz::scratch().file("names.dat");
    test::writeFile(path, names);
    std::istringstream in(answers);
    std::ostringstream prompts;
    try {
        const RunFiles files = readNamesFile(path, in, prompts);
        checkPath(files.input, "input");
        checkPath(files.report, "report");
        checkPath(files.plot, "plot");
    } catch (const InputError&) {
    }
    return 0;
}
