// The soil-pile profile as the window draws it.
#include "graphs/profile_painter.h"

#include <gtest/gtest.h>

#include "graphs/graph_fonts.h"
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

TEST(ProfilePainter, GroundLayersAndPileToScale) {
    const ProfileInput in = twoLayers();
    const QSize size(400, 600);
    const QImage image = paintView(in, size);
    const ProfileFit fit(buildSoilPileProfile(in).bounds, size.width(), size.height());
    ASSERT_FALSE(fit.broken());
    // Ground line and layer boundaries across the whole window.
    for (long double depth : {0.0L, 20.0L, 70.0L}) {
        const int y = fit.toPixelY(depth);
        EXPECT_EQ(test::countColour(image, kInk, QRect(0, y, 400, 1)), 400) << static_cast<double>(depth);
    }
    // Twenty hatch strokes under the ground line, from x = 120.
    const int ground = fit.toPixelY(0);
    EXPECT_GT(test::countColour(image, kInk, QRect(120, ground + 2, 400 - 120, 3)), 20);
    // The pile from its top (5 above ground) to its tip (55 below), filled, 2 ft wide.
    const int centre = fit.toPixelX(0);
    EXPECT_TRUE(test::isColour(image, centre, fit.toPixelY(-4), kInk));
    EXPECT_TRUE(test::isColour(image, centre, fit.toPixelY(50), kInk));
    EXPECT_TRUE(test::isColour(image, centre, fit.toPixelY(58), kPaper));
    const int halfWidth = fit.toPixelX(1) - centre;
    EXPECT_TRUE(test::isColour(image, centre + halfWidth - 1, fit.toPixelY(40), kInk));
    EXPECT_TRUE(test::isColour(image, centre + halfWidth + 2, fit.toPixelY(40), kPaper));
    // Labels at the left edge, one text height below each boundary above a layer.
    const int textHeight = QFontMetrics(graphFont(10, 96)).height();
    EXPECT_GT(test::countDark(image, QRect(0, ground + textHeight, 120, textHeight)), 30);
    EXPECT_EQ(test::countDark(image, QRect(0, ground + 2, 90, textHeight - 3)), 0);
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
