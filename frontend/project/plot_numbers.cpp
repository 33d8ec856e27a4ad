#include "project/plot_numbers.h"

#include <algorithm>
#include <string>

#include "input/number_token.h"

namespace vantu {
namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// "0.1000-319" as "0.1000E-319": a mantissa with a point and digits, then the exponent's
// sign and three digits. False for anything else.
bool withExponentLetter(std::string_view word, std::string& standard) {
    constexpr size_t kExponentDigits = 3;
    if (word.size() < kExponentDigits + 3) return false;
    const size_t sign = word.size() - kExponentDigits - 1;
    if (word[sign] != '+' && word[sign] != '-') return false;
    const std::string_view exponent = word.substr(sign + 1);
    if (!std::all_of(exponent.begin(), exponent.end(), digit)) return false;
    std::string_view mantissa = word.substr(0, sign);
    if (!mantissa.empty() && (mantissa[0] == '-' || mantissa[0] == '+')) mantissa.remove_prefix(1);
    if (mantissa.find('.') == std::string_view::npos || !std::any_of(mantissa.begin(), mantissa.end(), digit))
        return false;
    if (!std::all_of(mantissa.begin(), mantissa.end(), [](char c) { return digit(c) || c == '.'; })) return false;
    if (std::count(mantissa.begin(), mantissa.end(), '.') != 1) return false;
    standard = std::string(word.substr(0, sign)) + "E" + std::string(word.substr(sign));
    return true;
}

}  // namespace

PlotNumber readPlotNumber(std::string_view word, long double& value) {
    if (readNumberToken(word, value) == NumberToken::kNumber) return PlotNumber::kNumber;
    std::string standard;
    if (withExponentLetter(word, standard) && readNumberToken(standard, value) == NumberToken::kNumber)
        return PlotNumber::kNumber;
    if (!word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c == '*'; }))
        return PlotNumber::kTooWide;
    return PlotNumber::kNotANumber;
}

}  // namespace vantu
