// The JSON text of the results data. nlohmann-json writes every key, text and small
// value (with its escapes and its UTF-8 checks); the numbers of the tables (a hundred
// thousand and more in a large run, most of the file and most of its cost) are written
// by the results' own shortest-form writer, character for character what std::to_chars
// writes and in the same shortest round-trip form as nlohmann-json's, in about a third
// of the instructions for the tables of a large run. A value that is no finite number
// is null, as nlohmann-json writes it.
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "results/csv_fields.h"
#include "results/results_files.h"
#include "results/text_sink.h"

namespace vantu::results {
namespace {

using Json = nlohmann::ordered_json;

std::string dumped(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The numbers of the tables: their shortest forms, and a buffer for one table's values
// at a time.
struct Numbers {
    ShortestDoubles doubles;
    std::vector<double> values;
};

// {"columns": [...], "rows": [[...], ...]}; each row written through a pointer into
// room for its widest form.
void appendTable(TextSink& sink, const Table& t, Numbers& numbers) {
    Json columns = Json::array();
    for (const Column& c : t.columns) columns.push_back(c.name);
    sink.append("{\"columns\":" + dumped(columns) + ",\"rows\":[");
    const size_t rows = t.fill(numbers.values);
    ShortestDoubles& doubles = numbers.doubles;
    doubles.expect(numbers.values.size());
    const std::vector<char> integer = t.integerColumns();
    const size_t width = t.columns.size();
    for (size_t r = 0; r < rows; ++r) {
        char* out = sink.room(3 + width * (kShortestRoom + 1));
        if (r > 0) *out++ = ',';
        *out++ = '[';
        const double* values = numbers.values.data() + r * width;
        for (size_t i = 0; i < width; ++i) {
            if (std::isfinite(values[i])) {
                out = writeTableNumber(out, values[i], integer[i], doubles);
            } else {
                std::memcpy(out, "null", 4);
                out += 4;
            }
            *out++ = ',';
        }
        out[-1] = ']';
        sink.written(out);
    }
    sink.append("]}");
}

// The members of one JSON object, written one after the other; the closing brace
// comes when it goes out of scope.
class ObjectText {
public:
    explicit ObjectText(TextSink& sink) : sink_(sink) { sink_.append('{'); }
    ~ObjectText() { sink_.append('}'); }
    ObjectText(const ObjectText&) = delete;
    ObjectText& operator=(const ObjectText&) = delete;

    // Starts a member, whose value is written next.
    TextSink& key(const std::string& name) {
        if (!first_) sink_.append(',');
        first_ = false;
        sink_.append(dumped(name) + ":");
        return sink_;
    }
    void member(const std::string& name, const Json& value) { key(name).append(dumped(value)); }
    void table(const Table& t, Numbers& numbers) { appendTable(key(t.name), t, numbers); }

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
    Numbers numbers;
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
            for (const Table& t : d.projectTables) project.table(t, numbers);
        }
        document.key("methods").append('[');
        for (size_t i = 0; i < d.methods.size(); ++i) {
            if (i > 0) out.append(',');
            ObjectText method(out);
            method.member("code", d.methods[i].code);
            method.member("name", d.methods[i].name);
            method.table(d.methods[i].capacity, numbers);
            method.table(d.methods[i].segments, numbers);
        }
        out.append(']');
        if (!d.loadTransfer) {
            document.member("load_transfer", nullptr);
        } else {
            ObjectText loadTransfer(document.key("load_transfer"));
            loadTransfer.member("method_code", d.loadTransfer->methodCode);
            loadTransfer.member("method", d.loadTransfer->method);
            loadTransfer.member("rigidity_missing", d.loadTransfer->rigidityMissing);
            for (const Table& t : d.loadTransfer->tables) loadTransfer.table(t, numbers);
        }
    }
    out.append('\n');
}

}  // namespace vantu::results
