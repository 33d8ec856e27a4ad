// The title block of a project's printed and PDF graphs.
#pragma once

#include <string>

#include "graphs/title_block.h"
#include "project/program_data.h"

namespace vantu {

// Title, file name (without its folder), job number, the selected capacity methods with
// the load-transfer method ("FHWA, API RP-2A; load transfer: API RP-2A"), and `date`.
TitleBlock projectTitleBlock(const TProgramData& project, const std::string& date);

}  // namespace vantu
