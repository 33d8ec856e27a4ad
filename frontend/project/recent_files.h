// The list of the ten project files opened last, most recent first, as the File menu
// shows it and the settings keep it.
#pragma once

#include <string>
#include <vector>

namespace vantu {

class TRecentFiles {
public:
    static constexpr int kCapacity = 10;

    // The stored entries in order ("File1" .. "File10"); empty entries are skipped and
    // entries beyond the tenth dropped.
    void assign(const std::vector<std::string>& stored);
    void clear() { paths_.clear(); }

    // After a project was opened: a path already at the head stays; one further down
    // moves to the head; a new one goes to the head and the tenth entry drops out.
    void add(const std::string& path);

    const std::vector<std::string>& paths() const { return paths_; }
    int count() const { return static_cast<int>(paths_.size()); }
    // The ten stored values, empty where there is no entry.
    std::vector<std::string> stored() const;

    // The File menu's text of entry `index` (0-based): its number, a blank and the path,
    // shown relative to `currentDir` when it lies inside that folder.
    std::string menuText(int index, const std::string& currentDir) const;

private:
    std::vector<std::string> paths_;
};

}  // namespace vantu
