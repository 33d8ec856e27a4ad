#include "project_binding.h"

#include "loadtests/load_test_results.h"

#include <pybind11/stl.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "components/messages.h"
#include "project/cpt_file.h"
#include "project/entry_rules.h"
#include "project/layer_edit.h"
#include "project/pile_section.h"
#include "project/program_data.h"
#include "project/project_file_reader.h"
#include "project/project_file_writer.h"
#include "project/project_values.h"
#include "project/table_values.h"
#include "run_binding.h"

namespace py = pybind11;

namespace vantu::python {
namespace {

using Member = ProjectMember;

// Where each value of ProjectEntryRules() lives in the project.
Member memberOf(const std::string& name) {
    if (std::optional<ProjectMember> member = ProjectValueMember(name)) return *member;
    throw py::key_error(name);
}

std::vector<std::string> valueNames(bool sand) {
    std::vector<std::string> names;
    for (const EntryRule& rule : LayerValueRules())
        if (LayerValueColumn(rule.name, sand) >= 0) names.emplace_back(rule.name);
    return names;
}

// A value refused as the dialog's field would refuse it: ValueError naming it.
[[noreturn]] void refuse(const std::string& name, const std::string& why) {
    throw py::value_error(name + ": " + why);
}

class ProjectData {
public:
    ProjectData(const std::string& path, bool offshore) {
        const bool current = !(path.size() >= 4 && path.compare(path.size() - 4, 4, ".vtd") == 0);
        RecordedMessages messages;
        data_ = CreateFromFile(path, current, messages, registry_, offshore ? 1 : 0);
        std::string said;
        for (const std::string& text : messages.shown) said += (said.empty() ? "" : "\n") + text;
        if (!data_) throw py::value_error(said);
        for (std::string& text : messages.shown) notes_.push_back(std::move(text));
    }

    const std::vector<std::string>& notes() const { return notes_; }
    TProgramData& data() { return *data_; }

    py::object get(const std::string& name) {
        const EntryRule& rule = ruleOf(name);
        return std::visit(
            [&](auto member) -> py::object {
                if constexpr (std::is_same_v<decltype(member), int TProgramData::*>)
                    return py::int_(data_.get()->*member);
                else
                    return py::float_(static_cast<double>(data_.get()->*member));
            },
            memberOf(rule.name));
    }

    void set(const std::string& name, double value) {
        EntryRule rule = ruleOf(name);
        if (name == "settlement_method" && data_->OffshoreEdition == 0) rule.maximum = 5;  // the offshore methods
        check(rule, rule.caption, value);
        refuseDisabled(name, value);
        std::visit([&](auto member) { data_.get()->*member = static_cast<std::remove_reference_t<decltype(data_.get()->*member)>>(value); },
                   memberOf(rule.name));
        // As the pile material dialog keeps the section: an H-pile is not circular, a
        // precast concrete pile keeps the shape chosen for it.
        if (name == "pile_type") data_->Circular = IsCircularSection(data_->PileType, data_->Circular);
        if (name == "load_type" && data_->LoadType == 0) data_->TensionReduction = 1;
        data_->setModified();
    }

    bool circular() const { return data_->Circular; }
    void setCircular(bool value) {
        data_->Circular = IsCircularSection(data_->PileType, value);
        data_->setModified();
    }

    int layerCount() const { return data_->D.rowCount(); }

    std::string soilType(int row) { return data_->D.cell(layer::kSoilType, checkRow(row)).asInteger() == soil::kClay ? "clay" : "sand"; }
    void setSoilType(int row, const std::string& type) {
        if (type != "sand" && type != "clay") refuse("soil_type", "a layer is \"sand\" or \"clay\", not \"" + type + "\".");
        ChangeLayerSoilType(*data_, checkRow(row), type == "sand" ? soil::kSand : soil::kClay);
        data_->setModified();
    }

    double layerGet(int row, const std::string& name) {
        return static_cast<double>(data_->D.cell(layerColumn(name), checkRow(row)).asReal());
    }
    void layerSet(int row, const std::string& name, double value) {
        const int column = layerColumn(name);
        const EntryRule& rule = LayerRule(column);
        check(rule, "Layer " + std::to_string(row + 1) + ": " + rule.caption, value);
        if (column == layer::kBottomDepth && data_->D.cell(column, checkRow(row)).asReal() != value)
            if (std::string why = LayerDepthRefusal(*data_, row, value); !why.empty()) refuse(name, why);
        data_->D.cell(column, checkRow(row)).setReal(value);
        data_->setModified();
    }

    // A layer put before layer `row` (after the last when `row` is the number of layers),
    // as "Insert Layer" and "Add Layer" do, with its soil type and bottom depth.
    void insertLayer(int row, const std::string& type, double depth) {
        if (row < 0 || row > data_->D.rowCount()) throw py::index_error("no layer " + std::to_string(row + 1));
        if (type != "sand" && type != "clay") refuse("soil_type", "a layer is \"sand\" or \"clay\", not \"" + type + "\".");
        const EntryRule& rule = LayerRule(layer::kBottomDepth);
        check(rule, "Layer " + std::to_string(row + 1) + ": " + rule.caption, depth);
        if (std::string why = InsertLayer(*data_, row); !why.empty()) refuse("layers", why);
        if (std::string why = LayerDepthRefusal(*data_, row, depth); !why.empty()) {
            DeleteLayer(*data_, row);
            refuse("bottom_depth", why);
        }
        data_->D.cell(layer::kBottomDepth, row).setReal(depth);
        ChangeLayerSoilType(*data_, row, type == "sand" ? soil::kSand : soil::kClay);
        data_->setModified();
    }
    void deleteLayer(int row) {
        checkRow(row);
        if (data_->D.rowCount() == 1) refuse("layers", "a project keeps at least one soil layer.");
        DeleteLayer(*data_, row);
        data_->setModified();
    }

    std::vector<double> tzDepths() {
        std::vector<double> depths;
        for (long double d : VerificationDepths(*data_)) depths.push_back(static_cast<double>(d));
        return depths;
    }
    void setTzDepths(const std::vector<double>& depths) {
        if (std::string why = SetVerificationDepths(*data_, std::vector<long double>(depths.begin(), depths.end())); !why.empty())
            refuse("tz_depths", why);
        data_->setModified();
    }

    using Pairs = std::vector<std::pair<double, double>>;
    static Pairs toPython(const std::vector<DepthValue>& rows) {
        Pairs out;
        for (const auto& [a, b] : rows) out.emplace_back(static_cast<double>(a), static_cast<double>(b));
        return out;
    }
    static std::vector<DepthValue> fromPython(const Pairs& rows) { return std::vector<DepthValue>(rows.begin(), rows.end()); }

    Pairs areaTable() { return toPython(AreaTable(*data_)); }
    void setAreaTable(const Pairs& rows) {
        if (std::string why = SetAreaTable(*data_, fromPython(rows)); !why.empty()) refuse("area_table", why);
        data_->setModified();
    }
    Pairs cpt() { return toPython(CptCurve(*data_)); }
    void setCpt(const Pairs& points) {
        if (std::string why = SetCptCurve(*data_, fromPython(points)); !why.empty()) refuse("cpt", why);
    }

    std::vector<std::string> valueNamesOf(int row) { return valueNames(soilType(row) == "sand"); }

    py::object valueGet(int row, int location, const std::string& name) {
        const bool sand = soilType(row) == "sand";
        const int column = checkedValueColumn(name, sand, row);
        TData cell = data_->layerData(row)->cell(column, location);
        if (sand && column == sand::kBlowCount) return py::int_(cell.asInteger());
        return py::float_(static_cast<double>(cell.asReal()));
    }
    void valueSet(int row, int location, const std::string& name, double value) {
        const bool sand = soilType(row) == "sand";
        const int column = checkedValueColumn(name, sand, row);
        const EntryRule& rule = LayerValueRule(column, sand);
        check(rule, std::string(rule.caption) + (location == 0 ? " at the top of the layer" : " at the bottom of the layer"),
              value);
        TGridTable& table = *data_->layerData(row);
        // A sand layer is entered either as friction angles or as blow counts, as the
        // layer data dialog keeps it: a value of one clears the other at top and bottom.
        if (sand && (column == sand::kFrictionAngle || column == sand::kBlowCount) && value != 0)
            KeepFrictionEntry(table, column == sand::kBlowCount);
        if (sand && column == sand::kBlowCount)
            table.cell(column, location).setInteger(static_cast<int>(value));
        else
            table.cell(column, location).setReal(value);
        data_->setModified();
    }

    std::vector<int> methods() const {
        std::vector<int> codes;
        for (int k = 1; k <= 9; ++k)
            if (data_->CapacityMethods[static_cast<size_t>(k)] == 1) codes.push_back(k);
        return codes;
    }
    void setMethods(const std::vector<int>& codes) {
        const int last = data_->OffshoreEdition == 1 ? 9 : 5;
        std::array<int, 10> selected{};
        for (int k : codes) {
            if (k < 1 || k > last)
                refuse("methods", "method " + std::to_string(k) + " is not one of this edition's methods (1 to " +
                                      std::to_string(last) + ").");
            selected[static_cast<size_t>(k)] = 1;
        }
        data_->CapacityMethods = selected;
        data_->setModified();
    }

    int unitSystem() const { return data_->UnitSystem; }
    void setUnitSystem(int system) {
        if (system != 1 && system != 2) refuse("units", "the unit system is 1 (English) or 2 (S.I.).");
        data_->SetUnitSystem(system);
        data_->setModified();
    }

    std::optional<double> waterTableDepth() const {
        if (!data_->WaterTableDepth) return std::nullopt;
        return static_cast<double>(*data_->WaterTableDepth);
    }
    void setWaterTableDepth(std::optional<double> depth) {
        if (depth) {
            check(WaterTableRule(), WaterTableRule().caption, *depth);
        }
        data_->WaterTableDepth = depth;
        data_->setModified();
    }

    // Saved as the desktop program's Save As saves: the project file, its CPT file and
    // its water-table file.
    void save(const std::string& path) {
        data_->FileName = path;
        SaveToFile(*data_);
    }

    // The engine's input from the text the project would be saved as.
    std::unique_ptr<Run> run() {
        std::string projectText, cptText;
        try {
            projectText = ProjectFileText(*data_);
            cptText = CptFileText(*data_);
        } catch (const std::exception& e) {
            throw py::value_error(e.what());
        }
        return analyseText(std::move(projectText), std::move(cptText), data_->FileName);
    }

private:
    // The pile dialogs take these values only where they count: a disabled field keeps 0.
    void refuseDisabled(const std::string& name, double value) const {
        if (value == 0) return;
        const bool pipePart = name == "inside_diameter" || name == "end_section_length" || name == "end_section_inner_diameter";
        if (pipePart && data_->PileType != pile::kSteelPipe)
            refuse(name, "only a steel pipe pile (pile_type 1) has it.");
        if (name == "taper_angle" && !(data_->CapacityMethods[1] == 1 && HasTaper(data_->PileType)))
            refuse(name, "the taper angle is used by FHWA only: it needs FHWA among the methods and a tapered pile "
                         "(pile_type 2, 4, 5 or 7).");
    }

    static const EntryRule& ruleOf(const std::string& name) {
        const EntryRule* rule = FindEntryRule(ProjectEntryRules(), name);
        if (!rule) throw py::key_error(name);
        return *rule;
    }

    void check(const EntryRule& rule, const std::string& caption, double value) const {
        EntryRule named = rule;
        named.caption = caption.c_str();
        if (std::string why = EntryRefusal(named, value, data_->UnitSystem); !why.empty()) refuse(rule.name, why);
    }

    int checkRow(int row) const {
        if (row < 0 || row >= data_->D.rowCount()) throw py::index_error("no layer " + std::to_string(row + 1));
        return row;
    }

    static int layerColumn(const std::string& name) {
        const int column = LayerColumn(name);
        if (column < 0) throw py::key_error(name);
        return column;
    }

    int checkedValueColumn(const std::string& name, bool sand, int row) const {
        const int column = LayerValueColumn(name, sand);
        if (column < 0)
            throw py::attribute_error("layer " + std::to_string(row + 1) + " is " + (sand ? "sand" : "clay") +
                                      " and has no " + name);
        return column;
    }

    TableRegistry registry_;  // the project's tables, its own: projects share nothing
    std::unique_ptr<TProgramData> data_;
    std::vector<std::string> notes_;
};

}  // namespace

namespace {

// A text of the title dialog, read and written as Python's str.
auto textGetter(std::string TProgramData::*field) {
    return [field](ProjectData& p) { return p.data().*field; };
}
auto textSetter(std::string TProgramData::*field) {
    return [field](ProjectData& p, std::string text) {
        p.data().*field = std::move(text);
        p.data().setModified();
    };
}

}  // namespace

void bindProject(py::module_& m) {
    std::vector<std::string> projectNames, layerNames, valueNamesAll;
    for (const EntryRule& rule : ProjectEntryRules()) projectNames.emplace_back(rule.name);
    for (const EntryRule& rule : LayerEntryRules()) layerNames.emplace_back(rule.name);
    for (const EntryRule& rule : LayerValueRules()) valueNamesAll.emplace_back(rule.name);
    m.attr("PROJECT_VALUES") = projectNames;
    m.attr("LAYER_VALUES") = layerNames;
    m.attr("LAYER_TOP_BOTTOM_VALUES") = valueNamesAll;

    py::class_<ProjectData>(m, "ProjectData", "A project as the desktop program holds it.")
        .def(py::init<const std::string&, bool>(), py::arg("path"), py::arg("offshore") = false)
        .def_property_readonly("notes", &ProjectData::notes, "What opening the project said.")
        .def_property_readonly("file_name", [](ProjectData& p) { return p.data().FileName; })
        .def("get", &ProjectData::get)
        .def("set", &ProjectData::set)
        .def_property("circular", &ProjectData::circular, &ProjectData::setCircular)
        .def_property("title", textGetter(&TProgramData::Title), textSetter(&TProgramData::Title))
        .def_property("designer", textGetter(&TProgramData::Designer), textSetter(&TProgramData::Designer))
        .def_property("job_number", textGetter(&TProgramData::JobNumber), textSetter(&TProgramData::JobNumber))
        .def_property_readonly("offshore", [](ProjectData& p) { return p.data().OffshoreEdition == 1; })
        .def_property("methods", &ProjectData::methods, &ProjectData::setMethods)
        .def_property("unit_system", &ProjectData::unitSystem, &ProjectData::setUnitSystem)
        .def_property("water_table_depth", &ProjectData::waterTableDepth, &ProjectData::setWaterTableDepth)
        .def_property_readonly("layer_count", &ProjectData::layerCount)
        .def("soil_type", &ProjectData::soilType)
        .def("set_soil_type", &ProjectData::setSoilType)
        .def("layer_get", &ProjectData::layerGet)
        .def("layer_set", &ProjectData::layerSet)
        .def("insert_layer", &ProjectData::insertLayer)
        .def("delete_layer", &ProjectData::deleteLayer)
        .def_property("tz_depths", &ProjectData::tzDepths, &ProjectData::setTzDepths)
        .def_property("area_table", &ProjectData::areaTable, &ProjectData::setAreaTable)
        .def_property("cpt", &ProjectData::cpt, &ProjectData::setCpt)
        .def("value_names", &ProjectData::valueNamesOf)
        .def("value_get", &ProjectData::valueGet)
        .def("value_set", &ProjectData::valueSet)
        .def("save", &ProjectData::save, py::arg("path"))
        .def("run", &ProjectData::run)
        .def(
            "pile_elasticity",
            [](ProjectData& p) {
                PileElasticity e;
                try {
                    e = projectPileElasticity(p.data());
                } catch (const std::exception& error) {
                    throw py::value_error(error.what());
                }
                return py::make_tuple(e.unitSystem, e.totalLength, e.diameter, e.compression, e.rigidityMissing);
            },
            "The pile as a load test's elastic line sees it: unit system, total length, diameter, elastic "
            "compression per unit load, rigidity missing.");
}

}  // namespace vantu::python
