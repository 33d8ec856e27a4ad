// Saving a project: the project input file (.vt6d) and the CPT file beside it, both with
// CR LF line ends and "." as the decimal separator whatever the locale. Each file is
// replaced as a whole or not at all.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "project/program_data.h"

namespace vantu {

// A project that could not be saved; the message names the file and the cause.
class ESaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the saved files go.
class TFileSink {
public:
    virtual ~TFileSink() = default;
    // Replaces the file at path with text, or leaves it as it was and throws ESaveError.
    virtual void Commit(const std::string& path, const std::string& text) = 0;
    // Files that belong together, in order; by default one after the other.
    virtual void CommitAll(const std::vector<std::pair<std::string, std::string>>& files) {
        for (const auto& [path, text] : files) Commit(path, text);
    }
    // Removes the file at path when it exists, or throws ESaveError.
    virtual void Remove(const std::string& path) { (void)path; }
};

// The disk: the text goes to a temporary file in the target's folder, which then
// replaces the target.
class TAtomicFileSink : public TFileSink {
public:
    void Commit(const std::string& path, const std::string& text) override;
    // Both temporary files are written before either target is replaced.
    void CommitAll(const std::vector<std::pair<std::string, std::string>>& files) override;
    void Remove(const std::string& path) override;
};

// The project file's text. Puts the project into the form it is saved in first: a print
// interval of 0 becomes 1, an increment length of 0 becomes 1, a circular section has no
// tip area, and the user-specified unit skin friction and end bearing of every layer are
// 0 unless the load-transfer method is 5. Throws ESaveError for a project that has no
// such text (a value that is not a number, a layer that is neither sand nor clay).
std::string ProjectFileText(TProgramData& project);

// Writes the project file (FileName) and then the CPT file (CptFileName, set here from
// FileName). Both texts are made before either file is touched. A file that cannot be
// written is left as it was and ESaveError is thrown; when the project file fails the CPT
// file is not written. The modified mark is cleared only when both files were written.
// With a water table its file is written with them (project/water_table_file.h); without
// one an old water-table file of that name is removed, unless it could not be read when
// the project was opened (it is then left for the user to mend). The load test and its
// file (project/load_test_file.h) go the same way.
void SaveToFile(TProgramData& project, TFileSink& sink);
void SaveToFile(TProgramData& project);

}  // namespace vantu
