// A byte stream of tagged values (integers, booleans, texts, reals and lists), the
// form in which a grid table's column definitions are stored. Every value carries its
// type tag; reading checks the tag and the bounds, so a damaged stream is refused with
// a message instead of being misread.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantu {

class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TypedStreamWriter {
public:
    void writeInteger(std::int32_t value);
    void writeBoolean(bool value);
    void writeText(const std::string& value);
    void writeReal(long double value);
    void writeTextList(const std::vector<std::string>& values);
    void writeIntegerList(const std::vector<std::int32_t>& values);
    const std::string& bytes() const { return bytes_; }

private:
    void put(std::uint8_t byte) { bytes_.push_back(static_cast<char>(byte)); }
    void putInt(std::int32_t value);
    std::string bytes_;
};

class TypedStreamReader {
public:
    explicit TypedStreamReader(std::string bytes) : bytes_(std::move(bytes)) {}
    std::int32_t readInteger();
    bool readBoolean();
    std::string readText();
    long double readReal();
    std::vector<std::string> readTextList();
    std::vector<std::int32_t> readIntegerList();
    // The tag of the next value, without reading it (0 at the end).
    std::uint8_t peekTag() const;
    bool atEnd() const { return position_ >= bytes_.size(); }

private:
    std::uint8_t take();
    std::int32_t takeInt();
    void expect(std::uint8_t tag, const char* what);
    std::string bytes_;
    size_t position_ = 0;
};

// The type tags.
enum StreamTag : std::uint8_t {
    kTagInteger = 1, kTagFalse = 2, kTagTrue = 3, kTagText = 4, kTagReal = 5, kTagList = 6, kTagEndOfList = 7
};

}  // namespace vantu
