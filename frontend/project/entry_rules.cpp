/*
 * Holds the entry-field rules of project values, layer numbers and layer values as constant
 * tables, and answers lookups on them. Layer rules map to columns of D through kLayerColumns.
 * Value rules map to sand or clay layout columns through arrays indexed like kValueRules, where -1
 * marks a value the layout lacks. EntryRefusal builds a throwaway EntryField from a rule and runs
 * its exit check, so edits made without the dialogs get the field's own verdict and message.
 */
#include "project/entry_rules.h"

#include <iterator>
#include <stdexcept>

#include "components/entry_field.h"
#include "components/general_format.h"
#include "project/program_data.h"

namespace vantu {
namespace {

// kNone as a maximum means no upper bound and kFree as a minimum means no lower bound; both equal
// EntryRule's defaults.
constexpr long double kNone = std::numeric_limits<long double>::max();
constexpr long double kFree = std::numeric_limits<long double>::lowest();

// A trailing true makes an entry whole numbers only; e.g. pile_type takes 1 to 7, so 8 and 2.5 are
// refused. tension_reduction and increment_length have positive minimums, so 0 is refused for
// them.
constexpr EntryRule kProjectRules[] = {
    // circular and noncircular pile
    {"outside_diameter", "Outer Diameter, OD", "L1", 0, kNone},
    {"inside_diameter", "Inner Diameter, ID", "L1", 0, kNone},
    {"total_length", "Total Length, TL", "L2", 0, kNone},
    {"end_section_length", "Lower End Section Length, ESL", "L2", 0, kNone},
    {"end_section_inner_diameter", "Inner Diameter of Lower-End Section, EID", "L1", 0, kNone},
    {"zero_friction_length", "Zero-Friction Length from Ground, ZFL", "L2", 0, kNone},
    {"stickup_length", "Pile Stickup Length, PSL", "L2", 0, kNone},
    {"perimeter", "Perimeter for Noncircular Section", "L1", 0, kNone},
    {"tip_area", "Tip Area for Noncircular Section", "L\u00b2", 0, kNone},
    {"plug_condition", "Plugged / Unplugged Conditions", "", 0, 2, true},
    // pile material
    {"pile_type", "Select Pile Type", "", 1, 7, true},
    {"taper_angle", "Angle of taper for a tapered pile", "degrees", kFree, kNone},
    {"elastic_modulus", "Modulus of Elasticity, E", "F/L\u00b2", 0, kNone},
    {"area_option", "Cross Section Area", "", 0, 2, true},
    {"constant_area", "Constant Cross Section Area", "L\u00b2", 0, kNone},
    // computation method
    {"settlement_method", "Method for Unit Load Transfers", "", 1, 9, true},
    {"reduced_resistance", "Factors for t-z and Q-w Curves", "", 0, 1, true},
    {"critical_depth_option", "Critical Depth Method for Sand", "", 0, 2, true},
    {"critical_depth", "Critical Depth", "L2", 0, kNone},
    {"clay_drained", "Use Drained Condition for Clay", "", 0, 1, true},
    {"load_type", "Type of Loading", "", 0, 1, true},
    {"tension_reduction", "Reduction factor for tension loading", "", 0.001L, 10},
    // control options and t-z print
    {"increment_length", "Length of each computation increment", "L2", 0.000001L, 500},
    {"print_interval", "Print only every", "", 1, 500, true},
    {"print_extra_tz", "Print Internally-Generated", "", 0, 1, true},
};

// None of a layer's numbers can be negative (the soil layers grid); the bottoms must also
// increase down the grid, which the project checks against its neighbours.
constexpr EntryRule kLayerRules[] = {
    {"bottom_depth", "Depth at Bottom", "L2", 0, kNone},
    {"max_side_friction", "Max. Side Friction", "F/L2^2", 0, kNone},
    {"max_end_bearing", "Max. End Bearing", "F/L2^2", 0, kNone},
    {"reduction_factor_side", "Reduction Factor on Side Friction", "", 0, kNone},
    {"reduction_factor_tip", "Reduction Factor on End Bearing", "", 0, kNone},
};

// The layer data dialog: weights, strengths, cone resistances and the earth-pressure and
// bearing factors cannot be negative, nor a friction angle; a blow count is a whole
// number from 0 to 100.
constexpr EntryRule kValueRules[] = {
    {"effective_unit_weight", "Effective Unit Weight", "F/L2^3", 0, kNone},
    {"friction_angle", "Friction angle (degrees)", "", 0, kNone},
    {"blow_count", "Blow count", "", 0, 100, true},
    {"ko", "Coefficient of Lateral Earth Pressure, Ko", "", 0, kNone},
    {"nq", "Bearing Capacity Factor, Nq", "", 0, kNone},
    {"cone_resistance", "Qc from CPT", "F/L2^2", 0, kNone},
    {"undrained_shear_strength", "Undrained Shear Strength", "F/L2^2", 0, kNone},
    {"remolded_shear_strength", "Remolded Shear Strength", "F/L2^2", 0, kNone},
    {"plasticity_index", "Plastic Index, PI (%)", "", kFree, kNone},
    {"yield_stress_ratio", "Yield Stress Ratio, YSR", "", kFree, kNone},
    {"user_unit_side_friction", "Unit Skin Friction, User Specified", "F/L2^2", kFree, kNone},
    {"user_unit_end_bearing", "Unit End Bearing, User Specified", "F/L2^2", kFree, kNone},
};

// Kept apart from the lists because the water table belongs to neither the project values nor a
// layer.
constexpr EntryRule kWaterTableRule{"water_table_depth", "Depth below Ground Surface", "L2", 0, kNone};

// The columns of D and of the two layouts, in the order of the rules.
constexpr int kLayerColumns[] = {layer::kBottomDepth, layer::kMaxSideFriction, layer::kMaxEndBearing,
                                 layer::kSideFactor, layer::kEndFactor};
// Index i pairs with kValueRules[i]. Sand has no undrained or remolded strength, PI or YSR, and
// clay has no friction angle, blow count, Ko or Nq; those places hold -1.
constexpr int kSandColumns[] = {sand::kUnitWeight, sand::kFrictionAngle, sand::kBlowCount, sand::kKo, sand::kNq,
                                sand::kQc, -1, -1, -1, -1, sand::kUserSkinFriction, sand::kUserEndBearing};
constexpr int kClayColumns[] = {clay::kUnitWeight, -1, -1, -1, -1, clay::kQc, clay::kUndrainedStrength,
                                clay::kRemoldedStrength, clay::kPlasticIndex, clay::kYieldStressRatio,
                                clay::kUserSkinFriction, clay::kUserEndBearing};
// Adding a rule without its column, or a column without its rule, fails to compile here.
static_assert(std::size(kLayerColumns) == std::size(kLayerRules) && std::size(kSandColumns) == std::size(kValueRules) &&
              std::size(kClayColumns) == std::size(kValueRules));

}  // namespace

const EntryRule& WaterTableRule() { return kWaterTableRule; }

// The index matched in kLayerRules selects the column at the same index; an unknown name gives -1.
int LayerColumn(const std::string& name) {
    for (size_t i = 0; i < std::size(kLayerRules); ++i)
        if (name == kLayerRules[i].name) return kLayerColumns[i];
    return -1;
}

// Returns the first rule whose column matches; a column of D that holds no number, such as the
// soil type, throws out_of_range.
const EntryRule& LayerRule(int column) {
    for (size_t i = 0; i < std::size(kLayerRules); ++i)
        if (kLayerColumns[i] == column) return kLayerRules[i];
    throw std::out_of_range("no number in column " + std::to_string(column) + " of the soil table");
}

// Gives -1 both for an unknown name and for a value the layout lacks, e.g. blow_count with sand
// false.
int LayerValueColumn(const std::string& name, bool sand) {
    const int* columns = sand ? kSandColumns : kClayColumns;
    for (size_t i = 0; i < std::size(kValueRules); ++i)
        if (name == kValueRules[i].name) return columns[i];
    return -1;
}

// Throws out_of_range when no entry of the chosen layout holds `column`.
const EntryRule& LayerValueRule(int column, bool sand) {
    const int* columns = sand ? kSandColumns : kClayColumns;
    for (size_t i = 0; i < std::size(kValueRules); ++i)
        if (columns[i] == column) return kValueRules[i];
    throw std::out_of_range("no value in column " + std::to_string(column) + " of a layer's data");
}

// The spans view static arrays, so they stay valid for the whole run.
std::span<const EntryRule> ProjectEntryRules() { return kProjectRules; }
std::span<const EntryRule> LayerEntryRules() { return kLayerRules; }
std::span<const EntryRule> LayerValueRules() { return kValueRules; }

// The pointer points into the static table; unknown names give nullptr.
const EntryRule* FindEntryRule(std::span<const EntryRule> rules, const std::string& name) {
    for (const EntryRule& rule : rules)
        if (name == rule.name) return &rule;
    return nullptr;
}

std::string EntryRefusal(const EntryRule& rule, long double value, int unitSystem) {
    EntryField field;
    field.loading = true;  // the bounds as given, the value as typed
    field.caption = rule.caption;
    field.unitsString = rule.unitCode;
    field.setUnits(unitSystem);
    field.setIntegerOnly(rule.integer);
    field.setMinVal(rule.minimum);
    field.setMaxVal(rule.maximum);
    // 18 significant digits keep the text the check parses as near the value as that format
    // allows.
    field.setText(formatGeneral(value, 18));
    EntryCheck check = field.exitCheck();
    // An empty result means the field accepts the value.
    return check.valid ? std::string() : check.message;
}

}  // namespace vantu
