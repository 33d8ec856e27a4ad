// The driveability file: number forms, derived values, the fixed records, the complete
// file for a small English case, and writing over an old file.
#include "project/driveability_export.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <locale>
#include <sstream>

#include "project/exponent_format.h"
#include "support/temp_dir.h"

namespace vantu {
namespace {

// Checks the driveability text file written from a project and the pieces it is built from: the
// three-digit exponent number forms, the file path taken from the project file name, and the
// section line for each unit system and pile type. It also covers the depth lines for English and
// S.I. projects, the file when there are no result depths, and replacing or keeping an existing
// file. Each TEST_F gets a fresh project in its own temporary folder. Written text is split on CR
// LF and compared line by line, so a failure points to one record, and then compared whole.
TEST(ExponentForms, ThreeSignificantDigitsWithSignedExponent) {
    const struct {
        long double value;
        const char *e2, *e1;
    } cases[] = {
        {36.9138L, "3.69E+01", "3.69E+1"},
        {492.0L, "4.92E+02", "4.92E+2"},
        {7.9L, "7.90E+00", "7.90E+0"},
        {0, "0.00E+00", "0.00E+0"},
        {-0.0L, "0.00E+00", "0.00E+0"},
        {0.0384L, "3.84E-02", "3.84E-2"},
        {-5.5L, "-5.50E+00", "-5.50E+0"},
        {99.96L, "1.00E+02", "1.00E+2"},
        {1.234e123L, "1.23E+123", "1.23E+123"},
        {2.5e-7L, "2.50E-07", "2.50E-7"},
    };
    // Both forms are checked for every value: 99.96 rounds up into the next exponent, and -0.0 is
    // written with no minus sign.
    for (const auto& c : cases) {
        EXPECT_EQ(exponentForm2(c.value), c.e2);
        EXPECT_EQ(exponentForm1(c.value), c.e1);
    }
}

// A numpunct facet whose decimal point is a comma, used to build a global C++ locale the forms
// must ignore.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(ExponentForms, PointWhateverTheGlobalLocale) {
    // std::locale::global returns the previous locale. It is put back before the expectations run,
    // so the comma locale never reaches later tests; the locale owns the facet created with new.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    const std::string e2 = exponentForm2(36.9138L);
    const std::string e1 = exponentForm1(0.0384L);
    std::locale::global(saved);
    EXPECT_EQ(e2, "3.69E+01");
    EXPECT_EQ(e1, "3.84E-2");
}

TEST(ExponentForms, PointWhateverTheCLocale) {
    // The name is copied into a std::string because the pointer setlocale returns can be
    // overwritten by the next setlocale call.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // A C locale with a decimal comma is needed, and the test is skipped when neither listed
    // locale can be set.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::string e2 = exponentForm2(36.9138L);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(e2, "3.69E+01");
}

TEST(DriveabilityFilePath, ExtensionOfTheFileNameIsReplaced) {
    const struct {
        const char *project, *gwi;
    } cases[] = {
        {"/work/piles/pile1.vt6d", "/work/piles/pile1.gwi"},
        {"NewVANTU.vt6d", "NewVANTU.gwi"},
        {"pile1", "pile1.gwi"},
        {"/work/v1.2/pile1", "/work/v1.2/pile1.gwi"},
        {"/work/a.b.vt6d", "/work/a.b.gwi"},
    };
    // Only the last extension is replaced: the dot in the folder name v1.2 is left alone, and
    // a.b.vt6d keeps a.b.
    for (const auto& c : cases) EXPECT_EQ(DriveabilityFilePath(c.project), c.gwi);
}

// Splits on CR LF only, so a bare LF stays inside a line. Text after the last CR LF gets "<no CR
// LF>" appended, which makes a missing terminator show up in the comparison.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Members are built in the order they are declared, so registry exists before p is built from it
// in the initializer list; moving p above registry would pass it an unbuilt registry.
class DriveabilityExportTest : public ::testing::Test {
protected:
    DriveabilityExportTest() : p(registry) {
        p.FileName = dir.file("pile1.vt6d");
        p.Title = "Test Pile";
    }
    test::TempDir dir;
    TableRegistry registry;
    TProgramData p;
};

// English steel pipe, 24 in by 23 in, E = 29000 ksi, results at 0, 5 and 10 ft.
//  A = (576 - 529) x 0.7854 = 36.9138 in^2; W = 492; M = 29000000 / 1000 = 29000;
//  Perimeter = 24 x 3.1416 = 75.3984 in, P = 6.2832 ft; L = 10 ft.
TEST_F(DriveabilityExportTest, CompleteEnglishFile) {
    p.UnitSystem = 1;
    p.PileType = 1;
    p.Circular = true;
    p.OuterDiameter = 24;
    p.InnerDiameter = 23;
    p.ElasticModulus = 29000000;
    p.Perimeter = 0;
    p.ResultPointCount = 3;
    // Three result depths at 0, 5 and 10 ft match ResultPointCount, so the file gets three depth
    // lines. The deepest depth, 10 ft, is the L of the section line.
    p.driveability = {{0, 0, 2.5L}, {5, 0.77L, 22.2L}, {10, 1.56L, 44.4L}};
    WriteDriveabilityFile(p);

    const std::string expected =
        "Test PileGRLWeap Driviability file VER. 2  VER. 1994 1 1\r\n"
        "-100   0   1   0   1   0   0   0   0   3   0   0   0   0   0   0   0   0     0.000\r\n"
        "   32.1700   32.1700\r\n"
        "      0.00      0.00      0.00    0.0000    0.0000    0.0100      0.00\r\n"
        "   3600.00    207.00    0.0000    0.5000    3.0000         0\r\n"
        "  1.00E+01  3.69E+01  2.90E+04  4.92E+02  6.28E+00     4.000     1.000     0.010\r\n"
        "     0.000     0.000       0.0    0.0000    0.0000     0.000     0.000     0.000\r\n"
        "     0.000     0.000       0.0    0.0000    0.0000     0.000     0.000     0.000\r\n"
        "    0.0000    0.0000    0.0000    0.0000\r\n"
        "    0.0000    0.0000    0.0000    0.0000\r\n"
        " 0.00E+0 0.00E+0 2.50E+0   0.100   0.600   0.200   0.150   2.000    6.56    1.00\r\n"
        " 5.00E+0 7.70E-1 2.22E+1   0.100   0.600   0.200   0.150   2.000    6.56    1.00\r\n"
        " 1.00E+1 1.56E+0 4.44E+1   0.100   0.600   0.200   0.150   2.000    6.56    1.00\r\n"
        "  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000\r\n"
        "  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000\r\n"
        "  2.50E+00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\r\n"
        "  5.00E+00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\r\n"
        "  7.50E+00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\r\n"
        "  1.00E+01      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\r\n"
        "      0.00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\r\n";
    const std::string written = test::readFile(dir.file("pile1.gwi"));
    // The line-by-line comparison gives a readable failure; the whole-string comparison then
    // catches any byte the split could hide.
    EXPECT_EQ(linesOf(written), linesOf(expected));
    EXPECT_EQ(written, expected);
    // A successful write stores the path of the file it wrote in the project.
    EXPECT_EQ(p.DriveabilityFileName, dir.file("pile1.gwi"));
    EXPECT_NEAR(static_cast<double>(p.Perimeter), 75.3984, 1e-12);
}

// The sixth line: L, A, M, W, P.
std::string sectionLine(const TProgramData& p) { return linesOf(DriveabilityFileText(p)).at(5); }

TEST_F(DriveabilityExportTest, SectionValuesByUnitSystemAndPileType) {
    const struct {
        const char* what;
        int units, pileType;
        bool circular;
        long double d, di, modulus, perimeter;
        const char* line;
    } cases[] = {
        // 47 x 0.7854 = 36.9138 in^2; 75.3984 / 12 = 6.2832 ft
        {"English steel pipe", 1, 1, true, 24, 23, 29000000, 0,
         "  1.00E+01  3.69E+01  2.90E+04  4.92E+02  6.28E+00     4.000     1.000     0.010"},
        // 144 x 0.7854 = 113.0976; 12 x 3.1416 / 12 = 3.1416
        {"English precast concrete", 1, 3, true, 12, 0, 4000000, 0,
         "  1.00E+01  1.13E+02  4.00E+03  1.50E+02  3.14E+00     4.000     1.000     0.010"},
        // 100 x 0.7854 = 78.54; 10 x 3.1416 / 12 = 2.618
        {"English timber", 1, 2, true, 10, 0, 1500000, 0,
         "  1.00E+01  7.85E+01  1.50E+03  5.00E+01  2.62E+00     4.000     1.000     0.010"},
        // 90000 x 0.7854 / 100 = 706.86 cm^2; 300 x 3.1416 / 1000 = 0.94248 m
        {"S.I. timber", 2, 2, true, 300, 0, 11000000, 0,
         "  1.00E+01  7.07E+02  1.10E+04  7.90E+00  9.42E-01     4.000     1.000     0.010"},
        {"S.I. precast concrete", 2, 3, true, 300, 0, 30000000, 0,
         "  1.00E+01  7.07E+02  3.00E+04  2.36E+01  9.42E-01     4.000     1.000     0.010"},
        // (372100 - 336400) x 0.7854 / 100 = 35700 x 0.7854 / 100 = 280.39 cm^2; 610 x 3.1416 = 1916.376 mm
        {"S.I. steel pipe", 2, 1, true, 610, 580, 200000000, 0,
         "  1.00E+01  2.80E+02  2.00E+05  7.73E+01  1.92E+00     4.000     1.000     0.010"},
        // Non-circular: the entered perimeter, 1200 mm = 1.2 m; the section is the tip area,
        // 0.09 m2 = 900 cm2.
        {"S.I. square concrete", 2, 3, false, 0, 0, 30000000, 1200,
         "  1.00E+01  9.00E+02  3.00E+04  2.36E+01  1.20E+00     4.000     1.000     0.010"},
        // H-pile: 40 in entered, 40 / 12 = 3.333 ft; tip area 15.5 in2
        {"English H-pile", 1, 6, false, 0, 0, 29000000, 40,
         "  1.00E+01  1.55E+01  2.90E+04  4.92E+02  3.33E+00     4.000     1.000     0.010"},
    };
    // The same project is reused for every case, so each field that the section line depends on is
    // set again each time.
    for (const auto& c : cases) {
        p.UnitSystem = c.units;
        p.PileType = c.pileType;
        p.Circular = c.circular;
        p.OuterDiameter = c.d;
        p.InnerDiameter = c.di;
        p.ElasticModulus = c.modulus;
        p.Perimeter = c.perimeter;
        // The tip area is 15.5 in2 for English cases and 0.09 m2 for S.I. ones; only the
        // non-circular cases use it as the section area.
        p.TipArea = c.units == 1 ? 15.5L : 0.09L;
        p.ResultPointCount = 2;
        p.driveability = {{5, 1, 2}, {10, 1, 2}};
        // The section line is checked twice, once in the text built in memory and once in the file
        // on disk, so the two must agree.
        WriteDriveabilityFile(p);
        EXPECT_EQ(sectionLine(p), c.line) << c.what;
        EXPECT_EQ(linesOf(test::readFile(p.DriveabilityFileName)).at(5), c.line) << c.what;
        if (!c.circular) {
            // For a non-circular section the entered perimeter is kept as it is, not recomputed.
            EXPECT_EQ(p.Perimeter, c.perimeter) << c.what;
        }
    }
}

TEST_F(DriveabilityExportTest, SiHeaderAndDepthLines) {
    // Switching to S.I. changes the last header digit from 1 to 0 and gives the other fixed soil
    // values seen on the depth line.
    p.SetUnitSystem(2);
    p.ResultPointCount = 1;
    p.driveability = {{12.5L, 35.2L, 1480}};
    const std::vector<std::string> lines = linesOf(DriveabilityFileText(p));
    // 18 lines: 10 fixed, 1 depth line, 2, then 4 quarter-depth lines, then 1.
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], "Test PileGRLWeap Driviability file VER. 2  VER. 1994 1 0");
    EXPECT_EQ(lines[10], " 1.25E+1 3.52E+1 1.48E+3   2.540   5.000   0.160   0.500   1.000    1.50    1.00");
    // The four lines step by a quarter of the deepest depth: 12.5 / 4 = 3.125, printed 3.12E+00,
    // up to 12.5.
    EXPECT_EQ(lines[13], "  3.12E+00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000");  // 3.125
    EXPECT_EQ(lines[16], "  1.25E+01      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000");
}

TEST_F(DriveabilityExportTest, NoResultDepths) {
    p.ResultPointCount = 0;
    const std::vector<std::string> lines = linesOf(DriveabilityFileText(p));
    // With no depths, L on the section line is 0 and the four quarter lines are all 0.
    ASSERT_EQ(lines.size(), 17u);  // 10 + 0 depth lines + 2 + 4 + 1
    EXPECT_EQ(lines[5].substr(0, 10), "  0.00E+00");
    EXPECT_EQ(lines[10], "  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000");
    for (int i = 12; i < 16; ++i)
        EXPECT_EQ(lines[static_cast<size_t>(i)],
                  "  0.00E+00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000");
    // Points without a count, or a count without points, write nothing either.
    p.driveability = {{5, 1, 2}};
    EXPECT_EQ(linesOf(DriveabilityFileText(p)).size(), 17u);
    p.driveability.clear();
    p.ResultPointCount = 4;
    EXPECT_EQ(linesOf(DriveabilityFileText(p)).size(), 17u);
}

TEST_F(DriveabilityExportTest, ReplacesTheOldFileAndLeavesItWhenWritingFails) {
    const std::string gwi = dir.file("pile1.gwi");
    test::writeFile(gwi, "old");
    // An existing file is replaced: the old text "old" becomes the new header.
    WriteDriveabilityFile(p);
    EXPECT_EQ(test::readFile(gwi).substr(0, 9), "Test Pile");

    // A folder in the file's place cannot be replaced: the write fails and leaves it.
    const std::string blocked = dir.file("blocked.gwi");
    // A folder holding a file sits where blocked.gwi would go, so the write has to fail without
    // removing it.
    std::filesystem::create_directory(blocked);
    test::writeFile(blocked + "/inside", "kept");
    p.FileName = dir.file("blocked.vt6d");
    // A marker value shows that a failed write leaves the recorded path untouched.
    p.DriveabilityFileName = "before";
    try {
        WriteDriveabilityFile(p);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        // The error message names the path that could not be written.
        EXPECT_NE(std::string(e.what()).find(blocked), std::string::npos) << e.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    EXPECT_EQ(test::readFile(blocked + "/inside"), "kept");
    EXPECT_EQ(p.DriveabilityFileName, "before");
    // No temporary file is left behind.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    // Only pile1.gwi and the folder remain, so the failed write left no temporary file in the
    // folder.
    EXPECT_EQ(entries, 2);  // pile1.gwi and the folder

    // A project in a folder that does not exist cannot get its file written either.
    p.FileName = dir.file("absent/pile.vt6d");
    EXPECT_THROW(WriteDriveabilityFile(p), std::runtime_error);
}

}  // namespace
}  // namespace vantu
