/*
 * A graph window: a main window around a TPlotCanvas with a Plot menu for display settings, curve
 * toggles, editing dialogs, printing, picture saving, clipboard copy and CSV export. Menu handlers
 * write straight into the shared TGraphPlot. They then call syncChecks to bring the menu's checks
 * and visibility back in line, and refresh or repaint the canvas. takeGraph loads the graph in the
 * constructor and in reopen; when the canvas finds no usable bounds, reopen closes the window or
 * its MDI frame. The window deletes itself on close and emits closed.
 */
#include "ui/plot_form.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "graphs/curve_styles.h"
#include "graphs/graph_csv.h"
#include "graphs/graph_picture.h"
#include "output/file_replacement.h"
#include "ui/active_curves_dialog.h"
#include "graphs/title_block_painter.h"
#include "ui/graph_printing.h"
#include "ui/graph_title_dialog.h"
#include "ui/legend_dialog.h"
#include "ui/picture_saving.h"
#include "widgets/message_boxes.h"

namespace vantu {
namespace {

struct Choice {
    const char* text;
    int value;
};

// A marker value is the number of increments between markers, with 0 for none.
constexpr Choice kMarkerChoices[] = {
    {"&Never", 0}, {"Every &Increment", 1}, {"Every &2 Increments", 2},
    {"Every &3 Incrments", 3}, {"Every &5 Increments", 5}, {"Every &10 Incements", 10},
};
// Font sizes are in tenths of the default size, so 15 means 1.5 times.
constexpr Choice kFontChoices[] = {
    {"&Default", 10}, {"1.5 * Default", 15}, {"2 * Default", 20}, {"2.5 * Default", 25}, {"3 * Default", 30}, {"4 * Default", 40},
};
constexpr Choice kWidthChoices[] = {
    {"&Default", 1}, {"2 * Default", 2}, {"4 * Default", 4}, {"6 * Default", 6}, {"10 * Default", 10},
};

template <size_t N, typename Slot>
QActionGroup* radioMenu(QMenu* menu, QObject* owner, const Choice (&choices)[N], Slot slot) {
    auto* group = new QActionGroup(owner);
    for (const Choice& c : choices) {
        QAction* a = menu->addAction(c.text);
        a->setCheckable(true);
        a->setData(c.value);
        group->addAction(a);
        QObject::connect(a, &QAction::triggered, owner, [slot, value = c.value] { slot(value); });
    }
    return group;
}

void checkValue(QActionGroup* group, int value) {
    // Checks the action whose value matches; a value not in the list leaves every action
    // unchecked.
    for (QAction* a : group->actions()) a->setChecked(a->data().toInt() == value);
}

}  // namespace

TPlotForm::TPlotForm(TGraphPlot& graph, QWidget* parent) : QMainWindow(parent), graph_(graph) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The canvas has to exist before takeGraph, which opens it.
    canvas_ = new TPlotCanvas(graph_, this);
    setCentralWidget(canvas_);
    buildMenu();
    // While the mouse moves, the canvas readout replaces the window title.
    connect(canvas_, &TPlotCanvas::readout, this, &QWidget::setWindowTitle);
    connect(canvas_, &TPlotCanvas::curveToggled, this, [this](int) { syncChecks(); });
    resize(900, 650);
    // open_ records whether the graph could be shown; the constructor does not close the window on
    // failure, unlike reopen.
    open_ = takeGraph();
}

TPlotForm::~TPlotForm() = default;

void TPlotForm::buildMenu() {
    plot_ = menuBar()->addMenu("&Plot");
    QAction* legend = plot_->addAction("Show &Legend");
    legend->setCheckable(true);
    connect(legend, &QAction::triggered, this, &TPlotForm::setShowLegend);
    QAction* layers = plot_->addAction("Show &Soil Layer");
    layers->setCheckable(true);
    connect(layers, &QAction::triggered, this, &TPlotForm::setShowLayers);
    QAction* wall = plot_->addAction("Show &Wall Geometry");
    wall->setCheckable(true);
    connect(wall, &QAction::triggered, this, [this](bool on) {
        graph_.ShowWall = on;
        canvas_->update();
    });
    markers_ = radioMenu(plot_->addMenu("Show &Markers"), this, kMarkerChoices, [this](int v) { setMarkers(v); });
    fontMenu_ = plot_->addMenu("&Font Size");
    fontSizes_ = radioMenu(fontMenu_, this, kFontChoices, [this](int v) { setFontSize(v); });
    widthMenu_ = plot_->addMenu("&Line Width");
    lineWidths_ = radioMenu(widthMenu_, this, kWidthChoices, [this](int v) { setLineWidth(v); });
    plot_->addSeparator();
    connect(plot_->addAction("&Graph Title"), &QAction::triggered, this, &TPlotForm::editTitle);
    connect(plot_->addAction("&Edit Legend"), &QAction::triggered, this, &TPlotForm::editLegend);
    connect(plot_->addAction("&Active Curves"), &QAction::triggered, this, &TPlotForm::chooseActiveCurves);
    plot_->addSeparator();
    connect(plot_->addAction("&Print..."), &QAction::triggered, this, &TPlotForm::print);
    connect(plot_->addAction("P&age Setup"), &QAction::triggered, this, &TPlotForm::pageSetup);
    connect(plot_->addAction("&Save To Disk..."), &QAction::triggered, this, &TPlotForm::saveToDisk);
    QAction* copy = plot_->addAction("&Copy");
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &TPlotForm::copyToClipboard);
    connect(plot_->addAction("&Export Data..."), &QAction::triggered, this, &TPlotForm::exportData);
    curveSeparator_ = plot_->addSeparator();
}

QAction* TPlotForm::action(const QString& text) const {
    // Matches the exact text, & mnemonic included, across the Plot menu and its submenus, and
    // returns null when nothing matches; syncChecks relies on its texts matching buildMenu.
    QList<QMenu*> menus{plot_};
    menus += plot_->findChildren<QMenu*>();
    for (QMenu* menu : menus)
        for (QAction* a : menu->actions())
            if (a->text() == text) return a;
    return nullptr;
}

bool TPlotForm::takeGraph() {
    // The curves are listed before the canvas or the curve actions read them.
    listCurvesOnOpen(graph_);
    setWindowTitle(QString::fromStdString(graph_.Caption));
    // On failure the curve actions and checks are left untouched.
    if (!canvas_->open()) return false;
    rebuildCurveActions();
    syncChecks();
    return true;
}

void TPlotForm::closeWindow() {
    // Inside an MDI area the frame is closed; otherwise the window closes itself.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

bool TPlotForm::reopen() {
    open_ = takeGraph();
    if (!open_) closeWindow();
    return open_;
}

void TPlotForm::rebuildCurveActions() {
    for (QAction* a : curveActions_) {
        plot_->removeAction(a);
        // Old curve actions are taken off the menu and deleted later.
        a->deleteLater();
    }
    curveActions_.clear();
    for (const ListedCurve& c : listedCurves(graph_)) {
        QAction* a = new QAction(QString::fromStdString(graph_.curveDisplayName(c.curve)), plot_);
        a->setCheckable(true);
        const int curve = c.curve;
        // Each action captures its curve index, not its place in the menu.
        connect(a, &QAction::triggered, this, [this, curve] { toggleCurve(curve); });
        plot_->addAction(a);
        curveActions_.append(a);
    }
    // The separator before the curves shows only when there are curve actions.
    curveSeparator_->setVisible(!curveActions_.isEmpty());
}

void TPlotForm::syncChecks() {
    action("Show &Legend")->setChecked(graph_.ShowLegend);
    QAction* layers = action("Show &Soil Layer");
    // The soil layer item shows only when the graph has marks; the wall item shows only with wall
    // lines and is enabled only while layers are shown.
    layers->setVisible(graph_.markCount() > 0);
    layers->setChecked(graph_.ShowLayers);
    QAction* wall = action("Show &Wall Geometry");
    wall->setVisible(graph_.WallLineCount > 0);
    wall->setEnabled(graph_.ShowLayers);
    wall->setChecked(graph_.ShowWall);
    checkValue(markers_, graph_.Markers);
    checkValue(fontSizes_, graph_.SizeFont);
    checkValue(lineWidths_, graph_.WidthLine);
    fontMenu_->menuAction()->setVisible(graph_.ShowFontWidth);
    widthMenu_->menuAction()->setVisible(graph_.ShowFontWidth);
    const std::vector<ListedCurve> listed = listedCurves(graph_);
    // Actions and listed curves are matched by position, and the loop stops at the shorter list.
    for (qsizetype i = 0; i < curveActions_.size() && i < static_cast<qsizetype>(listed.size()); ++i)
        curveActions_[i]->setChecked(graph_.line(listed[static_cast<size_t>(i)].curve).active);
}

void TPlotForm::setMarkers(int every) {
    graph_.Markers = every;
    syncChecks();
    canvas_->update();
}

void TPlotForm::setFontSize(int tenths) {
    graph_.SizeFont = tenths;
    syncChecks();
    canvas_->refreshLegend();
    canvas_->update();
}

void TPlotForm::setLineWidth(int factor) {
    graph_.WidthLine = factor;
    syncChecks();
    canvas_->update();
}

void TPlotForm::setShowLegend(bool show) {
    graph_.ShowLegend = show;
    syncChecks();
    canvas_->refreshLegend();
}

void TPlotForm::setShowLayers(bool show) {
    graph_.ShowLayers = show;
    syncChecks();
    canvas_->refreshLegend();
    canvas_->update();
}

void TPlotForm::toggleCurve(int curve) {
    // Curve indices out of range are ignored.
    if (curve < 0 || curve >= graph_.curveCount()) return;
    graph_.line(curve).active = !graph_.line(curve).active;
    syncChecks();
    // The legend list is repainted so it shows the curve's new state.
    canvas_->legend()->update();
    canvas_->update();
}

void TPlotForm::curvesChanged() {
    rebuildCurveActions();
    syncChecks();
    canvas_->refreshLegend();
    canvas_->update();
}

void TPlotForm::titleChanged() {
    canvas_->refreshLegend();
    canvas_->update();
}

void TPlotForm::editTitle() {
    TGraphTitleDialog dialog(graph_, this);
    // A cancelled dialog leaves the graph unchanged.
    if (dialog.exec() != QDialog::Accepted) return;
    dialog.apply(graph_);
    titleChanged();
}

void TPlotForm::editLegend() {
    TLegendDialog dialog(graph_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    dialog.apply(graph_);
    curvesChanged();
}

void TPlotForm::chooseActiveCurves() {
    TActiveCurvesDialog dialog(graph_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    dialog.apply(graph_);
    curvesChanged();
}

QPrinter& TPlotForm::printer() {
    // The printer is created on first use with the current margins and then kept, so page setup
    // choices carry over to later prints.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        applyMargins(*printer_, margins_);
    }
    return *printer_;
}

void TPlotForm::print() {
    QPrinter& p = printer();
    // Cancelling the print target ends here without a message.
    if (!choosePrintTarget(p, this, QString::fromStdString(graph_.Caption))) return;
    if (!printTo(p)) widgetMessages().information("The graph could not be printed.");
}

bool TPlotForm::printTo(QPrinter& p) const {
    // Prints the range shown on screen with the legend as a box at its on-screen place, and adds a
    // title block only when a titleBlock callback is set.
    return printGraph(p, graph_, canvas_->paintOptions(PlotTarget::Printer, true), margins_,
                      titleBlock ? titleBlock() : TitleBlock{});
}

void TPlotForm::pageSetup() { runPageSetup(printer(), margins_, this); }

std::string TPlotForm::savePictureTo(const QString& path, const PictureRequest& request) const {
    PictureRequest r = request;
    r.title = QString::fromStdString(graph_.Caption);
    // Text, margins and markers are measured at the picture's own resolution, so that a
    // picture of any pixels per inch shows the graph as the screen does, its text in points.
    GraphPaintOptions options = canvas_->paintOptions(PlotTarget::Picture, true);
    options.ppx = options.ppy = r.dotsPerInch;
    // A PDF file is a page: it carries the title block, as a printed page does.
    const TitleBlock block = titleBlock && pictureFormatOf(path) == PictureFormat::Pdf ? titleBlock() : TitleBlock{};
    // The graph is painted inside paintPageWithTitleBlock, which gets an empty block for any
    // format but PDF.
    return savePicture(path, r, [&](QPainter& painter, QSize size) {
        paintPageWithTitleBlock(painter, size, block, r.dotsPerInch,
                                [&](QPainter& p, QSize area) { paintGraph(p, area, graph_, options); });
    });
}

void TPlotForm::saveToDisk() {
    QString path;
    PictureRequest request;
    if (!askPictureFile(this, QString::fromStdString(graph_.Caption) + ".png", path, request)) return;
    reportSaveError(savePictureTo(path, request));
}

QImage TPlotForm::picture() const {
    // The clipboard picture is the canvas size on white, with the legend drawn as a box where the
    // legend list stands.
    QImage image(canvas_->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintGraph(painter, image.size(), graph_, canvas_->paintOptions(PlotTarget::Screen, true));
    return image;
}

void TPlotForm::copyToClipboard() { QApplication::clipboard()->setImage(picture()); }

std::string TPlotForm::exportDataTo(const QString& path) const {
    // Any std::exception from writing becomes the returned text; an empty string means success.
    try {
        replaceFileText(path.toStdString(), graphCsv(graph_), Durability::kSynced);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

void TPlotForm::exportData() {
    QString path = QFileDialog::getSaveFileName(this, "Export Data", QString::fromStdString(graph_.Caption) + ".csv",
                                                "Comma-separated values (*.csv)");
    if (path.isEmpty()) return;
    // The extension is added when it is missing, with case ignored.
    if (!path.endsWith(".csv", Qt::CaseInsensitive)) path += ".csv";
    reportSaveError(exportDataTo(path));
}

void TPlotForm::closeEvent(QCloseEvent* event) {
    // Emitted before the base class handles the close.
    emit closed();
    QMainWindow::closeEvent(event);
}

}  // namespace vantu
