// The CSV files of the results data: one per table, a header of column names, one line
// per row (CR LF), numbers in shortest round-trip form and nothing for no value; the
// project's single values in project.csv as field,value lines.
#include <cmath>

#include "results/csv_fields.h"
#include "results/results_files.h"
#include "results/text_sink.h"

namespace vantu::results {
namespace {

std::string fieldText(const Field& f) {
    if (const std::string* text = std::get_if<std::string>(&f.value)) return *text;
    if (const long long* n = std::get_if<long long>(&f.value)) return csvNumber(double(*n), true);
    return csvNumber(std::get<double>(f.value));
}

// The rows of a table as CSV lines, each written through a pointer into room for its
// widest form.
class CsvRows : public RowSink {
public:
    CsvRows(const Table& t, TextSink& sink) : RowSink(t.columns.size()), sink_(sink), integer_(t.integerColumns()) {}

protected:
    void take(const double* values) override {
        const size_t width = integer_.size();
        doubles_.expect(width);
        char* out = sink_.room(2 + width * (kShortestRoom + 1));
        for (size_t i = 0; i < width; ++i) {
            if (i > 0) *out++ = ',';
            if (!std::isnan(values[i])) out = writeTableNumber(out, values[i], integer_[i] != 0, doubles_);
        }
        *out++ = '\r';
        *out++ = '\n';
        sink_.written(out);
    }

private:
    TextSink& sink_;
    std::vector<char> integer_;
    ShortestDoubles doubles_;
};

void writeTable(const Table& t, TextSink& sink) {
    std::string header;
    for (size_t i = 0; i < t.columns.size(); ++i) {
        if (i > 0) header += ',';
        appendCsvText(header, t.columns[i].name);
    }
    sink.append(header + "\r\n");
    CsvRows rows(t, sink);
    if (t.rows) t.rows(rows);
}

void writeField(const Field& f, TextSink& sink) {
    std::string line;
    appendCsvText(line, f.name);
    line += ',';
    appendCsvText(line, fieldText(f));
    sink.append(line + "\r\n");
}


}  // namespace

std::vector<CsvFile> csvFiles(const ResultsDocument& d) {
    std::vector<CsvFile> files = {{"project.csv", nullptr}};
    for (const Table& t : d.projectTables) files.push_back({t.name + ".csv", &t});
    for (const MethodTables& m : d.methods) {
        const std::string slug = methodSlug(m.code);
        files.push_back({slug + "_" + m.capacity.name + ".csv", &m.capacity});
        files.push_back({slug + "_" + m.segments.name + ".csv", &m.segments});
    }
    if (d.loadTransfer)
        for (const Table& t : d.loadTransfer->tables) files.push_back({t.name + ".csv", &t});
    for (const ResultsSection& s : d.sections) {
        files.push_back({s.name + ".csv", nullptr, &s.fields});
        for (const Table& t : s.tables) files.push_back({t.name + ".csv", &t});
    }
    return files;
}

void writeCsv(const ResultsDocument& d, const CsvFile& file, std::ostream& out) {
    TextSink sink(out);
    if (file.table) {
        writeTable(*file.table, sink);
        return;
    }
    if (file.fields) {
        sink.append("field,value\r\n");
        for (const Field& f : *file.fields) writeField(f, sink);
        return;
    }
    sink.append("field,value\r\n");
    writeField({"status", static_cast<long long>(d.status)}, sink);
    writeField({"stop", d.stop}, sink);
    writeField({"unit_system", d.unitSystem}, sink);
    for (const Field& f : d.project) writeField(f, sink);
}

}  // namespace vantu::results
