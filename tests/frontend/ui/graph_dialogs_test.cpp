// The graph window's dialogs: legend names, active curves, graph title, save attributes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "graphs/graph_painter.h"
#include "support/image_pixels.h"
#include "ui/active_curves_dialog.h"
#include "ui/graph_title_dialog.h"
#include "ui/legend_dialog.h"
#include "ui/plot_form.h"
#include "ui/save_attributes_dialog.h"
#include "widgets/message_boxes.h"

namespace vantu {
namespace {

class GraphDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        setWidgetMessages(&messages_);
        g_.Caption = "Load Distribution";
        g_.setCurveCount(3);
        g_.setPointCount(2);
        for (int c = 0; c < 3; ++c) g_.line(c).points = {{0, 0}, {10.0L * (c + 1), 50}};
        g_.line(0).name = "FHWA";
    }
    void TearDown() override { setWidgetMessages(nullptr); }

    // Runs `act` on the modal dialog of type D as soon as it shows.
    template <typename D, typename F>
    static void whenShown(F act) {
        QTimer::singleShot(0, [act] {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            act(d);
        });
    }

    RecordedMessages messages_;
    TGraphPlot g_;
};

TEST_F(GraphDialogs, LegendRefusesAnEmptyNameAndRenamesOnOk) {
    TLegendDialog d(g_);
    d.show();
    EXPECT_EQ(d.list()->count(), 3);
    EXPECT_EQ(d.list()->currentRow(), 0);
    EXPECT_EQ(d.edit()->text(), "FHWA");
    d.list()->setCurrentRow(2);
    EXPECT_EQ(d.edit()->text(), "Curve #3");
    EXPECT_EQ(d.edit()->palette().color(QPalette::Text), QColor(0xFF, 0, 0));  // the third colour

    d.edit()->setFocus();
    d.edit()->clear();
    QTest::keyClick(d.edit(), Qt::Key_Return);
    ASSERT_EQ(messages_.shown, std::vector<std::string>{"The line must have a name!"});
    EXPECT_EQ(d.edit()->text(), "Curve #3");
    EXPECT_TRUE(d.isVisible());  // Enter stores the name; it does not close the dialog

    d.edit()->setText("API");
    QTest::keyClick(d.edit(), Qt::Key_Return);
    EXPECT_EQ(d.list()->item(2)->text(), "API");
    EXPECT_EQ(g_.line(2).name, "");  // not before OK
    d.okButton()->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    d.apply(g_);
    EXPECT_EQ(g_.line(2).name, "API");
}

TEST_F(GraphDialogs, LegendDialogFromTheWindowRenamesMenuAndLegend) {
    TPlotForm form(g_);
    whenShown<TLegendDialog>([](TLegendDialog* d) {
        d->list()->setCurrentRow(1);
        d->edit()->setText("USACE");
        d->okButton()->click();
    });
    form.editLegend();
    EXPECT_EQ(g_.line(1).name, "USACE");
    EXPECT_EQ(form.curveActions()[1]->text(), "USACE");
}

TEST_F(GraphDialogs, DesactivateAllEmptiesLegendMenuAndCurves) {
    TPlotForm form(g_);
    form.resize(800, 600);
    form.show();
    whenShown<TActiveCurvesDialog>([](TActiveCurvesDialog* d) {
        EXPECT_EQ(d->list()->item(0)->text(), " yes :    FHWA");
        d->deactivateAllButton()->click();
        EXPECT_EQ(d->list()->item(0)->text(), " no  :    FHWA");
        d->okButton()->click();
    });
    form.chooseActiveCurves();
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(g_.line(c).listed);
    EXPECT_TRUE(form.curveActions().isEmpty());
    EXPECT_FALSE(form.canvas()->legend()->isVisible());
    // The graph shows its axes only: none of the curve colours.
    const QImage shown = form.picture();
    EXPECT_EQ(test::countColour(shown, 0x0000FF), 0);
    EXPECT_EQ(test::countColour(shown, 0xFF0000), 0);

    // Toggling selected entries lists them again; Cancel changes nothing.
    whenShown<TActiveCurvesDialog>([](TActiveCurvesDialog* d) {
        d->list()->item(1)->setSelected(true);
        d->toggleButton()->click();
        EXPECT_EQ(d->list()->item(1)->text(), " yes :    Curve #2");
        d->reject();
    });
    form.chooseActiveCurves();
    EXPECT_FALSE(g_.line(1).listed);
    whenShown<TActiveCurvesDialog>([](TActiveCurvesDialog* d) {
        d->activateAllButton()->click();
        d->okButton()->click();
    });
    form.chooseActiveCurves();
    EXPECT_EQ(form.curveActions().size(), 3);
    EXPECT_TRUE(form.canvas()->legend()->isVisible());
}

TEST_F(GraphDialogs, TitleDialogPlacesTheTitle) {
    TPlotForm form(g_);
    form.resize(800, 600);
    const int top = form.canvas()->currentGeometry().layout.plot.top;
    whenShown<TGraphTitleDialog>([](TGraphTitleDialog* d) {
        EXPECT_TRUE(d->topButton()->isChecked());
        d->edit()->setText("Pile P-12");
        d->accept();
    });
    form.editTitle();
    EXPECT_EQ(g_.Title, "Pile P-12");
    EXPECT_TRUE(g_.TitleOnTop);
    EXPECT_GT(form.canvas()->currentGeometry().layout.plot.top, top);
    whenShown<TGraphTitleDialog>([](TGraphTitleDialog* d) {
        EXPECT_EQ(d->edit()->text(), "Pile P-12");
        d->bottomButton()->setChecked(true);
        d->accept();
    });
    form.editTitle();
    EXPECT_FALSE(g_.TitleOnTop);
    EXPECT_EQ(form.canvas()->currentGeometry().layout.plot.top, top);
    whenShown<TGraphTitleDialog>([](TGraphTitleDialog* d) {
        d->edit()->setText("changed");
        d->reject();
    });
    form.editTitle();
    EXPECT_EQ(g_.Title, "Pile P-12");
}

TEST_F(GraphDialogs, SaveAttributesDefaultsAndLimits) {
    QSettings("Corvane", "VANTU").remove("2014.6.4/Save Attributes");
    TSaveAttributesDialog d;
    const PictureRequest r = d.request();
    EXPECT_EQ(r.pixels, QSize(432, 288));  // 6 by 4 inches at 72 pixels per inch
    EXPECT_EQ(r.dotsPerInch, 72);
    EXPECT_EQ(r.colours, PictureColours::Colours16);
    EXPECT_EQ(d.heightEdit()->editLabel()->text(), "&Height (in)");
    EXPECT_EQ(d.widthEdit()->editLabel()->text(), "&Width (in)");

    d.heightEdit()->setText("1");
    d.accept();
    EXPECT_EQ(messages_.shown.size(), 1u);  // below the minimum of 2
    EXPECT_NE(d.result(), QDialog::Accepted);
    d.heightEdit()->setText("2.5");
    d.widthEdit()->setText("3*2");
    d.pixelsPerInchEdit()->setText("300");
    d.colours()->button(static_cast<int>(PictureColours::TrueColour))->setChecked(true);
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.request().pixels, QSize(1800, 750));
    EXPECT_EQ(d.request().colours, PictureColours::TrueColour);

    // The next picture starts from these attributes, in this run and the next.
    TSaveAttributesDialog next;
    EXPECT_EQ(next.heightEdit()->text(), "2.5");
    EXPECT_EQ(next.widthEdit()->text(), "6");
    EXPECT_EQ(next.pixelsPerInchEdit()->text(), "300");
    EXPECT_EQ(next.request().pixels, QSize(1800, 750));
    EXPECT_EQ(next.request().colours, PictureColours::TrueColour);
    // a cancelled dialog remembers nothing
    next.widthEdit()->setText("10");
    next.reject();
    EXPECT_EQ(TSaveAttributesDialog().request().pixels, QSize(1800, 750));
    QSettings("Corvane", "VANTU").remove("2014.6.4/Save Attributes");
}

}  // namespace
}  // namespace vantu
