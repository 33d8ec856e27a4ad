// Messages for a run without a person to answer: each text goes to a stream as a line
// (after a prefix naming the program, if any), and a question gets a fixed answer: "No"
// by default (nothing is saved that was not asked for), or cancel.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "components/messages.h"

namespace vantu {

class StreamMessages : public Messages {
public:
    static constexpr int kNo = 0;
    static constexpr int kCancel = -1;

    explicit StreamMessages(std::ostream& out, std::string prefix = {}, int answer = kNo)
        : out_(out), prefix_(std::move(prefix)), answer_(answer) {}
    void information(const std::string& text) override { write(text); }
    void warning(const std::string& text) override { write(text); }
    int question(const std::string& text) override {
        write(text + (answer_ == kNo ? " [answered No]" : " [cancelled]"));
        return answer_;
    }
    bool confirm(const std::string& text) override { return question(text) == 1; }

private:
    void write(std::string text) {
        std::replace(text.begin(), text.end(), '\r', '\n');  // "\r" is the messages' line break
        out_ << prefix_ << text << '\n';
        out_.flush();
    }
    std::ostream& out_;
    std::string prefix_;
    int answer_;
};

}  // namespace vantu
