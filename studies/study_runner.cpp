#include "studies/study_runner.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "api/analysis.h"
#include "components/messages.h"
#include "components/unit_codes.h"
#include "input/input_error.h"
#include "project/cpt_file.h"
#include "project/entry_rules.h"
#include "project/project_file_writer.h"
#include "report/plot_file.h"
#include "studies/apply_sample.h"

namespace vantu {
namespace {

bool olderFormat(const std::string& path) { return path.size() >= 4 && path.compare(path.size() - 4, 4, ".vtd") == 0; }

// What a run that did not finish said, on one line: its console's lines but the progress one.
std::string oneLine(const std::string& messages) {
    std::istringstream lines(messages);
    std::string line, out;
    while (std::getline(lines, line)) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line.find("COMPUTATION IS PROCEEDING") != std::string::npos) continue;
        const auto last = line.find_last_not_of(" \t\r");
        out += (out.empty() ? "" : " ") + line.substr(first, last - first + 1);
    }
    return out.empty() ? "the analysis did not run." : out;
}

// A unit caption as a word of a name: "ft", "ksf", "lb/ft^3" as "lb_ft3".
std::string unitWord(const std::string& caption) {
    std::string word;
    for (char c : caption) {
        if (std::isalnum(static_cast<unsigned char>(c))) word += c;
        else if ((c == '/' || c == ' ' || c == '-') && !word.empty() && word.back() != '_') word += '_';
    }
    while (!word.empty() && word.back() == '_') word.pop_back();
    return word;
}

}  // namespace

StudyRunner::StudyRunner(const StudySetup& setup)
    : study_(ParseStudy(setup.studyText, std::filesystem::path(setup.project.path).parent_path())) {
    RecordedMessages messages;
    project_ = CreateFromTexts(setup.project, !olderFormat(setup.project.path), messages, registry_,
                               setup.offshore ? 1 : 0);
    if (!project_) {
        std::string said;
        for (const std::string& text : messages.shown) said += (said.empty() ? "" : " ") + text;
        std::replace(said.begin(), said.end(), '\r', ' ');
        throw StudyError("project: " + said);
    }
    CheckStudyAgainst(study_, *project_);
    unvaried_ = ProjectSnapshot::take(*project_);
    sampler_ = std::make_unique<Sampler>(study_);
}

std::string StudyRunner::valueUnit(const StudyParameter& parameter) const {
    if (parameter.change == Change::kScale) return "";
    const EntryRule* rule = nullptr;
    if (parameter.layer == 0) {
        rule = FindEntryRule(ProjectEntryRules(), parameter.value);
    } else if (const int column = LayerColumn(parameter.value); column >= 0) {
        rule = &LayerRule(column);
    } else {
        rule = FindEntryRule(LayerValueRules(), parameter.value);
    }
    if (!rule) return "";
    if (parameter.value == "friction_angle" || parameter.value == "taper_angle") return "deg";
    if (parameter.value == "plasticity_index") return "pct";
    if (*rule->unitCode == '\0') return "";
    return unitWord(units::caption(rule->unitCode, project_->UnitSystem, units::CaptionStyle::TableHeader));
}

Realization StudyRunner::run(long long i) { return analysed(i, sampler_->sample(i)); }

Realization StudyRunner::projectRun() { return analysed(-1, {}); }

Realization StudyRunner::analysed(long long index, std::vector<double> sample) {
    Realization r;
    r.index = index;
    r.sample = std::move(sample);
    unvaried_.restore(*project_);
    if (!r.sample.empty()) {
        r.reason = ApplySample(*project_, study_, r.sample);
        if (!r.ran()) return r;
    }
    Analysis analysis;
    try {
        AnalysisOptions options;
        options.files = RunFiles{project_->FileName, "", "", CptFilePath(project_->FileName)};
        options.loadSettlementCurve = false;  // the nine levels give the settlement at the largest load
        analysis = analyse(readProject(ProjectFileText(*project_), CptFileText(*project_), options.files), options);
    } catch (const std::exception& e) {  // a varied project the writer or the engine's reader refuses
        r.reason = oneLine(e.what());
        return r;
    }
    if (analysis.status() != kStatusRan) {
        r.reason = oneLine(analysis.messages);
        return r;
    }
    const RunResults& results = analysis.results;
    for (int code : plotMethodOrder(results.project)) {
        const std::optional<MethodRun>& m = results.methods[static_cast<size_t>(code)];
        if (!m) continue;
        r.methods.push_back({code, m->capacity.penetration, m->capacity.skin, m->capacity.endBearing,
                             m->capacity.ultimate});
    }
    if (results.loadTransfer.ran && !results.loadTransfer.settlement.levels.empty()) {
        const auto& levels = results.loadTransfer.settlement.levels;
        const auto largest = std::max_element(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
            return a.topLoad < b.topLoad;
        });
        r.settlement = largest->topMovement;
    }
    return r;
}

}  // namespace vantu
