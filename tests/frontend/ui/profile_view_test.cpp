// The "Elevation View" of the project's soil layers and pile.
#include "ui/profile_view.h"

#include <gtest/gtest.h>

#include <QImageReader>
#include <QPrinter>
#include <QTest>

#include "graphs/profile_painter.h"
#include "graphs/soil_pile_profile.h"
#include "project/program_data.h"
#include "support/pdf_pages.h"
#include "support/temp_dir.h"
#include "ui/graph_windows.h"

namespace vantu {
namespace {

// Fixture project: a new project with an outer diameter of 24, a total length of 60, and two
// layers in the layer grid D: soil type 1 down to a bottom depth of 20, then soil type 2 down to
// 80.
class ProfileView : public ::testing::Test {
protected:
    void SetUp() override {
        project_.CreateNew();
        project_.OuterDiameter = 24;
        project_.TotalLength = 60;
        project_.D.setRowCount(2);
        project_.D.cell(layer::kSoilType, 0).setInteger(1);
        project_.D.cell(layer::kBottomDepth, 0).setReal(20);
        project_.D.cell(layer::kSoilType, 1).setInteger(2);
        project_.D.cell(layer::kBottomDepth, 1).setReal(80);
    }
    TableRegistry tables_;
    // tables_ is declared before project_, so it is constructed first and is destroyed after
    // project_, which is built on it.
    TProgramData project_{tables_};
};

TEST_F(ProfileView, DepthUnderTheMouseInTheTitle) {
    std::unique_ptr<QWidget> made(createProfileWindow(project_));
    // With delete-on-close turned off, view->close() at the end only hides the widget, so the
    // unique_ptr remains its single owner and frees it once.
    made->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* view = qobject_cast<TDlgSideView*>(made.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "Elevation View");
    view->resize(500, 700);
    view->show();
    TProfileCanvas* canvas = view->canvas();
    const QRect area = profileViewArea(canvas->size(), canvas->font());
    // The test rebuilds the fit from the same drawing area and profile bounds that the canvas
    // uses. That lets it pick the pixel row for depth 40 and predict the depth the canvas reads
    // back at that row.
    const ProfileFit fit(buildSoilPileProfile(canvas->input()).bounds, area.width(), area.height());
    const int row = area.top() + fit.toPixelY(40);
    QTest::mouseMove(canvas, QPoint(area.left() + 10, row));
    EXPECT_EQ(view->windowTitle().toStdString(), profileDepthTitle(fit.depthAt(row - area.top()), 1));
    // Depth 40 reads back within a pixel's worth of 40, so the title starts with "  Depth: 4".
    EXPECT_TRUE(view->windowTitle().startsWith("  Depth: 4"));
    EXPECT_TRUE(view->windowTitle().endsWith(" ft"));
    // After a unit switch the depth is in metres at once.
    project_.SetUnitSystem(2);
    QTest::mouseMove(canvas, QPoint(area.left() + 12, row));
    EXPECT_TRUE(view->windowTitle().startsWith("  Depth: 12.")) << view->windowTitle().toStdString();
    EXPECT_TRUE(view->windowTitle().endsWith(" m"));
    // The unit system is switched back to 1 before the layer depth is changed and read back.
    project_.SetUnitSystem(1);
    // The view follows the project.
    project_.D.cell(layer::kBottomDepth, 1).setReal(120);
    // The new bottom depth reaches the canvas input without the view being reopened.
    EXPECT_EQ(canvas->input().layers.back().bottomDepth, 120);
    view->close();
}

TEST_F(ProfileView, PrintsOneLandscapePageAndSavesPictures) {
    test::TempDir dir;
    TDlgSideView view(project_);
    view.resize(500, 700);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir.file("profile.pdf")));
    ASSERT_TRUE(view.printTo(printer));
    EXPECT_EQ(test::pdfPageCount(dir.file("profile.pdf")), 1);
    // The orientation and the document name are read from the printer after printTo, so they are
    // the values the view set on it.
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.docName(), "Soil-Pile Profile");

    PictureRequest r;
    r.pixels = QSize(400, 600);
    r.dotsPerInch = 96;
    ASSERT_EQ(view.savePictureTo(QString::fromStdString(dir.file("profile.png")), r), "");
    // The saved PNG has exactly the requested 400 by 600 pixels.
    EXPECT_EQ(QImageReader(QString::fromStdString(dir.file("profile.png"))).size(), QSize(400, 600));
}

}  // namespace
}  // namespace vantu
