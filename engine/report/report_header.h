// The report's header, its stop messages and banners, and the console messages.
#pragma once

#include <ctime>
#include <string>

#include "input/input_model.h"
#include "input/names_file.h"
#include "report/report.h"

namespace vantu {

// The clock of the report header: SOURCE_DATE_EPOCH when it is set to a valid number
// of seconds (read as UTC, for reproducible reports), else the local time now.
std::tm reportClock();

void writeHeader(Lines& report, const RunFiles& files, const std::tm& when);

void writeShallowProfileStop(Lines& report, double profileBottom, double requiredDepth, const UnitLabels& labels);
void writeNoSoilWarning(Lines& console, double requiredDepth, const UnitLabels& labels);
void writeSegmentLimitStop(Lines& out, long long segments);
void writeProceeding(Lines& console);
void writeResultsBanner(Lines& report);

// The message of an input error, in the report and on the console.
void writeInputError(Lines& out, const std::string& message);

}  // namespace vantu
