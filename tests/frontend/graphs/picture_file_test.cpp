// Saving graphs as PNG, BMP, SVG and PDF files.
#include "graphs/graph_picture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>

#include "support/pdf_pages.h"
#include "support/temp_dir.h"

namespace vantu {
namespace {

TGraphPlot threeCurves() {
    TGraphPlot g;
    g.Caption = "Total Capacity vs Depth";
    g.XCaption = "Total Capacity";
    g.YCaption = "Depth";
    g.setCurveCount(3);
    g.setPointCount(3);
    g.line(0).points = {{0, 0}, {5, 5}, {10, 10}};
    g.line(1).points = {{0, 0}, {3, 5}, {4, 10}};
    g.line(2).points = {{0, 0}, {8, 5}, {9, 10}};
    return g;
}

// Every save uses the default paint options for a picture at 96 dpi; the returned text is empty on
// success and holds the refusal message otherwise.
std::string save(const std::string& path, const TGraphPlot& g, PictureRequest r) {
    return saveGraphPicture(QString::fromStdString(path), g, defaultPaintOptions(g, PlotTarget::Picture, 96), r);
}

// Six by four inches at 72 dpi, which is the 432 by 288 pixel size that every format check below
// expects.
PictureRequest sixByFourAt72() {
    PictureRequest r;
    r.pixels = picturePixels(6, 4, 72);
    r.dotsPerInch = 72;
    r.title = "Total Capacity vs Depth";
    return r;
}

TEST(PictureFile, RasterFilesOfTheAskedPixelSize) {
    test::TempDir dir;
    // A save of 6 by 4 inches at 72 pixels per inch writes a 432 by 288 pixel picture.
    EXPECT_EQ(picturePixels(6, 4, 72), QSize(432, 288));
    // picturePixels multiplies inches by dots per inch on each axis: 2.5 × 300 = 750 and 2 × 300 =
    // 600.
    EXPECT_EQ(picturePixels(2.5, 2, 300), QSize(750, 600));
    for (const char* name : {"graph.png", "graph.bmp", "GRAPH.PNG"}) {
        const std::string path = dir.file(name);
        ASSERT_EQ(save(path, threeCurves(), sixByFourAt72()), "") << name;
        QImageReader reader(QString::fromStdString(path));
        EXPECT_EQ(reader.size(), QSize(432, 288)) << name;
        // The format follows the file suffix in either case, so GRAPH.PNG is written as png, and
        // the stored resolution reads back as about 72 dpi.
        EXPECT_EQ(reader.format(), QFileInfo(name).suffix().toLower().toUtf8()) << name;
        const QImage image = reader.read();
        EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 72, 0.1) << name;
    }
}

// The colour choice caps the number of distinct colours in the file: black and white allows only
// opaque black and white, the two palettes allow at most 16 and 256, and true colour has no cap,
// but the pure blue curve must still show in every choice except black and white.
TEST(PictureFile, ColourChoiceSetsTheDepthOfRasterFiles) {
    test::TempDir dir;
    const struct {
        PictureColours colours;
        int maxColours;  // distinct colours in the file; 0: any
    } cases[] = {
        {PictureColours::BlackAndWhite, 2},
        {PictureColours::Colours16, 16},
        {PictureColours::Colours256, 256},
        {PictureColours::TrueColour, 0},
    };
    for (const auto& c : cases) {
        PictureRequest r = sixByFourAt72();
        r.colours = c.colours;
        const std::string path = dir.file("graph.png");
        ASSERT_EQ(save(path, threeCurves(), r), "");
        const QImage image(QString::fromStdString(path));
        ASSERT_FALSE(image.isNull());
        // Every pixel is counted under its exact ARGB value, so the map's size is the number of
        // distinct colours.
        std::map<QRgb, int> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) ++seen[image.pixel(x, y)];
        if (c.maxColours > 0) {
            EXPECT_LE(seen.size(), static_cast<size_t>(c.maxColours)) << int(c.colours);
        }
        if (c.colours == PictureColours::BlackAndWhite) {
            for (const auto& [colour, n] : seen) EXPECT_TRUE(colour == 0xFF000000 || colour == 0xFFFFFFFF);
        } else {
            EXPECT_GT(seen[0xFF0000FF], 0) << int(c.colours);  // the blue curve keeps its colour
        }
    }
}

// An inactive curve is left out of the SVG, and the viewBox equals the pixel size of the request.
TEST(PictureFile, SvgHoldsOnePathPerActiveCurve) {
    test::TempDir dir;
    TGraphPlot g = threeCurves();
    g.line(1).active = false;  // blue
    const std::string path = dir.file("graph.svg");
    ASSERT_EQ(save(path, g, sixByFourAt72()), "");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Unfilled paths by stroke colour, from the group that carries the pen.
    std::map<QString, int> curvePaths;
    // Open group attributes are kept as a stack, pushed at each start and popped at each end, so a
    // path is judged by its innermost group's fill and stroke.
    std::vector<QXmlStreamAttributes> groups;
    QString viewBox;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"svg") viewBox = xml.attributes().value("viewBox").toString();
            if (xml.name() == u"g") groups.push_back(xml.attributes());
            if (xml.name() == u"path" && !groups.empty() && groups.back().value("fill") == u"none")
                ++curvePaths[groups.back().value("stroke").toString()];
        } else if (xml.isEndElement() && xml.name() == u"g") {
            groups.pop_back();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(viewBox, "0 0 432 288");
    // Black and red are drawn, the blue one is not.
    EXPECT_EQ(curvePaths, (std::map<QString, int>{{"#000000", 1}, {"#ff0000", 1}}));
}

// The PDF must begin with the %PDF- header, hold one page, and have a MediaBox of 432 by 288
// points; the pattern accepts trailing decimal zeros.
TEST(PictureFile, PdfOfOnePageOfThePictureSize) {
    test::TempDir dir;
    const std::string path = dir.file("graph.pdf");
    ASSERT_EQ(save(path, threeCurves(), sixByFourAt72()), "");
    const std::string text = test::readFile(path);
    EXPECT_EQ(text.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(test::pdfPageCount(path), 1);
    const QString s = QString::fromLatin1(QByteArray::fromStdString(text));
    EXPECT_TRUE(s.contains(QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+432(\\.0*)?\\s+288(\\.0*)?\\s*\\]")));
}

TEST(PictureFile, RefusalsLeaveTheOldFile) {
    test::TempDir dir;
    const std::string path = dir.file("graph.png");
    test::writeFile(path, "old");
    PictureRequest r = sixByFourAt72();
    // A huge resolution is capped one past kMaxPictureSide, so the save sees a width that it must
    // refuse.
    r.pixels = picturePixels(6, 4, 2147483647.0);
    EXPECT_EQ(r.pixels.width(), kMaxPictureSide + 1);
    // An oversized picture returns the memory message and leaves the existing file's text "old" as
    // it was.
    EXPECT_EQ(save(path, threeCurves(), r), kNotEnoughMemoryMessage);
    EXPECT_EQ(test::readFile(path), "old");
    EXPECT_EQ(std::string(kNotEnoughMemoryMessage), "There is not enough memory to complete this task.");

    const std::string gif = dir.file("graph.gif");
    // An unsupported suffix returns a message and creates no file, and a missing folder returns a
    // message that is not empty.
    EXPECT_NE(save(gif, threeCurves(), sixByFourAt72()).find("not as"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(gif));
    EXPECT_NE(save(dir.file("no/such/folder/graph.png"), threeCurves(), sixByFourAt72()), "");
}

}  // namespace
}  // namespace vantu
