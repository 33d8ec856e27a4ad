// The JSON text of the results data. nlohmann-json writes every key, text and small
// value (with its escapes and its UTF-8 checks); the numbers of the tables go through
// std::to_chars, in the same shortest round-trip form as nlohmann-json's but several
// times faster for the hundred thousand values of a large run. A value that is no
// finite number is null, as nlohmann-json writes it.
#include <cmath>

#include <nlohmann/json.hpp>

#include "results/csv_fields.h"
#include "results/results_files.h"
#include "results/text_sink.h"

namespace vantu::results {
namespace {

using Json = nlohmann::ordered_json;

std::string dumped(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// {"columns": [...], "rows": [[...], ...]}
void appendTable(TextSink& sink, const Table& t) {
    Json columns = Json::array();
    for (const Column& c : t.columns) columns.push_back(c.name);
    sink.text() += "{\"columns\":" + dumped(columns) + ",\"rows\":[";
    for (size_t r = 0; r < t.rowCount(); ++r) {
        std::string& out = sink.text();
        out += r == 0 ? "[" : ",[";
        const double* values = t.row(r);
        for (size_t i = 0; i < t.columns.size(); ++i) {
            if (i > 0) out += ',';
            if (std::isfinite(values[i]))
                appendCsvNumber(out, values[i], t.columns[i].integer);
            else
                out += "null";
        }
        out += ']';
        sink.written();
    }
    sink.text() += "]}";
}

// The members of one JSON object, written one after the other; the closing brace
// comes when it goes out of scope.
class ObjectText {
public:
    explicit ObjectText(TextSink& sink) : sink_(sink) { sink_.text() += '{'; }
    ~ObjectText() { sink_.text() += '}'; }
    ObjectText(const ObjectText&) = delete;
    ObjectText& operator=(const ObjectText&) = delete;

    // Starts a member, whose value is written next.
    TextSink& key(const std::string& name) {
        if (!first_) sink_.text() += ',';
        first_ = false;
        sink_.text() += dumped(name) + ":";
        return sink_;
    }
    void member(const std::string& name, const Json& value) { key(name).text() += dumped(value); }
    void table(const Table& t) { appendTable(key(t.name), t); }

private:
    TextSink& sink_;
    bool first_ = true;
};

Json fieldValue(const Field& f) {
    return std::visit([](const auto& v) { return Json(v); }, f.value);
}

}  // namespace

void writeJson(const ResultsDocument& d, std::ostream& stream) {
    TextSink out(stream);
    {
        ObjectText document(out);
        document.member("format", "vantu-results");
        document.member("format_version", 1);
        document.member("status", d.status);
        document.member("stop", d.stop.empty() ? Json(nullptr) : Json(d.stop));
        document.member("unit_system", d.unitSystem);
        Json units = Json::object();
        for (const auto& [quantity, unit] : d.units) units[quantity] = unit;
        document.member("units", units);
        {
            ObjectText project(document.key("project"));
            for (const Field& f : d.project) project.member(f.name, fieldValue(f));
            for (const Table& t : d.projectTables) project.table(t);
        }
        document.key("methods").text() += '[';
        for (size_t i = 0; i < d.methods.size(); ++i) {
            if (i > 0) out.text() += ',';
            ObjectText method(out);
            method.member("code", d.methods[i].code);
            method.member("name", d.methods[i].name);
            method.table(d.methods[i].capacity);
            method.table(d.methods[i].segments);
        }
        out.text() += ']';
        if (!d.loadTransfer) {
            document.member("load_transfer", nullptr);
        } else {
            ObjectText loadTransfer(document.key("load_transfer"));
            loadTransfer.member("method_code", d.loadTransfer->methodCode);
            loadTransfer.member("method", d.loadTransfer->method);
            loadTransfer.member("rigidity_missing", d.loadTransfer->rigidityMissing);
            for (const Table& t : d.loadTransfer->tables) loadTransfer.table(t);
        }
    }
    out.text() += '\n';
}

}  // namespace vantu::results
