#include "studies/study_parts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <limits>

#include <nlohmann/json.hpp>

#include "output/percent_text.h"
#include "studies/study_execution.h"

namespace vantu {
namespace {

using Json = nlohmann::ordered_json;

// JSON has no NaN: a value that is no number is null.
Json number(double x) { return std::isfinite(x) ? Json(x) : Json(nullptr); }
// A whole number of the text; anything else (a fraction, a number beyond a long long)
// makes the text no part.
long long wholeOf(const Json& j) {
    if (!j.is_number_integer() || (j.is_number_unsigned() && j.get<unsigned long long>() > 9000000000000000000ULL))
        throw std::invalid_argument("a whole number is expected, not " + j.dump());
    return j.get<long long>();
}

double numberOf(const Json& j) { return j.is_null() ? std::numeric_limits<double>::quiet_NaN() : j.get<double>(); }

Json numbers(const std::vector<double>& values) {
    Json out = Json::array();
    for (double x : values) out.push_back(number(x));
    return out;
}
std::vector<double> numbersOf(const Json& j) {
    std::vector<double> out;
    for (const Json& x : j) out.push_back(numberOf(x));
    return out;
}

}  // namespace

std::string PartFileName(const std::string& name, long long part, long long parts) {
    return name + ".part-" + std::to_string(part) + "-of-" + std::to_string(parts) + ".json";
}

namespace {

Json realizationsJson(const std::vector<Realization>& realizations) {
    Json out = Json::array();
    for (const Realization& r : realizations) {
        Json methods = Json::array();
        for (const MethodOutcome& m : r.methods)
            methods.push_back({{"code", m.code},
                               {"penetration", numbers(m.penetration)},
                               {"skin", numbers(m.skin)},
                               {"end_bearing", numbers(m.endBearing)},
                               {"ultimate", numbers(m.ultimate)}});
        out.push_back({{"index", r.index},
                       {"sample", numbers(r.sample)},
                       {"reason", percentEncoded(r.reason)},
                       {"settlement", number(r.settlement)},
                       {"methods", std::move(methods)}});
    }
    return out;
}

std::vector<Realization> realizationsOf(const Json& j) {
    std::vector<Realization> out;
    for (const Json& r : j) {
        Realization one;
        one.index = wholeOf(r.at("index"));
        one.sample = numbersOf(r.at("sample"));
        one.reason = percentDecoded(r.at("reason").get<std::string>());
        one.settlement = numberOf(r.at("settlement"));
        for (const Json& m : r.at("methods"))
            one.methods.push_back({static_cast<int>(std::clamp(wholeOf(m.at("code")), 0LL, 9LL)), numbersOf(m.at("penetration")), numbersOf(m.at("skin")),
                                   numbersOf(m.at("end_bearing")), numbersOf(m.at("ultimate"))});
        out.push_back(std::move(one));
    }
    return out;
}

}  // namespace

std::string RealizationsJson(const std::vector<Realization>& realizations) { return realizationsJson(realizations).dump(); }

std::vector<Realization> RealizationsFromJson(const std::string& text, const std::string& what) {
    try {
        return realizationsOf(Json::parse(text));
    } catch (const std::exception& e) {
        throw StudyError(what + ": no realizations of a study (" + e.what() + ").");
    }
}

std::vector<Realization> CollectRealizations(std::vector<std::vector<Realization>> chunks, long long total) {
    std::vector<Realization> all(static_cast<size_t>(total));
    std::vector<char> seen(static_cast<size_t>(total), 0);
    for (std::vector<Realization>& chunk : chunks)
        for (Realization& r : chunk) {
            if (r.index < 0 || r.index >= total) throw StudyError("realization " + std::to_string(r.index + 1) + " is not one of the study's.");
            if (seen[static_cast<size_t>(r.index)]++) throw StudyError("realization " + std::to_string(r.index + 1) + " is given twice.");
            all[static_cast<size_t>(r.index)] = std::move(r);
        }
    for (long long i = 0; i < total; ++i)
        if (!seen[static_cast<size_t>(i)]) throw StudyError("realization " + std::to_string(i + 1) + " is missing.");
    return all;
}

std::string PartJson(const StudyPart& part) {
    Json j;
    j["format"] = "vantu-study-part";
    j["format_version"] = 1;
    j["part"] = part.part;
    j["parts"] = part.parts;
    j["setup"] = Json::parse(SetupJson(part.setup));
    j["realizations"] = realizationsJson(part.realizations);
    return j.dump() + "\n";
}

StudyPart ReadPart(const std::string& text, const std::string& file) {
    try {
        const Json j = Json::parse(text);
        if (j.at("format") != "vantu-study-part") throw StudyError(file + ": not a part of a study.");
        if (j.at("format_version") != 1) throw StudyError(file + ": this program reads parts of version 1.");
        StudyPart part;
        part.part = wholeOf(j.at("part"));
        part.parts = wholeOf(j.at("parts"));
        if (part.parts < 1 || part.part < 1 || part.part > part.parts)
            throw StudyError(file + ": part " + std::to_string(part.part) + " of " + std::to_string(part.parts) +
                             " is no part.");
        part.setup = SetupFromJson(j.at("setup").dump());
        part.realizations = realizationsOf(j.at("realizations"));
        return part;
    } catch (const StudyError&) {
        throw;
    } catch (const std::exception& e) {
        throw StudyError(file + ": not a part of a study (" + e.what() + ").");
    }
}

std::vector<Realization> MergeParts(const std::vector<StudyPart>& parts, const std::vector<std::string>& files) {
    if (parts.empty()) throw StudyError("no part to merge.");
    const StudyPart& first = parts.front();
    const long long n = first.parts;
    std::vector<const StudyPart*> byPart(static_cast<size_t>(std::min<long long>(n, 1000000)), nullptr);
    if (static_cast<long long>(byPart.size()) != n) throw StudyError(files.front() + ": too many parts.");
    for (size_t k = 0; k < parts.size(); ++k) {
        const StudyPart& p = parts[k];
        if (!p.setup.sameStudy(first.setup))
            throw StudyError(files[k] + ": a part of another study than " + files.front() + ".");
        if (p.parts != n)
            throw StudyError(files[k] + ": a part of " + std::to_string(p.parts) + ", not of " + std::to_string(n) + ".");
        if (byPart[static_cast<size_t>(p.part - 1)])
            throw StudyError(files[k] + ": part " + std::to_string(p.part) + " is given twice.");
        byPart[static_cast<size_t>(p.part - 1)] = &p;
    }
    // The study's count of realizations, from its setup.
    const long long total = ParseStudy(first.setup.studyText, {}).realizations;
    for (long long k = 0; k < n; ++k)
        if (!byPart[static_cast<size_t>(k)])
            throw StudyError("part " + std::to_string(k + 1) + " of " + std::to_string(n) + " is missing.");
    std::vector<Realization> all(static_cast<size_t>(total));
    for (size_t k = 0; k < parts.size(); ++k) {
        const StudyPart& p = parts[k];
        const std::vector<long long> expected = PartRealizations(total, p.part, n);
        bool complete = expected.size() == p.realizations.size();
        for (size_t r = 0; complete && r < expected.size(); ++r) complete = p.realizations[r].index == expected[r];
        if (!complete)
            throw StudyError(files[k] + ": part " + std::to_string(p.part) + " does not hold the realizations of its share.");
        for (const Realization& r : p.realizations) all[static_cast<size_t>(r.index)] = r;
    }
    return all;
}

}  // namespace vantu
