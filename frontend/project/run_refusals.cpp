/*
 * Checks the project's input before a run and returns the first problem as a message for the user,
 * or an empty string when there is none. The checks run in a fixed order: section, lengths, end
 * section, increment settings, then soil layers. Only the first failure is reported. Refusal
 * formats values and units in the project's own unit system and names the dialog where the user
 * can make the change.
 */
#include "project/run_refusals.h"

#include "components/general_format.h"
#include "components/unit_codes.h"

namespace vantu {
namespace {

const char* const kCircularPile = "Data > Circular-Section Pile";
const char* const kNoncircularPile = "Data > Noncircular-Section Pile";
const char* const kControlOptions = "Options > Control Options";
const char* const kSoilLayers = "Data > Soil Layers";

class Refusal {
public:
    explicit Refusal(const TProgramData& p) : p_(p) {}

    std::string unit(const char* code) const {
        return units::caption(code, p_.UnitSystem, units::CaptionStyle::EntryField);
    }
    // Ten significant digits, followed by the unit caption.
    std::string value(long double v, const char* code) const { return formatGeneral(v, 10) + " " + unit(code); }
    std::string field(const char* caption, const char* code) const { return std::string(caption) + " (" + unit(code) + ")"; }
    // Ends the message with a full stop after naming the dialog.
    static std::string where(const char* dialog) { return std::string(" (") + dialog + ")."; }

private:
    const TProgramData& p_;
};

}  // namespace

std::string RunRefusal(TProgramData& p) {
    const Refusal r(p);
    const char* const pile = p.Circular ? kCircularPile : kNoncircularPile;
    // The section.
    if (p.Circular && !(p.OuterDiameter > 0))
        return r.field("Outer Diameter, OD", "L1") + " must be greater than 0" + Refusal::where(kCircularPile);
    if (!p.Circular && !(p.Perimeter > 0))
        return r.field("Perimeter for Noncircular Section", "L1") + " must be greater than 0" +
               Refusal::where(kNoncircularPile);
    // The inner diameter must stay below the outer: an outer diameter of 24 with an inner diameter
    // of 24 is refused.
    if (p.Circular && (p.InnerDiameter < 0 || p.InnerDiameter >= p.OuterDiameter))
        return r.field("Inner Diameter, ID", "L1") + " must be from 0 to less than the outer diameter (" +
               r.value(p.OuterDiameter, "L1") + ")" + Refusal::where(kCircularPile);
    // The lengths: the total length first, which the stick-up is measured against.
    if (p.TotalLength < 0)
        return r.field("Total Length, TL", "L2") + " must be greater than or equal to 0" + Refusal::where(pile);
    if (p.StickupLength < 0 || p.StickupLength > p.TotalLength)
        return r.field("Pile Stickup Length, PSL", "L2") + " must be from 0 to the total length (" +
               r.value(p.TotalLength, "L2") + ")" + Refusal::where(pile);
    // An end section shorter than this is no end section: the pile's own inner diameter
    // then serves (the engine's rule, with its single-precision constant).
    if (p.Circular && p.EndSectionLength >= static_cast<long double>(0.00001f) &&
        (p.EndSectionInnerDiameter < 0 || p.EndSectionInnerDiameter >= p.OuterDiameter))
        return r.field("Inner Diameter of Lower-End Section, EID", "L1") +
               " must be from 0 to less than the outer diameter (" + r.value(p.OuterDiameter, "L1") + ")" +
               Refusal::where(kCircularPile);
    // A saved increment of 0 becomes 1; below 0 it cannot be.
    if (p.IncrementLength < 0)
        return r.field("Length of each computation increment", "L2") + " must be greater than 0" +
               Refusal::where(kControlOptions);
    if (p.PrintInterval < 0)
        return std::string("Print only every ... computation increment(s) must be at least 1") +
               Refusal::where(kControlOptions);
    // The soil profile: bottoms that increase down the layers.
    long double above = 0;
    // An empty layer grid passes this check. For bottoms of 10 and 10, the second layer is refused
    // with "greater than 10 (the bottom of layer 1)".
    for (int row = 0; row < p.D.rowCount(); ++row) {
        const long double bottom = p.D.cell(layer::kBottomDepth, row).asReal();
        // The negated comparison refuses a NaN bottom, and on the first row it refuses any bottom
        // at or above the surface.
        if (!(bottom > above)) {
            return "Layer " + std::to_string(row + 1) + ": " + r.field("Depth at Bottom", "L2") + " must be greater than " +
                   (row == 0 ? "0 (the ground surface)"
                             : r.value(above, "L2") + " (the bottom of layer " + std::to_string(row) + ")") +
                   ": the bottoms of the layers increase down the grid" + Refusal::where(kSoilLayers);
        }
        above = bottom;
    }
    return {};
}

}  // namespace vantu
