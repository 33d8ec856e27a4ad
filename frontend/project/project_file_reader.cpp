#include "project/project_file_reader.h"

#include <filesystem>

#include "input/capacity_limits.h"
#include "project/cpt_file.h"
#include "project/word_reader.h"

namespace vantu {
namespace {

constexpr int kSand = 1;
constexpr int kClay = 2;
constexpr int kUserMethod = 5;
constexpr int kFirstOffshoreMethod = 6;
constexpr int kFhwa = 1;

// The last three columns of a layer's data hold the same values in both layouts.
static_assert(int{sand::kQc} == int{clay::kQc} && int{sand::kUserSkinFriction} == int{clay::kUserSkinFriction} &&
              int{sand::kUserEndBearing} == int{clay::kUserEndBearing});

// Layers for a file's layer-row count r: r / 2, halves rounded to even.
int layersFor(int rows) {
    const int half = rows / 2;
    return rows % 2 == 0 || half % 2 == 0 ? half : half + 1;
}

class ProjectReader {
public:
    ProjectReader(TWordReader& in, TProgramData& project, bool currentFormat, Messages& messages, int* fileEdition)
        : in_(in), p_(project), current_(currentFormat), messages_(messages), fileEdition_(fileEdition) {}

    void read() {
        for (TGridTable* t : p_.tables()) t->setRowCount(0);
        p_.Title = in_.ReadLine();
        p_.Designer = in_.ReadLine();
        p_.JobNumber = in_.ReadLine();
        p_.SetUnitSystem(in_.ReadInteger());
        p_.PrintInterval = in_.ReadInteger();
        const int rows = in_.ReadCount("layer rows", 0, 2 * kMaxLayers);
        readPile();
        readMethods();
        p_.ProfileBottom = in_.ReadFloat();
        p_.ConstantArea = in_.ReadFloat();
        // Counts beyond the tables' limits are refused as they are read; within them the
        // tables grow as their rows are read, so a count beyond what the file holds ends
        // as an input error.
        const int layers = layersFor(rows);
        for (int i = 0; i < layers; ++i) {
            p_.D.setRowCount(i + 1);
            readLayer(i);
        }
        readDepths();
        readLoading();
        if (current_) {
            p_.CriticalDepthOption = in_.ReadInteger();
            p_.CriticalDepth = in_.ReadFloat();
        }
    }

private:
    void readPile() {
        p_.Perimeter = in_.ReadFloat();
        p_.Circular = p_.Perimeter == 0;
        p_.TipArea = in_.ReadFloat();
        p_.OuterDiameter = in_.ReadFloat();
        p_.InnerDiameter = in_.ReadFloat();
        p_.ElasticModulus = in_.ReadFloat();
        p_.TotalLength = in_.ReadFloat();
        if (current_) p_.StickupLength = in_.ReadFloat();
        p_.EndSectionLength = in_.ReadFloat();
        p_.EndSectionInnerDiameter = in_.ReadFloat();
        p_.ZeroFrictionLength = in_.ReadFloat();
        p_.IncrementLength = in_.ReadFloat();
        p_.PileType = in_.ReadInteger();
        p_.TaperAngle = in_.ReadFloat();
        p_.SettlementMethod = in_.ReadInteger();
    }

    void readMethods() {
        const int edition = in_.ReadInteger();
        if (fileEdition_) *fileEdition_ = edition;
        if (p_.SettlementMethod >= kFirstOffshoreMethod && p_.OffshoreEdition == 0 && edition == 1) {
            messages_.information(kOffshoreFileMessage);
            p_.SettlementMethod = kFhwa;
        }
        auto& flags = p_.CapacityMethods;
        if (current_) {
            p_.ReducedResistance = in_.ReadInteger();
            for (int k = 1; k <= 9; ++k) flags[static_cast<size_t>(k)] = in_.ReadInteger();
            return;
        }
        for (int k = 1; k <= 4; ++k) flags[static_cast<size_t>(k)] = 1;
        if (p_.SettlementMethod == kUserMethod) flags[kUserMethod] = 1;
        if (p_.OffshoreEdition == 1)
            for (int k = kFirstOffshoreMethod; k <= 9; ++k) flags[static_cast<size_t>(k)] = 1;
    }

    // Two rows (top, bottom) of two lines each; the top depth is the layer above's bottom.
    void readLayer(int i) {
        TGridTable& d = p_.D;
        in_.ReadFloat();
        const int type = in_.ReadInteger();
        if (type != kSand && type != kClay) in_.RaiseInvalid();
        d.cell(layer::kSoilType, i).setInteger(type);  // brings the layer's sand or clay table
        TGridTable& data = *p_.layerData(i);
        for (int j = 0; j < 2; ++j) {
            if (j == 1) {
                d.cell(layer::kBottomDepth, i).setReal(in_.ReadFloat());
                // One layer is one soil: its table holds the top row already.
                if (in_.ReadInteger() != type) in_.RaiseInvalid();
            }
            auto real = [&](int column) { data.cell(column, j).setReal(in_.ReadFloat()); };
            auto skip = [&] { in_.ReadFloat(); };
            if (type == kSand) {
                real(sand::kKo);
                real(sand::kUnitWeight);
                real(sand::kFrictionAngle);
                real(sand::kNq);
            } else {
                skip();
                real(clay::kUnitWeight);
                skip();
                skip();
            }
            d.cell(layer::kMaxSideFriction, i).setReal(in_.ReadFloat());
            d.cell(layer::kMaxEndBearing, i).setReal(in_.ReadFloat());
            if (type == kSand) {
                skip();
                data.cell(sand::kBlowCount, j).setInteger(in_.ReadInteger());
                skip();
                skip();
            } else {
                real(clay::kUndrainedStrength);
                real(clay::kRemoldedStrength);
                real(clay::kYieldStressRatio);
                real(clay::kPlasticIndex);
            }
            real(sand::kQc);
            real(sand::kUserSkinFriction);
            real(sand::kUserEndBearing);
            if (current_) {
                d.cell(layer::kSideFactor, i).setReal(in_.ReadFloat());
                d.cell(layer::kEndFactor, i).setReal(in_.ReadFloat());
            }
        }
    }

    void readDepths() {
        p_.PrintExtraTz = in_.ReadInteger();
        if (p_.PrintExtraTz != 1) return;
        const int n = in_.ReadCount("t-z depths", 0, kMaxVerificationDepths);
        for (int k = 0; k < n; ++k) {
            p_.TblTZDepth.setRowCount(k + 1);
            p_.TblTZDepth.cell(0, k).setReal(in_.ReadFloat());
        }
    }

    void readLoading() {
        p_.LoadType = in_.ReadInteger();
        p_.TensionReduction = in_.ReadFloat();
        p_.ClayDrained = in_.ReadInteger();
        p_.PlugCondition = in_.ReadInteger();
        const int m = in_.ReadCount("cross-section rows", 0, kMaxAreaRows);
        if (in_.WordsInLine() >= 2)
            p_.AreaOption = in_.ReadInteger();
        else
            p_.AreaOption = m >= 2 ? 2 : (p_.ConstantArea != 0 ? 1 : 0);
        if (m <= 1) {
            p_.Sectionaldata.setRowCount(m);
            return;
        }
        for (int k = 0; k < m; ++k) {
            p_.Sectionaldata.setRowCount(k + 1);
            p_.Sectionaldata.cell(0, k).setReal(in_.ReadFloat());
            p_.Sectionaldata.cell(1, k).setReal(in_.ReadFloat());
        }
    }

    TWordReader& in_;
    TProgramData& p_;
    bool current_;
    Messages& messages_;
    int* fileEdition_;
};

void readCptBeside(const std::string& projectPath, TProgramData& project) {
    const std::string path = CptFilePath(projectPath);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return;
    TWordReader in = TWordReader::fromFile(path);
    project.cpt = ReadCptFile(in, project.UnitSystem);
}

}  // namespace

std::unique_ptr<TProgramData> CreateFromFile(const std::string& path, bool currentFormat, Messages& messages,
                                             TableRegistry& registry, int offshoreEdition, int* fileEdition) {
    auto project = std::make_unique<TProgramData>(registry);
    project->FileName = path;
    project->OffshoreEdition = offshoreEdition;
    if (fileEdition) *fileEdition = -1;
    try {
        TWordReader in = TWordReader::fromFile(path);
        ProjectReader(in, *project, currentFormat, messages, fileEdition).read();
        readCptBeside(path, *project);
    } catch (const EInputError& e) {
        messages.information(e.fullMessage());
        return nullptr;
    }
    for (TGridTable* t : project->tables())
        if (t->rowCount() < t->minRows()) t->setRowCount(t->minRows());
    project->updateColumnVisibility();
    project->clearModified();
    return project;
}

}  // namespace vantu
