// The verdicts of the engine's reader and of the front end's reader on one project file
// and the CPT file beside it: accepted, or refused with the message. The engine reads as
// it does before a run, with the rules of the file only (not the further checks of an
// analysis); the front end opens the project as the Open command does.
#pragma once

#include <string>

#include "components/messages.h"
#include "input/input_error.h"
#include "input/list_reader.h"
#include "input/project_reader.h"
#include "project/project_file_reader.h"

namespace vantu::test {

struct ReaderVerdicts {
    bool engine = false;
    bool frontEnd = false;
    std::string engineWhy, frontEndWhy;
};

inline ReaderVerdicts readerVerdicts(const std::string& projectPath, const std::string& cptPath) {
    ReaderVerdicts v;
    try {
        ListReader in = ListReader::fromFile(projectPath, "project input file");
        ProjectInput input = readProjectInput(in, ProjectChecks::kFileRules);
        ListReader points = ListReader::fromFile(cptPath, "CPT file");
        readCptFile(points, input);
        v.engine = true;
    } catch (const InputError& e) {
        v.engineWhy = e.what();
    }
    TableRegistry registry;
    RecordedMessages messages;
    v.frontEnd = CreateFromFile(projectPath, true, messages, registry) != nullptr;
    if (!v.frontEnd && !messages.shown.empty()) v.frontEndWhy = messages.shown.back();
    return v;
}

}  // namespace vantu::test
