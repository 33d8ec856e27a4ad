// TPlotForm: the window of one graph, with its drawing area, its legend list and the
// "&Plot" menu (legend, soil layers, markers, font size, line width, title, legend names,
// active curves, printing, page setup, saving, copying and exporting the data, and one
// item per listed curve).
#pragma once

#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QPrinter>
#include <functional>
#include <memory>

#include "graphs/graph_plot.h"
#include "graphs/picture_file.h"
#include "graphs/printable_area.h"
#include "graphs/title_block.h"
#include "ui/plot_canvas.h"

namespace vantu {

class TPlotForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TPlotForm(TGraphPlot& graph, QWidget* parent = nullptr);
    ~TPlotForm() override;

    TGraphPlot& graph() const { return graph_; }
    TPlotCanvas* canvas() const { return canvas_; }
    QMenu* plotMenu() const { return plot_; }
    // The fixed command of the menu with this text (as in the menu, with "&").
    QAction* action(const QString& text) const;
    // The per-curve items, in curve order of the listed curves.
    const QList<QAction*>& curveActions() const { return curveActions_; }

    // Takes the graph as it is now: lists its curves (all but the 21st and later), its
    // full bounds, legend and curve items. False when the bounds have no usable step;
    // the window then closes.
    bool reopen();
    // Whether the graph's bounds were usable when the window last took the graph.
    bool isOpen() const { return open_; }
    // Closes the window: its child-window frame when it has one, else itself.
    void closeWindow();

    // The commands of the menu.
    void setMarkers(int every);
    void setFontSize(int tenths);
    void setLineWidth(int factor);
    void setShowLegend(bool show);
    void setShowLayers(bool show);
    void toggleCurve(int curve);
    void editTitle();
    void editLegend();
    void chooseActiveCurves();
    void print();
    void pageSetup();
    void saveToDisk();
    void copyToClipboard();
    void exportData();

    // What the commands do once their questions are answered.
    std::string savePictureTo(const QString& path, const PictureRequest& request) const;
    bool printTo(QPrinter& printer) const;
    std::string exportDataTo(const QString& path) const;
    QImage picture() const;  // the window's graph with the legend box, at the window's size

    // After the dialogs: take the legend names, the listing and the title.
    void curvesChanged();
    void titleChanged();

    const PageMargins& margins() const { return margins_; }

    // The title block of printed pages and PDF files (none when not set).
    std::function<TitleBlock()> titleBlock;

    // Larger than any window area: a graph opens as large as its parent's area allows.
    QSize sizeHint() const override { return QSize(2400, 1800); }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    bool takeGraph();
    void rebuildCurveActions();
    void syncChecks();
    QPrinter& printer();

    TGraphPlot& graph_;
    TPlotCanvas* canvas_;
    QMenu* plot_;
    QAction* curveSeparator_ = nullptr;
    QList<QAction*> curveActions_;
    QActionGroup *markers_ = nullptr, *fontSizes_ = nullptr, *lineWidths_ = nullptr;
    QMenu *fontMenu_ = nullptr, *widthMenu_ = nullptr;
    PageMargins margins_;
    bool open_ = false;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace vantu
