// How code that is not a window tells the user something: the desktop program shows
// message boxes, tests record what would have been shown.
#pragma once

#include <string>
#include <vector>

namespace vantu {

class Messages {
public:
    virtual ~Messages() = default;
    // An information box with one OK button.
    virtual void information(const std::string& text) = 0;
    // A warning box with one OK button.
    virtual void warning(const std::string& text) = 0;
    // A question with Yes, No and Cancel; returns 1 yes, 0 no, -1 cancel.
    virtual int question(const std::string& text) = 0;
    // A confirmation with Yes and No; true for Yes.
    virtual bool confirm(const std::string& text) { return question(text) == 1; }
};

// Keeps what would have been shown; answers questions from a list (yes when it runs out).
class RecordedMessages : public Messages {
public:
    void information(const std::string& text) override { shown.push_back(text); }
    void warning(const std::string& text) override { shown.push_back(text); }
    int question(const std::string& text) override {
        shown.push_back(text);
        if (answers.empty()) return 1;
        const int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    std::vector<std::string> shown;
    std::vector<int> answers;
};

}  // namespace vantu
