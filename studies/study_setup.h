// Everything the realizations of a study need, held in memory: the study's JSON and the
// project's files as text. A worker that gets it (a thread, a part run on another
// machine, a Dask worker) reads no file, and the part files carry it, so that a merge
// can tell parts of one study from parts of another.
#pragma once

#include <filesystem>
#include <string>

#include "project/project_file_reader.h"

namespace vantu {

struct StudySetup {
    std::string name;       // the study's name: its file name without ".vt6s" ("study" for one given as text)
    std::string studyText;  // the study's JSON, written compactly with its keys in their order
    ProjectTexts project;   // the project's files; their path names them in messages only
    bool offshore = false;  // read as the offshore edition reads a project

    // Two setups of one study: the same study, the same project files, the same edition
    // (wherever the files were read from).
    bool sameStudy(const StudySetup& other) const {
        return studyText == other.studyText && project.project == other.project.project &&
               project.cpt == other.project.cpt && project.waterTable == other.project.waterTable &&
               offshore == other.offshore;
    }
};

// The setup of the study file at `path` and of the project it names (relative to the
// study file's folder). A study that is not a study, or a project file that cannot be
// read, throws StudyError naming the file.
StudySetup LoadStudySetup(const std::filesystem::path& path, bool offshore);

// The same for a study given as JSON text, whose project is named relative to `folder`.
StudySetup StudySetupFromText(const std::string& studyText, const std::filesystem::path& folder, std::string name,
                              bool offshore);

// The setup as a JSON value's text, and back (a text that is no setup throws StudyError).
std::string SetupJson(const StudySetup& setup);
StudySetup SetupFromJson(const std::string& text);

}  // namespace vantu
