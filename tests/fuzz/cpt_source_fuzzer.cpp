// libFuzzer target: a CPT source text file read by the CPT dialog. The first four bytes
// of an input are the dialog's settings, the rest is the file:
//   byte 0: header lines h = byte % 51 (0 to 50);
//   bytes 1, 2: data lines n = 2 + (byte 1 + 256 byte 2) % 999 (2 to 1000);
//   byte 3: columns c = 2 + byte % 19 (2 to 20).
// Reading must give n points or an input error; nothing else. The points then fill the
// dialog's graph in each view, and the project's CPT file made of them reads back to as
// many points.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "graphs/axis_bounds.h"
#include "project/cpt_file.h"
#include "project/cpt_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantu;
    if (size < 4) return 0;
    CptSourceSettings settings;
    settings.headerLines = data[0] % 51;
    settings.dataLines = 2 + (data[1] + 256 * data[2]) % 999;
    settings.columns = 2 + data[3] % 19;
    TWordReader in("cpt.txt", std::string(fuzz::asText(data + 4, size - 4)));
    std::vector<CptSample> points;
    try {
        points = ReadCptSource(in, settings, 1.0L);
    } catch (const EInputError&) {
        return 0;
    }
    if (static_cast<int>(points.size()) != settings.dataLines) fuzz::finding("points other than the data lines");

    TGraphPlot graph;
    for (CptView view : {CptView::Qc, CptView::Spt, CptView::Su}) {
        FillCptGraph(graph, points, view, 1 + data[3] % 2);
        computeAxisBounds(graph.lines(LineList::Curves));
    }
    TableRegistry registry;
    TProgramData project(registry);
    project.cpt = points;
    ListReader saved("p.cpt", CptFileText(project));
    try {
        if (ReadCptFile(saved, project.UnitSystem).size() != points.size()) fuzz::finding("the CPT file reads back to other points");
    } catch (const InputError& e) {
        fuzz::finding(std::string("the CPT file of imported points does not read back: ") + e.what());
    }
    return 0;
}
