// vantu-run --resave: reads a project file as the desktop program opens it and saves it
// as the desktop program saves it.
#pragma once

#include <ostream>
#include <string>

namespace vantu::app {

// Reads `in` (".vt6d" current format, ".vtd" older format, any case) with its CPT file
// and saves it as `out` (which must end in ".vt6d") with `out`'s CPT file. Messages of
// the reading and the reason of a failure go to `err`. Returns 0 when saved, else 2.
int resaveProject(const std::string& in, const std::string& out, std::ostream& err);

}  // namespace vantu::app
