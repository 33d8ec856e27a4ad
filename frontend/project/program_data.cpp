#include "project/program_data.h"

#include "components/unit_codes.h"
#include "input/capacity_limits.h"

namespace vantu {
namespace {

// The modulus of elasticity of steel, 29 000 ksi, in lbs/in^2 (a new project is English).
constexpr long double kSteelModulus = 29000000;

std::unique_ptr<TFloatColumn> real(std::vector<std::string> header, std::string code, long double value = 0,
                                   bool topDepth = false) {
    auto c = std::make_unique<TFloatColumn>();
    c->headerLines = std::move(header);
    c->unitCode = std::move(code);
    c->defaultValue = value;
    c->topDepth = topDepth;
    return c;
}

std::unique_ptr<TIntColumn> whole(std::vector<std::string> header, int minimum, int maximum) {
    auto c = std::make_unique<TIntColumn>();
    c->headerLines = std::move(header);
    c->minimum = minimum;
    c->maximum = maximum;
    return c;
}

}  // namespace

long double ProjectLength(long double value, int from, int to) { return units::convert(value, from, to, "L2"); }

TProgramData::TProgramData(TableRegistry& registry)
    : tblDataSand(registry), tblDataClay(registry), D(registry), TblTZDepth(registry), Sectionaldata(registry) {
    buildTables();
    CreateNew();
}

void TProgramData::buildTables() {
    tblDataSand.caption = "Sand Layer Data";
    tblDataSand.setMinRows(2);
    tblDataSand.maxRows = 2;
    tblDataSand.topLeft = "Location";
    tblDataSand.addColumn(real({"Effective Unit Weight", "(buoyant below the water table)"}, "F/L2^3"));
    tblDataSand.addColumn(real({"Friction", "Angle (degrees)"}, ""));
    tblDataSand.addColumn(whole({"Blow Counts", "(optional)"}, 0, 100));
    tblDataSand.addColumn(real({"Ko"}, ""));
    tblDataSand.addColumn(real({"Bearing Capacity", "Factor Nq (API)"}, ""));
    tblDataSand.addColumn(real({"Qc from CPT", "(optional)"}, "F/L2^2"));
    tblDataSand.addColumn(real({"Unit Skin Friction", "User Specified"}, "F/L2^2"));
    tblDataSand.addColumn(real({"Unit End Bearing", "User Specified"}, "F/L2^2"));

    tblDataClay.caption = "Clay Layer Data";
    tblDataClay.setMinRows(2);
    tblDataClay.maxRows = 2;
    tblDataClay.topLeft = "Location";
    tblDataClay.addColumn(real({"Effective Unit Weight", "(buoyant below the water table)"}, "F/L2^3"));
    tblDataClay.addColumn(real({"Undrained Shear", "Strength"}, "F/L2^2"));
    tblDataClay.addColumn(real({"Remolded Shear", "Strength"}, "F/L2^2"));
    tblDataClay.addColumn(real({"Plastic Index", "PI (%, optional)"}, ""));
    tblDataClay.addColumn(real({"Yield Stress Ratio", "YSR (optional)"}, ""));
    tblDataClay.addColumn(real({"Qc from CPT", "(optional)"}, "F/L2^2"));
    tblDataClay.addColumn(real({"Unit Skin Friction", "User Specified"}, "F/L2^2"));
    tblDataClay.addColumn(real({"Unit End Bearing", "User Specified"}, "F/L2^2"));

    tblDataSand.comments =
        "Friction Angle may be computed from Blow Counts if Blow Counts is a value other than zero\r"
        "API recommendations for Ko (coefficient of lateral earth pressure) are:\r"
        "Ko = 1 for full-displacement piles, and Ko = 0.8 for open-ended pipe piles\r"
        "API recommendations for Nq (bearing capacity factor) may vary from 8 to 50 according to the density of sand\r"
        "Ko and Nq are required input: Ko is used by the API, USACE and Revised Lambda methods,\r"
        "Nq by the API and Revised Lambda methods\r"
        "These values may be different for other computation methods (FHWA, USACE, etc.)\r"
        "The interface friction angle is 5 degrees less than the inputted internal friction angle";

    D.caption = "Soil Properties";
    D.comments =
        "Max. Side Friction and Max. End Bearing:\r"
        "\u00b7 If entries are left as zero, the program assumes no limits in side transfer\r"
        "\u00b7 Use a very small number (eg. 0.001) for layers where load transfer should be ignored\r"
        "\u00b7 The bottom of the last layer has to be deeper than the pile tip by 2 pile diameters.\r"
        "\u00b7 The user can use the reduction factors for LRFD requirement or other design considerations such as "
        "driving strength loss.";
    D.topLeft = "Layer";
    D.setMinRows(1);
    D.maxRows = kMaxLayers;
    auto type = std::make_unique<TEnumColumn>();
    type->headerLines = {"Soil Type"};
    type->items = {"sand", "clay"};
    D.addColumn(std::move(type));
    D.addColumn(real({"Depth at Bottom ", "of each Layer"}, "L2"));
    auto data = std::make_unique<TTableColumn>();
    data->headerLines = {"Layer Data"};
    data->templates = {tblDataSand.identifier(), tblDataClay.identifier()};
    D.addColumn(std::move(data));
    D.addColumn(real({"Max. Side Friction", "(0 = no limit)"}, "F/L2^2"));
    D.addColumn(real({"Max. End Bearing", "(0 = no limit)"}, "F/L2^2"));
    D.addColumn(real({"Reduction Factor", "on Side Friction"}, "", 1.0L));
    D.addColumn(real({"Reduction Factor", "on End Bearing"}, "", 1.0L));

    TblTZDepth.caption = "Depths for Internally-generated t-z curves";
    TblTZDepth.setMinRows(1);
    TblTZDepth.maxRows = kMaxVerificationDepths;  // as many as the engine takes
    TblTZDepth.addColumn(real({"Depth below", "Ground Surface"}, "L2"));

    Sectionaldata.caption = "Cross Section Area";
    Sectionaldata.setMinRows(2);
    Sectionaldata.maxRows = kMaxAreaRows;
    Sectionaldata.addColumn(real({"Distance from", "Pile Head"}, "L2"));
    Sectionaldata.addColumn(real({"Cross Section", "Area"}, "L^2"));
}

void TProgramData::updateColumnVisibility() {
    const bool user = SettlementMethod == 5;
    const bool offshore = OffshoreEdition == 1;
    for (TGridTable* t : {&tblDataSand, &tblDataClay}) {
        t->column(sand::kQc).visible = offshore;
        t->column(sand::kUserSkinFriction).visible = user;
        t->column(sand::kUserEndBearing).visible = user;
    }
    tblDataClay.column(clay::kPlasticIndex).visible = offshore;
    tblDataClay.column(clay::kYieldStressRatio).visible = offshore;
    const char* const plug =
        "the resistance in skin friction along the inner surface of the pipe as the\r"
        "soil plug enters the pipe.  A reduced strength may account for the fact\r"
        "that the internal plug may be highly disturbed as it enters the pile.";
    if (offshore) {
        // The clay side friction of ICP/MTD, Fugro and UWA takes Kc from the sensitivity.
        tblDataClay.comments = std::string(
            "Remolded Shear Strength sets the sensitivity Su/Sr of the clay side friction of the\r"
            "ICP/MTD, Fugro and UWA methods for every pile type (no friction when it is 0).\r"
            "For open-ended pipe piles it also gives ") + plug +
            "\rPI and YSR are required only for Offshore-Pile Design Methods.";
    } else {
        tblDataClay.comments = std::string("Remolded Shear Strength is only used for open-ended pipe piles to compute\r") + plug;
    }
    for (int r = 0; r < D.rowCount(); ++r) {
        TGridTable* data = layerData(r);
        if (!data) continue;
        const TGridTable& layout = data->caption == tblDataSand.caption ? tblDataSand : tblDataClay;
        for (int c = 0; c < data->columnCount(); ++c) data->column(c).visible = layout.column(c).visible;
        data->comments = layout.comments;
    }
}

void TProgramData::CreateNew() {
    FileName = kNewProjectName;
    UnitSystem = 1;
    Title = "New Pile";
    SetUnitSystem(1);
    CptFileName.clear();
    Designer.clear();
    JobNumber.clear();
    PrintInterval = 1;
    IncrementLength = 1.0L;
    Perimeter = TipArea = OuterDiameter = InnerDiameter = 0;
    // The modulus of the default material, steel (pile type 1): without one the
    // load-settlement analysis would be left out of the run.
    ElasticModulus = kSteelModulus;
    StickupLength = TotalLength = EndSectionLength = EndSectionInnerDiameter = ZeroFrictionLength = 0;
    ConstantArea = 0;
    AreaOption = 0;
    ProfileBottom = 0;
    TaperAngle = 0;
    PileType = 1;
    Circular = true;
    PlugCondition = 0;
    SettlementMethod = 4;
    CapacityMethods.fill(0);
    CapacityMethods[4] = 1;
    ResultPointCount = 0;
    ReducedResistance = 0;
    LoadType = 0;
    TensionReduction = 1.0L;
    ClayDrained = 0;
    CriticalDepthOption = 0;
    CriticalDepth = 0;
    PrintExtraTz = 0;
    WaterTableDepth.reset();
    KeepWaterTableFile = false;
    StaticLoadTest.reset();
    KeepLoadTestFile = false;
    fileNumbers.clear();
    cpt.clear();
    cptSource = {};
    driveability.clear();
    DriveabilityFileName.clear();
    for (TGridTable* t : tables()) {
        t->setRowCount(0);
        t->setRowCount(t->minRows());
    }
    updateColumnVisibility();
    clearModified();
}

void TProgramData::SetUnitSystem(int s) {
    s = s > 2 ? 2 : (s <= 0 ? 1 : s);
    const int previous = UnitSystem;
    UnitSystem = s;
    for (TGridTable* t : {&tblDataSand, &tblDataClay, &D, &TblTZDepth, &Sectionaldata}) t->setUnits(s);
    if (s == previous) return;
    // The fields convert by their unit codes, as the tables' columns do.
    auto convert = [previous, s](long double& v, const char* code) { v = units::convert(v, previous, s, code); };
    for (long double* v : {&Perimeter, &OuterDiameter, &InnerDiameter, &EndSectionInnerDiameter}) convert(*v, "L1");
    for (long double* v : {&TipArea, &ConstantArea}) convert(*v, "L^2");
    convert(ElasticModulus, "F/L^2");
    for (long double* v : {&TotalLength, &EndSectionLength, &ZeroFrictionLength, &StickupLength, &IncrementLength,
                           &ProfileBottom, &CriticalDepth})
        convert(*v, "L2");
    if (WaterTableDepth) *WaterTableDepth = ProjectLength(*WaterTableDepth, previous, s);
    if (StaticLoadTest) ConvertLoadTest(*StaticLoadTest, s);
    // The CPT curve is project data in the project's units as well (cone resistance in
    // ksf or kPa, as the CPT dialog shows it): its file is read with the project's unit
    // system.
    for (CptSample& point : cpt) {
        convert(point.depth, "L2");
        convert(point.qc, "F1/L2^2");
    }
    // A switch is a change of the project that a save keeps.
    modified_ = true;
}

bool TProgramData::modified() const {
    if (modified_) return true;
    for (const TGridTable* t : {&D, &TblTZDepth, &Sectionaldata})
        if (t->modified()) return true;
    return false;
}

void TProgramData::clearModified() {
    modified_ = false;
    for (TGridTable* t : tables()) t->resetModified();
}

}  // namespace vantu
