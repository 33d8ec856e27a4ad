#include "largest_project.h"

#include <fstream>
#include <sstream>

namespace vantu::bench {

void writeLargestProject(const std::string& path) {
    std::ostringstream p;
    p << "Largest project: 500 segments, 40 layers, all nine methods, 1000 CPT points\r\n"
      << "Benchmark\r\n"
      << "BENCH-1\r\n"
      << "1 1 80\r\n"
      // A 96 ft open pipe of 24 in: the profile of 100 ft reaches two diameters below
      // the tip, so 481 penetration steps, every one printed.
      << "0 0 24 23 29000000 96 0\r\n"
      << "0 0\r\n"
      // 0.2 ft increment: 500 segments; user-specified load transfer; offshore on.
      << "0 0.2 1 0 5 1 1\r\n"
      << "1 1 1 1 1 1 1 1 1 \r\n"
      << "100 0\r\n";
    for (int layer = 0; layer < 40; ++layer) {
        const double top = layer * 2.5, bottom = top + 2.5;
        const bool sand = layer % 2 == 0;
        for (double depth : {top, bottom}) {
            const std::string d = depth == 0 ? std::string("0.0") : (std::ostringstream() << depth).str();
            if (sand) {
                p << d << " 1 0.8 60 " << 30 + layer % 7 << " 20 \r\n"
                  << "2000 100000 0.0 " << 10 + layer << " 0.0 0.0 0 500 20000 0.9 0.8 \r\n";
            } else {
                p << d << " 2 0.0 55 0.0 0.0 \r\n"
                  << "0 0 " << 1000 + 40 * layer << " 500 " << 1 + layer % 4 * 0.5 << ' ' << 15 + layer % 5 * 10
                  << " 0 800 18000 1 1 \r\n";
            }
        }
    }
    // 100 verification depths along the pile.
    p << "1\r\n100\r\n";
    for (int i = 0; i < 100; ++i) p << 0.5 + i * 0.95 << " \r\n";
    p << "0 1\r\n0 0\r\n100 2\r\n";
    for (int i = 0; i < 100; ++i) p << i * 0.97 << ' ' << 36 + (i % 3) << "\r\n";
    p << "0 0\r\n";
    std::ofstream(path + ".vt6d", std::ios::binary) << p.str();

    // 1000 CPT points, one every 0.1 ft over the profile: the layers give no cone
    // resistance of their own, so the offshore methods read it here.
    std::ostringstream cpt;
    cpt << " 1 1000\r\n";
    for (int i = 0; i < 1000; ++i) cpt << "  " << i * 0.1 << "  " << 10000 + 30 * i + (i % 7) * 900 << "\r\n";
    std::ofstream(path + ".cpt", std::ios::binary) << cpt.str();
}

}  // namespace vantu::bench
