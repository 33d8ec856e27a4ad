/*
 * Tests the project-file reader and the CPT reader, which turn list-directed text into a
 * ProjectInput. Each project test starts from the default MinimalProject, replaces whole lines by
 * their index constants, and reads the joined text through a ListReader named "p.vt6d", so every
 * message names that file and a file line. The tests check values derived while reading: unit
 * conversions, zero meaning no limit, a noncircular section and the end section. They also check
 * the optional tables, each table exactly at its capacity and one row beyond it, and the wording
 * of every refusal. Failures arrive as InputError, whose text is matched either whole or by a
 * distinctive substring.
 */
#include "input/project_reader.h"

#include <gtest/gtest.h>

#include "input/input_error.h"
#include "support/minimal_project.h"

namespace vantu {
namespace {

using test::MinimalProject;

// Parses the whole text of `p` as a project; the reader name "p.vt6d" is the file name that every
// expected message starts with.
ProjectInput read(const MinimalProject& p) {
    ListReader in("p.vt6d", p.text());
    return readProjectInput(in);
}

// The message of the InputError that reading `p` raises, or "" when the project reads without
// error. Only InputError is caught, so any other exception still fails the test.
std::string errorReading(const MinimalProject& p) {
    try {
        read(p);
    } catch (const InputError& e) {
        return e.what();
    }
    return "";
}

TEST(ProjectReader, ReadsTheMinimalProject) {
    const ProjectInput p = read(MinimalProject{});
    EXPECT_EQ(p.title, "Minimal project");
    EXPECT_EQ(p.unitSystem, kEnglish);
    ASSERT_EQ(p.soil.size(), 2u);
    EXPECT_EQ(p.soil[1].depth, 40);
    EXPECT_EQ(p.soil[1].frictionAngle, 32);
    EXPECT_EQ(p.pile.outsideDiameter, 12);
    EXPECT_EQ(p.pile.embeddedLength, 30);
    EXPECT_TRUE(p.selected(kFhwa));
    EXPECT_FALSE(p.selected(kUsace));
    EXPECT_EQ(p.areaRowCount, 2);
    EXPECT_TRUE(p.areaTable.empty());  // area option 0: the rows are read, not used
}

TEST(ProjectReader, NoncircularSection) {
    MinimalProject m;
    // Items of this line: perimeter, tip area, outside diameter, inside diameter, modulus, pile
    // length, stick-up. A nonzero perimeter makes the section noncircular. The 1e-6 tolerance
    // holds only if the reader divides by 3.1416: 12.5664 / 3.1416 = 4, while 12.5664 / π ≈
    // 4.0000094. The outside diameter as written, 99, is still kept beside the derived one.
    m.lines[MinimalProject::kPile] = "12.5664 144 99 11 29000000 30 0";  // perimeter 4 x 3.1416 in
    const ProjectInput p = read(m);
    EXPECT_NEAR(p.pile.outsideDiameter, 4.0, 1e-6);
    EXPECT_EQ(p.pile.insideDiameter, 0);
    EXPECT_EQ(p.pile.outsideDiameterAsRead, 99);
    EXPECT_EQ(p.pile.tipArea, 1.0);  // 144 in2 is 1 ft2
    EXPECT_EQ(p.pile.tipAreaAsRead, 144);

    // Items: unit system (2 is S.I.), print interval, number of soil points. In S.I. the tip area
    // stays as read, without the division by 144 that English units get.
    m.lines[MinimalProject::kUnits] = "2 1 2";
    EXPECT_EQ(read(m).pile.tipArea, 144);  // S.I.: m2 as read
}

TEST(ProjectReader, EndSectionOfLengthZeroIsTheWholePile) {
    MinimalProject m;
    // Zero perimeter and tip area take the section from the two diameters; the pile is lengthened
    // to 60 here.
    m.lines[MinimalProject::kPile] = "0 0 12 11 29000000 60 0";
    m.lines[MinimalProject::kBottom] = "70 0";
    const ProjectInput p = read(m);
    // An end-section length of 0 stands for the whole pile, less a tiny margin computed in single
    // precision: 60 − 1e-7f widened to double. The section's inside diameter then falls back to
    // the pile's, 11.
    EXPECT_EQ(p.pile.endSectionLength, 60 - static_cast<double>(0.0000001f));
    EXPECT_EQ(p.pile.endSectionInsideDiameter, 11);

    // A nonzero end-section length and inside diameter are taken exactly as written.
    m.lines[MinimalProject::kEndSection] = "5 10.5";
    EXPECT_EQ(read(m).pile.endSectionLength, 5);
    EXPECT_EQ(read(m).pile.endSectionInsideDiameter, 10.5);
}

TEST(ProjectReader, SoilPointDerivationsInEnglishUnits) {
    MinimalProject m;
    // The second line of soil point 1. Max friction 0 means unlimited, and 2000 psf of max bearing
    // becomes 2.0 ksf. In English units without offshore, the plasticity index and cone resistance
    // take the user values 1250 and 45000 divided by 1000. The values as written, 17 and 300, are
    // kept separately.
    m.lines[MinimalProject::kTop2] = "0 2000 0.0 25 0.0 17 300 1250 45000 0.9 0.8 ";   // sand, blow count 25
    const ProjectInput p = read(m);
    const SoilPoint& sand = p.soil[0];
    EXPECT_EQ(sand.blowCountOrYsr, 25);
    EXPECT_EQ(sand.sr, 0);
    EXPECT_TRUE(sand.frictionNotLimited);  // 0 means "no limit"
    EXPECT_EQ(sand.maxFriction, kNoLimit);
    EXPECT_FALSE(sand.bearingNotLimited);
    EXPECT_EQ(sand.maxBearing, 2.0);        // psf to ksf
    EXPECT_EQ(sand.plasticityIndex, 1.25);  // English without offshore: the user values in ksf
    EXPECT_EQ(sand.coneResistance, 45.0);
    EXPECT_EQ(sand.plasticityIndexAsRead, 17);
    EXPECT_EQ(sand.coneResistanceAsRead, 300);
    EXPECT_EQ(sand.userSide, 1250);         // kept as read
    EXPECT_EQ(sand.lrfdSide, 0.9);
    // A clay layer.
    m.lines[MinimalProject::kTop1] = "0.0 2 0.0 50 0.0 0.0 ";
    m.lines[MinimalProject::kBottom1] = "40 2 0.0 50 0.0 0.0 ";
    // For clay, 1500 → max friction 1.5, 1200 → su 1.2 and 600 → sr 0.6, all from psf to ksf. A
    // bearing of 0 means unlimited. The fifth item, 1.5, is stored as blowCountOrYsr, which for
    // clay need not be a whole number.
    m.lines[MinimalProject::kBottom2] = "1500 0 1200 600 1.5 25 0 0 0 1 1 ";
    const SoilPoint clay = read(m).soil[1];
    EXPECT_EQ(clay.su, 1.2);
    EXPECT_EQ(clay.sr, 0.6);
    EXPECT_EQ(clay.blowCountOrYsr, 1.5);
    EXPECT_EQ(clay.maxFriction, 1.5);
    EXPECT_TRUE(clay.bearingNotLimited);
}

TEST(ProjectReader, OffshoreAndSiKeepPlasticityAndCone) {
    MinimalProject m;
    m.lines[MinimalProject::kTop2] = "0 2000 0.0 25 0.0 17 300 1250 45000 1 1 ";
    // The sixth item of the options line is the offshore switch. With it on, the plasticity index
    // and cone resistance keep the values as written and ignore the user values.
    m.lines[MinimalProject::kOptions] = "0 1 1 0 1 1 0";  // offshore switch 1
    EXPECT_EQ(read(m).soil[0].plasticityIndex, 17);
    EXPECT_EQ(read(m).soil[0].coneResistance, 300);

    m.lines[MinimalProject::kOptions] = "0 1 1 0 1 0 0";
    // In S.I., with offshore off, the same items are left as read, and no psf-to-ksf conversion is
    // applied to the bearing either.
    m.lines[MinimalProject::kUnits] = "2 1 2";
    const SoilPoint s = read(m).soil[0];
    EXPECT_EQ(s.plasticityIndex, 17);
    EXPECT_EQ(s.coneResistance, 300);
    EXPECT_EQ(s.maxBearing, 2000);  // S.I. left as read
}

TEST(ProjectReader, OptionalTables) {
    MinimalProject m;
    // One line entry can hold CR LF, so it spans several file lines: flag 1, count 2, then the two
    // depths. This shifts the file line numbers of every later record.
    m.lines[MinimalProject::kTz] = "1\r\n2\r\n5 \r\n12.5 ";
    // Two rows, and a second item that makes the rows fill areaTable, which the minimal project
    // leaves empty.
    m.lines[MinimalProject::kArea] = "2 2";
    m.lines[MinimalProject::kAreaRow2] = "30 20.5";
    const ProjectInput p = read(m);
    EXPECT_EQ(p.verificationDepths, (std::vector<double>{5, 12.5}));
    ASSERT_EQ(p.areaTable.size(), 2u);
    EXPECT_EQ(p.areaTable[1].area, 20.5);

    // one area row: no pairs follow
    m.lines[MinimalProject::kArea] = "1 1";
    // With a single row, no row lines are expected: both row lines are removed, and the record
    // after them must still be read in its place.
    m.lines.erase(m.lines.begin() + MinimalProject::kAreaRow1, m.lines.begin() + MinimalProject::kAreaRow2 + 1);
    EXPECT_EQ(read(m).criticalDepthOption, 0);
}

TEST(ProjectReader, RefusesCountsBeyondCapacityAndBrokenItems) {
    struct Case {
        int line;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {MinimalProject::kUnits, "1 1 82", "p.vt6d, line 4: number of soil data points: 82 is outside the range 2 to 80"},
        {MinimalProject::kUnits, "1 1 1", "p.vt6d, line 4: number of soil data points: 1 is outside the range 2 to 80"},
        {MinimalProject::kUnits, "1 1 3", "p.vt6d, line 4: number of soil data points: must be even"},
        {MinimalProject::kUnits, "0 1 2", "p.vt6d, line 4: unit system: must be 1 (English) or 2 (S.I.)"},
        {MinimalProject::kUnits, "2.5 1 2", "p.vt6d, line 4: unit system: \"2.5\" is not a whole number"},
        {MinimalProject::kTop1, "0.0 3 1 60 30 20 ", "p.vt6d, line 10: soil point 1, soil type: must be 1 (sand) or 2 (clay)"},
        {MinimalProject::kTop1, "0.0 3e9 1 60 30 20 ", "p.vt6d, line 10: soil point 1, soil type: \"3e9\" is out of range"},
        {MinimalProject::kBottom1, "40 2 1 60 32 25 ",
         "p.vt6d, line 12: soil point 2, soil type: must be that of the layer's top point (1)"},
        {MinimalProject::kTop2, "0 0 0.0 12.5 0.0 0.0 0 0 0 1 1 ",
         "p.vt6d, line 11: soil point 1, blow count: \"12.5\" is not a whole number"},
        {MinimalProject::kPile, "0 0 12 11 1.79e3080 30 0",
         "p.vt6d, line 5: modulus of elasticity: \"1.79e3080\" is beyond the range of double precision numbers"},
        {MinimalProject::kTz, "1\r\n101", "p.vt6d, line 15: number of verification t-z depths: 101 is outside"},
        {MinimalProject::kArea, "101 2", "p.vt6d, line 17: number of area-table rows: 101 is outside"},
        {MinimalProject::kPile, "0 0 12 11 2.9e+07x 30 0", "p.vt6d, line 5: modulus of elasticity: \"2.9e+07x\" is not a number"},
        // a short record takes its missing items from the lines after it, so the file runs out
        {MinimalProject::kBottom2, "0 0 0.0 20 0.0", "the file ends before this item"},
        {MinimalProject::kBottom2, "0 0 0.0 20 0.0 0.0 0 0 0 1 one", "line 13: soil point 2, LRFD factor on unit end bearing: \"one\""},
        {MinimalProject::kOptions, "0 0 1 0 1 0 0", "p.vt6d, line 7: increment length: must be greater than 0"},
        {MinimalProject::kOptions, "0 1 8 0 1 0 0", "pile type: must be from 1 to 7"},
        {MinimalProject::kOptions, "0 1 1 0 10 0 0", "load-transfer method: must be from 1 to 9"},
        // the line of the stick-up, not of the record read last
        {MinimalProject::kPile, "0 0 12 11 29000000 30 31",
         "p.vt6d, line 5: stick-up length: must be from 0 to the total pile length"},
        {MinimalProject::kPile, "0 0 12 11 29000000 30 -1",
         "p.vt6d, line 5: stick-up length: must be from 0 to the total pile length"},
        {MinimalProject::kUnits, "1 0 2", "print interval: must be at least 1"},
        {MinimalProject::kPile, "0 0 0 0 29000000 30 0", "outside diameter: must be greater than 0"},
        {MinimalProject::kPile, "0 0 12 12 29000000 30 0", "inside diameter: must be from 0 to less than the outside"},
        {MinimalProject::kEndSection, "5 13", "inside diameter of the enhanced end section: must be from 0"},
    };
    for (const Case& c : cases) {
        MinimalProject m;
        // Every case starts from a fresh MinimalProject, so exactly one line differs from the
        // defaults.
        m.lines[static_cast<size_t>(c.line)] = c.text;
        // A substring match, so a case may give only the end of a long message; on failure the
        // reading is repeated just to print what it gave.
        EXPECT_NE(errorReading(m).find(c.message), std::string::npos)
            << "line " << c.line << " \"" << c.text << "\" gave: " << errorReading(m);
    }
}

// Each table of the project file exactly at the engine's capacity is read whole; one
// more is refused with the count's message.
MinimalProject withSoilPoints(int n) {
    MinimalProject m;
    std::vector<std::string> lines(m.lines.begin(), m.lines.begin() + MinimalProject::kTop1);
    lines[MinimalProject::kUnits] = "1 1 " + std::to_string(n);
    for (int i = 0; i < n; ++i) {
        lines.push_back(std::to_string(i) + " 1 1 60 30 20 ");  // depths 0, 1, ... ft
        lines.push_back("0 0 0.0 10 0.0 0.0 0 0 0 1 1 ");
    }
    lines.insert(lines.end(), m.lines.begin() + MinimalProject::kTz, m.lines.end());
    m.lines = lines;
    return m;
}

// A t-z entry with flag 1, count n and depths 0, 0.25, …, 0.25·(n−1); for n = 100 the last depth
// is 24.75.
MinimalProject withVerificationDepths(int n) {
    MinimalProject m;
    std::string tz = "1\r\n" + std::to_string(n);
    for (int i = 0; i < n; ++i) tz += "\r\n" + std::to_string(0.25 * i);
    m.lines[MinimalProject::kTz] = tz;
    return m;
}

// n area rows written inside the kArea entry with the second item 2, each row a depth in steps of
// 0.25 and an area of 10. The original row lines are removed so that no stray rows follow.
MinimalProject withAreaRows(int n) {
    MinimalProject m;
    std::string rows = std::to_string(n) + " 2";
    for (int i = 0; i < n; ++i) rows += "\r\n" + std::to_string(0.25 * i) + " 10";
    m.lines[MinimalProject::kArea] = rows;
    m.lines.erase(m.lines.begin() + MinimalProject::kAreaRow1, m.lines.begin() + MinimalProject::kAreaRow2 + 1);
    return m;
}

TEST(ProjectReader, TablesAtTheCapacityAreReadAndOneMoreIsRefused) {
    const ProjectInput soil = read(withSoilPoints(80));
    ASSERT_EQ(soil.soil.size(), 80u);
    EXPECT_EQ(soil.soil.back().depth, 79);
    // The option that follows every table reads as 0 only if the reader consumed exactly 160 soil
    // lines.
    EXPECT_EQ(soil.criticalDepthOption, 0);  // read through to the last record
    // 81 is refused on the units line itself, before any point is read.
    EXPECT_NE(errorReading(withSoilPoints(81)).find(
                  "p.vt6d, line 4: number of soil data points: 81 is outside the range 2 to 80"),
              std::string::npos);

    const ProjectInput tz = read(withVerificationDepths(100));
    ASSERT_EQ(tz.verificationDepths.size(), 100u);
    EXPECT_EQ(tz.verificationDepths.back(), 24.75);
    EXPECT_NE(errorReading(withVerificationDepths(101)).find(
                  "p.vt6d, line 15: number of verification t-z depths: 101 is outside the range 0 to 100"),
              std::string::npos);

    const ProjectInput area = read(withAreaRows(100));
    ASSERT_EQ(area.areaTable.size(), 100u);
    EXPECT_EQ(area.areaTable.back().depth, 24.75);
    EXPECT_EQ(area.criticalDepthOption, 0);
    EXPECT_NE(errorReading(withAreaRows(101)).find(
                  "p.vt6d, line 17: number of area-table rows: 101 is outside the range 0 to 100"),
              std::string::npos);
}

TEST(ProjectReader, TruncatedFileNamesTheMissingItem) {
    MinimalProject m;
    m.lines.resize(MinimalProject::kBottom2);
    EXPECT_EQ(errorReading(m), "p.vt6d, after its last line (12): soil point 2, maximum unit friction: "
                               "the file ends before this item");
}

TEST(CptReader, ReadsPointsAndRefusesTooMany) {
    ProjectInput p;
    // The second item of the header line is the point count; each point line then holds a depth
    // and a cone resistance.
    ListReader ok("p.cpt", " 1 2\r\n  1.00E+00  1.25E+01\r\n  2.00E+00  1.50E+01\r\n");
    readCptFile(ok, p);
    ASSERT_EQ(p.cpt.points().size(), 2u);
    EXPECT_EQ(p.cpt.points()[1].qc, 15);

    // 1000 points are read, 1001 refused
    std::string full = " 1 1000\r\n";
    for (int i = 0; i < 1000; ++i) full += "  " + std::to_string(0.1 * i) + "  " + std::to_string(100 + i) + "\r\n";
    ListReader atCapacity("p.cpt", full);
    // The same ProjectInput `p` is reused, and the count is 1000 rather than 1002 afterwards, so
    // each read replaces the earlier points. The depths step by 0.1 and qc runs 100 + i, so the
    // last qc is 1099.
    readCptFile(atCapacity, p);
    ASSERT_EQ(p.cpt.points().size(), 1000u);
    EXPECT_EQ(p.cpt.points().back().qc, 1099);
    ListReader tooMany("p.cpt", " 1 1001\r\n");
    try {
        readCptFile(tooMany, p);
        ADD_FAILURE() << "1001 CPT points were accepted";
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("p.cpt, line 1: number of CPT points: 1001 is outside the range 0 to 1000"),
                  std::string::npos)
            << e.what();
    }
    // A count of 3 with only one point line runs out of input.
    ListReader shortFile("p.cpt", " 1 3\r\n 1 2\r\n");
    EXPECT_THROW(readCptFile(shortFile, p), InputError);
}

// Items of numbered records are named with their number and field.
TEST(ProjectReader, NumberedItemsAreNamedInMessages) {
    MinimalProject depths;
    depths.lines[MinimalProject::kTz] = "1\r\n2\r\n5\r\nx";
    EXPECT_EQ(errorReading(depths), "p.vt6d, line 17: verification depth 2: \"x\" is not a number");

    MinimalProject area;
    area.lines[MinimalProject::kAreaRow2] = "30 y";
    EXPECT_EQ(errorReading(area), "p.vt6d, line 19: area-table row 2, area: \"y\" is not a number");

    const auto cptError = [](const char* text) {
        ProjectInput p;
        ListReader in("p.cpt", text);
        try {
            readCptFile(in, p);
        } catch (const InputError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(cptError(" 1 1\r\n 1 q\r\n"), "p.cpt, line 2: CPT point 1, cone resistance: \"q\" is not a number");
    EXPECT_EQ(cptError(" 1 3\r\n 1 2\r\n"),
              "p.cpt, after its last line (2): CPT point 2, depth: the file ends before this item");
}

}  // namespace
}  // namespace vantu
