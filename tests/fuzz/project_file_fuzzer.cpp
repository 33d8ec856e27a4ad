// libFuzzer target: opening a project, the word reader with the project reader in both
// formats (.vt6d and the older .vtd). One input is a project file and the CPT file beside
// it, split at the first "\n#CPT#\n" (without one, or with nothing after it, there is no
// CPT file). Each format must give a project whose tables keep within their limits, or no
// project and a message; nothing else. A project that opens is saved, and the saved file
// must open again and save to the same text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "components/messages.h"
#include "fuzz_support.h"
#include "input/capacity_limits.h"
#include "project/cpt_file.h"
#include "project/project_file_reader.h"
#include "project/project_file_writer.h"

namespace {

using namespace vantu;

void checkLimits(TProgramData& p) {
    if (p.D.rowCount() < 1 || p.D.rowCount() > kMaxLayers) fuzz::finding("layers " + std::to_string(p.D.rowCount()));
    for (int row = 0; row < p.D.rowCount(); ++row)
        if (!p.layerData(row)) fuzz::finding("a layer without its data table");
    if (p.TblTZDepth.rowCount() > kMaxVerificationDepths) fuzz::finding("t-z depths");
    if (p.Sectionaldata.rowCount() > kMaxAreaRows) fuzz::finding("cross-section rows");
    if (p.CptCount() > kMaxCptPoints) fuzz::finding("CPT points");
}

// The project's two files as saved; the CPT file is refused only for a value that is
// not a number, which no file can hold.
std::pair<std::string, std::string> savedTexts(TProgramData& p) {
    try {
        return {ProjectFileText(p), CptFileText(p)};
    } catch (const std::exception& e) {
        fuzz::finding(std::string("an opened project cannot be saved: ") + e.what());
    }
}

void open(const std::string& path, bool currentFormat) {
    TableRegistry registry;
    RecordedMessages messages;
    std::unique_ptr<TProgramData> p = CreateFromFile(path, currentFormat, messages, registry);
    if (!p) {
        if (messages.shown.empty()) fuzz::finding("a project refused without a message");
        return;
    }
    checkLimits(*p);

    // Saved and opened again, it saves to the same text.
    const auto [projectText, cptText] = savedTexts(*p);
    const std::string again = fuzz::scratch().file("again.vt6d");
    test::writeFile(again, projectText);
    test::writeFile(CptFilePath(again), cptText);
    RecordedMessages quiet;
    std::unique_ptr<TProgramData> reopened = CreateFromFile(again, true, quiet, registry);
    if (!reopened) fuzz::finding("a saved project does not open: " + (quiet.shown.empty() ? "" : quiet.shown[0]));
    const auto [projectAgain, cptAgain] = savedTexts(*reopened);
    if (projectAgain != projectText) fuzz::finding("a saved project opened and saved again differs");
    if (cptAgain != cptText) fuzz::finding("a saved CPT file opened and saved again differs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [project, cpt] = fuzz::splitAt(fuzz::asText(data, size), fuzz::kCptMarker);
    const std::string path = fuzz::scratch().file("p.vt6d");
    test::writeFile(path, project);
    // No CPT part: no CPT file beside the project.
    std::error_code ignored;
    std::filesystem::remove(CptFilePath(path), ignored);
    if (!cpt.empty()) test::writeFile(CptFilePath(path), cpt);
    open(path, true);
    open(path, false);
    return 0;
}
