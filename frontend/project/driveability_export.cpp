/*
 * Builds the text of the .gwi driveability file from a project and writes it beside the project
 * file. DriveabilityFileText picks the English or S.I. title tail and depth-line tail by
 * UnitSystem. It derives the pile's section area, perimeter, modulus and length, and places one
 * depth line per driveability point among fixed records. specificWeight supplies the material
 * weight by pile type. WriteDriveabilityFile refreshes Perimeter for a circular pile before
 * building the text, because the text reads it, then replaces the file and records its path in the
 * project.
 */
#include "project/driveability_export.h"

#include "project/file_names.h"

#include <algorithm>

#include "output/file_replacement.h"
#include "project/exponent_format.h"

namespace vantu {
namespace {

// Every record ends with CR LF, whatever the platform's own line end.
const char* const kEnd = "\r\n";

// The two texts that differ between unit systems: the tail appended straight after the project
// title on the first line, and the fixed columns that close every depth line.
struct UnitTexts {
    const char* headerTail;
    const char* depthLineTail;
};
constexpr UnitTexts kEnglish{"GRLWeap Driviability file VER. 2  VER. 1994 1 1",
                             "   0.100   0.600   0.200   0.150   2.000    6.56    1.00"};
constexpr UnitTexts kSI{"GRLWeap Driviability file VER. 2  VER. 1994 1 0",
                        "   2.540   5.000   0.160   0.500   1.000    1.50    1.00"};

// PileType codes tested by specificWeight; any other PileType gets the third pair of weights.
constexpr int kTimber = 2;
constexpr int kPrecastConcrete = 3;

// Specific weight of the pile material (English: lbs/ft^3, S.I.: kN/m^3).
long double specificWeight(const TProgramData& p) {
    // UnitSystem 1 is English and any other value is taken as S.I., here and in
    // DriveabilityFileText; e.g. a timber pile in S.I. gives 7.9.
    const bool english = p.UnitSystem == 1;
    if (p.PileType == kPrecastConcrete) return english ? 150.0L : 23.56L;
    if (p.PileType == kTimber) return english ? 50.0L : 7.9L;
    return english ? 492.0L : 77.28L;
}

}  // namespace

std::string DriveabilityFilePath(const std::string& projectFileName) { return changeExtension(projectFileName, ".gwi"); }

std::string DriveabilityFileText(const TProgramData& p) {
    const bool english = p.UnitSystem == 1;
    const UnitTexts& texts = english ? kEnglish : kSI;
    // Clamping to 0..driveability.size() keeps a negative or too large ResultPointCount from
    // indexing past the vector: 12 with 10 stored points writes 10 depth lines, and -1 writes
    // none.
    const int count = std::clamp(p.ResultPointCount, 0, static_cast<int>(p.driveability.size()));
    const auto points = static_cast<size_t>(count);

    const long double d = p.OuterDiameter, di = p.InnerDiameter;
    // Annular area is 0.7854 x (OD² - ID²); e.g. OD 12 and ID 11 give 23 x 0.7854 = 18.06 in². In
    // S.I. the /100 takes mm² to cm².
    long double area = english ? (d * d - di * di) * 0.7854L : (d * d - di * di) * 0.7854L / 100;  // in^2, cm^2
    // An H-pile or a square concrete pile has no diameters: its section is the tip area
    // (in2, or m2 to cm2), as the pile material dialog shows it.
    if (!p.Circular) area = english ? p.TipArea : p.TipArea * 10000;
    // Divided by 12 or 1000 to give the ft or m the record holds.
    const long double perimeter = english ? p.Perimeter / 12 : p.Perimeter / 1000;                         // ft, m
    // The modulus is written in thousandths of its stored unit.
    const long double modulus = p.ElasticModulus / 1000;
    // The length is the depth of the last point written, or 0 when none is; the four
    // quarter-length records near the end are scaled from it.
    const long double length = points > 0 ? p.driveability[points - 1].depth : 0;

    std::string t;
    t += p.Title + texts.headerTail + kEnd;
    // Fixed default records; of the records before the depth lines, only the section record below
    // carries project values.
    t += std::string("-100   0   1   0   1   0   0   0   0   3   0   0   0   0   0   0   0   0     0.000") + kEnd;
    t += std::string("   32.1700   32.1700") + kEnd;
    t += std::string("      0.00      0.00      0.00    0.0000    0.0000    0.0100      0.00") + kEnd;
    t += std::string("   3600.00    207.00    0.0000    0.5000    3.0000         0") + kEnd;
    // Section record: length, area, modulus, specific weight and perimeter, each with at least two
    // exponent digits, then three fixed values.
    t += "  " + exponentForm2(length) + "  " + exponentForm2(area) + "  " + exponentForm2(modulus) + "  " +
         exponentForm2(specificWeight(p)) + "  " + exponentForm2(perimeter) + "     4.000     1.000     0.010" + kEnd;
    for (int i = 0; i < 2; ++i)
        t += std::string("     0.000     0.000       0.0    0.0000    0.0000     0.000     0.000     0.000") + kEnd;
    for (int i = 0; i < 2; ++i) t += std::string("    0.0000    0.0000    0.0000    0.0000") + kEnd;
    // Depth, unit skin friction and tip resistance use the one-digit exponent form, followed by
    // the unit system's fixed columns.
    for (size_t k = 0; k < points; ++k) {
        const DriveabilityPoint& point = p.driveability[k];
        t += " " + exponentForm1(point.depth) + " " + exponentForm1(point.unitSkinFriction) + " " +
             exponentForm1(point.tipResistance) + texts.depthLineTail + kEnd;
    }
    for (int i = 0; i < 2; ++i)
        t += std::string("  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000") + kEnd;
    // Four records at quarter lengths; with a length of 20 they start with 5.00E+00, 1.00E+01,
    // 1.50E+01 and 2.00E+01.
    for (long double fraction : {0.25L, 0.5L, 0.75L, 1.0L})
        t += "  " + exponentForm2(fraction * length) +
             "      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000" + kEnd;
    t += std::string("      0.00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000") + kEnd;
    return t;
}

void WriteDriveabilityFile(TProgramData& project) {
    // Stored back into the project before the text is built, because DriveabilityFileText reads
    // Perimeter; e.g. OD 24 gives 75.3984.
    if (project.Circular) project.Perimeter = project.OuterDiameter * 3.1416L;
    const std::string path = DriveabilityFilePath(project.FileName);
    replaceFileText(path, DriveabilityFileText(project), Durability::kSynced);
    // Reached only when replaceFileText returns, so a failed write leaves DriveabilityFileName as
    // it was.
    project.DriveabilityFileName = path;
}

}  // namespace vantu
