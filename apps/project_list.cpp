#include "project_list.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

#include "input/names_file.h"

namespace vantu::app {
namespace {

namespace fs = std::filesystem;

bool isProjectFile(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::error_code ec;
    return extension == ".vt6d" && fs::is_regular_file(path, ec);
}

ProjectFiles filesFor(const std::string& given, const std::string& path, const OutputChoice& outputs,
                      bool batch) {
    ProjectFiles f;
    f.given = given;
    f.project = fs::absolute(path).lexically_normal().string();
    f.cpt = withExtension(f.project, ".cpt");
    std::string base = f.project;
    if (!outputs.outputFolder.empty())
        base = (fs::absolute(outputs.outputFolder).lexically_normal() / fs::path(f.project).filename()).string();
    f.report = withExtension(base, ".vt6o");
    f.plot = withExtension(base, ".vt6p");
    if (outputs.json) f.json = withExtension(base, ".json");
    if (outputs.csv) f.csv = withExtension(base, ".csv");
    if (!outputs.plotsFolder.empty()) {
        const fs::path folder = fs::absolute(outputs.plotsFolder).lexically_normal();
        f.plots = (batch ? folder / fs::path(f.project).stem() : folder).string();
        f.plotWidth = outputs.plotWidth;
        f.plotHeight = outputs.plotHeight;
    }
    if (!outputs.loadTest.empty()) f.loadTest = fs::absolute(outputs.loadTest).lexically_normal().string();
    return f;
}

}  // namespace

ProjectList projectList(const std::vector<std::string>& arguments, const OutputChoice& outputs) {
    std::vector<std::pair<std::string, std::string>> found;  // argument, project path
    bool folderGiven = false;
    for (const std::string& argument : arguments) {
        std::error_code ec;
        if (fs::is_directory(argument, ec)) {
            folderGiven = true;
            std::vector<std::string> inFolder;
            for (const fs::directory_entry& entry : fs::directory_iterator(argument, ec))
                if (isProjectFile(entry.path())) inFolder.push_back(entry.path().string());
            if (ec) throw std::runtime_error("cannot read the folder \"" + argument + "\": " + ec.message());
            if (inFolder.empty()) throw std::runtime_error("no project file (.vt6d) in the folder \"" + argument + "\"");
            std::sort(inFolder.begin(), inFolder.end());
            for (const std::string& path : inFolder) found.emplace_back(path, path);
            continue;
        }
        std::string path = argument;
        if (!fs::is_regular_file(path, ec) && fs::is_regular_file(path + ".vt6d", ec)) path += ".vt6d";
        if (!fs::is_regular_file(path, ec))
            throw std::runtime_error("no project file \"" + argument + "\" (nor \"" + argument + ".vt6d\")");
        found.emplace_back(argument, path);
    }

    ProjectList list;
    list.batch = found.size() > 1 || folderGiven;
    std::set<std::string> seen;
    std::map<std::string, std::string> outputOwner;  // report path -> project
    for (const auto& [given, path] : found) {
        ProjectFiles files = filesFor(given, path, outputs, list.batch);
        std::error_code ec;
        const std::string identity = fs::weakly_canonical(files.project, ec).string();
        if (!seen.insert(identity.empty() ? files.project : identity).second) continue;
        for (const std::string& output : {files.report, files.plots}) {
            if (output.empty()) continue;
            const auto [owner, fresh] = outputOwner.emplace(output, files.project);
            if (!fresh)
                throw std::runtime_error("the projects \"" + owner->second + "\" and \"" + files.project +
                                         "\" would write the same output \"" + output + "\"");
        }
        list.projects.push_back(std::move(files));
    }
    return list;
}

}  // namespace vantu::app
