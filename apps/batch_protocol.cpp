#include "batch_protocol.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "output/percent_text.h"

namespace vantu::app {
namespace {

using Json = nlohmann::json;

Json number(double value) {
    if (std::isfinite(value)) return value;
    return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
}

double numberOf(const Json& j) {
    if (j.is_number()) return j.get<double>();
    const std::string text = j.get<std::string>();
    if (text == "nan") return std::numeric_limits<double>::quiet_NaN();
    if (text == "inf") return std::numeric_limits<double>::infinity();
    if (text == "-inf") return -std::numeric_limits<double>::infinity();
    throw std::invalid_argument("not a number: " + text);
}

}  // namespace

std::string encodeOutcome(const BatchOutcome& b) {
    const ProjectSummary& s = b.outcome.summary;
    Json rows = Json::array();
    for (const SummaryRow& r : s.rows) {
        rows.push_back({{"method", r.methodCode},
                        {"penetration", number(r.penetration)},
                        {"ultimate", number(r.ultimate)},
                        {"settlement", r.settlement},
                        {"largest_load", number(r.largestLoad)},
                        {"settlement_at_largest", number(r.settlementAtLargest)}});
    }
    Json written = Json::array();
    for (const std::string& path : b.outcome.written) written.push_back(percentEncoded(path));
    const Json j = {{"status", s.status},     {"engine_status", b.outcome.engineStatus},
                    {"units", s.unitSystem},  {"tension", s.tension},
                    {"rows", rows},           {"written", written},
                    {"messages", percentEncoded(b.messages)}};
    return j.dump();
}

bool decodeOutcome(const std::string& text, BatchOutcome& b) {
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    try {
        if (j.contains("messages")) b.messages = percentDecoded(j.at("messages").get<std::string>());
        ProjectSummary& s = b.outcome.summary;
        s.status = j.at("status").get<int>();
        b.outcome.engineStatus = j.at("engine_status").get<int>();
        s.unitSystem = j.at("units").get<int>();
        s.tension = j.at("tension").get<bool>();
        s.rows.clear();
        for (const Json& r : j.at("rows")) {
            SummaryRow row;
            row.methodCode = r.at("method").get<int>();
            row.penetration = numberOf(r.at("penetration"));
            row.ultimate = numberOf(r.at("ultimate"));
            row.settlement = r.at("settlement").get<bool>();
            row.largestLoad = numberOf(r.at("largest_load"));
            row.settlementAtLargest = numberOf(r.at("settlement_at_largest"));
            s.rows.push_back(row);
        }
        b.outcome.written.clear();
        for (const Json& path : j.at("written")) b.outcome.written.push_back(percentDecoded(path.get<std::string>()));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace vantu::app
