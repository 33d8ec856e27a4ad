// The engine library's second entry point, for programs that want the results data of
// the run as well: IVANTU_RESULTS(4, json, csv) runs exactly as IVANTU(4) does (from
// "names.dat" in the current directory, same report and plot file, same status) and
// then writes the results data: JSON to the path `json`, CSV tables into the folder
// `csv` (either may be null or empty to skip it). IVANTU itself is unchanged.
#include <cstdint>
#include <exception>
#include <iostream>
#include <string>

#include "results/results_files.h"
#include "run/run_driver.h"

extern "C" __attribute__((visibility("default"))) std::int32_t IVANTU_RESULTS(std::int32_t code, const char* json,
                                                                              const char* csv) {
    if (code != 4) return 1;
    try {
        vantu::RunResults results;
        const int status = vantu::runFromNamesFile({std::cin, std::cerr}, &results);
        try {
            vantu::results::writeResults(results, json ? json : "", csv ? csv : "");
        } catch (const std::exception& e) {
            // The run itself went as its status says; the caller finds no results file.
            std::cerr << "\n\n          RESULTS DATA NOT WRITTEN: " << e.what() << "\n";
        }
        return status;
    } catch (...) {
        // Nothing may cross the C boundary.
        return vantu::kStatusInputError;
    }
}
