// Parts of a study for any scheduler: part K of N runs the realizations with
// i mod N = K - 1 and keeps them, with the study's setup, in one part file
// (STUDY.part-K-of-N.json). Merging the N parts of one study gives the realizations of
// the whole study, from which its results are made as from a run of the whole.
#pragma once

#include <string>
#include <vector>

#include "studies/study_runner.h"
#include "studies/study_setup.h"

namespace vantu {

struct StudyPart {
    StudySetup setup;
    long long part = 1, parts = 1;
    std::vector<Realization> realizations;  // i mod parts = part - 1, in order
};

// The part file's name for a study called `name`.
std::string PartFileName(const std::string& name, long long part, long long parts);

// The part's JSON text (numbers written so that they read back as the same doubles).
std::string PartJson(const StudyPart& part);
// A part from its text; `file` names it in the StudyError of a text that is no part.
StudyPart ReadPart(const std::string& text, const std::string& file);

// Any set of realizations as JSON text and back (the part files hold them so; a Dask
// worker hands its chunk back so). A text that holds no realizations throws StudyError
// naming `what`.
std::string RealizationsJson(const std::vector<Realization>& realizations);
std::vector<Realization> RealizationsFromJson(const std::string& text, const std::string& what);

// The realizations 0 .. total - 1 of a study from chunks of them (in any order); a
// realization missing or given twice throws StudyError.
std::vector<Realization> CollectRealizations(std::vector<std::vector<Realization>> chunks, long long total);

// The realizations of the whole study from its parts (in any order). Refuses, with a
// StudyError naming the file, parts of different studies, a part missing or given
// twice, and a part that lacks realizations of its share.
std::vector<Realization> MergeParts(const std::vector<StudyPart>& parts, const std::vector<std::string>& files);

}  // namespace vantu
