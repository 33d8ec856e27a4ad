#include "project/project_title_block.h"

#include <filesystem>

#include "project/result_loader.h"

namespace vantu {
namespace {

const char* methodTitle(int code) {
    static const char* const kNames[] = {"",    "FHWA",    "USACE", "Revised Lambda", "API RP-2A", "User-specified",
                                         "NGI", "ICP/MTD", "Fugro", "UWA"};
    return code >= 1 && code <= 9 ? kNames[code] : "";
}

}  // namespace

TitleBlock projectTitleBlock(const TProgramData& project, const std::string& date) {
    TitleBlock block;
    block.title = project.Title;
    block.fileName = std::filesystem::path(project.FileName).filename().string();
    block.jobNumber = project.JobNumber;
    std::string methods;
    for (int code : capacityCurveMethods(project)) methods += (methods.empty() ? "" : ", ") + std::string(methodTitle(code));
    block.method = (methods.empty() ? std::string() : methods + "; ") + "load transfer: " + methodTitle(project.SettlementMethod);
    block.date = date;
    return block;
}

}  // namespace vantu
