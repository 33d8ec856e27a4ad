// The soil-pile profile as the window draws it.
#include "graphs/profile_painter.h"

#include <gtest/gtest.h>

#include "graphs/graph_fonts.h"
#include "graphs/water_table_symbol.h"
#include "support/image_pixels.h"

namespace vantu {
namespace {

const QRgb kInk = 0x000000, kPaper = 0xFFFFFF;

ProfileInput twoLayers() {
    ProfileInput in;
    in.outerDiameter = 24;
    in.totalLength = 60;
    in.stickupLength = 5;
    in.layers = {{1, 20}, {2, 70}};
    return in;
}

QImage paintView(const ProfileInput& in, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    ProfileLook look;
    look.font = graphFont(10, 96);
    paintProfileView(painter, size, in, buildSoilPileProfile(in), look);
    return image;
}

TEST(ProfilePainter, AxisSoilPatternsAndPileToScale) {
    const ProfileInput in = twoLayers();
    const QSize size(400, 600);
    const QImage image = paintView(in, size);
    const QFont font = graphFont(10, 96);
    const QRect area = profileViewArea(size, font);
    const ProfileFit fit(buildSoilPileProfile(in).bounds, area.width(), area.height());
    ASSERT_FALSE(fit.broken());
    const auto row = [&](long double depth) { return area.top() + fit.toPixelY(depth); };
    // Ground line and layer boundaries across the drawing area.
    for (long double depth : {0.0L, 20.0L, 70.0L})
        EXPECT_EQ(test::countColour(image, kInk, QRect(area.left(), row(depth), area.width(), 1)), area.width())
            << static_cast<double>(depth);
    // The depth axis: a line down the area's left edge, labels to its left.
    EXPECT_EQ(test::countColour(image, kInk, QRect(area.left(), area.top(), 1, area.height())), area.height());
    EXPECT_GT(test::countDark(image, QRect(0, area.top(), area.left() - 1, area.height())), 100);
    // The soil patterns of the graphs' strip in grey: sand stippled, clay dashed.
    const QRgb grey = 0x969696;
    EXPECT_GT(test::countColour(image, grey, QRect(area.left(), row(5), area.width(), row(15) - row(5))), 50);
    EXPECT_GT(test::countColour(image, grey, QRect(area.left(), row(40), area.width(), row(60) - row(40))), 50);
    // The pile from its top (5 above ground) to its tip (55 below), filled, 2 ft wide.
    const int width = fit.toPixelX(1) - fit.toPixelX(-1);
    for (long double depth : {-4.0L, 10.0L, 50.0L}) {
        const int ink = test::countColour(image, kInk, QRect(area.left() + 1, row(depth), area.width() - 1, 1));
        EXPECT_NEAR(ink, width, 2) << static_cast<double>(depth);
    }
    EXPECT_EQ(test::countColour(image, kInk, QRect(area.left() + 1, row(58), area.width() - 1, 1)), 0);
}

TEST(ProfilePainter, WaterTableLineAndSymbol) {
    ProfileInput in = twoLayers();
    in.waterTableDepth = 30;
    const QSize size(400, 600);
    const QImage image = paintView(in, size);
    const QRect area = profileViewArea(size, graphFont(10, 96));
    const ProfileFit fit(buildSoilPileProfile(in).bounds, area.width(), area.height());
    const int y = area.top() + fit.toPixelY(30);
    // The line across the area, but for the pile.
    const int pile = fit.toPixelX(1) - fit.toPixelX(-1);
    EXPECT_GE(test::countColour(image, kWaterTableColour.rgb() & 0xFFFFFF, QRect(area.left(), y, area.width(), 1)),
              area.width() - pile - 4);
    // The inverted triangle above the line, near the right edge (drawn smooth: bluish
    // pixels).
    int bluish = 0;
    for (int x = area.right() - 40; x < area.right(); ++x)
        for (int r = y - 16; r < y - 1; ++r) {
            const QColor c = image.pixelColor(x, r);
            if (c.blue() > c.red() + 40) ++bluish;
        }
    EXPECT_GT(bluish, 10);
    // No water table, no blue.
    in.waterTableDepth.reset();
    EXPECT_EQ(test::countColour(paintView(in, size), kWaterTableColour.rgb() & 0xFFFFFF), 0);
}

TEST(ProfilePainter, PrintedPileRunsFromItsTopToItsTipAtItsWidth) {
    // A 600 pixels-per-inch landscape sheet, shrunk: 2200 x 1700 pixels. Depths from the
    // pile top (5 above ground) to the deeper of tip (55) and last layer (70) fill 10% to
    // 90% of the height.
    const ProfileInput in = twoLayers();
    const QRect page(0, 0, 2200, 1700);
    QImage image(page.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ProfileLook look;
    look.dpi = 600;
    look.font = graphFontOfPoints(9, 600);
    paintProfilePage(painter, page, in, buildSoilPileProfile(in), look);
    painter.end();
    const double scale = 0.8 * 1700 / 75;  // pixels per foot
    const auto row = [&](double depth) { return static_cast<int>(0.1 * 1700 + scale * (depth + 5)); };
    const int centre = 1100;
    EXPECT_TRUE(test::isColour(image, centre, row(-4), kInk));    // stick-up above the ground line
    EXPECT_TRUE(test::isColour(image, centre, row(54), kInk));
    EXPECT_TRUE(test::isColour(image, centre, row(56.5), kPaper));  // below the tip at 55
    const int halfWidth = static_cast<int>(scale);  // 2 ft wide: one foot each side
    EXPECT_TRUE(test::isColour(image, centre + halfWidth - 2, row(30), kInk));
    EXPECT_TRUE(test::isColour(image, centre + halfWidth + 3, row(30), kPaper));
    // Boundaries of the layers from 10% to 90% of the width.
    EXPECT_TRUE(test::isColour(image, 250, row(70), kInk));
    EXPECT_TRUE(test::isColour(image, 1950, row(20), kInk));
    EXPECT_TRUE(test::isColour(image, 150, row(20), kPaper));
}

TEST(ProfilePainter, NothingToScaleDrawsTheBackgroundOnly) {
    ProfileInput in = twoLayers();
    in.layers.clear();
    const QImage image = paintView(in, QSize(300, 300));
    EXPECT_EQ(test::countColour(image, kPaper), 300 * 300);
}

}  // namespace
}  // namespace vantu
