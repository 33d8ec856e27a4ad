// Plot layout, the data-to-pixel mapping, zooming and the printable area of a page.
#include <gtest/gtest.h>

#include "graphs/plot_layout.h"
#include "graphs/plot_mapping.h"
#include "graphs/plot_zoom.h"
#include "graphs/printable_area.h"

namespace vantu {
namespace {

// Equal 96 dpi on both axes with the given text height; every other layout field keeps its
// default.
PlotLayoutInput screen(int w, int h, int textHeight) {
    PlotLayoutInput in;
    in.width = w;
    in.height = h;
    in.ppx = in.ppy = 96;
    in.textHeight = textHeight;
    return in;
}

// With h 16 and ppx 96, left = 46 and right = 800 − 24 − 8 = 768; the x axis on top makes the top
// margin 46 and the bottom 600 − 32, otherwise the top is 2h = 32 and the bottom 600 − 46. A
// screen title on top adds 2 + 16 (46 → 64) and one below lifts the bottom by h (568 → 552); a
// printed title on top adds ppx/4 = 24 (46 → 70) and one below lifts the bottom by 48 (554 → 506).
TEST(PlotLayout, MarginsFromTextHeightAndResolution) {
    // h = 16 at 96 pixels per inch: left = 2h + ppx/8 + h/8 = 32 + 12 + 2, right = W - ppx/4 - h/2.
    PlotLayoutInput in = screen(800, 600, 16);
    struct Case {
        const char* what;
        bool xOnTop, title, titleOnTop;
        PlotTarget target;
        PixelRect plot;
    };
    const Case cases[] = {
        {"x axis on top", true, false, true, PlotTarget::Screen, {46, 46, 768, 568}},
        {"x axis below", false, false, true, PlotTarget::Screen, {46, 32, 768, 554}},
        {"title on top: h/8 + h lower", true, true, true, PlotTarget::Screen, {46, 64, 768, 568}},
        {"title below: h higher", true, true, false, PlotTarget::Screen, {46, 46, 768, 552}},
        {"printed title on top: a quarter inch", true, true, true, PlotTarget::Printer, {46, 70, 768, 568}},
        {"printed title below: half an inch", false, true, false, PlotTarget::Printer, {46, 32, 768, 506}},
    };
    for (const Case& c : cases) {
        in.xOnTop = c.xOnTop;
        in.hasTitle = c.title;
        in.titleOnTop = c.titleOnTop;
        in.target = c.target;
        const PlotLayout out = layoutPlot(in);
        EXPECT_EQ(out.plot, c.plot) << c.what;
        EXPECT_FALSE(out.hasStrip) << c.what;
    }
}

// The layer strip takes ppx (96) off the plot's right, or half that (48) for a saved picture. It
// starts 96/5 = 19 pixels right of the plot, ends at the old right edge 768, and shares the plot's
// top and bottom.
TEST(PlotLayout, LayerStripTakesAnInchOrHalfAnInchWhenSaved) {
    PlotLayoutInput in = screen(800, 600, 16);
    in.showLayers = true;
    PlotLayout out = layoutPlot(in);
    EXPECT_EQ(out.plot.right, 768 - 96);
    ASSERT_TRUE(out.hasStrip);
    EXPECT_EQ(out.strip, (PixelRect{768 - 96 + 19, 46, 768, 568}));  // starts ppx/5 right of the plot
    in.target = PlotTarget::Picture;
    out = layoutPlot(in);
    EXPECT_EQ(out.plot.right, 768 - 48);
    EXPECT_EQ(out.strip.left, 768 - 48 + 19);
}

// At 600 dpi with h 100: left = 200 + 75 + 12 (h/8 = 12.5 truncated) = 287, and the default
// x-on-top top is the same; right = 5100 − 150 − 50.
TEST(PlotLayout, PrinterResolutionScalesTheMargins) {
    PlotLayoutInput in = screen(5100, 6600, 100);
    in.ppx = in.ppy = 600;
    const PlotLayout out = layoutPlot(in);
    EXPECT_EQ(out.plot, (PixelRect{200 + 75 + 12, 200 + 75 + 12, 5100 - 150 - 50, 6600 - 150 - 50}));
}

// Mapping is linear and rounded: x 2.5 gives 100 + 0.25 × 400 = 200. With the x axis on top, y 25
// gives 50 + 100 = 150; with it below, y is measured up from 450, giving 350. Values outside the
// range extrapolate past the plot without clamping.
TEST(PlotMapping, XAxisOnTopPutsLargerYLower) {
    const PixelRect plot{100, 50, 500, 450};
    const PlotRange range{0, 10, 0, 100};
    const PlotMapping top(plot, range, true), bottom(plot, range, false);
    const struct {
        long double x, y;
        int px, pyTop, pyBottom;
    } cases[] = {
        {0, 0, 100, 50, 450},
        {10, 100, 500, 450, 50},
        {2.5L, 25, 200, 150, 350},
        {0.0375L, 0.375L, 102, 52, 448},  // 1.5 pixels rounds to 2
        {-10, 200, -300, 850, -350},      // outside the range: outside the plot
    };
    for (const auto& c : cases) {
        EXPECT_EQ(top.toPixelX(c.x), c.px);
        EXPECT_EQ(top.toPixelY(c.y), c.pyTop);
        EXPECT_EQ(bottom.toPixelY(c.y), c.pyBottom);
    }
    // The inverse, with the pixel clamped to the plot first.
    EXPECT_DOUBLE_EQ(static_cast<double>(top.toValueX(200)), 2.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(top.toValueY(150)), 25);
    EXPECT_DOUBLE_EQ(static_cast<double>(bottom.toValueY(150)), 75);
    EXPECT_DOUBLE_EQ(static_cast<double>(top.toValueX(20)), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(top.toValueY(900)), 100);
    EXPECT_DOUBLE_EQ(static_cast<double>(bottom.toValueY(900)), 0);
}

// The dragged ends are sorted into min and max, and the span is at least a twentieth of the full
// range (5 here). A narrower span is widened about its centre (41 gives 38.5 to 43.5), then
// shifted inside the full range, so 0 to 1 becomes −2 to 3 and then 0 to 5.
TEST(PlotZoom, InToTheDraggedSpanNeverBelowOneTwentieth) {
    long double min = 0, max = 0;
    const struct {
        const char* what;
        long double a, b, min, max;
    } cases[] = {
        {"wide span as dragged", 60, 10, 10, 60},
        {"exactly 1/20 stays", 40, 45, 40, 45},
        {"narrower: 1/20 centred on it", 40, 42, 38.5L, 43.5L},
        {"at the low edge: shifted inside", 0, 1, 0, 5},
        {"at the high edge: shifted inside", 100, 99.5L, 95, 100},
    };
    for (const auto& c : cases) {
        zoomAxisIn(c.a, c.b, 0, 100, min, max);
        EXPECT_DOUBLE_EQ(static_cast<double>(min), static_cast<double>(c.min)) << c.what;
        EXPECT_DOUBLE_EQ(static_cast<double>(max), static_cast<double>(c.max)) << c.what;
    }
}

// The span doubles about the given point (40 to 50 at 45 gives 35 to 55) and is shifted inside the
// full range (0 to 20 at 5 gives −15 to 25, then 0 to 40); a span wider than half the full range
// becomes the full range.
TEST(PlotZoom, OutDoublesUpToTheFullRange) {
    const struct {
        const char* what;
        long double min, max, at, newMin, newMax;
    } cases[] = {
        {"twice the range around the point", 40, 50, 45, 35, 55},
        {"more than half the full range: the full range", 10, 70, 50, 0, 100},
        {"shifted to stay inside", 0, 20, 5, 0, 40},
        {"at the top", 90, 100, 100, 80, 100},
    };
    for (const auto& c : cases) {
        long double min = c.min, max = c.max;
        zoomAxisOut(c.at, 0, 100, min, max);
        EXPECT_DOUBLE_EQ(static_cast<double>(min), static_cast<double>(c.newMin)) << c.what;
        EXPECT_DOUBLE_EQ(static_cast<double>(max), static_cast<double>(c.newMax)) << c.what;
    }
    // Both axes at once, each against its own full range.
    const PlotRange full{0, 100, -10, 10};
    const PlotRange r = zoomIn(full, 20, 1, 20.5L, 1.2L);
    EXPECT_DOUBLE_EQ(static_cast<double>(r.xmax - r.xmin), 5);
    EXPECT_DOUBLE_EQ(static_cast<double>(r.ymax - r.ymin), 1);
    const PlotRange out = zoomOut(full, r, 50, 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(out.xmin), 45);
    EXPECT_DOUBLE_EQ(static_cast<double>(out.xmax), 55);
    EXPECT_NEAR(static_cast<double>(out.ymin), -1, 1e-15);
    EXPECT_NEAR(static_cast<double>(out.ymax), 1, 1e-15);
}

TEST(PrintableArea, MarginsInThousandthsAtLeastTheUnprintableOffset) {
    // A top margin of 1000 on a 600 pixels-per-inch printer with an unprintable offset of
    // 50 pixels starts the area 600 pixels below the paper's top edge.
    PixelRect r = printableArea(5100, 6600, 600, 600, PageMargins{}, PrinterOffsets{50, 50, 50, 50});
    // Default margins come out at 1000 on each side: 600 pixels in from each edge, so right = 5100
    // − 600.
    EXPECT_EQ(r, (PixelRect{600, 600, 4500, 6000}));
    // Margins below the offsets give way to them.
    r = printableArea(5100, 6600, 600, 600, PageMargins{50, 100, 0, 250}, PrinterOffsets{40, 75, 30, 10});
    // Margins are converted per side and the larger of margin and offset wins: left 50 gives 30 <
    // 40, top 100 gives 60 < 75, right 0 gives way to 30, and bottom 250 gives 150 > 10.
    EXPECT_EQ(r, (PixelRect{40, 75, 5100 - 30, 6600 - 150}));
    // Rounded to the nearest pixel, with each axis's own resolution.
    r = printableArea(1000, 1000, 300, 150, PageMargins{501, 501, 0, 0}, PrinterOffsets{});
    // 501 thousandths at 300 dpi is 150.3 pixels across, and at 150 dpi it is 75.15 pixels down,
    // each rounded to the nearest pixel.
    EXPECT_EQ(r.left, 150);  // 150.3
    EXPECT_EQ(r.top, 75);    // 75.15
}

}  // namespace
}  // namespace vantu
