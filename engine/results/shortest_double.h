// A double in its shortest round-trip decimal form, character for character what
// std::to_chars(first, last, value) writes: the fewest significant digits that read
// back as the same double (the nearest such digits when several qualify), in fixed
// notation unless scientific ("1e+05", "2.9e+07") is strictly shorter.
//
// The results data writes a hundred thousand and more such numbers for a large run,
// and std::to_chars spends several hundred instructions on each; the digits come from
// the Dragonbox algorithm (Debian's libdragonbox-dev), about half of that, and are
// placed here by a few fixed-size copies. Zero, subnormals, values from 2^53 on (which
// std::to_chars writes with all their digits), infinities and NaN go to std::to_chars
// itself.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vantu::results {

// Room that writeShortest may use.
inline constexpr int kShortestRoom = 48;

// Writes `value` at `out`, which has kShortestRoom characters of room, and returns the
// end of what it wrote.
char* writeShortest(char* out, double value);

// An integer at `out` (kShortestRoom characters of room) as std::to_chars writes it;
// returns the end. The numbers, codes and flags of the tables are mostly below 1000,
// the flags and codes below 10.
char* writeLongerInteger(char* out, long long n);
inline char* writeInteger(char* out, long long n) {
    if (n < 0 || n >= 10) return writeLongerInteger(out, n);
    *out = static_cast<char>('0' + n);
    return out + 1;
}

// The same for the many numbers of a file: remembers the text of recent doubles (by
// their bits, in sets of four, the most recent first), since the tables of a run repeat
// many of their values (depths, factors, the same layer's stresses in every method).
// The table grows with the numbers a writer expects, to a set for about every 16 of
// them, from 64 sets (8 KB) to 512 sets (64 KB). A larger table finds more of them, but
// a short-lived process pays more for its fresh pages than the digit search it saves.
class ShortestDoubles {
public:
    ShortestDoubles();
    // `values` more numbers to come.
    void expect(size_t values) {
        expected_ += values;
        if (expected_ >= growAt_) grow();
    }
    // As writeShortest.
    char* write(char* out, double value) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
        Recent* set = setOf(bits);
        if (set->bits != bits) return writeNotFirst(out, value, set);
        std::memcpy(out, set->text, sizeof set->text);
        return out + set->length;
    }

private:
    static constexpr int kWays = 4;
    static constexpr int kFewestSetBits = 6;
    static constexpr int kMostSetBits = 9;
    struct Recent {  // 32 bytes
        std::uint64_t bits = 0;  // a slot not yet used holds zero, in its own form
        char text[23] = {'0'};
        std::uint8_t length = 1;
    };
    Recent* setOf(std::uint64_t bits) {
        return recent_.data() + ((bits * 0x9e3779b97f4a7c15u) >> (64 - setBits_)) * kWays;
    }
    // Moves the first ways of a set one way down (the last falls out), by fixed-size
    // copies through a buffer (an overlapping move would be a library call).
    static void shiftDown(Recent* set) {
        Recent moved[kWays - 1];
        std::memcpy(moved, set, sizeof moved);
        std::memcpy(set + 1, moved, sizeof moved);
    }
    void remember(const Recent& r);
    void grow();
    char* writeNotFirst(char* out, double value, Recent* set);

    int setBits_ = kFewestSetBits;
    size_t expected_ = 0;
    size_t growAt_ = size_t{16} << kFewestSetBits;
    std::vector<Recent> recent_;
};

}  // namespace vantu::results
