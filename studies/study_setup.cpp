#include "studies/study_setup.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "output/percent_text.h"
#include "project/word_reader.h"
#include "studies/study_file.h"

namespace vantu {
namespace {

using Json = nlohmann::ordered_json;

std::string compact(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::strict); }

// The files' texts travel as ASCII (a title may hold any bytes), and come back byte for byte.
Json fileText(const std::string& text) { return percentEncoded(text); }
Json fileText(const std::optional<std::string>& text) { return text ? fileText(*text) : Json(nullptr); }
std::string textOf(const Json& j) { return percentDecoded(j.get<std::string>()); }
std::optional<std::string> optionalText(const Json& j) {
    if (j.is_null()) return std::nullopt;
    return textOf(j);
}

}  // namespace

StudySetup StudySetupFromText(const std::string& studyText, const std::filesystem::path& folder, std::string name,
                              bool offshore) {
    const Study study = ParseStudy(studyText, folder);  // refuses what is no study
    StudySetup setup;
    setup.name = std::move(name);
    try {
        setup.studyText = compact(Json::parse(studyText));
    } catch (const Json::exception& e) {
        throw StudyError(std::string("the study cannot be kept as JSON: ") + e.what());
    }
    try {
        setup.project = ReadProjectTexts(study.project.string());
    } catch (const EInputError& e) {
        throw StudyError("project: " + e.fullMessage());
    }
    setup.offshore = offshore;
    return setup;
}

StudySetup LoadStudySetup(const std::filesystem::path& path, bool offshore) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) throw StudyError(path.string() + ": the study file cannot be read.");
    std::string name = path.filename().string();
    if (path.extension() == ".vt6s") name = path.stem().string();
    try {
        return StudySetupFromText(text.str(), path.parent_path(), std::move(name), offshore);
    } catch (const StudyError& e) {
        throw StudyError(path.string() + ": " + e.what());
    }
}

std::string SetupJson(const StudySetup& setup) {
    Json j;
    j["name"] = setup.name;
    j["study"] = Json::parse(setup.studyText);
    j["project"] = {{"path", fileText(setup.project.path)},
                    {"project_file", fileText(setup.project.project)},
                    {"cpt_file", fileText(setup.project.cpt)},
                    {"water_table_file", fileText(setup.project.waterTable)}};
    j["offshore"] = setup.offshore;
    return compact(j);
}

StudySetup SetupFromJson(const std::string& text) {
    try {
        const Json j = Json::parse(text);
        StudySetup setup;
        setup.name = j.at("name").get<std::string>();
        setup.studyText = compact(j.at("study"));
        const Json& p = j.at("project");
        setup.project.path = textOf(p.at("path"));
        setup.project.project = textOf(p.at("project_file"));
        setup.project.cpt = optionalText(p.at("cpt_file"));
        setup.project.waterTable = optionalText(p.at("water_table_file"));
        setup.offshore = j.at("offshore").get<bool>();
        return setup;
    } catch (const std::exception& e) {
        throw StudyError(std::string("not a study's setup: ") + e.what());
    }
}

}  // namespace vantu
