// Feeds the evaluator random texts and a few long pathological ones. Every text must give
// a finite value or an EAssignError; any other exception fails the run (a crash or a
// sanitizer report fails it anyway).
//
//   evaluator_random_inputs [COUNT]     (COUNT random texts, default 20000, fixed seed)

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "components/evaluator.h"

namespace {

// Returns false (after saying why) when the text breaks the evaluator's contract.
bool check(const std::string& text) {
    try {
        const long double value = vantu::evaluator::evaluate(text);
        if (!std::isfinite(value)) {
            std::fprintf(stderr, "not finite for \"%s\"\n", text.c_str());
            return false;
        }
    } catch (const vantu::EAssignError&) {
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unexpected exception \"%s\" for \"%s\"\n", e.what(), text.c_str());
        return false;
    } catch (...) {
        std::fprintf(stderr, "unexpected exception for \"%s\"\n", text.c_str());
        return false;
    }
    return true;
}

std::string repeated(std::string_view part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

std::vector<std::string> pathologicalTexts() {
    return {
        repeated("(", 5000),
        repeated("(", 5000) + "1" + repeated(")", 5000),
        repeated(")", 5000),
        repeated("()", 3000),
        repeated("(1)", 3000),
        repeated("sqrt", 3000) + "16",
        repeated("sqrt(", 2000) + "16" + repeated(")", 2000),
        "9" + repeated("!", 3000),
        repeated("9!", 2000),
        repeated("9!*", 2000) + "9",
        "1754!*1754!",
        repeated("-", 20000),
        repeated("-", 20000) + "1",
        repeated("1-", 10000) + "1",
        repeated("2^", 3000) + "2",
        repeated("$", 5000),
        "$" + repeated("F", 5000),
        repeated("9", 20000),
        "0." + repeated("0", 20000) + "1",
        "1e" + repeated("9", 5000),
        "1e-" + repeated("9", 5000),
        repeated("pi*", 3000) + "e",
        repeated(" ", 10000),
    };
}

const std::vector<std::string_view>& pieces() {
    static const std::vector<std::string_view> list{
        "0", "1", "2", "3", "5", "7", "9", "0.5", "1E", "e", "E", ".", "-", "--", "+", "*", "/", "%", "&",
        "|", "=", "^", "!", "$", "(", ")", " ", "\t", "pi", "-pi", "-e", "arctanh", "arctan", "cotan", "tanh",
        "tan", "arccosh", "arccos", "cosh", "cosec", "cos", "sec", "arcsinh", "arcsin", "sinh", "sin", "csc",
        "abs", "frac", "int", "ln", "round", "ceil", "floor", "log", "sqrt", "FF", "a", "x", "1754", "1E4000",
        "2147483648", "9223372036854775808"};
    return list;
}

std::string randomText(std::mt19937& random) {
    const int length = std::uniform_int_distribution<int>(0, 300)(random);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<std::size_t> piece(0, pieces().size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text;
    while (static_cast<int>(text.size()) < length) {
        const int k = kind(random);
        if (k == 0)
            text.push_back(static_cast<char>(byte(random)));
        else
            text += pieces()[piece(random)];
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20000;
    int failures = 0;
    for (const std::string& text : pathologicalTexts())
        if (!check(text)) ++failures;

    std::mt19937 random(20140604u);
    for (long i = 0; i < count; ++i)
        if (!check(randomText(random))) ++failures;

    std::printf("%ld random and %zu pathological texts, %d failures\n", count, pathologicalTexts().size(), failures);
    return failures == 0 ? 0 : 1;
}
