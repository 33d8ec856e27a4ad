// Line output of the text report, the plot data file and the console: each line is
// written with the platform's line end; blank lines are empty lines. The lines of a
// file are collected in memory, so that the run writes each file with one write;
// console lines go out as they come.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace vantu {

class Lines {
public:
    explicit Lines(std::string& text) : text_(&text) {}
    explicit Lines(std::ostream& out) : out_(&out) {}

    void line(std::string_view text) {
        if (text_) {
            text_->append(text);
            text_->push_back('\n');
        } else {
            *out_ << text << '\n';
        }
    }
    void blank(int count = 1) {
        for (int i = 0; i < count; ++i) line({});
    }

private:
    std::string* text_ = nullptr;
    std::ostream* out_ = nullptr;
};

}  // namespace vantu
