// The word reader: lines as they stand, words between blanks and tabs, numbers with "."
// whatever the locale, and its input errors with their line and item.
#include "project/word_reader.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/temp_dir.h"

namespace vantu {
namespace {

// The message given when a read runs past the end of the text.
const char* const kIncomplete = "This file is either invalid or incomplete.";

// Builds the expected message: line and item, then \r and the reason.
std::string floatError(int line, int item) {
    return "Error on Line " + std::to_string(line) + " Item " + std::to_string(item) +
           "\rA floating point number was expected but not found.";
}
std::string integerError(int line, int item) {
    return "Error on Line " + std::to_string(line) + " Item " + std::to_string(item) +
           "\rAn integer was expected but not found.";
}

// ReadLine strips only the line end, so leading and trailing blanks and tabs stay. After a line is
// read, lineNumber already names the following line.
TEST(WordReader, LinesAreReturnedUntrimmedWithEitherLineEnd) {
    TWordReader in("f", "  Title with  blanks\t \r\nsecond\nthird\r\n");
    EXPECT_EQ(in.ReadLine(), "  Title with  blanks\t ");
    EXPECT_EQ(in.ReadLine(), "second");
    EXPECT_EQ(in.lineNumber(), 3);
    EXPECT_EQ(in.ReadLine(), "third");
    EXPECT_TRUE(in.AtEnd());
    try {
        in.ReadLine();
        FAIL() << "no error";
    } catch (const EInputError& e) {
        EXPECT_EQ(std::string(e.what()), kIncomplete);
    }
}

// A lone CR ends a line as LF and CR LF do.
TEST(WordReader, LoneCarriageReturnEndsALine) {
    TWordReader in("f", "Title\r1 2\r\n3\n\r4");
    EXPECT_EQ(in.ReadLine(), "Title");
    EXPECT_EQ(in.WordsInLine(), 2);
    // The order of the two calls is unspecified, so their sum is checked, which is 3 in either
    // order.
    EXPECT_EQ(in.ReadInteger() + in.ReadInteger(), 3);
    EXPECT_EQ(in.ReadInteger(), 3);
    EXPECT_EQ(in.ReadInteger(), 4);
    EXPECT_EQ(in.lineNumber(), 5);
    EXPECT_TRUE(in.AtEnd());
}

TEST(WordReader, WordsAreSeparatedByRunsOfBlanksAndTabs) {
    TWordReader in("f", " 1.5 \t\t-2   3e2\t\r\n4\r\n");
    EXPECT_EQ(in.WordsInLine(), 3);
    EXPECT_EQ(in.ReadFloat(), 1.5L);
    EXPECT_EQ(in.ReadFloat(), -2);
    EXPECT_EQ(in.ReadFloat(), 300);
    EXPECT_FALSE(in.AtEnd());
    // Once the current line's words run out, the next read moves to the following line, and
    // lineNumber gives the line of the word read.
    EXPECT_EQ(in.ReadInteger(), 4);  // the next line, once this one is used up
    EXPECT_EQ(in.lineNumber(), 2);
    EXPECT_TRUE(in.AtEnd());
}

// Empty and blank lines hold no words and are passed over.
TEST(WordReader, EmptyLinesArePassedOver) {
    TWordReader in("f", "1\r\n\r\n   \r\n\t\r\n2 3\r\n");
    EXPECT_EQ(in.ReadInteger(), 1);
    EXPECT_EQ(in.ReadInteger(), 2);
    EXPECT_EQ(in.lineNumber(), 5);
    EXPECT_EQ(in.WordsInLine(), 2);
}

// Accepted forms include a leading sign, a leading point, and exponents written with E or D in
// either case.
TEST(WordReader, NumbersItAccepts) {
    const struct {
        const char* word;
        long double value;
    } cases[] = {
        {"0", 0}, {"0.0", 0}, {"-0.5", -0.5L}, {"+4", 4}, {".25", 0.25L}, {"1E-7", 1e-7L}, {"1.25E+01", 12.5L},
        {"36.913717", 36.913717L}, {"1e3", 1000}, {"4D0", 4}, {"-2.5d-1", -0.25L},
        // the largest double for a decimal that rounds to it, though extended precision
        // would hold a larger value
        {"1.7976931348623158e308", std::numeric_limits<double>::max()},
        {"-1.7976931348623158e308", -std::numeric_limits<double>::max()},
    };
    for (const auto& c : cases) {
        TWordReader in("f", c.word);
        EXPECT_EQ(in.ReadFloat(), c.value) << c.word;
    }
}

// Up to ten floats are read, so each case hits its bad word. Empty lines still count in the line
// number. fullMessage appends the file name and line.
TEST(WordReader, FloatErrorNamesLineAndItem) {
    const struct {
        const char* content;
        int line, item;
    } cases[] = {
        {"1 2 x", 1, 3}, {"1,5", 1, 1}, {"1 2\r\n3 4 5 1.2.3", 2, 4}, {"1\r\n\r\n--1", 3, 1},
        {"1e", 1, 1},    {"nan", 1, 1}, {"inf", 1, 1},                {"0x10", 1, 1}, {"1e99999", 1, 1},
        {"1.79e3080", 1, 1},  // beyond double precision, which the engine reads
    };
    for (const auto& c : cases) {
        TWordReader in("project.vt6d", c.content);
        try {
            for (int k = 0; k < 10; ++k) in.ReadFloat();
            FAIL() << c.content;
        } catch (const EInputError& e) {
            EXPECT_EQ(std::string(e.what()), floatError(c.line, c.item)) << c.content;
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.fullMessage(), floatError(c.line, c.item) + "\r(project.vt6d, line " + std::to_string(c.line) + ")");
        }
    }
}

// A word holding bytes that do not show is shown once more, escaped, after the reason.
TEST(WordReader, InvisibleBytesOfAWordAreShownEscaped) {
    // The NUL case is built with an explicit length so that the string keeps its bytes past the
    // zero. Non-printing bytes are shown as \xHH, and NUL as \0.
    const struct {
        std::string content, shown;
    } cases[] = {
        {"1 \xEF\xBB\xBF" "2", "\\xEF\\xBB\\xBF2"},
        {std::string("1 2\0" "5", 5), "2\\05"},
        {"1 2\x01", "2\\x01"},
    };
    for (const auto& c : cases) {
        TWordReader in("f", c.content);
        in.ReadFloat();
        try {
            in.ReadFloat();
            FAIL() << c.shown;
        } catch (const EInputError& e) {
            EXPECT_EQ(std::string(e.what()), floatError(1, 2) + "\rThe item as written: \"" + c.shown + "\"");
        }
    }
}

// A whole number written with a fraction or exponent, such as 3.0 or 1E3, counts as an integer;
// 2.5 is refused. -2147483647 - 1 is written this way because 2147483648 does not fit an int
// literal.
TEST(WordReader, IntegersWithoutFractionWithinThirtyTwoBits) {
    const struct {
        const char* word;
        bool accepted;
        int value;
    } cases[] = {
        {"7", true, 7},           {"-2147483648", true, -2147483647 - 1}, {"2147483647", true, 2147483647},
        {"3.0", true, 3},         {"1E3", true, 1000},                    {"2147483648", false, 0},
        {"-2147483649", false, 0}, {"2.5", false, 0},                     {"x", false, 0},
    };
    for (const auto& c : cases) {
        TWordReader in("f", std::string("1 ") + c.word);
        // The leading "1" is read first, so a refusal names item 2.
        in.ReadInteger();
        if (c.accepted) {
            EXPECT_EQ(in.ReadInteger(), c.value) << c.word;
            continue;
        }
        try {
            in.ReadInteger();
            FAIL() << c.word;
        } catch (const EInputError& e) {
            EXPECT_EQ(std::string(e.what()), integerError(1, 2)) << c.word;
        }
    }
}

// The trailing empty line holds no words, so the second read reaches the end and reports the
// incomplete file. Empty text is at its end from the start.
TEST(WordReader, RunningOutOfWords) {
    TWordReader in("f", "1\r\n\r\n");
    in.ReadInteger();
    try {
        in.ReadFloat();
        FAIL() << "no error";
    } catch (const EInputError& e) {
        EXPECT_EQ(std::string(e.what()), kIncomplete);
    }
    TWordReader empty("f", "");
    EXPECT_TRUE(empty.AtEnd());
    EXPECT_THROW(empty.ReadInteger(), EInputError);
}

// RaiseInvalid reports the incomplete-file message at the line of the last word read.
TEST(WordReader, RaiseInvalidAtTheCurrentLine) {
    TWordReader in("p.vt6d", "1\r\n2 3\r\n");
    in.ReadInteger();
    in.ReadInteger();
    try {
        in.RaiseInvalid();
    } catch (const EInputError& e) {
        EXPECT_EQ(e.fullMessage(), std::string(kIncomplete) + "\r(p.vt6d, line 2)");
    }
}

TEST(WordReader, FromFile) {
    test::TempDir dir;
    test::writeFile(dir.file("a.txt"), "Title\r\n1 2\r\n");
    TWordReader in = TWordReader::fromFile(dir.file("a.txt"));
    EXPECT_EQ(in.ReadLine(), "Title");
    EXPECT_EQ(in.ReadInteger() + in.ReadInteger(), 3);
    try {
        TWordReader::fromFile(dir.file("none.txt"));
        FAIL() << "no error";
    } catch (const EInputError& e) {
        EXPECT_EQ(e.file(), dir.file("none.txt"));
        EXPECT_EQ(e.line(), 0);
    }
}

}  // namespace
}  // namespace vantu
