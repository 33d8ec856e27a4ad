// Messages for a run without a person to answer: each text goes to a stream as a line,
// and a question is answered "No" (nothing is saved that was not asked for).
#pragma once

#include <algorithm>
#include <ostream>
#include <string>

#include "components/messages.h"

namespace vantu {

class StreamMessages : public Messages {
public:
    explicit StreamMessages(std::ostream& out) : out_(out) {}
    void information(const std::string& text) override { write(text); }
    void warning(const std::string& text) override { write(text); }
    int question(const std::string& text) override {
        write(text + " [answered No]");
        return 0;
    }
    bool confirm(const std::string& text) override { return question(text) == 1; }

private:
    void write(std::string text) {
        std::replace(text.begin(), text.end(), '\r', '\n');  // "\r" is the messages' line break
        out_ << text << '\n';
        out_.flush();
    }
    std::ostream& out_;
};

}  // namespace vantu
