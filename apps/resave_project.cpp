#include "resave_project.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>

#include "components/messages.h"
#include "project/project_file_reader.h"
#include "project/project_file_writer.h"

namespace vantu::app {
namespace {

constexpr int kSaved = 0;
constexpr int kFailed = 2;

// The console stands in for the message boxes; "\r" breaks a message's lines.
class ConsoleMessages : public Messages {
public:
    explicit ConsoleMessages(std::ostream& out) : out_(out) {}
    void information(const std::string& text) override { show(text); }
    void warning(const std::string& text) override { show(text); }
    int question(const std::string& text) override {
        show(text);
        return -1;  // nobody to answer: cancel
    }

private:
    void show(std::string text) {
        std::replace(text.begin(), text.end(), '\r', '\n');
        out_ << "vantu-run: " << text << "\n";
    }
    std::ostream& out_;
};

std::string lowerExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

}  // namespace

int resaveProject(const std::string& in, const std::string& out, std::ostream& err) {
    const std::string inExtension = lowerExtension(in);
    if (inExtension != ".vt6d" && inExtension != ".vtd") {
        err << "vantu-run: " << in << " is no project file (.vt6d or .vtd)\n";
        return kFailed;
    }
    if (lowerExtension(out) != ".vt6d") {
        err << "vantu-run: " << out << " must be a .vt6d file\n";
        return kFailed;
    }
    ConsoleMessages messages(err);
    TableRegistry tables;
    std::unique_ptr<TProgramData> project = CreateFromFile(in, inExtension == ".vt6d", messages, tables);
    if (!project) return kFailed;
    project->FileName = out;
    try {
        SaveToFile(*project);
    } catch (const std::exception& e) {
        err << "vantu-run: " << e.what() << "\n";
        return kFailed;
    }
    return kSaved;
}

}  // namespace vantu::app
