#include "input/list_reader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include "input/number_token.h"
#include "input/text_layout.h"

namespace vantu {
namespace {

// The token as it stands in a message, cut short when it is long.
std::string quoted(std::string_view token) {
    if (token.size() <= 40) return "\"" + escapedForMessage(token) + "\"";
    return "\"" + escapedForMessage(token.substr(0, 40)) + "...\"";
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
    // The lines before the current one are done with; the item read last is kept for
    // its message.
    if (token_.data() != keptToken_.data()) {
        keptToken_.assign(token_);
        token_ = keptToken_;
    }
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
    itemsOnLine_ = 0;
    std::size_t from = lineStart_;
    for (;;) {
        const std::size_t end = lineBreakAt(content_, from);
        // A CR that ends the text read so far may be the first half of a CR LF.
        const bool known = end < content_.size() && !(content_[end] == '\r' && end + 1 == content_.size());
        if (known || !source_) {
            lineEnd_ = end;
            break;
        }
        const std::size_t offset = end - lineStart_;
        const bool more = readPiece();  // the piece moves the line to the start of content_
        from = lineStart_ + offset;
        if (!more) {
            lineEnd_ = lineBreakAt(content_, from);
            break;
        }
    }
    // A last line without a line end counts too.
    if (lineStart_ < content_.size() && line_ + 1 > lineCount_) lineCount_ = line_ + 1;
}

void ListReader::fail(std::size_t line, std::size_t position, const ItemName& item, std::string_view what,
                      ItemError::Kind kind) const {
    std::ostringstream msg;
    msg << fileName_;
    const bool inFile = line < lineCount_;
    if (inFile)
        msg << ", line " << (line + 1);
    else
        msg << ", after its last line (" << lineCount_ << ")";
    const std::string name = item.str();
    msg << ": " << name << ": " << what;
    throw ItemError(msg.str(), kind, inFile ? line + 1 : lineCount_, inFile ? position : 0, name, std::string(what),
                    kind == ItemError::Kind::kEndOfFile ? std::string() : std::string(token_));
}

void ListReader::refuse(const ItemName& item, std::string_view what) const {
    fail(tokenLine_, tokenPosition_, item, what, ItemError::Kind::kRefused);
}

bool ListReader::moreOnLine() const {
    if (tokenLine_ != line_) return false;
    for (std::size_t p = position_; p < lineEnd_; ++p)
        if (!isItemSeparator(content_[p])) return true;
    return false;
}

void ListReader::nextLine() {
    position_ = afterLineBreak(content_, lineEnd_);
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
    if (line_ >= lineCount_) fail(line_, 0, item, "the file ends before this line", ItemError::Kind::kEndOfFile);
    tokenLine_ = line_;
    tokenPosition_ = 0;
    const std::string_view line(content_.data() + lineStart_, lineEnd_ - lineStart_);
    token_ = {};
    std::string value(line.substr(0, keep));
    nextLine();
    return value;
}

std::string_view ListReader::nextToken(const ItemName& item) {
    while (line_ < lineCount_) {
        const char* const text = content_.data();
        const char* const end = text + lineEnd_;
        const char* p = text + position_;
        while (p != end && isItemSeparator(*p)) ++p;
        if (p != end) {
            const char* const start = p;
            while (p != end && !isItemSeparator(*p)) ++p;
            position_ = static_cast<std::size_t>(p - text);
            recordUsedLine_ = true;
            tokenLine_ = line_;
            tokenPosition_ = ++itemsOnLine_;
            token_ = {start, static_cast<std::size_t>(p - start)};
            return token_;
        }
        nextLine();
    }
    fail(line_, 0, item, "the file ends before this item", ItemError::Kind::kEndOfFile);
}

template <typename Real>
Real ListReader::number(const ItemName& item) {
    const std::string_view token = nextToken(item);
    Real value = 0;
    switch (readNumberToken(token, value)) {
        case NumberToken::kNumber:
            return value;
        case NumberToken::kOutOfRange:
            fail(tokenLine_, tokenPosition_, item, quoted(token) + " is beyond the range of double precision numbers",
                 ItemError::Kind::kOutOfRange);
        case NumberToken::kNotANumber:
            break;
    }
    fail(tokenLine_, tokenPosition_, item, quoted(token) + " is not a number", ItemError::Kind::kNotANumber);
}

double ListReader::real(const ItemName& item) { return number<double>(item); }

long double ListReader::extended(const ItemName& item) { return number<long double>(item); }

int ListReader::integer(const ItemName& item) {
    const std::string_view token = nextToken(item);
    double value = 0;
    const NumberToken read = readNumberToken(token, value);
    const char* why = nullptr;
    if (read == NumberToken::kNotANumber)
        why = " is not a number";
    else if (read == NumberToken::kOutOfRange)
        why = " is out of range";
    else if (value != std::trunc(value))
        why = " is not a whole number";
    else if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        why = " is out of range";
    if (why) fail(tokenLine_, tokenPosition_, item, quoted(token) + why, ItemError::Kind::kNotAnInteger);
    return static_cast<int>(value);
}

}  // namespace vantu
