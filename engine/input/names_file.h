// The names file that tells the engine which files to use, with the console prompts
// that stand in for its file names when it cannot be read.
#pragma once

#include <iosfwd>
#include <string>

namespace vantu {

struct RunFiles {
    std::string input;   // project input file (.vt6d)
    std::string report;  // text report (.vt6o)
    std::string plot;    // plot data file (.vt6p)
    std::string cpt;     // CPT data file (.cpt)
};

// Reads the file names from lines 5 to 8 of the names file. When the file cannot be
// opened or ends before line 8, asks for the input, report and plot paths on the
// console (prompts to `prompts`, answers from `answers`); the CPT file is then the
// input file's name with the extension ".cpt". An answer that never comes (end of
// input) is an InputError.
RunFiles readNamesFile(const std::string& path, std::istream& answers, std::ostream& prompts);

// The path with its extension (the part after the last "." of the file name)
// replaced by `extension` (which includes its point).
std::string withExtension(const std::string& path, const std::string& extension);

}  // namespace vantu
