// A text as one CSV field (RFC 4180): as it is, or within double quotes with its
// quotes doubled when it holds a comma, a quote or a line break. The one quoting rule of
// every CSV file the system writes (results tables, summaries, a graph's data).
#pragma once

#include <string>

namespace vantu {

void appendCsvText(std::string& out, const std::string& text);
std::string csvText(const std::string& text);

}  // namespace vantu
