#include "studies/apply_sample.h"

#include <stdexcept>

#include "project/entry_rules.h"
#include "project/layer_edit.h"
#include "project/project_values.h"

namespace vantu {
namespace {

long double changed(Change change, long double value, double sample) {
    switch (change) {
    case Change::kShift:
        return value + sample;
    case Change::kScale:
        return value * sample;
    case Change::kSet:
        return sample;
    }
    return value;
}

// Why the entry field of `rule`, captioned as `caption()` gives it, refuses `value`
// (the caption made only for a refusal).
template <class Caption>
std::string refusal(const EntryRule& rule, const Caption& caption, long double value, int unitSystem) {
    if (EntryRefusal(rule, value, unitSystem).empty()) return {};
    const std::string text = caption();
    EntryRule named = rule;
    named.caption = text.c_str();
    return EntryRefusal(named, value, unitSystem);
}

std::string applyPile(TProgramData& project, const StudyParameter& p, double sample) {
    const EntryRule* rule = FindEntryRule(ProjectEntryRules(), p.value);
    const std::optional<ProjectMember> member = ProjectValueMember(p.value);
    if (!rule || !member) throw std::logic_error("not a pile value: " + p.value);
    const long double value = changed(p.change, ProjectValue(project, *member), sample);
    if (std::string why = refusal(*rule, [&] { return std::string(rule->caption); }, value, project.UnitSystem); !why.empty())
        return why;
    SetProjectValue(project, *member, value);
    return {};
}

std::string applyLayer(TProgramData& project, const StudyParameter& p, double sample) {
    const int row = p.layer - 1;
    const int column = LayerColumn(p.value);
    const long double value = changed(p.change, project.D.cell(column, row).asReal(), sample);
    const EntryRule& rule = LayerRule(column);
    auto caption = [&] { return "Layer " + std::to_string(p.layer) + ": " + rule.caption; };
    if (std::string why = refusal(rule, caption, value, project.UnitSystem); !why.empty()) return why;
    if (column == layer::kBottomDepth)
        if (std::string why = LayerDepthRefusal(project, row, value); !why.empty()) return why;
    project.D.cell(column, row).setReal(value);
    return {};
}

std::string applyLayerValue(TProgramData& project, const StudyParameter& p, double sample) {
    const int row = p.layer - 1;
    const bool sand = project.D.cell(layer::kSoilType, row).asInteger() == soil::kSand;
    const int column = LayerValueColumn(p.value, sand);
    const EntryRule& rule = LayerValueRule(column, sand);
    TGridTable& table = *project.layerData(row);
    long double values[2];
    for (int location = 0; location < 2; ++location) {
        values[location] = changed(p.change, table.cell(column, location).asReal(), sample);
        auto caption = [&] {
            return "Layer " + std::to_string(p.layer) + ": " + rule.caption +
                   (location == 0 ? " at the top of the layer" : " at the bottom of the layer");
        };
        if (std::string why = refusal(rule, caption, values[location], project.UnitSystem); !why.empty()) return why;
    }
    // A sand layer is entered either as friction angles or as blow counts, as the layer
    // data dialog keeps it: a value of one clears the other.
    if (sand && (column == sand::kFrictionAngle || column == sand::kBlowCount) && (values[0] != 0 || values[1] != 0))
        KeepFrictionEntry(table, column == sand::kBlowCount);
    for (int location = 0; location < 2; ++location) {
        if (sand && column == sand::kBlowCount)
            table.cell(column, location).setInteger(static_cast<int>(values[location]));
        else
            table.cell(column, location).setReal(values[location]);
    }
    return {};
}

}  // namespace

std::string ApplySample(TProgramData& project, const Study& study, const std::vector<double>& sample) {
    if (sample.size() != study.parameters.size()) throw std::invalid_argument("one sample per parameter is expected");
    for (size_t k = 0; k < sample.size(); ++k) {
        const StudyParameter& p = study.parameters[k];
        std::string why = p.layer == 0               ? applyPile(project, p, sample[k])
                          : LayerColumn(p.value) >= 0 ? applyLayer(project, p, sample[k])
                                                      : applyLayerValue(project, p, sample[k]);
        if (!why.empty()) return p.label() + ": " + why;
    }
    project.setModified();
    return {};
}

}  // namespace vantu
