#include "ui/command_rules.h"

#include <filesystem>

#include "project/file_names.h"

namespace vantu {

ProjectFiles projectFilesPresent(const std::string& projectFileName) {
    auto exists = [](const std::string& path) {
        std::error_code ignored;
        return std::filesystem::is_regular_file(path, ignored);
    };
    ProjectFiles files;
    files.project = exists(projectFileName);
    files.runNotes = exists(changeExtension(projectFileName, ".vt6r"));
    files.report = exists(changeExtension(projectFileName, ".vt6o"));
    files.plot = exists(changeExtension(projectFileName, ".vt6p"));
    files.driveability = exists(changeExtension(projectFileName, ".gwi"));
    return files;
}

bool resultButtonsEnabled(const ResultState& state) { return state.resultsLoaded && state.plotExists; }

bool graphItemEnabled(GraphItem item, const ResultState& state) {
    if (!resultButtonsEnabled(state) || !state.hasData[static_cast<size_t>(item)]) return false;
    if (item == GraphItem::ExtraTzCurves) return state.printExtraTz != 0;
    if (item == GraphItem::TipResistance || item == GraphItem::QwCurve) return state.loadType != 1;
    return true;
}

}  // namespace vantu
