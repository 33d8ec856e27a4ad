#include "largest_project.h"

#include <fstream>
#include <sstream>

namespace vantu::bench {

void writeLargestProject(const std::string& path) {
    std::ostringstream p;
    p << "Largest project: 500 segments, 40 layers, every onshore method\r\n"
      << "Benchmark\r\n"
      << "BENCH-1\r\n"
      << "1 1 80\r\n"
      << "0 0 24 23 29000000 90 0\r\n"   // 90 ft open pipe of 24 in
      << "0 0\r\n"
      << "0 0.2 1 0 4 0 1\r\n"           // 0.2 ft increment: 500 segments to 100 ft
      << "1 1 1 1 1 0 0 0 0 \r\n"
      << "100 0\r\n";
    for (int layer = 0; layer < 40; ++layer) {
        const double top = layer * 2.5, bottom = top + 2.5;
        const bool sand = layer % 2 == 0;
        for (double depth : {top, bottom}) {
            if (sand) {
                p << (depth == 0 ? std::string("0.0") : std::to_string(depth)) << " 1 0.8 60 " << 30 + layer % 7
                  << " 20 \r\n"
                  << "2000 100000 0.0 " << 10 + layer << " 0.0 0.0 0 500 20000 0.9 0.8 \r\n";
            } else {
                p << depth << " 2 0.0 55 0.0 0.0 \r\n"
                  << "0 0 " << 1000 + 40 * layer << " 500 1.5 25 0 800 18000 1 1 \r\n";
            }
        }
    }
    p << "1\r\n100\r\n";
    for (int i = 0; i < 100; ++i) p << i * 1.01 << " \r\n";
    p << "0 1\r\n0 0\r\n100 2\r\n";
    for (int i = 0; i < 100; ++i) p << i * 0.9 << ' ' << 36 + (i % 3) << "\r\n";
    p << "0 0\r\n";
    std::ofstream(path + ".vt6d", std::ios::binary) << p.str();

    std::ostringstream cpt;
    cpt << " 1 1000\r\n";
    for (int i = 0; i < 1000; ++i) cpt << "  " << i * 0.1 << "  " << 10000 + 30 * i << "\r\n";
    std::ofstream(path + ".cpt", std::ios::binary) << cpt.str();
}

}  // namespace vantu::bench
