#include "input/names_file.h"

#include <fstream>
#include <istream>
#include <ostream>

#include "input/input_error.h"

namespace vantu {
namespace {

constexpr std::size_t kPathLength = 255;

// A path as the names file holds it: at most 255 characters, trailing blanks dropped.
std::string cleanPath(std::string line) {
    if (line.size() > kPathLength) line.resize(kPathLength);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.pop_back();
    return line;
}

std::string ask(const char* prompt, std::istream& answers, std::ostream& prompts) {
    prompts << "\n\n" << prompt << "\n ENTER >\n" << std::flush;
    std::string line;
    if (!std::getline(answers, line)) {
        throw InputError(std::string("no answer on standard input to \"") + prompt +
                         "\" (names.dat missing or incomplete)");
    }
    return cleanPath(line);
}

}  // namespace

std::string withExtension(const std::string& path, const std::string& extension) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + extension;
    return path.substr(0, dot) + extension;
}

RunFiles readNamesFile(const std::string& path, std::istream& answers, std::ostream& prompts) {
    std::ifstream in(path);
    std::string lines[8];
    int read = 0;
    while (in && read < 8 && std::getline(in, lines[read])) ++read;
    if (read == 8) {
        // Lines 1 to 4 (version text, two free lines, one integer) are not used.
        return {cleanPath(lines[4]), cleanPath(lines[5]), cleanPath(lines[6]), cleanPath(lines[7])};
    }
    RunFiles files;
    files.input = ask("ENTER A FILE NAME FOR YOUR INPUT FILE.", answers, prompts);
    files.report = ask("ENTER A FILE NAME FOR YOUR OUTPUT FILE.", answers, prompts);
    files.plot = ask("ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.", answers, prompts);
    files.cpt = withExtension(files.input, ".cpt");
    return files;
}

}  // namespace vantu
