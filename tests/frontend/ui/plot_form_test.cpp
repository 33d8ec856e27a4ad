// The graph window: its menu, legend list, zoom, mouse read-out, saving, printing and
// exporting, offscreen.
#include "ui/plot_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImageReader>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>
#include <limits>

#include "graphs/graph_painter.h"
#include "graphs/soil_layer_marks.h"
#include "graphs/title_block_painter.h"
#include "support/image_pixels.h"
#include "support/pdf_pages.h"
#include "support/temp_dir.h"
#include "ui/graph_windows.h"
#include "widgets/message_boxes.h"

namespace vantu {
namespace {

TGraphPlot capacityGraph(int curves = 3) {
    TGraphPlot g;
    g.Caption = "Total Capacity vs Depth";
    g.XCaption = "Total Capacity";
    g.XUnits = "F1";
    g.YCaption = "Depth";
    g.YUnits = "L2";
    g.setCurveCount(curves);
    g.setPointCount(11);
    for (int c = 0; c < curves; ++c)
        for (int i = 0; i <= 10; ++i) g.point(c, i) = {static_cast<long double>(i * (c + 1)) * 10, i * 10.0L};
    return g;
}

TEST(PlotForm, PlotMenuFixedItemsThenOneItemPerListedCurve) {
    TGraphPlot g = capacityGraph(22);
    g.line(0).name = "FHWA";
    TPlotForm form(g);
    for (const char* item : {"Show &Legend", "Show &Soil Layer", "Show &Wall Geometry", "&Graph Title",
                             "&Edit Legend", "&Active Curves", "&Print...", "P&age Setup", "&Save To Disk...",
                             "&Copy", "&Export Data...", "&Never", "Every &Increment", "Every &2 Increments",
                             "Every &3 Incrments", "Every &5 Increments", "Every &10 Incements", "1.5 * Default",
                             "4 * Default", "10 * Default"})
        EXPECT_NE(form.action(item), nullptr) << item;
    // The 21st and later curves are not listed.
    ASSERT_EQ(form.curveActions().size(), 20);
    EXPECT_EQ(form.curveActions()[0]->text(), "FHWA");
    EXPECT_EQ(form.curveActions()[1]->text(), "Curve #2");
    EXPECT_FALSE(g.line(20).listed);
    // Layer and wall items only where there is something to show.
    EXPECT_FALSE(form.action("Show &Soil Layer")->isVisible());
    EXPECT_FALSE(form.action("Show &Wall Geometry")->isVisible());
    setSoilLayerMarks(g, {{1, 40}, {2, 100}});
    form.reopen();
    EXPECT_TRUE(form.action("Show &Soil Layer")->isVisible());
    EXPECT_TRUE(form.action("Show &Soil Layer")->isChecked());
}

TEST(PlotForm, RadioItemsSetMarkersFontSizeAndLineWidth) {
    TGraphPlot g = capacityGraph();
    TPlotForm form(g);
    EXPECT_TRUE(form.action("Every &Increment")->isChecked());
    form.action("Every &3 Incrments")->trigger();
    EXPECT_EQ(g.Markers, 3);
    EXPECT_TRUE(form.action("Every &3 Incrments")->isChecked());
    EXPECT_FALSE(form.action("Every &Increment")->isChecked());
    const int legendHeight = form.canvas()->legend()->height();
    form.action("2 * Default")->trigger();  // the first "2 * Default" is the font size's
    EXPECT_EQ(g.SizeFont, 20);
    EXPECT_GT(form.canvas()->legend()->height(), legendHeight);  // the legend grows with it
    form.action("6 * Default")->trigger();
    EXPECT_EQ(g.WidthLine, 6);
    form.action("Show &Legend")->trigger();
    EXPECT_FALSE(g.ShowLegend);
    EXPECT_FALSE(form.canvas()->legend()->isVisibleTo(&form));
}

TEST(PlotForm, CurveItemsAndLegendDoubleClickToggleCurves) {
    TGraphPlot g = capacityGraph();
    TPlotForm form(g);
    form.show();
    TLegendList* legend = form.canvas()->legend();
    ASSERT_TRUE(legend->isVisible());
    EXPECT_EQ(legend->entryCount(), 3);
    EXPECT_EQ(legend->height(), 3 * legend->lineHeight() + 3);

    form.curveActions()[1]->trigger();
    EXPECT_FALSE(g.line(1).active);
    EXPECT_FALSE(form.curveActions()[1]->isChecked());
    // A double click on the second entry shows the curve again.
    QTest::mouseDClick(legend, Qt::LeftButton, {}, QPoint(10, 1 + legend->lineHeight() * 3 / 2));
    EXPECT_TRUE(g.line(1).active);
    EXPECT_TRUE(form.curveActions()[1]->isChecked());
    EXPECT_EQ(legend->curveAt(QPoint(10, 2)), 0);
    EXPECT_EQ(legend->curveAt(QPoint(10, legend->height() + 5)), -1);
}

TEST(PlotForm, ZoomInNoNarrowerThanOneTwentiethAndOutAgain) {
    TGraphPlot g = capacityGraph();
    TPlotForm form(g);
    form.resize(900, 700);
    form.show();
    TPlotCanvas* canvas = form.canvas();
    const PlotRange full = canvas->fullRange();
    EXPECT_EQ(full, (PlotRange{0, 300, 0, 100}));
    const PlotMapping m = canvas->currentGeometry().mapping;
    // A press and release at the same x does nothing.
    canvas->zoomToPixels(QPoint(m.toPixelX(100), m.toPixelY(10)), QPoint(m.toPixelX(100), m.toPixelY(50)));
    EXPECT_EQ(canvas->range(), full);
    // A drag over a few pixels gives 1/20 of the full range on each axis.
    const QPoint a(m.toPixelX(150), m.toPixelY(50));
    QTest::mousePress(canvas, Qt::LeftButton, {}, a);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, a + QPoint(2, 2));
    EXPECT_NEAR(static_cast<double>(canvas->range().xmax - canvas->range().xmin), 15, 1e-9);
    EXPECT_NEAR(static_cast<double>(canvas->range().ymax - canvas->range().ymin), 5, 1e-9);
    // Right clicks double the range until it is whole again.
    for (int i = 0; i < 6; ++i) QTest::mouseClick(canvas, Qt::RightButton, {}, a);
    EXPECT_EQ(canvas->range(), full);
}

TEST(PlotForm, MouseReadOutInTheTitle) {
    TGraphPlot g = capacityGraph();
    TPlotForm form(g);
    form.resize(900, 700);
    form.show();
    const PlotMapping m = form.canvas()->currentGeometry().mapping;
    const QPoint at(m.toPixelX(150), m.toPixelY(25));
    const QString readout = form.canvas()->readoutAt(at);
    EXPECT_TRUE(readout.startsWith("Total Capacity vs Depth X: 1")) << readout.toStdString();
    EXPECT_TRUE(readout.contains(" Y: 2")) << readout.toStdString();
    QTest::mouseMove(form.canvas(), at);
    EXPECT_EQ(form.windowTitle().toStdString(), readout.toStdString());
    // Outside the plot the point is clamped to it.
    EXPECT_EQ(form.canvas()->readoutAt(QPoint(0, 0)).toStdString(), "Total Capacity vs Depth X: 0 Y: 0");
}

// The plot's frame in a saved picture: the longest run of black pixels in a row is its
// top edge (the grid is grey and dotted). Its first pixel and row.
QPoint frameTopLeft(const QImage& image) {
    QPoint best;
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = qGray(image.pixel(x, y)) < 64 ? run + 1 : 0;
            if (run > longest) {
                longest = run;
                best = QPoint(x - run + 1, y);
            }
        }
    }
    return best;
}

// A picture is laid out at its own resolution: the margins around the plot (made of the
// text height and fractions of an inch) grow with the pixels per inch, so that a 300 ppi
// picture of 6 by 4 inches looks as the 72 ppi one does, four times finer.
TEST(PlotForm, SavedPicturesAreLaidOutAtTheirOwnResolution) {
    test::TempDir dir;
    TGraphPlot g = capacityGraph();
    g.Markers = 0;
    TPlotForm form(g);
    form.resize(800, 600);
    QPoint corner[2];
    const double ppi[2] = {72, 300};
    for (int i = 0; i < 2; ++i) {
        PictureRequest r;
        r.pixels = picturePixels(6, 4, ppi[i]);
        r.dotsPerInch = ppi[i];
        const QString path = QString::fromStdString(dir.file("g" + std::to_string(i) + ".png"));
        ASSERT_EQ(form.savePictureTo(path, r), "");
        corner[i] = frameTopLeft(QImage(path));
    }
    const double scale = 300.0 / 72;
    EXPECT_GT(corner[0].x(), 20);
    EXPECT_NEAR(corner[1].x(), corner[0].x() * scale, 2 * scale) << corner[0].x();
    EXPECT_NEAR(corner[1].y(), corner[0].y() * scale, 2 * scale) << corner[0].y();
}

// Printed pages and PDF files carry the title block along their bottom; PNG files do not.
TEST(PlotForm, PrintedAndPdfPagesCarryTheTitleBlock) {
    test::TempDir dir;
    TGraphPlot g = capacityGraph();
    TPlotForm form(g);
    form.resize(800, 600);
    int asked = 0;
    form.titleBlock = [&asked] {
        ++asked;
        return TitleBlock{"Pile P-12", "pile.vt6d", "J-77", "FHWA; load transfer: FHWA", "2014-06-04"};
    };
    PictureRequest r;
    r.pixels = QSize(432, 288);
    r.dotsPerInch = 72;
    ASSERT_EQ(form.savePictureTo(QString::fromStdString(dir.file("g.png")), r), "");
    EXPECT_EQ(asked, 0);
    ASSERT_EQ(form.savePictureTo(QString::fromStdString(dir.file("g.pdf")), r), "");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(test::pdfPageCount(dir.file("g.pdf")), 1);

    // On a page the graph stands above the box: the box's frame spans the page's width at
    // its bottom, and the plot's frame ends above it.
    QImage page(QSize(600, 450), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        paintPageWithTitleBlock(painter, page.size(), form.titleBlock(), 72, [&](QPainter& p, QSize size) {
            paintGraph(p, size, g, defaultPaintOptions(g, PlotTarget::Printer, 72));
        });
    }
    const int boxTop = page.height() - titleBlockHeight(72);
    EXPECT_GT(test::countDark(page, QRect(0, boxTop, 600, titleBlockHeight(72))), 600);  // frame and text
    EXPECT_EQ(test::countDark(page, QRect(0, boxTop - titleBlockGap(72) + 1, 600, titleBlockGap(72) - 2)), 0);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir.file("printed.pdf")));
    ASSERT_TRUE(form.printTo(printer));
    EXPECT_EQ(asked, 3);
}

TEST(PlotForm, SavesPrintsCopiesAndExports) {
    test::TempDir dir;
    TGraphPlot g = capacityGraph();
    TPlotForm form(g);
    form.resize(800, 600);
    PictureRequest r;
    r.pixels = QSize(432, 288);
    r.dotsPerInch = 72;
    for (const char* name : {"g.png", "g.bmp", "g.svg", "g.pdf"})
        EXPECT_EQ(form.savePictureTo(QString::fromStdString(dir.file(name)), r), "") << name;
    EXPECT_EQ(QImageReader(QString::fromStdString(dir.file("g.bmp"))).size(), QSize(432, 288));
    EXPECT_EQ(test::pdfPageCount(dir.file("g.pdf")), 1);

    // Printing with no printer goes to a PDF file: one page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir.file("printed.pdf")));
    ASSERT_TRUE(form.printTo(printer));
    EXPECT_EQ(test::pdfPageCount(dir.file("printed.pdf")), 1);

    EXPECT_EQ(form.picture().size(), form.canvas()->size());
    form.copyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->image().size(), form.canvas()->size());

    ASSERT_EQ(form.exportDataTo(QString::fromStdString(dir.file("g.csv"))), "");
    const std::string csv = test::readFile(dir.file("g.csv"));
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "Curve #1: Total Capacity (kips),Curve #1: Depth (ft),Curve #2: Total Capacity (kips),"
              "Curve #2: Depth (ft),Curve #3: Total Capacity (kips),Curve #3: Depth (ft)");
    EXPECT_NE(form.exportDataTo(QString::fromStdString(dir.file("no/such/g.csv"))), "");
}

TEST(GraphWindows, TheMainWindowGetsAGraphWindowThatClosesWithoutBounds) {
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    TGraphPlot a = capacityGraph();
    QWidget* made = createGraphWindow(a);
    auto* form = qobject_cast<TPlotForm*>(made);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(&form->graph(), &a);
    EXPECT_EQ(form->windowTitle(), "Total Capacity vs Depth");
    area.addSubWindow(made)->show();
    // A graph whose range overflows: its window closes once placed.
    TGraphPlot broken = capacityGraph(1);
    broken.point(0, 1).x = std::numeric_limits<long double>::max();
    broken.point(0, 2).x = -std::numeric_limits<long double>::max();
    QMdiSubWindow* frame = area.addSubWindow(createGraphWindow(broken));
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    EXPECT_EQ(area.subWindowList().size(), 2);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(area.subWindowList().size(), 1);
}

}  // namespace
}  // namespace vantu
