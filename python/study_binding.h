// Parameter studies for the Python module: a study's setup made from its file or its
// JSON text, chunks of its realizations run with the interpreter's lock released (in
// process on threads, or on Dask workers, which get the setup as text and hand their
// realizations back as text), and the results made from the chunks.
#pragma once

#include <pybind11/pybind11.h>

namespace vantu::python {

void bindStudies(pybind11::module_& m);

}  // namespace vantu::python
