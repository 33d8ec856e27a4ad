// The one error the engine raises for input it cannot use: a missing file, a number
// it cannot read, a file that ends early, a count beyond the engine's capacity. The
// message names the file, the line and the item.
#pragma once

#include <stdexcept>
#include <string>

namespace vantu {

class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vantu
