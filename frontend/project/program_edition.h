// The edition of the running program (with or without the offshore methods 6 to 9 and
// their soil columns) applied to a project: its switch, the columns the layer tables
// show and the notes of the project tables.
#pragma once

#include "project/program_data.h"

namespace vantu {

// The notes break their lines with "\n".
// The note of the clay layer table; the offshore edition appends the line on PI and YSR.
inline constexpr const char* kClayTableNote =
    "Remolded Shear Strength is only used for open-ended pipe piles to compute\nthe resistance in skin friction "
    "along the inner surface of the pipe as the\nsoil plug enters the pipe.  A reduced strength may account for the "
    "fact\nthat the internal plug may be highly disturbed as it enters the pile.";
inline constexpr const char* kClayTableOffshoreNote = "PI and YSR are required only for Offshore-Pile Design Methods.";

// Sets OffshoreEdition (1 offshore, 0 standard), shows the Qc, PI and YSR columns only
// in the offshore edition and the user-specified columns only for load-transfer
// method 5, and gives the soil tables (templates and every layer's table) their notes.
void ApplyEdition(TProgramData& project, bool offshore);

}  // namespace vantu
