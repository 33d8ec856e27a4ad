// Names of the files that stand beside a project file.
#pragma once

#include <string>

namespace vantu {

// The path with the extension of its file name (from its last ".") replaced by
// `extension` (which includes its point); a name without one gets it appended.
std::string changeExtension(const std::string& path, const std::string& extension);

}  // namespace vantu
