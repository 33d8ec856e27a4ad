#include "project/project_file_writer.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <unordered_map>

#include "components/general_format.h"
#include "input/number_token.h"
#include "output/file_replacement.h"
#include "project/cpt_file.h"
#include "project/file_numbers.h"
#include "project/load_test_file.h"
#include "project/water_table_file.h"

namespace vantu {
namespace {

const char* const kEnd = "\r\n";
const char* const kPlaceholder = "0.0";
constexpr int kFieldDigits = 10;
// The largest number of ten significant digits within double precision.
constexpr long double kLargestTenDigits = 1.797693134e308L;
constexpr int kSand = 1;
constexpr int kClay = 2;

std::string cannotWrite(const std::string& path, const std::string& why) {
    return "Cannot write the file " + path + ": " + why;
}

// The project file's lines, with the rules of its number forms.
class ProjectText {
public:
    ProjectText(const std::string& path, const std::unordered_map<std::string, TProgramData::FileNumber>& fileNumbers)
        : path_(path), fileNumbers_(fileNumbers) {
        text_.reserve(4096);
    }

    // A text line; a line break inside it would shift every following line.
    void textLine(const std::string& s) {
        for (char c : s) text_ += c == '\r' || c == '\n' ? ' ' : c;
        text_ += kEnd;
    }
    // Items separated by blanks.
    void line(std::initializer_list<std::string> items) {
        bool first = true;
        for (const std::string& item : items) {
            if (!first) text_ += ' ';
            text_ += item;
            first = false;
        }
        text_ += kEnd;
    }
    // Items each followed by a blank.
    void blankedLine(std::initializer_list<std::string> items) {
        for (const std::string& item : items) {
            text_ += item;
            text_ += ' ';
        }
        text_ += kEnd;
    }

    // A number: the text it was read with when it stands unchanged at `key`, else the
    // shortest text that reads back as the same value.
    std::string field(const std::string& key, long double value) const {
        finite(value);
        if (const auto read = fileNumbers_.find(key); read != fileNumbers_.end() && read->second.value == value)
            return read->second.text;
        return withinDoubleRange(shortestText(value), value);
    }
    // A whole number written as a number (the loading and cross-section records).
    std::string field(long double value) const {
        finite(value);
        return withinDoubleRange(formatGeneral(value, kFieldDigits), value);
    }
    static std::string integer(int value) { return std::to_string(value); }
    // A cell: a real as a number above, an integer in plain digits.
    std::string cell(const std::string& key, TGridTable& table, int column, int row) const {
        const TData data = table.cell(column, row);
        if (table.column(column).classCode() != kFloatColumn) return data.asText();
        return field(key, data.asReal());
    }
    // A placeholder that the reader passes over: the file's own text of a zero, else
    // `text`.
    std::string placeholder(const std::string& key, const char* text = kPlaceholder) const {
        const auto read = fileNumbers_.find(key);
        return read != fileNumbers_.end() && read->second.value == 0 ? read->second.text : text;
    }

    [[noreturn]] void fail(const std::string& why) const { throw ESaveError(cannotWrite(path_, why)); }
    std::string take() { return std::move(text_); }

private:
    void finite(long double value) const {
        if (!std::isfinite(value)) fail("a value is not a number");
    }
    // The text of a number kept within the range of double precision that every reader
    // of the file keeps to: as written when it reads back, else 0 for a value below the
    // smallest double, and for one within a hair of the largest, where ten digits round
    // beyond it, those digits rounded toward zero. A value beyond that range cannot be
    // saved.
    std::string withinDoubleRange(const std::string& text, long double value) const {
        double readBack = 0;
        if (readNumberToken(text, readBack) == NumberToken::kNumber) return text;
        const long double magnitude = std::fabs(value);
        if (magnitude < 1) return "0";
        if (magnitude > std::numeric_limits<double>::max())
            fail("a value is beyond the range of double precision numbers");
        return formatGeneral(std::copysign(kLargestTenDigits, value), kFieldDigits);
    }
    std::string path_;
    const std::unordered_map<std::string, TProgramData::FileNumber>& fileNumbers_;
    std::string text_;
};

// The user-specified columns stand at the same places in the sand and clay layouts.
static_assert(int{sand::kUserSkinFriction} == int{clay::kUserSkinFriction} &&
              int{sand::kUserEndBearing} == int{clay::kUserEndBearing});

void normalise(TProgramData& p) {
    if (p.PrintInterval == 0) p.PrintInterval = 1;
    if (p.Circular) p.TipArea = 0;
    if (p.IncrementLength == 0) p.IncrementLength = 1;
    if (p.SettlementMethod == 5) return;
    for (int r = 0; r < p.D.rowCount(); ++r) {
        TGridTable* data = p.layerData(r);
        if (!data) continue;
        for (int j = 0; j < data->rowCount(); ++j) {
            data->cell(sand::kUserSkinFriction, j).setReal(0);
            data->cell(sand::kUserEndBearing, j).setReal(0);
        }
    }
}

// Two rows per layer (top, bottom), each of two lines.
void writeLayers(TProgramData& p, ProjectText& out) {
    TGridTable& d = p.D;
    for (int i = 0; i < d.rowCount(); ++i) {
        const int type = d.cell(layer::kSoilType, i).asInteger();
        TGridTable* data = p.layerData(i);
        if ((type != kSand && type != kClay) || !data || data->rowCount() < 2)
            out.fail("layer " + std::to_string(i + 1) + " is neither sand nor clay");
        auto layerCell = [&](int column) { return out.cell(LayerKey(column, i), d, column, i); };
        // The top is the bottom of the layer above, with the text it was read with.
        const std::string top = i == 0 ? out.placeholder(LayerTopKey(0))
                                       : out.field(LayerTopKey(i), d.cell(layer::kBottomDepth, i - 1).asReal());
        const std::string bottom = layerCell(layer::kBottomDepth);
        const std::string soil = layerCell(layer::kSoilType);
        const std::string maxSide = layerCell(layer::kMaxSideFriction);
        const std::string maxEnd = layerCell(layer::kMaxEndBearing);
        const std::string sideFactor = layerCell(layer::kSideFactor);
        const std::string endFactor = layerCell(layer::kEndFactor);
        for (int j = 0; j < 2; ++j) {
            const std::string& depth = j == 0 ? top : bottom;
            auto c = [&](int column) { return out.cell(LayerDataKey(i, column, j), *data, column, j); };
            auto skipped = [&](const char* what) { return out.placeholder(LayerSkippedKey(i, j, what)); };
            if (type == kSand) {
                out.blankedLine({depth, soil, c(sand::kKo), c(sand::kUnitWeight), c(sand::kFrictionAngle), c(sand::kNq)});
                out.blankedLine({maxSide, maxEnd, skipped("su"), c(sand::kBlowCount), skipped("ysr"), skipped("pi"),
                                 c(sand::kQc), c(sand::kUserSkinFriction), c(sand::kUserEndBearing), sideFactor,
                                 endFactor});
            } else {
                out.blankedLine({depth, soil, skipped("ko"), c(clay::kUnitWeight), skipped("angle"), skipped("nq")});
                out.blankedLine({maxSide, maxEnd, c(clay::kUndrainedStrength), c(clay::kRemoldedStrength),
                                 c(clay::kYieldStressRatio), c(clay::kPlasticIndex), c(clay::kQc),
                                 c(clay::kUserSkinFriction), c(clay::kUserEndBearing), sideFactor, endFactor});
            }
        }
    }
}

}  // namespace

void TAtomicFileSink::Commit(const std::string& path, const std::string& text) { CommitAll({{path, text}}); }

void TAtomicFileSink::Remove(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) throw ESaveError(cannotWrite(path, "it cannot be removed: " + error.message()));
}

void TAtomicFileSink::CommitAll(const std::vector<std::pair<std::string, std::string>>& files) {
    try {
        replaceFileTexts(files, Durability::kSynced);
    } catch (const std::runtime_error& e) {
        throw ESaveError(e.what());
    }
}

std::string ProjectFileText(TProgramData& p) {
    normalise(p);
    ProjectText out(p.FileName, p.fileNumbers);
    auto f = [&out](long double v) { return out.field(v); };
    // A real field, by its name in the project.
    auto n = [&out](const char* name, long double v) { return out.field(name, v); };
    auto i = [](int v) { return ProjectText::integer(v); };

    out.textLine(p.Title);
    out.textLine(p.Designer);
    out.textLine(p.JobNumber);
    out.line({i(p.UnitSystem), i(p.PrintInterval), i(2 * p.D.rowCount())});
    out.line({p.Circular ? out.placeholder("Perimeter", "0") : n("Perimeter", p.Perimeter), n("TipArea", p.TipArea),
              n("OuterDiameter", p.OuterDiameter), n("InnerDiameter", p.InnerDiameter), n("ElasticModulus", p.ElasticModulus),
              n("TotalLength", p.TotalLength), n("StickupLength", p.StickupLength)});
    out.line({n("EndSectionLength", p.EndSectionLength), n("EndSectionInnerDiameter", p.EndSectionInnerDiameter)});
    out.line({n("ZeroFrictionLength", p.ZeroFrictionLength), n("IncrementLength", p.IncrementLength), i(p.PileType), n("TaperAngle", p.TaperAngle),
              i(p.SettlementMethod), i(p.OffshoreEdition), i(p.ReducedResistance)});
    const auto& m = p.CapacityMethods;
    out.blankedLine({i(m[1]), i(m[2]), i(m[3]), i(m[4]), i(m[5]), i(m[6]), i(m[7]), i(m[8]), i(m[9])});
    const int layers = p.D.rowCount();
    // The profile bottom is the last layer's bottom.
    out.line({layers > 0 ? out.field("ProfileBottom", p.D.cell(layer::kBottomDepth, layers - 1).asReal())
                         : out.placeholder("ProfileBottom", "0"),
              n("ConstantArea", p.ConstantArea)});
    writeLayers(p, out);

    out.line({i(p.PrintExtraTz)});
    if (p.PrintExtraTz == 1) {
        out.line({i(p.TblTZDepth.rowCount())});
        for (int r = 0; r < p.TblTZDepth.rowCount(); ++r)
            out.blankedLine({out.cell(TableKey("TblTZDepth", 0, r), p.TblTZDepth, 0, r)});
    }
    out.line({f(p.LoadType), n("TensionReduction", p.TensionReduction)});
    out.line({f(p.ClayDrained), f(p.PlugCondition)});
    const int areaRows = p.Sectionaldata.rowCount();
    out.line({f(areaRows), f(p.AreaOption)});
    if (areaRows > 1)
        for (int r = 0; r < areaRows; ++r)
            out.line({out.cell(TableKey("Sectionaldata", 0, r), p.Sectionaldata, 0, r),
                      out.cell(TableKey("Sectionaldata", 1, r), p.Sectionaldata, 1, r)});
    out.line({f(p.CriticalDepthOption), n("CriticalDepth", p.CriticalDepth)});
    return out.take();
}

void SaveToFile(TProgramData& project, TFileSink& sink) {
    project.CptFileName = CptFilePath(project.FileName);
    const std::string projectText = ProjectFileText(project);
    std::string cptText;
    try {
        cptText = CptFileText(project);
    } catch (const std::domain_error& e) {
        throw ESaveError(cannotWrite(project.CptFileName, e.what()));
    }
    const std::string waterPath = WaterTableFilePath(project.FileName);
    const std::string loadTestPath = LoadTestFilePath(project.FileName);
    std::vector<std::pair<std::string, std::string>> files = {{project.FileName, projectText},
                                                              {project.CptFileName, cptText}};
    if (project.WaterTableDepth) files.emplace_back(waterPath, WaterTableFileText(project));
    if (project.StaticLoadTest) files.emplace_back(loadTestPath, LoadTestFileText(*project.StaticLoadTest));
    sink.CommitAll(files);
    if (project.WaterTableDepth)
        project.KeepWaterTableFile = false;
    else if (!project.KeepWaterTableFile)
        sink.Remove(waterPath);
    if (project.StaticLoadTest)
        project.KeepLoadTestFile = false;
    else if (!project.KeepLoadTestFile)
        sink.Remove(loadTestPath);
    project.clearModified();
}

void SaveToFile(TProgramData& project) {
    TAtomicFileSink disk;
    SaveToFile(project, disk);
}

}  // namespace vantu
