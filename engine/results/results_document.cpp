#include "results/results_document.h"

#include <limits>

#include "report/plot_file.h"

namespace vantu::results {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
const std::vector<Pair> kNoPairs;  // a rule that recorded nothing for the segment

constexpr const char* kNames[10] = {"",    "FHWA",    "USACE", "Revised Lambda", "API RP-2A", "User-specified",
                                    "NGI", "ICP/MTD", "Fugro", "UWA"};
constexpr const char* kSlugs[10] = {"",    "fhwa",    "usace", "revised_lambda", "api_rp2a", "user_specified",
                                    "ngi", "icp_mtd", "fugro", "uwa"};

// The unit words of the names, by unit system.
struct Units {
    const char* length;        // depths, lengths
    const char* diameter;      // diameters, perimeter
    const char* force;
    const char* stress;        // stresses as the engine computes with them
    const char* stressAsRead;  // stresses kept as read (psf in English)
    const char* unitWeight;
    const char* modulus;
    const char* sectionArea;   // cross-section areas as read
    const char* tipArea;       // tip area as the engine uses it
    const char* transfer;      // unit load transfer of the t-z curves
    const char* movement;      // pile movements
};
constexpr Units kEnglish{"ft", "in", "kips", "ksf", "psf", "pcf", "psi", "in2", "ft2", "psi", "in"};
constexpr Units kSi{"m", "mm", "kN", "kPa", "kPa", "kN_m3", "kPa", "m2", "m2", "kPa", "m"};

std::string with(const std::string& name, const char* unit) { return name + "_" + unit; }

Column real(std::string name) { return {std::move(name), false}; }
Column integer(std::string name) { return {std::move(name), true}; }

double at(const std::vector<double>& values, size_t i) { return i < values.size() ? values[i] : kNone; }

// A pair's two values, or two blanks when the rule recorded none for the segment.
void addPair(RowSink& row, const std::vector<Pair>& pairs, size_t k) {
    row.push_back(k < pairs.size() ? pairs[k].top : kNone);
    row.push_back(k < pairs.size() ? pairs[k].bottom : kNone);
}
void addPair(RowSink& row, const Pair& pair) {
    row.push_back(pair.top);
    row.push_back(pair.bottom);
}
void addPairColumns(std::vector<Column>& columns, const std::string& name, const char* unit) {
    columns.push_back(real(with(name + "_top", unit)));
    columns.push_back(real(with(name + "_bottom", unit)));
}

bool offshoreMethod(int code) { return code >= kNgi && code <= kUwa; }

std::vector<Field> projectFields(const RunResults& r, const Units& u) {
    const ProjectInput& p = r.project;
    const PileData& pile = p.pile;
    auto count = [](auto n) { return static_cast<long long>(n); };
    std::vector<Field> f = {
        {"title", p.title},
        {"designer", p.designer},
        {"job_number", p.jobNumber},
        {"unit_system_code", count(p.unitSystem)},
        {"print_interval", count(p.printInterval)},
        {"pile_type", count(pile.pileType)},
        {"noncircular_section", count(pile.noncircular())},
        {with("perimeter", u.diameter), pile.perimeter},
        {with("tip_area_as_read", u.sectionArea), pile.tipAreaAsRead},
        {with("tip_area", u.tipArea), pile.tipArea},
        {with("outside_diameter_as_read", u.diameter), pile.outsideDiameterAsRead},
        {with("outside_diameter", u.diameter), pile.outsideDiameter},
        {with("inside_diameter", u.diameter), pile.insideDiameter},
        {with("modulus_of_elasticity", u.modulus), pile.modulus},
        {with("total_length", u.length), pile.totalLength},
        {with("stickup_length", u.length), pile.stickup},
        {with("embedded_length", u.length), pile.embeddedLength},
        {with("end_section_length_as_read", u.length), pile.endSectionLengthAsRead},
        {with("end_section_length", u.length), pile.endSectionLength},
        {with("end_section_inside_diameter", u.diameter), pile.endSectionInsideDiameter},
        {with("zero_friction_length", u.length), pile.zeroFrictionLength},
        {with("increment", u.length), pile.increment},
        {"taper_angle_deg", pile.taperAngle},
        {"load_transfer_method", count(p.loadTransferMethod)},
        {"offshore_methods", count(p.offshore)},
        {"reduced_resistance", count(p.reducedResistance)},
    };
    for (int code = 1; code <= 9; ++code) f.push_back({std::string("selected_") + kSlugs[code], count(p.selected(code))});
    const std::vector<Field> rest = {
        {with("profile_bottom", u.length), p.profileBottom},
        {with("constant_area", u.sectionArea), p.constantArea},
        {"print_extra_tz", count(p.printExtraTz)},
        {"tension", count(p.tension)},
        {"tension_reduction_factor", p.tensionReduction},
        {"clay_drained", count(p.clayDrained)},
        {"plug_condition", count(p.plugCondition)},
        {"area_row_count", count(p.areaRowCount)},
        {"area_option", count(p.areaOption)},
        {"critical_depth_option", count(p.criticalDepthOption)},
        {with("critical_depth", u.length), p.criticalDepth},
        {"segment_count", count(r.segmentCount)},
        {"penetration_steps", count(r.penetrations.depth.size())},
        {"printed_steps", count(r.penetrations.printedSteps.size())},
    };
    f.insert(f.end(), rest.begin(), rest.end());
    return f;
}

std::vector<Table> projectTables(const ProjectInput& p, const Units& u) {
    Table soil{"soil_points",
               {integer("point"), real(with("depth", u.length)), real("soil_type"),
                real("lateral_earth_pressure_coefficient"), real(with("effective_unit_weight", u.unitWeight)),
                real("friction_angle_deg"), real("bearing_capacity_factor_nq"), real(with("max_unit_friction", u.stress)),
                integer("max_unit_friction_given"), real(with("max_unit_bearing", u.stress)),
                integer("max_unit_bearing_given"), real(with("undrained_shear_strength", u.stress)),
                real(with("remolded_shear_strength", u.stress)), real("blow_count_or_yield_stress_ratio"),
                real("plasticity_index_pct"), real(with("cone_resistance", u.stressAsRead)),
                real(with("user_unit_side_friction", u.stressAsRead)), real(with("user_unit_end_bearing", u.stressAsRead)),
                real("lrfd_factor_side"), real("lrfd_factor_tip")},
               [&p](RowSink& values) {
                   for (size_t i = 0; i < p.soil.size(); ++i) {
                       const SoilPoint& s = p.soil[i];
                       addRow(values, {double(i + 1), s.depth, s.soilType, s.k, s.unitWeight, s.frictionAngle, s.nq,
                                       s.maxFriction, double(!s.frictionNotLimited), s.maxBearing,
                                       double(!s.bearingNotLimited), s.su, s.sr, s.blowCountOrYsr,
                                       s.plasticityIndexAsRead, s.coneResistanceAsRead, s.userSide, s.userEnd,
                                       s.lrfdSide, s.lrfdTip});
                   }
               }};
    Table area{"area_table", {integer("row"), real(with("depth", u.length)), real(with("area", u.sectionArea))},
               [&p](RowSink& values) {
                   for (size_t i = 0; i < p.areaTable.size(); ++i)
                       addRow(values, {double(i + 1), p.areaTable[i].depth, p.areaTable[i].area});
               }};
    Table depths{"verification_depths", {integer("curve"), real(with("depth_below_ground", u.length))},
                 [&p](RowSink& values) {
                     for (size_t i = 0; i < p.verificationDepths.size(); ++i)
                         addRow(values, {double(i + 1), p.verificationDepths[i]});
                 }};
    Table cpt{"cpt", {integer("point"), real(with("depth", u.length)), real(with("cone_resistance", u.stressAsRead))},
              [&p](RowSink& values) {
                  const std::vector<CptPoint>& points = p.cpt.points();
                  for (size_t i = 0; i < points.size(); ++i) addRow(values, {double(i + 1), points[i].depth, points[i].qc});
              }};
    std::vector<Table> tables;
    for (Table* t : {&soil, &area, &depths, &cpt}) tables.push_back(std::move(*t));
    return tables;
}

Table capacityTable(const RunResults& r, const MethodRun& m, const Units& u) {
    const bool lambda = m.capacity.methodCode == kLambda;
    Table t{"capacity",
            {integer("step"), real(with("penetration", u.length)), real(with("total_skin_friction", u.force)),
             real(with(r.project.isTension() ? "self_weight" : "end_bearing", u.force)),
             real(with("ultimate_capacity", u.force)), real(with("unit_side_friction", u.stress)), integer("plug_state"),
             integer("printed")},
            {}};
    if (lambda) {
        t.columns.push_back(real(with("mean_effective_stress", u.stress)));
        t.columns.push_back(real(with("mean_strength", u.stress)));
        t.columns.push_back(real("lambda"));
    }
    t.rows = [&r, &m, lambda](RowSink& values) {
        std::vector<bool> printed(m.capacity.penetration.size(), false);
        for (int step : r.penetrations.printedSteps)
            if (step >= 1 && size_t(step) <= printed.size()) printed[size_t(step - 1)] = true;
        const CapacityResult& c = m.capacity;
        for (size_t i = 0; i < c.penetration.size(); ++i) {
            addRow(values, {double(i + 1), c.penetration[i], c.skin[i], c.endBearing[i], c.ultimate[i], c.unitFriction[i],
                            i < c.plugState.size() ? double(c.plugState[i]) : kNone, double(printed[i])});
            if (lambda) addRow(values, {at(m.trace.meanStress, i), at(m.trace.meanStrength, i), at(m.trace.lambda, i)});
        }
    };
    return t;
}

Table segmentTable(const MethodRun& m, const Units& u) {
    const int code = m.capacity.methodCode;
    Table t{"segments", {integer("segment"), real(with("top", u.length)), real(with("bottom", u.length)), integer("soil_type")}, {}};
    addPairColumns(t.columns, "effective_stress", u.stress);
    addPairColumns(t.columns, "unit_side_friction_outside", u.stress);
    addPairColumns(t.columns, "unit_side_friction_inside", u.stress);
    addPairColumns(t.columns, "unit_end_bearing", u.stress);
    t.columns.push_back(real(with("max_unit_friction", u.stress)));
    t.columns.push_back(real(with("max_unit_bearing", u.stress)));
    t.columns.push_back(real("lrfd_factor_side"));
    t.columns.push_back(real("lrfd_factor_tip"));
    t.columns.push_back(integer("plug_state_at_bottom"));
    if (code == kUsace) {
        addPairColumns(t.columns, "limited_stress", u.stress);
        t.columns.push_back(real(with("critical_depth", u.length)));
        addPairColumns(t.columns, "tip_stress", u.stress);
    }
    if (offshoreMethod(code)) {
        addPairColumns(t.columns, "cone_resistance_side", u.stress);
        addPairColumns(t.columns, "cone_resistance_tip", u.stress);
        addPairColumns(t.columns, "cone_resistance_wall", u.stress);
    }
    t.rows = [&m, code](RowSink& row) {
        const std::vector<int>& plug = m.capacity.plugState;
        if (!m.segments || !m.soil) return;
        const std::vector<Segment>& segments = *m.segments;
        const SoilColumn& soil = *m.soil;
        for (size_t k = 0; k < segments.size(); ++k) {
            const Segment& s = segments[k];
            const bool sand = isSand(s.soilType);
            addRow(row, {double(k + 1), s.top, s.bottom, sand ? 1.0 : 2.0});
            addPair(row, soil.stress, k);
            if (code == kUserSpecified) {
                // the user's unit values, constant over the segment
                addPair(row, {s.userSide, s.userSide});
                addPair(row, kNoPairs, k);
                addPair(row, {s.userEnd, s.userEnd});
            } else {
                // Revised Lambda finds its friction per penetration step, not per segment
                addPair(row, code == kLambda ? kNoPairs : m.outside, k);
                addPair(row, m.trace.insideFriction, k);
                addPair(row, m.endBearing, k);
            }
            addRow(row, {s.maxFriction, s.maxBearing, s.lrfdSide, s.lrfdTip,
                         k + 1 < plug.size() ? double(plug[k + 1]) : kNone});
            if (code == kUsace) {
                addPair(row, m.trace.limitedStress, k);
                row.push_back(at(soil.limitingDepth, k));
                addPair(row, sand ? m.trace.tipStress : kNoPairs, k);
            }
            if (offshoreMethod(code)) {
                addPair(row, sand ? m.trace.coneSide : kNoPairs, k);
                addPair(row, m.trace.coneTip, k);
                addPair(row, m.trace.coneWall, k);
            }
        }
    };
    return t;
}

// Rows of a curve of ten points (t-z curves): a row per point, the curve's own values
// repeated on each.
void addCurveRows(RowSink& values, std::initializer_list<double> curveValues, const TzNode& node) {
    for (size_t j = 0; j < node.curve.size(); ++j) {
        addRow(values, curveValues);
        addRow(values, {double(node.soilType), node.frictionAngle, node.tmax, double(j + 1), node.curve[j].movement,
                        node.curve[j].load});
    }
}

void addCurveColumns(Table& t, const Units& u) {
    t.columns.insert(t.columns.end(), {integer("soil_type"), real("friction_angle_deg"),
                                       real(with("peak_unit_load_transfer", u.transfer)), integer("point"),
                                       real(with("movement", u.movement)), real(with("unit_load_transfer", u.transfer))});
}

// The pile head and tip at each assumed tip movement: the nine levels, or the curve
// between them.
template <typename Point>
Table settlementTable(const char* name, const char* counter, const std::vector<Point>& points, const Units& u,
                      double toForce) {
    return {name,
            {integer(counter), real(with("top_load", u.force)), real(with("top_movement", u.movement)),
             real(with("tip_load", u.force)), real(with("tip_movement", u.movement)), integer("iteration_bounded")},
            [&points, toForce](RowSink& values) {
                for (size_t i = 0; i < points.size(); ++i) {
                    const SettlementPoint& p = points[i];
                    addRow(values, {double(i + 1), p.topLoad / toForce, p.topMovement, p.tipLoad / toForce,
                                    p.tipMovement, double(p.iterationBounded)});
                }
            }};
}

LoadTransferTables loadTransferTables(const RunResults& r, const Units& u) {
    const LoadTransferResults& lt = r.loadTransfer;
    const bool english = r.project.english();
    const double toForce = english ? 1000 : 1;   // lb to kips
    const double toLength = english ? 12 : 1;    // in to ft
    LoadTransferTables out;
    out.methodCode = r.project.loadTransferMethod;
    out.method = methodName(out.methodCode);
    out.rigidityMissing = lt.settlement.rigidityMissing;

    Table input{"load_transfer_input",
                {integer("step"), real(with("penetration", u.length)), real(with("total_skin_friction", u.force)),
                 real(with("unfactored_end_bearing", u.force))},
                [&lt](RowSink& values) {
                    for (size_t i = 0; i < lt.input.penetration.size(); ++i)
                        addRow(values, {double(i + 1), lt.input.penetration[i], at(lt.input.skin, i), at(lt.input.tip, i)});
                }};

    Table tz{"tz_curves", {integer("node"), integer("curve_number"), real(with("depth_below_ground", u.length))}, {}};
    addCurveColumns(tz, u);
    tz.rows = [&lt, toLength](RowSink& values) {
        int printed = 0;
        for (size_t n = 0; n < lt.nodes.size(); ++n) {
            const TzNode& node = lt.nodes[n];
            // the report and the plot file number the curves at and below the ground line
            const double number = node.belowGround >= 0 ? ++printed : kNone;
            addCurveRows(values, {double(n + 1), number, node.belowGround / toLength}, node);
        }
    };

    Table qw{"qw_curve", {integer("point"), real(with("tip_movement", u.movement)), real(with("tip_load", u.force))},
             [&lt, toForce](RowSink& values) {
                 for (size_t j = 0; j < lt.qw.size(); ++j)
                     addRow(values, {double(j + 1), lt.qw[j].movement, lt.qw[j].load / toForce});
             }};

    const std::vector<SettlementLevel>& levels = lt.settlement.levels;
    Table distribution{"load_distribution",
                       {integer("level"), real(with("tip_movement", u.movement)), integer("row"),
                        real(with("depth_below_pile_top", u.length)), real(with("load", u.force)),
                        real(with("movement", u.movement))},
                       {}};
    distribution.rows = [&levels, toForce, toLength](RowSink& values) {
        for (size_t l = 0; l < levels.size(); ++l) {
            const SettlementLevel& level = levels[l];
            for (size_t i = 0; i < level.rows.size(); ++i) {
                const DistributionRow& row = level.rows[i];
                addRow(values, {double(l + 1), level.tipMovement, double(i + 1), row.depth / toLength, row.load / toForce,
                                row.movement});
            }
        }
    };
    Table settlement = settlementTable("load_settlement", "level", levels, u, toForce);
    Table settlementCurve = settlementTable("load_settlement_curve", "point", lt.settlement.curve, u, toForce);

    Table verification{"verification_curves",
                       {integer("curve"), real(with("depth_below_ground", u.length)), integer("in_soil_range"),
                        integer("curve_number")},
                       {}};
    addCurveColumns(verification, u);
    verification.rows = [&lt](RowSink& values) {
        int written = 0;
        for (size_t c = 0; c < lt.verification.size(); ++c) {
            const VerificationCurve& curve = lt.verification[c];
            if (!curve.node) {
                addRow(values, {double(c + 1), curve.depth, 0, kNone, kNone, kNone, kNone, kNone, kNone, kNone});
                continue;
            }
            addCurveRows(values, {double(c + 1), curve.depth, 1, double(++written)}, *curve.node);
        }
    };

    for (Table* t : {&input, &tz, &qw, &distribution, &settlement, &settlementCurve, &verification}) out.tables.push_back(std::move(*t));
    return out;
}

}  // namespace

const char* methodName(int code) { return code >= 1 && code <= 9 ? kNames[code] : ""; }
const char* methodSlug(int code) { return code >= 1 && code <= 9 ? kSlugs[code] : ""; }

std::vector<std::pair<std::string, std::string>> unitWords(int unitSystem) {
    const Units& u = unitSystem == 2 ? kSi : kEnglish;
    return {{"length", u.length},          {"diameter", u.diameter},         {"force", u.force},
            {"stress", u.stress},          {"stress_as_read", u.stressAsRead}, {"unit_weight", u.unitWeight},
            {"modulus", u.modulus},        {"section_area", u.sectionArea},  {"tip_area", u.tipArea},
            {"unit_load_transfer", u.transfer}, {"movement", u.movement}};
}

std::string unitWord(int unitSystem, const std::string& quantity) {
    for (const auto& [name, word] : unitWords(unitSystem))
        if (name == quantity) return word;
    throw std::logic_error("no unit word for " + quantity);
}

ResultsDocument resultsDocument(const RunResults& r) {
    const Units& u = r.project.english() ? kEnglish : kSi;
    ResultsDocument doc;
    doc.status = r.status;
    if (r.stop == StopReason::kProfileTooShallow) doc.stop = "profile_too_shallow";
    if (r.stop == StopReason::kTooManySegments) doc.stop = "too_many_segments";
    doc.unitSystem = r.project.english() ? "English" : "SI";
    doc.units = unitWords(r.project.unitSystem);
    doc.project = projectFields(r, u);
    doc.projectTables = projectTables(r.project, u);
    if (r.status != kStatusRan) return doc;
    for (int code : plotMethodOrder(r.project)) {
        const std::optional<MethodRun>& m = r.methods[static_cast<size_t>(code)];
        if (!m) continue;
        doc.methods.push_back({code, methodName(code), capacityTable(r, *m, u), segmentTable(*m, u)});
    }
    if (r.loadTransfer.ran) doc.loadTransfer = loadTransferTables(r, u);
    return doc;
}

}  // namespace vantu::results
