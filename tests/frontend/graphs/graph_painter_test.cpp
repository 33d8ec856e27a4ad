// What the painting routine puts on an image, checked as a user would look at it: where
// the curves, markers, frame and layer strip are, and what is not drawn.
#include "graphs/graph_painter.h"
#include "graphs/water_table_symbol.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "graphs/curve_styles.h"
#include "graphs/soil_layer_marks.h"
#include "support/image_pixels.h"

namespace vantu {
namespace {

using test::colourNear;
using test::countColour;
using test::isColour;

const QRgb kBlack = 0x000000, kBlue = 0x0000FF, kRed = 0xFF0000;

// Curve 0 (black) from the origin, curve 1 (blue) and curve 2 (red) as straight lines; the
// bounds come out as 0..10 across and 0..100 down.
TGraphPlot threeLines() {
    TGraphPlot g;
    g.XCaption = "Load";
    g.YCaption = "Depth";
    g.Markers = 0;
    g.setCurveCount(3);
    g.setPointCount(2);
    g.line(0).points = {{0, 0}, {1, 1}};
    g.line(1).points = {{2, 10}, {8, 90}};
    g.line(2).points = {{6, 20}, {10, 100}};
    return g;
}

struct Painted {
    QImage image;
    GraphGeometry geometry;
};

Painted paint(const TGraphPlot& g, PlotTarget target = PlotTarget::Screen, QSize size = QSize(800, 600)) {
    GraphPaintOptions o = defaultPaintOptions(g, target, 96);
    Painted out{QImage(size, QImage::Format_RGB32), graphGeometry(size, g, o)};
    out.image.fill(Qt::gray);  // the routine clears it white
    QPainter painter(&out.image);
    paintGraph(painter, size, g, o);
    return out;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    double t = QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d);
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

TEST(GraphPainter, CurvePixelsLieWhereTheMappingPutsThem) {
    for (bool xOnTop : {true, false}) {
        TGraphPlot g = threeLines();
        g.XOnTop = xOnTop;
        const Painted p = paint(g);
        const PlotMapping& m = p.geometry.mapping;
        const PixelPoint a = m.toPixel(2, 10), b = m.toPixel(8, 90);
        EXPECT_TRUE(isColour(p.image, a.x, a.y, kBlue)) << xOnTop;
        EXPECT_TRUE(isColour(p.image, b.x, b.y, kBlue)) << xOnTop;
        for (int i = 1; i < 10; ++i) {
            const PixelPoint on = m.toPixel(2 + 0.6L * i, 10 + 8.0L * i);
            EXPECT_TRUE(colourNear(p.image, on.x, on.y, kBlue)) << xOnTop << " at " << i;
        }
        // And nowhere else.
        int blue = 0;
        for (int y = 0; y < p.image.height(); ++y)
            for (int x = 0; x < p.image.width(); ++x)
                if (isColour(p.image, x, y, kBlue)) {
                    ++blue;
                    EXPECT_LE(distanceToSegment(QPointF(x, y), QPointF(a.x, a.y), QPointF(b.x, b.y)), 1.0) << x << "," << y;
                }
        EXPECT_GT(blue, 0);
    }
}

TEST(GraphPainter, FrameIsWhereTheLayoutPutsIt) {
    struct Case {
        const char* what;
        bool xOnTop, layers;
        PlotTarget target;
    };
    const Case cases[] = {
        {"x on top", true, false, PlotTarget::Screen},
        {"x below", false, false, PlotTarget::Screen},
        {"with the layer strip", true, true, PlotTarget::Screen},
        {"saved, with the narrower strip", true, true, PlotTarget::Picture},
    };
    for (const Case& c : cases) {
        TGraphPlot g = threeLines();
        g.XOnTop = c.xOnTop;
        if (c.layers) setSoilLayerMarks(g, {{1, 50}, {2, 100}});
        const Painted p = paint(g, c.target);
        const PixelRect& r = p.geometry.layout.plot;
        PlotLayoutInput in{800, 600, 96, 96, p.geometry.textHeight, c.xOnTop, false, true, c.layers, c.target};
        ASSERT_EQ(r, layoutPlot(in).plot) << c.what;
        for (int x = r.left; x <= r.right; ++x) {
            ASSERT_TRUE(isColour(p.image, x, r.top, kBlack)) << c.what << " top at " << x;
            ASSERT_TRUE(isColour(p.image, x, r.bottom, kBlack)) << c.what << " bottom at " << x;
        }
        for (int y = r.top; y <= r.bottom; ++y) {
            ASSERT_TRUE(isColour(p.image, r.left, y, kBlack)) << c.what << " left at " << y;
            ASSERT_TRUE(isColour(p.image, r.right, y, kBlack)) << c.what << " right at " << y;
        }
        // Outside the frame, beyond the labels' side, the margin stays white.
        const int outside = c.layers ? p.geometry.layout.strip.right + 2 : r.right + 2;
        EXPECT_EQ(countColour(p.image, kBlack, QRect(outside, r.top, 800 - outside, r.height())), 0) << c.what;
    }
}

TEST(GraphPainter, InactiveAndUnlistedCurvesLeaveNoPixels) {
    TGraphPlot g = threeLines();
    g.Markers = 1;
    g.line(1).active = false;
    Painted p = paint(g);
    EXPECT_EQ(countColour(p.image, kBlue), 0);
    EXPECT_GT(countColour(p.image, kRed), 0);

    // An unlisted curve gives up its colour: the next listed one is drawn in blue.
    g.line(1).active = true;
    g.line(1).listed = false;
    p = paint(g);
    EXPECT_EQ(countColour(p.image, kRed), 0);
    const PixelPoint end = p.geometry.mapping.toPixel(10, 100);
    EXPECT_TRUE(colourNear(p.image, end.x, end.y, kBlue));
}

TEST(GraphPainter, OnePointCurvesDrawNothing) {
    TGraphPlot g = threeLines();
    g.Markers = 1;
    g.setPointCount(1);
    Painted p = paint(g);
    EXPECT_EQ(countColour(p.image, kBlue), 0);
    EXPECT_EQ(countColour(p.image, kRed), 0);
    // The first curve's point count decides, whatever the others hold.
    g.line(1).points = {{2, 10}, {8, 90}, {9, 95}};
    p = paint(g);
    EXPECT_EQ(countColour(p.image, kBlue), 0);
}

TEST(GraphPainter, MarkersAtTheFirstPointAndEveryMth) {
    TGraphPlot g;
    g.setCurveCount(2);
    g.setPointCount(7);
    for (int i = 0; i < 7; ++i) {
        g.line(0).points[static_cast<size_t>(i)] = {10, 50};
        g.line(1).points[static_cast<size_t>(i)] = {1.0L + i, 25};  // a level line, blue, squares
    }
    g.Markers = 3;
    const Painted p = paint(g);
    for (int i = 0; i < 7; ++i) {
        const PixelPoint at = p.geometry.mapping.toPixel(1.0L + i, 25);
        // A pixel under the line: inside a marker's square (radius 3), off the line.
        EXPECT_EQ(isColour(p.image, at.x, at.y + 1, kBlue), i % 3 == 0) << i;
    }
}

TEST(GraphPainter, SoilLayerStripBandsAndNames) {
    TGraphPlot g = threeLines();
    setSoilLayerMarks(g, {{1, 30}, {2, 100}});
    const Painted p = paint(g);
    const PixelRect& s = p.geometry.layout.strip;
    ASSERT_TRUE(p.geometry.layout.hasStrip);
    const int boundary = p.geometry.mapping.toPixelY(30);
    // The boundary between the bands is a black line across the strip.
    for (int x = s.left; x <= s.right; ++x) ASSERT_TRUE(isColour(p.image, x, boundary, kBlack)) << x;
    // Both bands carry a fill; each has its name on a white patch in the middle.
    EXPECT_GT(countColour(p.image, kBlack, QRect(s.left + 1, s.top + 1, s.right - s.left - 1, 10)), 0);
    EXPECT_GT(countColour(p.image, kBlack, QRect(s.left + 1, boundary + 1, s.right - s.left - 1, 10)), 0);
    const int sandMiddle = (s.top + boundary) / 2;
    EXPECT_GT(test::countDark(p.image, QRect(s.left + 5, sandMiddle - 5, s.right - s.left - 10, 10)), 20);
    // Switched off: the plot takes the room back.
    g.ShowLayers = false;
    EXPECT_GT(paint(g).geometry.layout.plot.right, p.geometry.layout.plot.right);
}

TEST(GraphPainter, WaterTableAcrossTheSoilLayerStrip) {
    TGraphPlot g = threeLines();
    setSoilLayerMarks(g, {{1, 30}, {2, 100}}, 55.0L);
    EXPECT_EQ(g.WaterTableDepth, 55.0L);
    const Painted p = paint(g);
    const PixelRect& s = p.geometry.layout.strip;
    const int y = p.geometry.mapping.toPixelY(55);
    const QRgb water = kWaterTableColour.rgb() & 0xFFFFFF;
    // The line across the strip, the symbol standing on it.
    EXPECT_GE(countColour(p.image, water, QRect(s.left, y, s.right - s.left + 1, 1)), (s.right - s.left) * 3 / 4);
    int bluish = 0;
    for (int x = s.left; x <= s.right; ++x)
        for (int r = y - 12; r < y - 1; ++r) {
            const QColor c = p.image.pixelColor(x, r);
            if (c.blue() > c.red() + 40) ++bluish;
        }
    EXPECT_GT(bluish, 10);
    // Only in the strip: the plot has no water-table line.
    EXPECT_EQ(countColour(p.image, water, QRect(0, y, s.left - 1, 1)), 0);
    // Without a water table, no blue in the strip.
    setSoilLayerMarks(g, {{1, 30}, {2, 100}});
    EXPECT_EQ(countColour(paint(g).image, water, QRect(s.left, s.top, s.right - s.left, s.bottom - s.top)), 0);
}

TEST(GraphPainter, LegendBoxOnlyOnPrintAndPicture) {
    TGraphPlot g = threeLines();
    g.line(1).name = "Blue curve";
    const Painted screen = paint(g);
    const Painted picture = paint(g, PlotTarget::Picture);
    const LegendMetrics lm = legendMetrics(g, 96, 96);
    const QPoint at = quietestCorner(g, picture.geometry.mapping, lm.box, legendInset(96));
    const QRect box(at, lm.box);
    // The curves run from top left to bottom right: the box goes bottom left.
    EXPECT_LT(box.center().x(), 400);
    EXPECT_GT(box.center().y(), 300);
    EXPECT_GT(countColour(picture.image, kBlue, box), 0);
    EXPECT_EQ(countColour(screen.image, kBlue, box), 0);
}

TEST(GraphPainter, CanvasUnderAnInchStaysWhite) {
    const Painted p = paint(threeLines(), PlotTarget::Screen, QSize(95, 600));
    EXPECT_EQ(countColour(p.image, 0xFFFFFF), 95 * 600);
}

}  // namespace
}  // namespace vantu
