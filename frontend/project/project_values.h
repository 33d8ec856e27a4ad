// Where each value of ProjectEntryRules() lives in TProgramData, for code that edits a
// project by value name (the Python module, parameter studies).
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "project/program_data.h"

namespace vantu {

using ProjectMember = std::variant<long double TProgramData::*, int TProgramData::*>;

// The member holding the value called `name`, or nothing when no value has that name.
std::optional<ProjectMember> ProjectValueMember(const std::string& name);

// The value held by `member` of `project`, as a number.
long double ProjectValue(const TProgramData& project, const ProjectMember& member);

// Stores `value` in `member` of `project` (an integer member takes the value as an int).
void SetProjectValue(TProgramData& project, const ProjectMember& member, long double value);

}  // namespace vantu
