// The JSON text of the results data. nlohmann-json writes every key, text and small
// value (with its escapes and its UTF-8 checks); the numbers of the tables (a hundred
// thousand and more in a large run, most of the file and most of its cost) are written
// by the results' own shortest-form writer, character for character what std::to_chars
// writes and in the same shortest round-trip form as nlohmann-json's, in a fraction of
// the instructions, row by row as the tables hand them over. A value that is no finite
// number is null, as nlohmann-json writes it.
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

// The rows of a table as JSON arrays, each written through a pointer into room for
// its widest form.
class JsonRows : public RowSink {
public:
    JsonRows(const Table& t, TextSink& sink, ShortestDoubles& doubles)
        : RowSink(t.columns.size()), sink_(sink), doubles_(doubles), integer_(t.integerColumns()) {}

protected:
    void take(const double* values) override {
        const size_t width = integer_.size();
        doubles_.expect(width);
        char* out = sink_.room(3 + width * (kShortestRoom + 1));
        if (rows_++ > 0) *out++ = ',';
        *out++ = '[';
        for (size_t i = 0; i < width; ++i) {
            if (std::isfinite(values[i])) {
                out = writeTableNumber(out, values[i], integer_[i] != 0, doubles_);
            } else {
                std::memcpy(out, "null", 4);
                out += 4;
            }
            *out++ = ',';
        }
        out[-1] = ']';
        sink_.written(out);
    }

private:
    TextSink& sink_;
    ShortestDoubles& doubles_;
    std::vector<char> integer_;
    size_t rows_ = 0;
};

// {"columns": [...], "rows": [[...], ...]}
void appendTable(TextSink& sink, const Table& t, ShortestDoubles& doubles) {
    Json columns = Json::array();
    for (const Column& c : t.columns) columns.push_back(c.name);
    sink.append("{\"columns\":" + dumped(columns) + ",\"rows\":[");
    JsonRows rows(t, sink, doubles);
    if (t.rows) t.rows(rows);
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
    void table(const Table& t, ShortestDoubles& doubles) { appendTable(key(t.name), t, doubles); }

private:
    TextSink& sink_;
    bool first_ = true;
};

// A field of the project: a real in the form of the tables' values ("0", not "0.0"),
// null when it is no finite number; an integer or a text as nlohmann-json writes it.
void appendField(ObjectText& object, const Field& f) {
    if (const double* real = std::get_if<double>(&f.value)) {
        TextSink& sink = object.key(f.name);
        if (!std::isfinite(*real)) {
            sink.append("null");
            return;
        }
        char* out = sink.room(kShortestRoom);
        sink.written(writeShortest(out, *real));
        return;
    }
    std::visit([&](const auto& v) { object.member(f.name, Json(v)); }, f.value);
}

}  // namespace

void writeJson(const ResultsDocument& d, std::ostream& stream) {
    TextSink out(stream);
    ShortestDoubles doubles;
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
            for (const Field& f : d.project) appendField(project, f);
            for (const Table& t : d.projectTables) project.table(t, doubles);
        }
        document.key("methods").append('[');
        for (size_t i = 0; i < d.methods.size(); ++i) {
            if (i > 0) out.append(',');
            ObjectText method(out);
            method.member("code", d.methods[i].code);
            method.member("name", d.methods[i].name);
            method.table(d.methods[i].capacity, doubles);
            method.table(d.methods[i].segments, doubles);
        }
        out.append(']');
        if (!d.loadTransfer) {
            document.member("load_transfer", nullptr);
        } else {
            ObjectText loadTransfer(document.key("load_transfer"));
            loadTransfer.member("method_code", d.loadTransfer->methodCode);
            loadTransfer.member("method", d.loadTransfer->method);
            loadTransfer.member("rigidity_missing", d.loadTransfer->rigidityMissing);
            for (const Table& t : d.loadTransfer->tables) loadTransfer.table(t, doubles);
        }
        for (const ResultsSection& s : d.sections) {
            ObjectText section(document.key(s.name));
            for (const Field& f : s.fields) appendField(section, f);
            for (const Table& t : s.tables) section.table(t, doubles);
        }
    }
    out.append('\n');
}

}  // namespace vantu::results
