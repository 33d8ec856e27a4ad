// libFuzzer target: the engine's reader and the front end's reader on the same files.
// One input is a project file and a CPT file, split at the first "\n#CPT#\n" (without
// one, or with nothing after it, the CPT file holds no points). Both must give the same
// verdict: the file read, or refused.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "input/text_layout.h"
#include "support/reader_verdicts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantu;
    const auto [project, cpt] = fuzz::splitAt(fuzz::asText(data, size), fuzz::kCptMarker);
    const test::TempDir& dir = fuzz::scratch();
    const std::string projectPath = dir.file("p.vt6d"), cptPath = dir.file("p.cpt");
    test::writeFile(projectPath, project);
    test::writeFile(cptPath, cpt.empty() ? " 1 0\r\n" : cpt);  // no CPT part: no CPT points
    const test::ReaderVerdicts v = test::readerVerdicts(projectPath, cptPath);
    if (v.engine != v.frontEnd) {
        fuzz::finding("the engine " + std::string(v.engine ? "reads" : "refuses") + " the file, the front end " +
                      (v.frontEnd ? "reads" : "refuses") + " it: " + escapedForMessage(v.engineWhy) + " / " +
                      escapedForMessage(v.frontEndWhy));
    }
    return 0;
}
