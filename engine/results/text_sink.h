// Text built in a piece of about 64 KB that goes to its stream whenever it is full, so
// that a large results file never stands whole in memory (fresh pages cost more here
// than writes).
#pragma once

#include <ostream>
#include <string>

namespace vantu::results {

class TextSink {
public:
    explicit TextSink(std::ostream& out) : out_(out) { text_.reserve(kPiece + 4096); }
    ~TextSink() { flush(); }
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;

    // The piece to append to; call written() after each value or line.
    std::string& text() { return text_; }
    void written() {
        if (text_.size() >= kPiece) flush();
    }
    // Room for `size` more characters at the end of the piece, to write through a
    // pointer; then written(end) with the end of what was written there.
    char* room(size_t size) {
        const size_t start = text_.size();
        text_.resize(start + size);
        return text_.data() + start;
    }
    void written(const char* end) {
        text_.resize(static_cast<size_t>(end - text_.data()));
        written();
    }
    void flush() {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

private:
    static constexpr size_t kPiece = 65536;
    std::ostream& out_;
    std::string text_;
};

}  // namespace vantu::results
