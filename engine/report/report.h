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

// A stream buffer that takes every character and keeps none: the lines of an output
// that a run does not make.
class DiscardBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

}  // namespace vantu
