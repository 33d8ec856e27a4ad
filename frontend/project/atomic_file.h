// Writing a whole file so that readers see either the old file or the new one: the text
// goes to a temporary file in the same folder, which then replaces the old file.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vantu {

// Writes content (bytes as given) to path. On failure throws std::runtime_error naming
// the file and the cause; the old file, if any, is left as it was and the temporary file
// is removed. A new file gets the permissions of the old one, else the usual ones.
void writeFileAtomically(const std::string& path, const std::string& content);

// Several files that belong together (a project and its CPT file): every text is written
// to its temporary file first, and only when all were written are they renamed over
// their targets, in order. A failure while writing leaves every old file as it was.
void writeFilesAtomically(const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace vantu
