// Opening a project: reads a project input file, of the current format (.vt6d) or of the
// older one (.vtd), and the CPT file beside it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "components/messages.h"
#include "project/program_data.h"

namespace vantu {

// Shown when a file of the offshore edition uses an offshore load-transfer method.
inline constexpr const char* kOffshoreFileMessage =
    "File was created using VANTU offshore version\rusing an offshore computation method,\rso the computation "
    "method will default to FHWA and\roffshore parameters will not be considered.\r\rIf you do not want to lose "
    "the previous information,\rplease do not save this file!!.";

// A new project read from `path` (currentFormat: true for .vt6d, false for .vtd), with
// its CPT points from the CPT file of the same name when that file exists. What the older
// format lacks keeps its default. Every table has at least its minimum rows and the
// project is not marked modified.
//
// The files are read with the engine's list reader and value rules (input/list_reader.h,
// input/project_file_rules.h): a current-format file and its CPT file open here exactly
// when the engine's reading takes them (its further checks before an analysis aside).
// A missing, damaged or truncated project file, or a damaged CPT file, gives nullptr
// after its input error was shown through messages.information (the message names the
// file and the line): the caller keeps the project it has. Other errors propagate.
// The water table comes from its file beside the project (project/water_table_file.h);
// when that file cannot be read, its message is shown and the project opens without a
// water table (KeepWaterTableFile set). The load test comes from its file the same way
// (project/load_test_file.h; KeepLoadTestFile).
//
// `offshoreEdition` is the edition of the running program (1 offshore), which decides how
// an offshore file's methods are taken; `fileEdition`, when given, receives the edition
// value written in the file (-1 when reading stopped before it).
std::unique_ptr<TProgramData> CreateFromFile(const std::string& path, bool currentFormat, Messages& messages,
                                             TableRegistry& registry, int offshoreEdition = 0,
                                             int* fileEdition = nullptr);

// A project's files held as text: what opening a project reads, in memory (a study's
// workers get a project this way, without the files).
struct ProjectTexts {
    std::string path;                        // the project file's name, as messages name it
    std::string project;                     // the project file's text
    std::optional<std::string> cpt;          // the CPT file beside it, when there is one
    std::optional<std::string> waterTable;   // the water-table file beside it, when there is one
    std::optional<std::string> loadTest;     // the load-test file beside it, when there is one
    bool operator==(const ProjectTexts&) const = default;
};

// The texts of the project file at `path` and of the files beside it; a project file that
// cannot be read throws EInputError naming it.
ProjectTexts ReadProjectTexts(const std::string& path);

// A new project from the texts, read as CreateFromFile reads the files.
std::unique_ptr<TProgramData> CreateFromTexts(const ProjectTexts& texts, bool currentFormat, Messages& messages,
                                              TableRegistry& registry, int offshoreEdition = 0);

}  // namespace vantu
