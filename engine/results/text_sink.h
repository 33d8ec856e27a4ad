// Text built in a piece of about 64 KB that goes to its stream whenever it is full, so
// that a large results file never stands whole in memory (fresh pages cost more here
// than writes). Values are written straight into the piece through a pointer, without
// clearing the room first.
#pragma once

#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

namespace vantu::results {

class TextSink {
public:
    explicit TextSink(std::ostream& out) : out_(out), piece_(std::make_unique_for_overwrite<char[]>(capacity_)) {}
    ~TextSink() { flush(); }
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;

    void append(std::string_view text) {
        if (text.size() > capacity_ - used_) {
            flush();
            if (text.size() > capacity_) {
                out_.write(text.data(), static_cast<std::streamsize>(text.size()));
                return;
            }
        }
        std::memcpy(piece_.get() + used_, text.data(), text.size());
        used_ += text.size();
        if (used_ >= kPiece) flush();
    }
    void append(char c) { append(std::string_view(&c, 1)); }

    // Room for `size` more characters, to write through a pointer; then written(end)
    // with the end of what was written there.
    char* room(size_t size) {
        if (size > capacity_ - used_) {
            flush();
            if (size > capacity_) {
                piece_ = std::make_unique_for_overwrite<char[]>(size);
                capacity_ = size;
            }
        }
        return piece_.get() + used_;
    }
    void written(const char* end) {
        used_ = static_cast<size_t>(end - piece_.get());
        if (used_ >= kPiece) flush();
    }
    void flush() {
        out_.write(piece_.get(), static_cast<std::streamsize>(used_));
        used_ = 0;
    }

private:
    static constexpr size_t kPiece = 65536;  // written out once this much is there
    std::ostream& out_;
    size_t capacity_ = kPiece + 16384;       // room for a line or a row beyond it
    std::unique_ptr<char[]> piece_;
    size_t used_ = 0;
};

}  // namespace vantu::results
