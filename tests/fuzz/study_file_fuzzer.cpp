// libFuzzer target: the JSON of a study and of a study's part. A study text must be
// read, or refused with a StudyError; a study that is read must fit the example project
// or be refused with one, and its first realizations' samples, put into the project,
// must be taken or refused with a reason. A part text must be read or refused with a
// StudyError, and parts that are read merge or are refused with one. Nothing else.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "components/messages.h"
#include "fuzz_support.h"
#include "project/project_file_reader.h"
#include "studies/apply_sample.h"
#include "studies/sampling.h"
#include "studies/study_parts.h"

namespace {

using namespace vantu;

void study(const std::string& text) {
    Study s;
    try {
        s = ParseStudy(text, ".");
    } catch (const StudyError&) {
        return;
    }
    static TableRegistry registry;
    RecordedMessages messages;
    std::unique_ptr<TProgramData> project = CreateFromFile(VANTU_EXAMPLES "/pipe_pile_english.vt6d", true, messages, registry);
    if (!project) fuzz::finding("the example project does not open");
    try {
        CheckStudyAgainst(s, *project);
        const Sampler sampler(s);
        for (long long i = 0; i < std::min<long long>(s.realizations, 3); ++i) {
            const std::vector<double> sample = sampler.sample(i);
            if (sample.size() != s.parameters.size()) fuzz::finding("a sample without a number per parameter");
            for (size_t k = 0; k < sample.size(); ++k) {
                const auto& d = s.parameters[k].distribution;
                if (d && d->type != Distribution::kValues && !(sample[k] >= d->lower && sample[k] <= d->upper))
                    fuzz::finding("a sample outside its truncation: " + std::to_string(sample[k]));
            }
            ApplySample(*project, s, sample);  // taken, or refused with its reason
        }
    } catch (const StudyError&) {
    }
}

void part(const std::string& text) {
    try {
        const StudyPart p = ReadPart(text, "part");
        MergeParts({p}, {"part"});
    } catch (const StudyError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::asText(data, size));
    study(text);
    part(text);
    return 0;
}
