#include "input/list_reader.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "input/input_error.h"

namespace vantu {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// Parses a whole token as a finite number: an optional sign, digits with an optional
// point, an optional exponent written with E or D (either case).
bool parseNumber(std::string token, double& value) {
    if (token.empty()) return false;
    if (token[0] == '+') token.erase(0, 1);
    for (char& c : token)
        if (c == 'd' || c == 'D') c = 'e';
    // from_chars also takes "inf", "nan" and hexadecimal digits: only plain decimal
    // text is a number here.
    for (char c : token)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+')) return false;
    const char* first = token.data();
    const char* last = token.data() + token.size();
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != last) return false;
    return std::isfinite(value);
}

// The token as it stands in a message, cut short when it is long.
std::string quoted(const std::string& token) {
    if (token.size() <= 40) return "\"" + token + "\"";
    return "\"" + token.substr(0, 40) + "...\"";
}

}  // namespace

ListReader ListReader::fromFile(const std::string& path, std::string_view role) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputError("cannot open the " + std::string(role) + " \"" + path + "\"");
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw InputError("cannot read the " + std::string(role) + " \"" + path + "\"");
    return ListReader(path, content.str());
}

ListReader::ListReader(std::string fileName, std::string_view content) : fileName_(std::move(fileName)) {
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        start = end + 1;
    }
}

void ListReader::fail(std::size_t line, std::string_view item, std::string_view what) const {
    std::ostringstream msg;
    msg << fileName_;
    if (line < lines_.size())
        msg << ", line " << (line + 1);
    else
        msg << ", after its last line (" << lines_.size() << ")";
    msg << ": " << item << ": " << what;
    throw InputError(msg.str());
}

void ListReader::refuse(std::string_view item, std::string_view what) const { fail(tokenLine_, item, what); }

void ListReader::beginRecord() {
    if (recordUsedLine_) {
        ++line_;
        column_ = 0;
        recordUsedLine_ = false;
    }
}

std::string ListReader::text(std::string_view item, std::size_t keep) {
    beginRecord();
    if (line_ >= lines_.size()) fail(line_, item, "the file ends before this line");
    tokenLine_ = line_;
    std::string value = lines_[line_].substr(0, keep);
    ++line_;
    column_ = 0;
    return value;
}

std::string ListReader::nextToken(std::string_view item) {
    while (line_ < lines_.size()) {
        const std::string& line = lines_[line_];
        while (column_ < line.size() && isBlank(line[column_])) ++column_;
        if (column_ < line.size()) {
            const std::size_t start = column_;
            while (column_ < line.size() && !isBlank(line[column_])) ++column_;
            recordUsedLine_ = true;
            tokenLine_ = line_;
            return line.substr(start, column_ - start);
        }
        ++line_;
        column_ = 0;
    }
    fail(line_, item, "the file ends before this item");
}

double ListReader::real(std::string_view item) {
    const std::string token = nextToken(item);
    double value = 0;
    if (!parseNumber(token, value)) refuse(item, quoted(token) + " is not a number");
    return value;
}

int ListReader::integer(std::string_view item) {
    const std::string token = nextToken(item);
    double value = 0;
    if (!parseNumber(token, value)) refuse(item, quoted(token) + " is not a number");
    if (value != std::trunc(value)) refuse(item, quoted(token) + " is not a whole number");
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<int>::max()))
        refuse(item, quoted(token) + " is out of range");
    return static_cast<int>(value);
}

}  // namespace vantu
