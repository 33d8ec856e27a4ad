#include "project/water_table_file.h"

#include <cmath>
#include <filesystem>

#include "components/general_format.h"
#include "components/unit_codes.h"
#include "input/number_token.h"
#include "input/text_layout.h"
#include "project/file_names.h"
#include "project/input_messages.h"
#include "project/word_reader.h"

namespace vantu {

std::string WaterTableFilePath(const std::string& projectFileName) { return changeExtension(projectFileName, ".vt6w"); }

std::string WaterTableFileText(const TProgramData& project) {
    const long double depth = project.WaterTableDepth.value_or(0);
    return std::string(kWaterTableHeading) + "\r\n" + std::to_string(project.UnitSystem) + " " + shortestText(depth) +
           "\r\n";
}

void ReadWaterTableFile(const std::string& path, TProgramData& project) {
    project.WaterTableDepth.reset();
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return;
    TWordReader in = TWordReader::fromFile(path);
    ReadWaterTable(in, path, project);
}

void ReadWaterTable(TWordReader& in, const std::string& path, TProgramData& project) {
    project.WaterTableDepth.reset();
    const std::string heading = in.AtEnd() ? std::string() : in.ReadLine();
    if (trimmedText(heading) != kWaterTableHeading)
        throw itemInputError(path, 1, 1, std::string("The first line must read \"") + kWaterTableHeading + "\".",
                             std::string(trimmedText(heading)));
    if (in.AtEnd() || in.WordsInLine() < 2)
        throw itemInputError(path, 2, in.AtEnd() ? 1 : in.WordsInLine() + 1,
                             "The unit system and the depth of the water table were expected but not found.", "");
    const int line = in.lineNumber();
    const int system = in.ReadInteger();
    if (system != units::kEnglish && system != units::kSI)
        throw itemInputError(path, line, 1, "The unit system must be 1 (English) or 2 (S.I.).", "");
    const long double depth = in.ReadFloat();
    if (!std::isfinite(depth) || depth < 0)
        throw itemInputError(path, line, 2, "The depth of the water table below the ground surface cannot be negative.",
                             "");
    project.WaterTableDepth = ProjectLength(depth, system, project.UnitSystem);
}

}  // namespace vantu
