// Where a number stands in the project file, as TProgramData::fileNumbers names it: the
// reader notes the text of every real it reads under these keys, the writer looks them
// up. A scalar field goes by its name in TProgramData ("TotalLength").
#pragma once

#include <string>

namespace vantu {

// A cell of the layer table D (layer row `row`).
inline std::string LayerKey(int column, int row) { return "D " + std::to_string(column) + " " + std::to_string(row); }
// The top depth written for a layer (the bottom of the layer above).
inline std::string LayerTopKey(int row) { return "top " + std::to_string(row); }
// A cell of a layer's sand or clay table: location 0 top, 1 bottom.
inline std::string LayerDataKey(int row, int column, int location) {
    return "layer " + std::to_string(row) + " " + std::to_string(column) + " " + std::to_string(location);
}
// A place of a layer's records that its soil type does not use ("ko", "su" ...).
inline std::string LayerSkippedKey(int row, int location, const char* what) {
    return "skipped " + std::to_string(row) + " " + std::to_string(location) + " " + what;
}
// A cell of another project table ("TblTZDepth", "Sectionaldata").
inline std::string TableKey(const char* table, int column, int row) {
    return std::string(table) + " " + std::to_string(column) + " " + std::to_string(row);
}

}  // namespace vantu
