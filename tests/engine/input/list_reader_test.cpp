#include "input/list_reader.h"

#include <gtest/gtest.h>

#include <cstring>

#include "input/input_error.h"
#include "support/temp_dir.h"

namespace vantu {
namespace {

// The message of the InputError that `f` raises, or "" when it raises none.
template <typename Fn>
std::string errorOf(Fn f) {
    try {
        f();
    } catch (const InputError& e) {
        return e.what();
    }
    return "";
}

TEST(ListReader, RecordsStartOnNewLinesAndSkipTheRestOfTheirLast) {
    ListReader in("p.vt6d", "1 2 3 extra words\r\n4\t5\r\n\r\n   \r\n6 7\r\n8\r\n");
    in.beginRecord();
    EXPECT_EQ(in.integer("a"), 1);
    EXPECT_EQ(in.integer("b"), 2);
    // the next record begins on line 2; "3 extra words" is skipped
    in.beginRecord();
    EXPECT_EQ(in.real("c"), 4);
    EXPECT_EQ(in.real("d"), 5);
    // a record with more items than its line continues on the next lines, past empty ones
    EXPECT_EQ(in.real("e"), 6);
    in.beginRecord();
    EXPECT_EQ(in.real("f"), 8);
}

TEST(ListReader, NumberForms) {
    ListReader in("p", "1. .5 -2.5E+01 1d3 +7 1E-7 2.0 3e0");
    in.beginRecord();
    EXPECT_EQ(in.real("a"), 1.0);
    EXPECT_EQ(in.real("b"), 0.5);
    EXPECT_EQ(in.real("c"), -25.0);
    EXPECT_EQ(in.real("d"), 1000.0);
    EXPECT_EQ(in.real("e"), 7.0);
    EXPECT_EQ(in.real("f"), 1e-7);
    EXPECT_EQ(in.integer("g"), 2);
    EXPECT_EQ(in.integer("h"), 3);
}

TEST(ListReader, TextRecordsKeepSeventyTwoCharactersAndMayBeEmpty) {
    const std::string longTitle(80, 'x');
    ListReader in("p", longTitle + "\r\n\r\n  Job 7  \n5\n");
    EXPECT_EQ(in.text("title"), std::string(72, 'x'));
    EXPECT_EQ(in.text("designer"), "");
    EXPECT_EQ(in.text("job"), "  Job 7  ");
    in.beginRecord();
    EXPECT_EQ(in.integer("n"), 5);
}

TEST(ListReader, ErrorsNameFileLineAndItem) {
    EXPECT_EQ(errorOf([] {
                  ListReader in("p.vt6d", "1 2\n3 x4 5\n");
                  in.beginRecord();
                  in.real("a");
                  in.beginRecord();
                  in.real("b");
                  in.real("modulus");
              }),
              "p.vt6d, line 2: modulus: \"x4\" is not a number");
    EXPECT_EQ(errorOf([] {
                  ListReader in("p.vt6d", "1\n");
                  in.beginRecord();
                  in.real("a");
                  in.beginRecord();
                  in.real("b");
              }),
              "p.vt6d, after its last line (1): b: the file ends before this item");
    EXPECT_EQ(errorOf([] {
                  ListReader in("p.vt6d", "2.5\n");
                  in.beginRecord();
                  in.integer("pile type");
              }),
              "p.vt6d, line 1: pile type: \"2.5\" is not a whole number");
    EXPECT_EQ(errorOf([] {
                  ListReader in("p.vt6d", "");
                  in.text("title");
              }),
              "p.vt6d, after its last line (0): title: the file ends before this line");
}

TEST(ListReader, RefusesWhatIsNotAPlainDecimalNumber) {
    for (const char* token : {"nan", "inf", "0x10", "1,5", "1.2.3", "--1", "1e", "1e999", "-"}) {
        ListReader in("p", token);
        in.beginRecord();
        EXPECT_NE(errorOf([&] { in.real("v"); }), "") << token;
    }
}

// A file is read in pieces of 16 KiB: items and lines that straddle the pieces read
// as they do from the whole text at once.
TEST(ListReader, LongFilesReadAcrossPieces) {
    std::string content = std::string(65533, ' ') + "1234.5 6\r\n";  // the number spans byte 65536, 4 x 16 KiB
    content += std::string(70000, 'y') + "\r\n";                     // a text line over five pieces
    for (int k = 1; k <= 20000; ++k) content += std::to_string(k) + "\r\n";
    test::TempDir dir;
    const std::string path = dir.file("long.cpt");
    test::writeFile(path, content);

    ListReader fromFile = ListReader::fromFile(path, "CPT file");
    ListReader whole(path, content);
    for (ListReader* in : {&fromFile, &whole}) {
        in->beginRecord();
        EXPECT_EQ(in->real("a"), 1234.5);
        EXPECT_EQ(in->integer("b"), 6);
        EXPECT_EQ(in->text("title"), std::string(72, 'y'));
        long long sum = 0;
        for (int k = 1; k <= 20000; ++k) {
            in->beginRecord();
            sum += in->integer("point");
        }
        EXPECT_EQ(sum, 20000LL * 20001 / 2);
        in->beginRecord();
        EXPECT_EQ(errorOf([&] { in->real("one more"); }),
                  path + ", after its last line (20002): one more: the file ends before this item");
    }
}

// An integer item is a whole number within the 32-bit range, its bounds included; beyond
// them it is refused, never cast.
TEST(ListReader, IntegersWithinThirtyTwoBits) {
    struct Case {
        const char* token;
        bool accepted;
        int value;
    };
    for (const Case& c : {Case{"2147483647", true, 2147483647}, Case{"-2147483648", true, -2147483647 - 1},
                          Case{"2147483647.0", true, 2147483647}, Case{"2147483648", false, 0},
                          Case{"-2147483649", false, 0}, Case{"3e9", false, 0}, Case{"-1e10", false, 0},
                          Case{"1e308", false, 0}, Case{"-0", true, 0}, Case{"0", true, 0},
                          Case{"99999999999999999999999999999999", false, 0}}) {
        ListReader in("p", c.token);
        in.beginRecord();
        if (c.accepted) {
            EXPECT_EQ(in.integer("n"), c.value) << c.token;
        } else {
            EXPECT_NE(errorOf([&] { in.integer("n"); }).find("is out of range"), std::string::npos) << c.token;
        }
    }
}

// LF, CR LF and a lone CR each end a line; a message counts lines the same way.
TEST(ListReader, EveryLineEnd) {
    ListReader in("p.vt6d", "Title\r1 2 extra\r3 4\n5 6\r\n\r\r\n7 x");
    EXPECT_EQ(in.text("title"), "Title");
    for (int expected : {1, 3, 5}) {
        in.beginRecord();
        EXPECT_EQ(in.integer("a"), expected);
        EXPECT_EQ(in.integer("b"), expected + 1);
    }
    in.beginRecord();
    EXPECT_EQ(in.integer("c"), 7);  // past the empty lines
    EXPECT_EQ(errorOf([&] { in.real("d"); }), "p.vt6d, line 7: d: \"x\" is not a number");
}

// A CR LF split between two pieces of 16 KiB is one line end; a CR that ends a piece
// and is followed by anything else ends its line alone.
TEST(ListReader, LineEndsAcrossPieces) {
    constexpr std::size_t kPiece = 16384;
    for (const char* after : {"\n", "7", "\r", " "}) {
        std::string content = std::string(kPiece - 3, ' ') + "12\r" + after + "8\n";
        test::TempDir dir;
        test::writeFile(dir.file("p.cpt"), content);
        ListReader fromFile = ListReader::fromFile(dir.file("p.cpt"), "CPT file");
        ListReader whole("p.cpt", content);
        for (ListReader* in : {&fromFile, &whole}) {
            in->beginRecord();
            EXPECT_EQ(in->integer("a"), 12) << int(after[0]);
            in->beginRecord();
            const int expected = after[0] == '7' ? 78 : 8;
            EXPECT_EQ(in->integer("b"), expected) << int(after[0]);
            in->beginRecord();
            // "12", an empty line after a second CR, "8"
            const char* const lines = after[0] == '\r' ? "after its last line (3)" : "after its last line (2)";
            EXPECT_NE(errorOf([&] { in->real("c"); }).find(lines), std::string::npos) << int(after[0]);
        }
    }
}

// The Fortran exponent letter D, and numbers beyond the range of double precision,
// which are refused with their own reason.
TEST(ListReader, FortranExponentsAndTheDoubleRange) {
    ListReader in("p.vt6d", "4D0 -2.5d-1 1.7976931348623157e308 4.9e-324\n1.79e3080\n1e-400\n7D400\n");
    in.beginRecord();
    EXPECT_EQ(in.real("a"), 4.0);
    EXPECT_EQ(in.real("b"), -0.25);
    EXPECT_EQ(in.real("c"), 1.7976931348623157e308);
    EXPECT_GT(in.real("d"), 0.0);  // the smallest subnormal
    for (const char* token : {"1.79e3080", "1e-400"}) {
        in.beginRecord();
        EXPECT_EQ(errorOf([&] { in.real("modulus"); }),
                  std::string("p.vt6d, line ") + (token[1] == '.' ? "2" : "3") + ": modulus: \"" + token +
                      "\" is beyond the range of double precision numbers");
    }
    in.beginRecord();
    EXPECT_EQ(errorOf([&] { in.integer("count"); }), "p.vt6d, line 4: count: \"7D400\" is out of range");
}

// Bytes that do not show, or would cut a message short, stand escaped in it; the error
// carries the line, the item's place on it and the item as written.
TEST(ListReader, MessagesShowInvisibleBytesEscaped) {
    const struct {
        std::string line;
        const char* message;
    } cases[] = {
        {std::string("1 2\0" "5", 5), "p.vt6d, line 1: b: \"2\\05\" is not a number"},
        {"1 \xEF\xBB\xBF" "2", "p.vt6d, line 1: b: \"\\xEF\\xBB\\xBF2\" is not a number"},
        {"1 2\x01\x7F\\", "p.vt6d, line 1: b: \"2\\x01\\x7F\\\\\" is not a number"},
        {"1 \xC2\xA0" "2", "p.vt6d, line 1: b: \"\\xC2\\xA02\" is not a number"},  // a no-break space
    };
    for (const auto& c : cases) {
        ListReader in("p.vt6d", c.line + "\n");
        in.beginRecord();
        in.real("a");
        try {
            in.real("b");
            ADD_FAILURE() << c.message;
        } catch (const ItemError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_EQ(std::string(e.what()).size(), std::strlen(e.what()));  // no NUL inside
            EXPECT_EQ(e.kind(), ItemError::Kind::kNotANumber);
            EXPECT_EQ(e.line(), 1u);
            EXPECT_EQ(e.position(), 2u);
            EXPECT_EQ(e.token(), c.line.substr(2));
        }
    }
}

TEST(ListReader, MissingFileIsNamed) {
    EXPECT_EQ(errorOf([] { ListReader::fromFile("/nonexistent/x.cpt", "CPT file"); }),
              "cannot open the CPT file \"/nonexistent/x.cpt\"");
}

}  // namespace
}  // namespace vantu
