/*
 * Finds the file name after the last '/'. The extension helpers only take a '.' inside that name,
 * so a dot in a folder name is never read as an extension.
 */
#include "project/file_names.h"

#include <cctype>

namespace vantu {
namespace {

size_t nameStart(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string changeExtension(const std::string& path, const std::string& extension) {
    const size_t dot = path.find_last_of('.');
    // e.g. "dir.x/pile" with ".gwi" gives "dir.x/pile.gwi", and "pile.vt6d" gives "pile.gwi".
    if (dot == std::string::npos || dot < nameStart(path)) return path + extension;
    return path.substr(0, dot) + extension;
}

std::string lowerExtension(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart(path)) return "";
    return lower(path.substr(dot));
}

bool isCurrentFormatFile(const std::string& path) { return lowerExtension(path) == ".vt6d"; }

std::string captionName(const std::string& fileName) {
    std::string name = fileName.substr(nameStart(fileName));
    // find('.') cuts at the first dot, so "my.pile.vt6" becomes "my".
    if (lowerExtension(name) == ".vt6") name = name.substr(0, name.find('.'));
    // A one-character name is left as it is.
    if (name.size() > 1) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::string commandLineProjectPath(const std::string& argument) {
    // The dot is searched for only within the file name: "proj/pile1" becomes "proj/pile1.vt6d",
    // and "pile.old" stays as it is.
    if (argument.find('.', nameStart(argument)) == std::string::npos) return argument + ".vt6d";
    return argument;
}

}  // namespace vantu
