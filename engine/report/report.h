// Line output of the text report, the plot data file and the console: each line is
// written with the platform's line end; blank lines are empty lines. Lines go straight
// into the stream's buffer.
#pragma once

#include <ostream>
#include <streambuf>
#include <string_view>

namespace vantu {

class Lines {
public:
    explicit Lines(std::ostream& out) : out_(*out.rdbuf()) {}

    void line(std::string_view text) {
        out_.sputn(text.data(), static_cast<std::streamsize>(text.size()));
        out_.sputc('\n');
    }
    void blank(int count = 1) {
        for (int i = 0; i < count; ++i) out_.sputc('\n');
    }

private:
    std::streambuf& out_;
};

}  // namespace vantu
