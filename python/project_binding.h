// The project as the desktop program holds it, for the Python module: loaded from its
// files, edited value by value under the rules of the dialogs' entry fields, saved as
// the desktop program saves it, and analysed in memory.
#pragma once

#include <pybind11/pybind11.h>

namespace vantu::python {

// Adds the class `ProjectData` to the module; `run` analyses the project text given.
void bindProject(pybind11::module_& m);

}  // namespace vantu::python
