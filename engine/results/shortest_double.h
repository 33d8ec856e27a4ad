// A double in its shortest round-trip decimal form, character for character what
// std::to_chars(first, last, value) writes: the fewest significant digits that read
// back as the same double (the nearest such digits when several qualify), in fixed
// notation unless scientific ("1e+05", "2.9e+07") is strictly shorter.
//
// The results data writes a hundred thousand and more such numbers for a large run,
// and std::to_chars spends several hundred instructions on each; this writer finds the
// same digits (Ryu's shortest-interval search) in a fraction of that for the doubles
// that the engine produces (normal, of magnitude between about 1e-36 and 2^53) and
// hands every other value (zero's sign aside: subnormals, huge values, infinities,
// NaN) to std::to_chars itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantu::results {

// Room that writeShortest may use.
inline constexpr int kShortestRoom = 48;

// Writes `value` at `out`, which has kShortestRoom characters of room, and returns the
// end of what it wrote.
char* writeShortest(char* out, double value);

// The same for the many numbers of a file: remembers the text of recent doubles that
// needed the digit search (by their bits, in a table of fixed size), since the tables of
// a run repeat many of their values (depths, factors, the same layer's stresses in every
// method). The table has a slot for about every 16th of the `values` to write, from
// 256 to 8192 slots (256 KB; more slots save little work and cost fresh pages): a small
// file pays little for it.
class ShortestDoubles {
public:
    explicit ShortestDoubles(size_t values);
    char* write(char* out, double value);

private:
    int slotBits_;
    struct Recent {  // 32 bytes
        std::uint64_t bits = 0;  // zero never needs the search, so never matches
        char text[23] = {};
        std::uint8_t length = 0;
    };
    std::vector<Recent> recent_;
};

}  // namespace vantu::results
