#include "project/recent_files.h"

#include <algorithm>

namespace vantu {

void TRecentFiles::assign(const std::vector<std::string>& stored) {
    paths_.clear();
    for (const std::string& path : stored)
        if (!path.empty() && count() < kCapacity) paths_.push_back(path);
}

void TRecentFiles::add(const std::string& path) {
    if (path.empty()) return;
    const auto found = std::find(paths_.begin(), paths_.end(), path);
    if (found != paths_.end()) paths_.erase(found);
    paths_.insert(paths_.begin(), path);
    if (count() > kCapacity) paths_.resize(kCapacity);
}

std::vector<std::string> TRecentFiles::stored() const {
    std::vector<std::string> values = paths_;
    values.resize(kCapacity);
    return values;
}

std::string TRecentFiles::menuText(int index, const std::string& currentDir) const {
    std::string path = paths_.at(static_cast<size_t>(index));
    std::string folder = currentDir;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    if (folder.size() > 1 && path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0)
        path = path.substr(folder.size());
    return std::to_string(index + 1) + " " + path;
}

}  // namespace vantu
