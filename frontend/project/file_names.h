// Names of project files and of the files that stand beside them.
#pragma once

#include <string>

namespace vantu {

// The name of a project that has never been saved.
inline constexpr const char* kNewProjectName = "NewVANTU.vt6d";

// The path with the extension of its file name (from its last ".") replaced by
// `extension` (which includes its point); a name without one gets it appended.
std::string changeExtension(const std::string& path, const std::string& extension);

// The extension of the path's file name from its last ".", in lower case ("" without one).
std::string lowerExtension(const std::string& path);

// Whether a project file is read in the current format: exactly when its extension,
// in any case, is ".vt6d"; every other name is read as the older format.
bool isCurrentFormatFile(const std::string& path);

// The project's name in the window caption: the file name without its folder; cut at
// its first "." when its extension is ".vt6" in any case; the first character in upper
// case when the name is longer than one character.
std::string captionName(const std::string& fileName);

// The project file named on the command line: ".vt6d" is appended when the file name
// holds no "." ("pile1" names pile1.vt6d).
std::string commandLineProjectPath(const std::string& argument);

}  // namespace vantu
