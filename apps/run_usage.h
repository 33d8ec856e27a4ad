// The usage text of vantu-run (--help); the manual page docs/vantu-run.1 says the same
// at more length.
#pragma once

#include <ostream>

namespace vantu::app {

void printHelp(std::ostream& out);

}  // namespace vantu::app
