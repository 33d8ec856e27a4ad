#include "result_plots.h"

namespace vantu::app {

PlotWriter plotWriter() { return nullptr; }

}  // namespace vantu::app
