// A method's capacities per penetration step, as the report and the plot file show
// them.
#pragma once

#include <vector>

namespace vantu {

struct CapacityResult {
    int methodCode = 0;
    std::vector<double> penetration;
    std::vector<double> skin;          // total skin friction
    std::vector<double> endBearing;    // end bearing, or the pile's weight in tension
    std::vector<double> ultimate;
    std::vector<double> unitFriction;  // the method's unit side friction at the penetration
    std::vector<int> plugState;        // 2: tip controlled by the soil plug ("*"); empty for none
};

}  // namespace vantu
