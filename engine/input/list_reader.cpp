#include "input/list_reader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <utility>

#include "input/input_error.h"

namespace vantu {
namespace {

// Blanks between items: blank, tab, carriage return, form feed, vertical tab.
constexpr auto kBlank = [] {
    std::array<bool, 256> blank{};
    for (unsigned char c : {' ', '\t', '\r', '\f', '\v'}) blank[c] = true;
    return blank;
}();

bool isBlank(char c) { return kBlank[static_cast<unsigned char>(c)]; }

// The common numbers of the files, such as "-12.375" or "1.25E+01", read at once: the
// digits as an integer of at most 19 digits and a power of ten of at most 22, both exact
// in double precision, so that one multiplication or division rounds correctly. False
// for anything else, which from_chars then reads.
bool parseSimpleNumber(std::string_view token, double& value) {
    const char* p = token.data();
    const char* const end = p + token.size();
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    std::uint64_t digits = 0;
    int count = 0, scale = 0;
    bool point = false;
    for (; p != end; ++p) {
        if (*p >= '0' && *p <= '9') {
            if (++count > 19) return false;
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
            if (point) --scale;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (count == 0) return false;
    if (p != end) {
        if (*p != 'e' && *p != 'E' && *p != 'd' && *p != 'D') return false;
        ++p;
        const bool negativeExponent = p != end && *p == '-';
        if (p != end && (*p == '-' || *p == '+')) ++p;
        int exponent = 0, exponentDigits = 0;
        for (; p != end && *p >= '0' && *p <= '9'; ++p) {
            if (++exponentDigits > 3) return false;
            exponent = exponent * 10 + (*p - '0');
        }
        if (exponentDigits == 0 || p != end) return false;
        scale += negativeExponent ? -exponent : exponent;
    }
    constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digits > (std::uint64_t{1} << 53) || scale < -22 || scale > 22) return false;
    const double d = static_cast<double>(digits);
    value = scale < 0 ? d / kPowers[-scale] : d * kPowers[scale];
    if (negative) value = -value;
    return true;
}

// Parses a whole token as a finite number: an optional sign, digits with an optional
// point, an optional exponent written with E or D (either case).
bool parseNumber(std::string_view token, double& value) {
    if (!token.empty() && token[0] == '+') token.remove_prefix(1);
    if (parseSimpleNumber(token, value)) return true;
    if (token.empty()) return false;
    // from_chars also takes "inf", "nan" and hexadecimal digits: only plain decimal
    // text is a number here.
    bool fortranExponent = false;
    for (char c : token) {
        if (c == 'd' || c == 'D') fortranExponent = true;
        else if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+')) return false;
    }
    std::string written;
    if (fortranExponent) {
        written = token;
        for (char& c : written)
            if (c == 'd' || c == 'D') c = 'e';
        token = written;
    }
    const char* last = token.data() + token.size();
    const auto result = std::from_chars(token.data(), last, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != last) return false;
    return std::isfinite(value);
}

// The token as it stands in a message, cut short when it is long.
std::string quoted(std::string_view token) {
    if (token.size() <= 40) return "\"" + std::string(token) + "\"";
    return "\"" + std::string(token.substr(0, 40)) + "...\"";
}

}  // namespace

std::string ItemName::str() const {
    std::string name(text_);
    if (numbered_) {
        name += ' ' + std::to_string(number_);
        if (!field_.empty()) name.append(", ").append(field_);
    }
    return name;
}

ListReader ListReader::fromFile(const std::string& path, std::string_view role) {
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*file) throw InputError("cannot open the " + std::string(role) + " \"" + path + "\"");
    return ListReader(path, role, std::move(file));
}

ListReader::ListReader(std::string fileName, std::string content)
    : fileName_(std::move(fileName)), content_(std::move(content)) {
    takeLine();
}

ListReader::ListReader(std::string fileName, std::string_view role, std::unique_ptr<std::istream> source)
    : fileName_(std::move(fileName)), role_(role), source_(std::move(source)) {
    takeLine();
}

bool ListReader::readPiece() {
    if (!source_) return false;
    // The lines before the current one are done with.
    content_.erase(0, lineStart_);
    position_ -= lineStart_;
    lineStart_ = 0;
    constexpr std::size_t kPiece = std::size_t{1} << 14;
    const std::size_t size = content_.size();
    content_.resize(size + kPiece);
    source_->read(content_.data() + size, static_cast<std::streamsize>(kPiece));
    const auto got = static_cast<std::size_t>(source_->gcount());
    content_.resize(size + got);
    if (source_->bad()) throw InputError("cannot read the " + role_ + " \"" + fileName_ + "\"");
    if (!*source_) source_.reset();  // read through
    return got > 0;
}

void ListReader::takeLine() {
    lineStart_ = position_;
    std::size_t feed = content_.find('\n', lineStart_);
    while (feed == std::string::npos) {
        const std::size_t searched = content_.size() - lineStart_;
        if (!readPiece()) break;  // the piece moves the line to the start of content_
        feed = content_.find('\n', lineStart_ + searched);
    }
    lineEnd_ = feed == std::string::npos ? content_.size() : feed;
    // Lines end with a line feed (a carriage return before it is a blank); a last
    // line without one counts too.
    if (lineStart_ < content_.size() && line_ + 1 > lineCount_) lineCount_ = line_ + 1;
}

void ListReader::fail(std::size_t line, const ItemName& item, std::string_view what) const {
    std::ostringstream msg;
    msg << fileName_;
    if (line < lineCount_)
        msg << ", line " << (line + 1);
    else
        msg << ", after its last line (" << lineCount_ << ")";
    msg << ": " << item.str() << ": " << what;
    throw InputError(msg.str());
}

void ListReader::refuse(const ItemName& item, std::string_view what) const { fail(tokenLine_, item, what); }

void ListReader::nextLine() {
    position_ = lineEnd_ < content_.size() ? lineEnd_ + 1 : content_.size();
    ++line_;
    takeLine();
}

void ListReader::beginRecord() {
    if (recordUsedLine_) {
        nextLine();
        recordUsedLine_ = false;
    }
}

std::string ListReader::text(const ItemName& item, std::size_t keep) {
    beginRecord();
    if (line_ >= lineCount_) fail(line_, item, "the file ends before this line");
    tokenLine_ = line_;
    std::string_view line(content_.data() + lineStart_, lineEnd_ - lineStart_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string value(line.substr(0, keep));
    nextLine();
    return value;
}

std::string_view ListReader::nextToken(const ItemName& item) {
    while (line_ < lineCount_) {
        const char* const text = content_.data();
        const char* const end = text + lineEnd_;
        const char* p = text + position_;
        while (p != end && isBlank(*p)) ++p;
        if (p != end) {
            const char* const start = p;
            while (p != end && !isBlank(*p)) ++p;
            position_ = static_cast<std::size_t>(p - text);
            recordUsedLine_ = true;
            tokenLine_ = line_;
            return {start, static_cast<std::size_t>(p - start)};
        }
        nextLine();
    }
    fail(line_, item, "the file ends before this item");
}

double ListReader::real(const ItemName& item) {
    const std::string_view token = nextToken(item);
    double value = 0;
    if (!parseNumber(token, value)) refuse(item, quoted(token) + " is not a number");
    return value;
}

int ListReader::integer(const ItemName& item) {
    const std::string_view token = nextToken(item);
    double value = 0;
    if (!parseNumber(token, value)) refuse(item, quoted(token) + " is not a number");
    if (value != std::trunc(value)) refuse(item, quoted(token) + " is not a whole number");
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        refuse(item, quoted(token) + " is out of range");
    return static_cast<int>(value);
}

}  // namespace vantu
