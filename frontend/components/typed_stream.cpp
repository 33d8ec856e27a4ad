/*
 * Encodes and decodes a tagged byte stream in which each value is a one-byte tag followed by its
 * payload. Integers are four bytes, low byte first; booleans are a tag alone; text and reals are a
 * four-byte length and then their bytes; lists are a list tag, tagged elements and an end-of-list
 * tag. The reader moves position_ through bytes_ and throws StreamError for a wrong tag, a length
 * out of range or an early end of data.
 */
#include "components/typed_stream.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vantu {
namespace {

// Limits that no column definition comes near; beyond them the stream is damaged.
constexpr std::int32_t kMaxTextLength = 1 << 20;
// Text of up to 1 MiB and lists of up to 65536 entries are read; more is refused.
constexpr size_t kMaxListLength = 1 << 16;

}  // namespace

void TypedStreamWriter::putInt(std::int32_t value) {
    // Bytes go low first whatever the host's byte order: 258 is written 02 01 00 00, and -1,
    // through the unsigned cast, FF FF FF FF.
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) put(static_cast<std::uint8_t>(u >> (8 * i)));
}

void TypedStreamWriter::writeInteger(std::int32_t value) {
    put(kTagInteger);
    putInt(value);
}

void TypedStreamWriter::writeBoolean(bool value) { put(value ? kTagTrue : kTagFalse); }

void TypedStreamWriter::writeText(const std::string& value) {
    put(kTagText);
    putInt(static_cast<std::int32_t>(value.size()));
    bytes_ += value;
}

void TypedStreamWriter::writeReal(long double value) {
    // Shortest decimal text that reads back to the same extended value, whatever the
    // locale.
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    put(kTagReal);
    // The text is stored with a length and no terminator; readReal accepts at most 64 bytes, the
    // size of this buffer.
    const std::string text(buf, result.ptr);
    putInt(static_cast<std::int32_t>(text.size()));
    bytes_ += text;
}

void TypedStreamWriter::writeTextList(const std::vector<std::string>& values) {
    // Lists carry no count; the reader reads elements until it meets the end-of-list tag.
    put(kTagList);
    for (const std::string& v : values) writeText(v);
    put(kTagEndOfList);
}

void TypedStreamWriter::writeIntegerList(const std::vector<std::int32_t>& values) {
    put(kTagList);
    for (std::int32_t v : values) writeInteger(v);
    put(kTagEndOfList);
}

std::uint8_t TypedStreamReader::take() {
    if (position_ >= bytes_.size()) throw StreamError("Stream read error: unexpected end of stream");
    return static_cast<std::uint8_t>(bytes_[position_++]);
}

std::int32_t TypedStreamReader::takeInt() {
    std::uint32_t u = 0;
    // Rebuilds the value from the low byte up, the reverse of putInt.
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(take()) << (8 * i);
    return static_cast<std::int32_t>(u);
}

std::uint8_t TypedStreamReader::peekTag() const {
    // At the end of data this returns 0 rather than throwing, leaving the error to the read that
    // follows.
    return position_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[position_]) : 0;
}

void TypedStreamReader::expect(std::uint8_t tag, const char* what) {
    const std::uint8_t found = take();
    if (found != tag) throw StreamError(std::string("Invalid property value: ") + what + " expected");
}

std::int32_t TypedStreamReader::readInteger() {
    expect(kTagInteger, "integer");
    return takeInt();
}

bool TypedStreamReader::readBoolean() {
    const std::uint8_t tag = take();
    if (tag == kTagTrue) return true;
    if (tag == kTagFalse) return false;
    throw StreamError("Invalid property value: boolean expected");
}

std::string TypedStreamReader::readText() {
    expect(kTagText, "text");
    const std::int32_t length = takeInt();
    // The negative check comes before the cast to size_t, and the length is checked against the
    // bytes left before substr.
    if (length < 0 || length > kMaxTextLength || static_cast<size_t>(length) > bytes_.size() - position_)
        throw StreamError("Stream read error: text length out of range");
    std::string text = bytes_.substr(position_, static_cast<size_t>(length));
    position_ += static_cast<size_t>(length);
    return text;
}

long double TypedStreamReader::readReal() {
    expect(kTagReal, "real");
    const std::int32_t length = takeInt();
    if (length <= 0 || length > 64 || static_cast<size_t>(length) > bytes_.size() - position_)
        throw StreamError("Stream read error: real out of range");
    const std::string text = bytes_.substr(position_, static_cast<size_t>(length));
    position_ += static_cast<size_t>(length);
    long double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must parse to a finite value, so trailing characters, NaN and infinity are
    // refused.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        throw StreamError("Invalid property value: real expected");
    return value;
}

std::vector<std::string> TypedStreamReader::readTextList() {
    expect(kTagList, "list");
    std::vector<std::string> values;
    while (peekTag() != kTagEndOfList) {
        if (values.size() >= kMaxListLength) throw StreamError("Stream read error: list too long");
        values.push_back(readText());
    }
    // Consumes the end-of-list tag that stopped the loop.
    take();
    return values;
}

std::vector<std::int32_t> TypedStreamReader::readIntegerList() {
    expect(kTagList, "list");
    std::vector<std::int32_t> values;
    while (peekTag() != kTagEndOfList) {
        if (values.size() >= kMaxListLength) throw StreamError("Stream read error: list too long");
        values.push_back(readInteger());
    }
    take();
    return values;
}

}  // namespace vantu
