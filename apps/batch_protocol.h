// How a batch child hands its outcome to vantu-run: one JSON object through a pipe,
// written and read with nlohmann-json (the library of the results data). JSON has no
// NaN or infinity, so a number that is not finite is stated as the text "nan", "inf"
// or "-inf"; texts (paths, messages) may hold any bytes and travel as ASCII, every byte
// from 0x80 on and "%" as %XX.
#pragma once

#include <string>

#include "project_run.h"

namespace vantu::app {

struct BatchOutcome {
    ProjectOutcome outcome;
    std::string messages;  // what the run said on its console (and how a child ended abnormally)
};

std::string encodeOutcome(const BatchOutcome& outcome);
// False when the text is incomplete or damaged (the child ended before it had written
// all); `outcome` then keeps whatever could be read of the messages.
bool decodeOutcome(const std::string& text, BatchOutcome& outcome);

}  // namespace vantu::app
