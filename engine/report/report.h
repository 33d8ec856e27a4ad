// Line output of the text report and of the console: each line is written with the
// platform's line end; blank lines are empty lines.
#pragma once

#include <ostream>
#include <string_view>

namespace vantu {

class Lines {
public:
    explicit Lines(std::ostream& out) : out_(out) {}
    void line(std::string_view text) { out_ << text << '\n'; }
    void blank(int count = 1) {
        for (int i = 0; i < count; ++i) out_ << '\n';
    }
    std::ostream& stream() { return out_; }

private:
    std::ostream& out_;
};

}  // namespace vantu
