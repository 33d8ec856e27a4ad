#include "project/project_file_reader.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "input/list_reader.h"
#include "input/project_file_rules.h"
#include "project/cpt_file.h"
#include "project/file_numbers.h"
#include "project/load_test_file.h"
#include "project/water_table_file.h"
#include "project/input_messages.h"
#include "project/word_reader.h"

namespace vantu {
namespace {

constexpr int kUserMethod = 5;
constexpr int kFirstOffshoreMethod = 6;
constexpr int kFhwa = 1;

// The last three columns of a layer's data hold the same values in both layouts.
static_assert(int{sand::kQc} == int{clay::kQc} && int{sand::kUserSkinFriction} == int{clay::kUserSkinFriction} &&
              int{sand::kUserEndBearing} == int{clay::kUserEndBearing});

ItemName pointItem(int point, const char* what) { return {"soil point", point, what}; }

// Reads the records of the file with the list reader and the value rules that the
// engine uses, so that a file opens here exactly when the engine reads it; the item
// names are the engine's.
class ProjectReader {
public:
    ProjectReader(ListReader& in, TProgramData& project, bool currentFormat, Messages& messages, int* fileEdition)
        : in_(in), p_(project), current_(currentFormat), messages_(messages), fileEdition_(fileEdition) {}

    void read() {
        for (TGridTable* t : p_.tables()) t->setRowCount(0);
        p_.Title = in_.wholeLine("title");
        p_.Designer = in_.wholeLine("designer");
        p_.JobNumber = in_.wholeLine("job number");
        in_.beginRecord();
        p_.SetUnitSystem(readUnitSystem(in_));
        p_.PrintInterval = in_.integer("print interval");
        const int points = readSoilPointCount(in_);
        readPile();
        readMethods();
        in_.beginRecord();
        p_.ProfileBottom = number("ProfileBottom", "profile bottom");
        p_.ConstantArea = number("ConstantArea", "constant cross-section area");
        // Counts beyond the tables' limits are refused as they are read; within them the
        // tables grow as their rows are read, so a count beyond what the file holds ends
        // as an input error.
        for (int i = 0; i < points / 2; ++i) {
            p_.D.setRowCount(i + 1);
            readLayer(i);
        }
        readDepths();
        readLoading();
        if (current_) {
            in_.beginRecord();
            p_.CriticalDepthOption = in_.integer("critical-depth option");
            p_.CriticalDepth = number("CriticalDepth", "critical depth");
        }
    }

private:
    void readPile() {
        in_.beginRecord();
        p_.Perimeter = number("Perimeter", "perimeter of the noncircular section");
        p_.Circular = p_.Perimeter == 0;
        p_.TipArea = number("TipArea", "tip area of the noncircular section");
        p_.OuterDiameter = number("OuterDiameter", "outside diameter");
        p_.InnerDiameter = number("InnerDiameter", "inside diameter");
        p_.ElasticModulus = number("ElasticModulus", "modulus of elasticity");
        p_.TotalLength = number("TotalLength", "total pile length");
        if (current_) p_.StickupLength = number("StickupLength", "stick-up length");
        in_.beginRecord();
        p_.EndSectionLength = number("EndSectionLength", "length of the enhanced end section");
        p_.EndSectionInnerDiameter = number("EndSectionInnerDiameter", "inside diameter of the enhanced end section");
        in_.beginRecord();
        p_.ZeroFrictionLength = number("ZeroFrictionLength", "zero-friction length");
        p_.IncrementLength = number("IncrementLength", "increment length");
        p_.PileType = readPileType(in_);
        p_.TaperAngle = number("TaperAngle", "angle of taper");
        p_.SettlementMethod = readLoadTransferMethod(in_);
    }

    void readMethods() {
        const int edition = in_.integer("offshore switch");
        if (fileEdition_) *fileEdition_ = edition;
        if (p_.SettlementMethod >= kFirstOffshoreMethod && p_.OffshoreEdition == 0 && edition == 1) {
            messages_.information(kOffshoreFileMessage);
            p_.SettlementMethod = kFhwa;
        }
        auto& flags = p_.CapacityMethods;
        if (current_) {
            p_.ReducedResistance = in_.integer("reduced-resistance switch");
            static const char* const flagNames[9] = {
                "FHWA method flag",      "USACE method flag",          "Revised Lambda method flag",
                "API RP-2A method flag", "user-specified method flag", "NGI method flag",
                "ICP/MTD method flag",   "Fugro method flag",          "UWA method flag"};
            in_.beginRecord();
            for (int k = 1; k <= 9; ++k) flags[static_cast<size_t>(k)] = in_.integer(flagNames[k - 1]);
            return;
        }
        for (int k = 1; k <= 4; ++k) flags[static_cast<size_t>(k)] = 1;
        if (p_.SettlementMethod == kUserMethod) flags[kUserMethod] = 1;
        if (p_.OffshoreEdition == 1)
            for (int k = kFirstOffshoreMethod; k <= 9; ++k) flags[static_cast<size_t>(k)] = 1;
    }

    // Two soil points (top, bottom) of two records each; the top depth is the layer
    // above's bottom and is not kept.
    void readLayer(int i) {
        TGridTable& d = p_.D;
        int type = 0;
        for (int j = 0; j < 2; ++j) {
            const int n = 2 * i + j + 1;
            in_.beginRecord();
            const long double depth = number(j == 0 ? LayerTopKey(i) : LayerKey(layer::kBottomDepth, i), pointItem(n, "depth"));
            type = readSoilType(in_, n, type);
            if (j == 0) {
                d.cell(layer::kSoilType, i).setInteger(type);  // brings the layer's sand or clay table
            } else {
                d.cell(layer::kBottomDepth, i).setReal(depth);
            }
            TGridTable& data = *p_.layerData(i);
            auto real = [&](int column, const char* what) {
                data.cell(column, j).setReal(number(LayerDataKey(i, column, j), pointItem(n, what)));
            };
            auto skip = [&](const char* key, const char* what) { number(LayerSkippedKey(i, j, key), pointItem(n, what)); };
            // The layer's own values stand in both of its points; the bottom's are kept.
            auto layerReal = [&](int column, const char* what) {
                d.cell(column, i).setReal(number(LayerKey(column, i), pointItem(n, what)));
            };
            if (type == kSandSoil) {
                real(sand::kKo, "lateral earth pressure coefficient");
                real(sand::kUnitWeight, "effective unit weight");
                real(sand::kFrictionAngle, "friction angle");
                real(sand::kNq, "bearing capacity factor Nq");
            } else {
                skip("ko", "lateral earth pressure coefficient");
                real(clay::kUnitWeight, "effective unit weight");
                skip("angle", "friction angle");
                skip("nq", "bearing capacity factor Nq");
            }
            in_.beginRecord();
            layerReal(layer::kMaxSideFriction, "maximum unit friction");
            layerReal(layer::kMaxEndBearing, "maximum unit bearing");
            if (type == kSandSoil) {
                skip("su", "undisturbed shear strength");
                data.cell(sand::kBlowCount, j).setInteger(readBlowCount(in_, n));
                skip("ysr", "yield stress ratio");
                skip("pi", "plasticity index");
            } else {
                real(clay::kUndrainedStrength, "undisturbed shear strength");
                real(clay::kRemoldedStrength, "remolded shear strength");
                real(clay::kYieldStressRatio, "yield stress ratio");
                real(clay::kPlasticIndex, "plasticity index");
            }
            real(sand::kQc, "cone resistance");
            real(sand::kUserSkinFriction, "user unit side friction");
            real(sand::kUserEndBearing, "user unit end bearing");
            if (current_) {
                layerReal(layer::kSideFactor, "LRFD factor on unit side friction");
                layerReal(layer::kEndFactor, "LRFD factor on unit end bearing");
            }
        }
    }

    void readDepths() {
        in_.beginRecord();
        p_.PrintExtraTz = in_.integer("t-z print switch");
        if (p_.PrintExtraTz != 1) return;
        in_.beginRecord();
        const int n = readVerificationDepthCount(in_);
        for (int k = 0; k < n; ++k) {
            in_.beginRecord();
            p_.TblTZDepth.setRowCount(k + 1);
            p_.TblTZDepth.cell(0, k).setReal(number(TableKey("TblTZDepth", 0, k), {"verification depth", k + 1}));
        }
    }

    void readLoading() {
        in_.beginRecord();
        p_.LoadType = in_.integer("tension switch");
        p_.TensionReduction = number("TensionReduction", "reduction factor for tension loading");
        in_.beginRecord();
        p_.ClayDrained = in_.integer("clay-drainage switch");
        p_.PlugCondition = in_.integer("plug condition");
        in_.beginRecord();
        const int m = readAreaRowCount(in_);
        p_.AreaOption = readAreaOption(in_, m, p_.ConstantArea != 0);
        if (m <= 1) {
            p_.Sectionaldata.setRowCount(m);
            return;
        }
        for (int k = 0; k < m; ++k) {
            in_.beginRecord();
            p_.Sectionaldata.setRowCount(k + 1);
            p_.Sectionaldata.cell(0, k).setReal(number(TableKey("Sectionaldata", 0, k), {"area-table row", k + 1, "depth"}));
            p_.Sectionaldata.cell(1, k).setReal(number(TableKey("Sectionaldata", 1, k), {"area-table row", k + 1, "area"}));
        }
    }

    // A real item, noted with its text under `key` (file_numbers.h).
    long double number(const std::string& key, const ItemName& item) {
        const long double value = in_.extended(item);
        p_.fileNumbers[key] = {value, std::string(in_.lastItemText())};
        return value;
    }

    ListReader& in_;
    TProgramData& p_;
    bool current_;
    Messages& messages_;
    int* fileEdition_;
};

// The file at `path` for the list reader; one that cannot be opened is refused as the
// front end words it.
ListReader openFile(const std::string& path, const char* role) {
    try {
        return ListReader::fromFile(path, role);
    } catch (const ItemError&) {
        throw;
    } catch (const InputError&) {
        throw EInputError("Cannot open the file.", path, 0);  // the full message names it
    }
}

void readCpt(ListReader& in, const std::string& path, TProgramData& project) {
    try {
        project.cpt = ReadCptFile(in, project.UnitSystem);
    } catch (const ItemError& e) {
        throw inputErrorOf(path, e);
    } catch (const InputError&) {
        throw EInputError("Cannot read the file.", path, 0);
    }
}

// Where the project's files come from: the files themselves, or their text in memory.
struct ProjectSource {
    std::function<ListReader()> project;
    std::function<std::optional<ListReader>()> cpt;       // none without a CPT file
    std::function<void(TProgramData&)> waterTable;        // reads it, or leaves none
    std::function<std::optional<std::string>()> loadTest;  // the load-test file's text, when there is one
};

std::unique_ptr<TProgramData> create(const std::string& path, const ProjectSource& source, bool currentFormat,
                                     Messages& messages, TableRegistry& registry, int offshoreEdition,
                                     int* fileEdition) {
    auto project = std::make_unique<TProgramData>(registry);
    project->FileName = path;
    project->OffshoreEdition = offshoreEdition;
    if (fileEdition) *fileEdition = -1;
    try {
        ListReader in = source.project();
        try {
            ProjectReader(in, *project, currentFormat, messages, fileEdition).read();
        } catch (const ItemError& e) {
            throw inputErrorOf(path, e);
        } catch (const InputError&) {
            throw EInputError("Cannot read the file.", path, 0);
        }
        if (std::optional<ListReader> cpt = source.cpt()) readCpt(*cpt, CptFilePath(path), *project);
    } catch (const EInputError& e) {
        messages.information(e.fullMessage());
        return nullptr;
    }
    // A water-table file that cannot be read costs the project nothing else: it opens
    // without a water table, and the file stays as it is until a water table is set.
    try {
        source.waterTable(*project);
    } catch (const EInputError& e) {
        project->WaterTableDepth.reset();
        project->KeepWaterTableFile = true;
        messages.information("The water table was not read; the project opens without one.\r" + e.fullMessage());
    }
    // The load test likewise.
    try {
        if (const std::optional<std::string> text = source.loadTest()) {
            const std::string loadTestPath = LoadTestFilePath(path);
            TWordReader in(loadTestPath, *text);
            project->StaticLoadTest = ReadLoadTest(in, loadTestPath, project->UnitSystem);
        }
    } catch (const EInputError& e) {
        project->StaticLoadTest.reset();
        project->KeepLoadTestFile = true;
        messages.information("The load test was not read; the project opens without one.\r" + e.fullMessage());
    }
    for (TGridTable* t : project->tables())
        if (t->rowCount() < t->minRows()) t->setRowCount(t->minRows());
    project->updateColumnVisibility();
    project->clearModified();
    return project;
}

}  // namespace

std::unique_ptr<TProgramData> CreateFromFile(const std::string& path, bool currentFormat, Messages& messages,
                                             TableRegistry& registry, int offshoreEdition, int* fileEdition) {
    ProjectSource files;
    files.project = [&] { return openFile(path, "project input file"); };
    files.cpt = [&]() -> std::optional<ListReader> {
        const std::string cpt = CptFilePath(path);
        std::error_code ignored;
        if (!std::filesystem::exists(cpt, ignored)) return std::nullopt;
        return openFile(cpt, "CPT file");
    };
    files.waterTable = [&](TProgramData& project) { ReadWaterTableFile(WaterTableFilePath(path), project); };
    files.loadTest = [&]() -> std::optional<std::string> {
        const std::string file = LoadTestFilePath(path);
        std::error_code ignored;
        if (!std::filesystem::exists(file, ignored)) return std::nullopt;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        if (!in || !(text << in.rdbuf())) throw EInputError("Cannot read the file.", file, 0);
        return std::move(text).str();
    };
    return create(path, files, currentFormat, messages, registry, offshoreEdition, fileEdition);
}

ProjectTexts ReadProjectTexts(const std::string& path) {
    auto read = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        if (!in || !(text << in.rdbuf()) || in.bad()) throw EInputError("Cannot read the file.", file, 0);
        return std::move(text).str();
    };
    auto readIfThere = [&](const std::string& file) -> std::optional<std::string> {
        std::error_code ignored;
        if (!std::filesystem::exists(file, ignored)) return std::nullopt;
        return read(file);
    };
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) throw EInputError("Cannot open the file.", path, 0);
    ProjectTexts texts;
    texts.path = path;
    texts.project = read(path);
    texts.cpt = readIfThere(CptFilePath(path));
    texts.waterTable = readIfThere(WaterTableFilePath(path));
    texts.loadTest = readIfThere(LoadTestFilePath(path));
    return texts;
}

std::unique_ptr<TProgramData> CreateFromTexts(const ProjectTexts& texts, bool currentFormat, Messages& messages,
                                              TableRegistry& registry, int offshoreEdition) {
    ProjectSource memory;
    memory.project = [&] { return ListReader(texts.path, texts.project); };
    memory.cpt = [&]() -> std::optional<ListReader> {
        if (!texts.cpt) return std::nullopt;
        return ListReader(CptFilePath(texts.path), *texts.cpt);
    };
    memory.waterTable = [&](TProgramData& project) {
        project.WaterTableDepth.reset();
        if (!texts.waterTable) return;
        const std::string path = WaterTableFilePath(texts.path);
        TWordReader in(path, *texts.waterTable);
        ReadWaterTable(in, path, project);
    };
    memory.loadTest = [&] { return texts.loadTest; };
    return create(texts.path, memory, currentFormat, messages, registry, offshoreEdition, nullptr);
}

}  // namespace vantu
