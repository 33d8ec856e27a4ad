#include "project/entry_rules.h"

#include "components/entry_field.h"
#include "components/general_format.h"

namespace vantu {
namespace {

constexpr long double kNone = std::numeric_limits<long double>::max();
constexpr long double kFree = std::numeric_limits<long double>::lowest();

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
    {"bottom_depth", "Depth at Bottom of Layer", "L2", 0, kNone},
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

}  // namespace

std::span<const EntryRule> ProjectEntryRules() { return kProjectRules; }
std::span<const EntryRule> LayerEntryRules() { return kLayerRules; }
std::span<const EntryRule> LayerValueRules() { return kValueRules; }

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
    field.setText(formatGeneral(value, 18));
    EntryCheck check = field.exitCheck();
    return check.valid ? std::string() : check.message;
}

}  // namespace vantu
