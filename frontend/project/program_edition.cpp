#include "project/program_edition.h"

namespace vantu {
namespace {

constexpr const char* kLayerTableNote =
    "Max. Side Friction and Max. End Bearing:\n"
    "\u00b7 If entries are left as zero, the program assumes no limits in side transfer\n"
    "\u00b7 Use a very small number (eg. 0.001) for layers where load transfer should be ignored\n"
    "\u00b7 The bottom of the last layer has to be deeper than the pile tip by 2 pile diameters.\n"
    "\u00b7 The user can use the reduction factors for LRFD requirement or other design considerations such as "
    "driving strength loss.";

constexpr const char* kSandTableNote =
    "Friction Angle may be computed from Blow Counts if Blow Counts is a value other than zero\n"
    "API recommendations for Ko (coefficient of lateral earth pressure) are:\n"
    "Ko = 1 for full-displacement piles, and Ko = 0.8 for open-ended pipe piles\n"
    "API recommendations for Nq (bearing capacity factor) may vary from 8 to 50 according to the density of sand\n"
    "Ko and Nq are required input, but only used by the API method \n"
    "These values may be different for other computation methods (FHWA, USACE, etc.)\n"
    "The interface friction angle is 5 degrees less than the inputted internal friction angle";

}  // namespace

void ApplyEdition(TProgramData& project, bool offshore) {
    project.OffshoreEdition = offshore ? 1 : 0;
    project.updateColumnVisibility();
    std::string clayNote = kClayTableNote;
    if (offshore) clayNote += std::string("\n") + kClayTableOffshoreNote;
    project.D.comments = kLayerTableNote;
    project.tblDataSand.comments = kSandTableNote;
    project.tblDataClay.comments = clayNote;
    for (int row = 0; row < project.D.rowCount(); ++row)
        if (TGridTable* data = project.layerData(row))
            data->comments = data->caption == project.tblDataClay.caption ? clayNote : kSandTableNote;
}

}  // namespace vantu
