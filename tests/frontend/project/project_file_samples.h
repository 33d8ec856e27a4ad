// A filled project (two layers, a square pile, t-z depths, an area table and CPT points)
// with its files written out by hand, and a field-by-field comparison of two projects.
#pragma once

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "project/program_data.h"
#include "support/temp_dir.h"

namespace vantu::test {

// The folder of the bundled example projects.
inline std::string examplesFolder() { return std::string(VANTU_FIXTURES) + "/../../examples"; }

// Writes one row of a sand layer's sub-table. The blow count is stored as an integer and every
// other value as a real. `cell` takes the column first and then the row.
inline void setSand(TGridTable& t, int row, long double weight, long double angle, int blows, long double ko,
                    long double nq, long double qc, long double userSkin, long double userEnd) {
    t.cell(sand::kUnitWeight, row).setReal(weight);
    t.cell(sand::kFrictionAngle, row).setReal(angle);
    t.cell(sand::kBlowCount, row).setInteger(blows);
    t.cell(sand::kKo, row).setReal(ko);
    t.cell(sand::kNq, row).setReal(nq);
    t.cell(sand::kQc, row).setReal(qc);
    t.cell(sand::kUserSkinFriction, row).setReal(userSkin);
    t.cell(sand::kUserEndBearing, row).setReal(userEnd);
}

// Writes one row of a clay layer's sub-table the same way as setSand. All eight values are reals
// here.
inline void setClay(TGridTable& t, int row, long double weight, long double su, long double remolded, long double pi,
                    long double ysr, long double qc, long double userSkin, long double userEnd) {
    t.cell(clay::kUnitWeight, row).setReal(weight);
    t.cell(clay::kUndrainedStrength, row).setReal(su);
    t.cell(clay::kRemoldedStrength, row).setReal(remolded);
    t.cell(clay::kPlasticIndex, row).setReal(pi);
    t.cell(clay::kYieldStressRatio, row).setReal(ysr);
    t.cell(clay::kQc, row).setReal(qc);
    t.cell(clay::kUserSkinFriction, row).setReal(userSkin);
    t.cell(clay::kUserEndBearing, row).setReal(userEnd);
}

// Writes one row of the layer table D. The soil code is stored as an integer, followed by the
// layer's bottom depth, its side and end limits, and its two factors.
inline void setLayer(TGridTable& d, int row, int soil, long double bottom, long double maxSide, long double maxEnd,
                     long double sideFactor, long double endFactor) {
    d.cell(layer::kSoilType, row).setInteger(soil);
    d.cell(layer::kBottomDepth, row).setReal(bottom);
    d.cell(layer::kMaxSideFriction, row).setReal(maxSide);
    d.cell(layer::kMaxEndBearing, row).setReal(maxEnd);
    d.cell(layer::kSideFactor, row).setReal(sideFactor);
    d.cell(layer::kEndFactor, row).setReal(endFactor);
}

// A square concrete pile in sand over clay, load-transfer units given by the user, in the
// project's current unit system (the numbers are the same in either).
inline void fillProject(TProgramData& p) {
    // The save-failure fixture depends on the setModified call at the end. It writes its own old
    // files first and then expects the project to stay modified whenever a save fails.
    p.Title = "Test pile";
    p.Designer = "A. Designer";
    p.JobNumber = "J-42";
    p.PrintInterval = 2;
    p.PileType = 3;
    p.Circular = false;
    p.Perimeter = 48;
    p.TipArea = 144;
    p.ElasticModulus = 4030509.3L;
    p.TotalLength = 60;
    p.StickupLength = 1.5L;
    p.ZeroFrictionLength = 2.25L;
    p.IncrementLength = 0.5L;
    p.SettlementMethod = 5;
    p.ReducedResistance = 1;
    p.CapacityMethods = {0, 1, 0, 0, 1, 1, 0, 0, 0, 0};
    p.ConstantArea = 144;
    p.AreaOption = 1;
    p.LoadType = 1;
    p.TensionReduction = 0.8L;
    p.CriticalDepthOption = 2;
    p.CriticalDepth = 35;
    // Layer 0 is soil 1 down to depth 20, and its sub-table is filled with sand rows. Layer 1 is
    // soil 2 down to 70, and its sub-table is filled with clay rows. The sub-tables are reached
    // through layerData with the same row index.
    p.D.setRowCount(2);
    setLayer(p.D, 0, 1, 20, 2000, 100000, 0.9L, 0.8L);
    setLayer(p.D, 1, 2, 70, 0, 0, 1, 1);
    // Each layer's sub-table gets two rows. Row 0 and row 1 differ in every strength value, so a
    // swapped row shows up in the comparison.
    setSand(*p.layerData(0), 0, 115, 30, 12, 1, 15, 0, 1.2L, 80);
    setSand(*p.layerData(0), 1, 115, 32, 18, 1, 20, 0, 1.5L, 100);
    setClay(*p.layerData(1), 0, 120, 1000, 500, 25, 1.5L, 0, 0.5L, 40);
    setClay(*p.layerData(1), 1, 125, 1500.5L, 700, 20, 1.2L, 0, 0.75L, 45);
    p.PrintExtraTz = 1;
    // Only column 0 is used, one depth per row: 10 and 25.5. These appear in the file as the count
    // line "2" followed by one depth per line.
    p.TblTZDepth.setRowCount(2);
    p.TblTZDepth.cell(0, 0).setReal(10);
    p.TblTZDepth.cell(0, 1).setReal(25.5L);
    // The literal is laid out row by row, as depth then area, but `cell` takes the column first.
    // So area[r][c] goes to cell(c, r). For example, {30, 144} becomes cell(0,1)=30 and
    // cell(1,1)=144.
    p.Sectionaldata.setRowCount(3);
    const long double area[3][2] = {{0, 144}, {30, 144}, {60, 100}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) p.Sectionaldata.cell(c, r).setReal(area[r][c]);
    // Two depth and Qc points. filledCptText shows how they are written.
    p.cpt = {{1, 20.5L}, {2.5L, 150}};
    p.updateColumnVisibility();
    p.setModified();
}

// The project file of fillProject in unit system `units`, line by line.
inline std::string filledProjectText(int units) {
    // Only the units value changes between unit systems, because fillProject's numbers are the
    // same in either. The lines are joined with CR LF by crlf. Each layer sub-row takes two lines.
    // The trailing spaces on those lines and on the method and depth lines belong to the expected
    // text, so they must stay for exact comparison.
    return crlf({"Test pile",
                 "A. Designer",
                 "J-42",
                 std::to_string(units) + " 2 4",
                 "48 144 0 0 4030509.3 60 1.5",
                 "0 0",
                 "2.25 0.5 3 0 5 0 1",
                 "1 0 0 1 1 0 0 0 0 ",
                 "70 144",
                 "0.0 1 1 115 30 15 ",
                 "2000 100000 0.0 12 0.0 0.0 0 1.2 80 0.9 0.8 ",
                 "20 1 1 115 32 20 ",
                 "2000 100000 0.0 18 0.0 0.0 0 1.5 100 0.9 0.8 ",
                 "20 2 0.0 120 0.0 0.0 ",
                 "0 0 1000 500 1.5 25 0 0.5 40 1 1 ",
                 "70 2 0.0 125 0.0 0.0 ",
                 "0 0 1500.5 700 1.2 20 0 0.75 45 1 1 ",
                 "1",
                 "2",
                 "10 ",
                 "25.5 ",
                 "1 0.8",
                 "0 0",
                 "3 1",
                 "0 144",
                 "30 144",
                 "60 100",
                 "2 35"});
}

// The CPT file of fillProject: the curve's Qc of 20.5 and 150 (ksf or kPa) is written in
// lb/ft^2 in English units and in kPa in S.I.
inline std::string filledCptText(int units) {
    // The first line holds the unit system and the point count. In English units the Qc is
    // multiplied by 1000: 20.5 becomes 20500, written 2.05E+04, and 150 becomes 1.50E+05. In S.I.
    // it is written unchanged. Only three significant digits survive, which is why
    // expectSameProject compares CPT points to three digits.
    if (units == 1) return crlf({" 1 2", "  1.00E+00  2.05E+04", "  2.50E+00  1.50E+05"});
    return crlf({" 2 2", "  1.00E+00  2.05E+01", "  2.50E+00  1.50E+02"});
}

// Equal within `digits` significant digits (the form a value was written in).
inline void expectClose(long double expected, long double actual, int digits, const std::string& what) {
    // The tolerance is |expected|·10^(1−digits). With 8 digits and 4030509.3, it is about 0.403.
    // When expected is 0 the tolerance falls to 1e-30, so actual must then be zero in practice.
    const long double tolerance = std::fabs(expected) * std::pow(10.0L, 1 - digits) + 1e-30L;
    EXPECT_LE(std::fabs(expected - actual), tolerance) << what << ": " << static_cast<double>(expected) << " vs "
                                                       << static_cast<double>(actual);
}

inline void expectSameTable(TGridTable& a, TGridTable& b, const std::string& name) {
    // ASSERT leaves this function on a size mismatch, so the loops below never index a cell that b
    // lacks.
    ASSERT_EQ(a.rowCount(), b.rowCount()) << name;
    ASSERT_EQ(a.columnCount(), b.columnCount()) << name;
    for (int r = 0; r < a.rowCount(); ++r)
        for (int c = 0; c < a.columnCount(); ++c) {
            // Reads as column then row, for example "D cell 2,0". Nested tables extend it, as in
            // "D cell 0,1 cell 3,0".
            const std::string where = name + " cell " + std::to_string(c) + "," + std::to_string(r);
            // Only a's column class is consulted; equal column counts are checked above. Float
            // cells are compared to 8 digits and nested tables recursively. Every other class is
            // compared through its integer value.
            switch (a.column(c).classCode()) {
                case kFloatColumn: expectClose(a.cell(c, r).asReal(), b.cell(c, r).asReal(), 8, where); break;
                case kTableColumn: expectSameTable(*a.cell(c, r).asTable(), *b.cell(c, r).asTable(), where); break;
                default: EXPECT_EQ(a.cell(c, r).asInteger(), b.cell(c, r).asInteger()) << where;
            }
        }
}

// Every field, table cell and CPT point that the project file carries.
inline void expectSameProject(TProgramData& a, TProgramData& b) {
    EXPECT_EQ(a.Title, b.Title);
    EXPECT_EQ(a.Designer, b.Designer);
    EXPECT_EQ(a.JobNumber, b.JobNumber);
    EXPECT_EQ(a.UnitSystem, b.UnitSystem);
    EXPECT_EQ(a.PrintInterval, b.PrintInterval);
    EXPECT_EQ(a.Circular, b.Circular);
    // Member pointers let one loop compare every real field to 10 digits. A field added to the
    // file format needs an entry here to be checked.
    const std::pair<const char*, long double TProgramData::*> fields[] = {
        {"Perimeter", &TProgramData::Perimeter},
        {"TipArea", &TProgramData::TipArea},
        {"OuterDiameter", &TProgramData::OuterDiameter},
        {"InnerDiameter", &TProgramData::InnerDiameter},
        {"ElasticModulus", &TProgramData::ElasticModulus},
        {"TotalLength", &TProgramData::TotalLength},
        {"StickupLength", &TProgramData::StickupLength},
        {"EndSectionLength", &TProgramData::EndSectionLength},
        {"EndSectionInnerDiameter", &TProgramData::EndSectionInnerDiameter},
        {"ZeroFrictionLength", &TProgramData::ZeroFrictionLength},
        {"IncrementLength", &TProgramData::IncrementLength},
        {"TaperAngle", &TProgramData::TaperAngle},
        {"ConstantArea", &TProgramData::ConstantArea},
        {"TensionReduction", &TProgramData::TensionReduction},
        {"CriticalDepth", &TProgramData::CriticalDepth},
    };
    for (const auto& [name, field] : fields) expectClose(a.*field, b.*field, 10, name);
    const std::pair<const char*, int TProgramData::*> integers[] = {
        {"PileType", &TProgramData::PileType},
        {"SettlementMethod", &TProgramData::SettlementMethod},
        {"ReducedResistance", &TProgramData::ReducedResistance},
        {"AreaOption", &TProgramData::AreaOption},
        {"LoadType", &TProgramData::LoadType},
        {"ClayDrained", &TProgramData::ClayDrained},
        {"PlugCondition", &TProgramData::PlugCondition},
        {"CriticalDepthOption", &TProgramData::CriticalDepthOption},
        {"PrintExtraTz", &TProgramData::PrintExtraTz},
    };
    for (const auto& [name, field] : integers) EXPECT_EQ(a.*field, b.*field) << name;
    // All ten method flags are compared as one sequence.
    EXPECT_EQ(a.CapacityMethods, b.CapacityMethods);
    expectSameTable(a.D, b.D, "D");
    // The depth table is compared only when a asks for the extra t-z output.
    if (a.PrintExtraTz == 1) expectSameTable(a.TblTZDepth, b.TblTZDepth, "TblTZDepth");
    expectSameTable(a.Sectionaldata, b.Sectionaldata, "Sectionaldata");
    // ASSERT stops here on a count mismatch, before the loop indexes b.cpt.
    ASSERT_EQ(a.cpt.size(), b.cpt.size());
    for (size_t k = 0; k < a.cpt.size(); ++k) {
        // Three digits match the E-notation precision of the CPT file.
        expectClose(a.cpt[k].depth, b.cpt[k].depth, 3, "CPT depth");
        expectClose(a.cpt[k].qc, b.cpt[k].qc, 3, "CPT Qc");
    }
}

}  // namespace vantu::test
