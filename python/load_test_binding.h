// Static load tests for the Python module: CSV import, the interpretations and the
// comparison with a run's capacities, on plain lists of points.
#pragma once

#include <pybind11/pybind11.h>

namespace vantu::python {

void bindLoadTests(pybind11::module_& m);

}  // namespace vantu::python
