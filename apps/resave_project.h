// vantu-run --resave: reads a project file as the desktop program opens it and saves it
// as the desktop program saves it.
#pragma once

#include <ostream>
#include <string>

namespace vantu::app {

// Reads `in` (".vt6d" current format, ".vtd" older format, any case) with its CPT file
// and saves it as `out` (which must end in ".vt6d") with `out`'s CPT file, in the
// offshore edition when `offshore` is set. A file of the offshore edition (its offshore
// switch 1) is refused without `offshore`: the standard edition would save it without
// its offshore methods and data. Messages of the reading and the reason of a failure go
// to `err`. Returns 0 when saved, else 2.
int resaveProject(const std::string& in, const std::string& out, bool offshore, std::ostream& err);

}  // namespace vantu::app
