// TProgramData: the one open project. Its scalar data are fields here; its tables are
// grid tables (the soil layers with their sand and clay sub-tables, the verification
// depths, the cross-section table); the CPT curve and the results kept for the
// driveability export belong to it too. Lengths, forces and stresses are held in the
// project's unit system.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "components/grid_table.h"
#include "project/file_names.h"
#include "project/load_test.h"

namespace vantu {

struct CptSample {
    long double depth = 0;  // L2
    long double qc = 0;     // ksf or kPa (F1/L2^2); the CPT file holds lb/ft^2 or kPa
};

// One result depth of the load-transfer method's curve, for the driveability export.
struct DriveabilityPoint {
    long double depth = 0, unitSkinFriction = 0, tipResistance = 0;
};

// Where the CPT dialog reads its field readings from; kept while the program runs, not
// written to any file.
struct CptSourceSettings {
    std::string fileName;
    int dataLines = 0;    // n
    int headerLines = 0;  // h
    int columns = 0;      // c
};

// Column positions of the project tables.
namespace layer {
enum Column { kSoilType = 0, kBottomDepth, kLayerData, kMaxSideFriction, kMaxEndBearing, kSideFactor, kEndFactor };
}
namespace sand {
enum Column { kUnitWeight = 0, kFrictionAngle, kBlowCount, kKo, kNq, kQc, kUserSkinFriction, kUserEndBearing };
}
namespace clay {
enum Column { kUnitWeight = 0, kUndrainedStrength, kRemoldedStrength, kPlasticIndex, kYieldStressRatio, kQc,
              kUserSkinFriction, kUserEndBearing };
}

// A project length (L2: ft or m) taken from unit system `from` to `to`, as a unit switch
// of the project converts its lengths.
long double ProjectLength(long double value, int from, int to);

class TProgramData {
public:
    explicit TProgramData(TableRegistry& registry = programTables());

    int UnitSystem = 1;
    std::string FileName = kNewProjectName;
    std::string CptFileName;
    std::string Title = "New Pile";
    std::string Designer;
    std::string JobNumber;
    int PrintInterval = 1;
    long double IncrementLength = 1.0L;
    long double Perimeter = 0;
    long double TipArea = 0;
    long double OuterDiameter = 0;
    long double InnerDiameter = 0;
    long double ElasticModulus = 0;
    long double StickupLength = 0;
    long double TotalLength = 0;
    long double EndSectionLength = 0;
    long double EndSectionInnerDiameter = 0;
    long double ZeroFrictionLength = 0;
    long double ConstantArea = 0;
    int AreaOption = 0;
    long double ProfileBottom = 0;
    long double TaperAngle = 0;
    int PileType = 1;
    bool Circular = true;
    int PlugCondition = 0;
    int SettlementMethod = 4;
    std::array<int, 10> CapacityMethods{};  // indexed 1 .. 9
    int ResultPointCount = 0;
    int ReducedResistance = 0;
    int LoadType = 0;
    long double TensionReduction = 1.0L;
    int ClayDrained = 0;
    int CriticalDepthOption = 0;
    long double CriticalDepth = 0;
    int PrintExtraTz = 0;
    int OffshoreEdition = 0;  // this program ships without the offshore methods
    // Depth of the water table below the ground surface (L2); none when not given. Kept in
    // a file of its own beside the project file (project/water_table_file.h).
    std::optional<long double> WaterTableDepth;
    // The water-table file beside the project could not be read when it was opened: it is
    // left as it is on saving unless a water table is set.
    bool KeepWaterTableFile = false;
    // The static load test of the pile, in the project's units; none when not given. Kept
    // in a file of its own beside the project file (project/load_test_file.h).
    std::optional<LoadTest> StaticLoadTest;
    // The load-test file beside the project could not be read when it was opened: it is
    // left as it is on saving unless a load test is set.
    bool KeepLoadTestFile = false;
    int CptCount() const { return static_cast<int>(cpt.size()); }

    // The numbers of the project file that the project was read from, by where they
    // stand in it ("TotalLength", "D 1 3": column 1 of layer row 3), with the value each
    // gave: a value that is saved unchanged is written with its file's own text, so that
    // a project saved again stays as it was, byte for byte.
    struct FileNumber {
        long double value = 0;
        std::string text;
    };
    std::unordered_map<std::string, FileNumber> fileNumbers;

    std::vector<CptSample> cpt;                    // the CPT curve, Qc in ksf or kPa
    CptSourceSettings cptSource;                   // the CPT dialog's import settings
    std::vector<DriveabilityPoint> driveability;   // filled by result loading
    std::string DriveabilityFileName;

    // The project tables.
    TGridTable tblDataSand, tblDataClay;  // templates of a layer's data
    TGridTable D;                         // "Soil Properties"
    TGridTable TblTZDepth;                // "Depths for Internally-generated t-z curves"
    TGridTable Sectionaldata;             // "Cross Section Area"
    std::vector<TGridTable*> tables() { return {&D, &TblTZDepth, &Sectionaldata}; }

    // A new project: every default, tables at their minimum rows, not modified.
    void CreateNew();
    // Switches the whole project to unit system s (1 or 2), converting fields and tables.
    void SetUnitSystem(int s);

    bool modified() const;
    void setModified() { modified_ = true; }
    void clearModified();

    // The layer's data table (sand or clay layout) of layer row `row` of D.
    TGridTable* layerData(int row) { return D.cell(layer::kLayerData, row).asTable(); }
    // Shows the user-specified unit columns when the load-transfer method is 5, and the
    // offshore columns in the offshore edition.
    void updateColumnVisibility();

private:
    void buildTables();
    bool modified_ = false;
};

}  // namespace vantu
