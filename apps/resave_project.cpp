#include "resave_project.h"

#include <exception>
#include <sstream>

#include "components/stream_messages.h"
#include "project/file_names.h"
#include "project/project_file_reader.h"
#include "project/project_file_writer.h"

namespace vantu::app {
namespace {

constexpr int kSaved = 0;
constexpr int kFailed = 2;

}  // namespace

int resaveProject(const std::string& in, const std::string& out, bool offshore, std::ostream& err) {
    const std::string inExtension = lowerExtension(in);
    if (inExtension != ".vt6d" && inExtension != ".vtd") {
        err << "vantu-run: " << in << " is no project file (.vt6d or .vtd)\n";
        return kFailed;
    }
    if (lowerExtension(out) != ".vt6d") {
        err << "vantu-run: " << out << " must be a .vt6d file\n";
        return kFailed;
    }
    // What the reading says is held back until the file's edition is known.
    std::ostringstream said;
    StreamMessages messages(said, "vantu-run: ", StreamMessages::kCancel);
    TableRegistry tables;
    int fileEdition = -1;
    std::unique_ptr<TProgramData> project =
        CreateFromFile(in, isCurrentFormatFile(in), messages, tables, offshore ? 1 : 0, &fileEdition);
    if (fileEdition == 1 && !offshore) {
        err << "vantu-run: " << in << " was written by the offshore edition (its offshore switch is 1).\n"
            << "Saving it in the standard edition would drop its offshore methods and data: nothing was written.\n"
            << "Add --offshore to resave it in the offshore edition: vantu-run --resave --offshore IN OUT.vt6d\n";
        return kFailed;
    }
    err << said.str();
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
