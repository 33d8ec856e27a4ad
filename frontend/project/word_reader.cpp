#include "project/word_reader.h"

#include "input/number_token.h"
#include "input/text_layout.h"
#include "project/input_messages.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace vantu {
namespace {

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isItemSeparator(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !isItemSeparator(line[i])) ++i;
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

}  // namespace

std::string EInputError::fullMessage() const {
    std::string text = what();
    if (!file_.empty()) {
        text += "\r(" + file_;
        if (line_ > 0) text += ", line " + std::to_string(line_);
        text += ")";
    }
    return text;
}

TWordReader TWordReader::fromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EInputError("Cannot open the file.", path, 0);  // the full message names it
    std::ostringstream content;
    content << in.rdbuf();
    return TWordReader(path, content.str());
}

TWordReader::TWordReader(std::string fileName, const std::string& content) : fileName_(std::move(fileName)) {
    for (std::string_view line : splitLines(content)) {
        words_.push_back(splitWords(line));
        lines_.emplace_back(line);
    }
}

std::string TWordReader::ReadLine() {
    if (line_ >= lines_.size()) throw EInputError(kIncompleteFile, fileName_, lineNumber());
    word_ = 0;
    return lines_[line_++];
}

const std::string& TWordReader::NextWord(int& position) {
    // The words of the current line, else those of the next line that has any: empty
    // lines are passed over.
    while (line_ < lines_.size() && word_ >= words_[line_].size()) {
        if (word_ > 0 || words_[line_].empty()) {
            ++line_;
            word_ = 0;
        } else {
            break;
        }
    }
    if (line_ >= lines_.size()) throw EInputError(kIncompleteFile, fileName_, static_cast<int>(lines_.size()));
    position = static_cast<int>(word_) + 1;
    return words_[line_][word_++];
}

EInputError TWordReader::ItemError(int position, const std::string& reason) const {
    return itemInputError(fileName_, lineNumber(), position, reason, words_[line_][static_cast<size_t>(position) - 1]);
}

long double TWordReader::ReadFloat() {
    int position = 0;
    const std::string& word = NextWord(position);
    long double value = 0;
    if (readNumberToken(word, value) != NumberToken::kNumber) throw ItemError(position, kFloatExpected);
    return value;
}

int TWordReader::ReadInteger() {
    int position = 0;
    const std::string& word = NextWord(position);
    long double value = 0;
    if (readNumberToken(word, value) != NumberToken::kNumber || value != std::trunc(value) ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        throw ItemError(position, kIntegerExpected);
    }
    return static_cast<int>(value);
}

int TWordReader::ReadCount(const std::string& what, int first, int last) {
    const int n = ReadInteger();
    if (n < first || n > last) {
        throw ItemError(static_cast<int>(word_),  // the word just read
                        "The number of " + what + " (" + std::to_string(n) + ") is outside " + std::to_string(first) +
                            " to " + std::to_string(last) + ".");
    }
    return n;
}

std::string TWordReader::ReadWord() {
    int position = 0;
    return NextWord(position);
}

void TWordReader::RaiseItemError(const std::string& reason) const { throw ItemError(static_cast<int>(word_), reason); }

int TWordReader::WordsInLine() const {
    return line_ < words_.size() ? static_cast<int>(words_[line_].size()) : 0;
}

void TWordReader::RaiseInvalid() const {
    throw EInputError(kIncompleteFile, fileName_, std::min(lineNumber(), static_cast<int>(lines_.size())));
}

bool TWordReader::AtEnd() const {
    for (size_t l = line_; l < words_.size(); ++l) {
        const size_t used = l == line_ ? word_ : 0;
        if (words_[l].size() > used) return false;
    }
    return true;
}

}  // namespace vantu
