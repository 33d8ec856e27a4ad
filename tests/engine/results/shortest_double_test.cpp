// The shortest round-trip form of the results data's numbers: the forms worked by hand
// (notation chosen by length, ties of the last digit, the bounds of the fast paths),
// then a sweep of doubles of every kind held against std::to_chars, which the standard
// defines to write the same characters, written again from the table of recent values,
// and read back.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "results/shortest_double.h"

namespace vantu::results {
namespace {

std::string shortest(double value) {
    char buffer[kShortestRoom];
    return std::string(buffer, writeShortest(buffer, value));
}

std::string standard(double value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

TEST(ShortestDouble, FormsWorkedByHand) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {-7.0, "-7"},
        {0.1, "0.1"},
        {-62.5, "-62.5"},
        {1.0 / 3.0, "0.3333333333333333"},
        {0.1 + 0.2, "0.30000000000000004"},
        {static_cast<double>(0.1f), "0.10000000149011612"},
        {0.001, "0.001"},                   // as long as "1e-03": fixed
        {0.0001, "1e-04"},                  // "0.0001" is one longer
        {0.00012, "0.00012"},               // as long as "1.2e-04": fixed
        {99999.0, "99999"},
        {10000.0, "10000"},                 // as long as "1e+04": fixed
        {100000.0, "1e+05"},
        {123456.0, "123456"},
        {29000000.0, "2.9e+07"},
        {29000001.0, "29000001"},
        {4503599627370497.0, "4503599627370497"},        // 2^52 + 1
        {9007199254740991.0, "9007199254740991"},        // 2^53 - 1, the last exact integer below the fast paths' bound
        {9007199254740992.0, "9007199254740992"},        // 2^53, handed to std::to_chars
        {1125899906842624.25, "1125899906842624.2"},     // (2^52 + 1) / 4: .2 and .3 equally near, the even digit
        {1125899906842624.75, "1125899906842624.8"},     // (2^52 + 3) / 4: .7 and .8 equally near, the even digit
        {1e22, "1e+22"},
        {1e-300, "1e-300"},                              // below the fast path's multipliers
        {5e-324, "5e-324"},                              // the least subnormal
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(shortest(c.value), c.text) << c.text;
}

TEST(ShortestDouble, SameAsTheStandardLibraryAndReadsBack) {
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> decade(-40.0, 17.0);
    ShortestDoubles doubles;  // remembers recent values: the second writing comes from its table
    doubles.expect(1000);
    int mismatches = 0;
    auto check = [&](double value) {
        const std::string text = shortest(value);
        if (text != standard(value) && ++mismatches <= 10) ADD_FAILURE() << std::hexfloat << value << ": " << text;
        for (int twice = 0; twice < 2; ++twice) {
            char buffer[kShortestRoom];
            if (std::string(buffer, doubles.write(buffer, value)) != text && ++mismatches <= 10)
                ADD_FAILURE() << text << " remembered differently";
        }
        if (std::isfinite(value)) {
            double back = 0;
            std::from_chars(text.data(), text.data() + text.size(), back);
            if (std::bit_cast<std::uint64_t>(back) != std::bit_cast<std::uint64_t>(value) && ++mismatches <= 10)
                ADD_FAILURE() << text << " does not read back";
        }
    };
    for (int i = 0; i < 100000; ++i) {
        check(std::bit_cast<double>(random()));                 // every kind of double
        const double v = std::pow(10.0, decade(random));        // the magnitudes of engineering values
        check(v);
        check(-v);
        check(static_cast<double>(static_cast<float>(v)));      // floats widened, as some inputs are
        check(std::nextafter(v, 0.0));
        check(std::round(v * 1000.0) / 1000.0);                 // few decimals
        const std::uint64_t m = (std::uint64_t{1} << 52) + random() % (std::uint64_t{1} << 52);
        check(std::ldexp(static_cast<double>(m), -1 - static_cast<int>(i % 5)));  // last-digit ties near 2^52
    }
    for (int e = -1074; e <= 1023; ++e) {  // powers of two and their neighbours
        const double v = std::ldexp(1.0, e);
        check(v);
        check(std::nextafter(v, 0.0));
        check(std::nextafter(v, 2 * v));
    }
    for (int n = -100000; n <= 100000; ++n) check(static_cast<double>(n));
    EXPECT_EQ(mismatches, 0);
}

TEST(ShortestDouble, IntegersAsTheStandardLibraryWritesThem) {
    auto integer = [](long long n) {
        char buffer[kShortestRoom];
        return std::string(buffer, writeInteger(buffer, n));
    };
    for (long long n = -1000; n <= 100000; ++n) ASSERT_EQ(integer(n), std::to_string(n));
    for (long long n : {std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()})
        EXPECT_EQ(integer(n), std::to_string(n));
}

}  // namespace
}  // namespace vantu::results
