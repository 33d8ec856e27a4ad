/*
 * Builds the Elevation View window: a label and Print and Save buttons above a TProfileCanvas that
 * holds the project. Printing and saving each take canvas_->input() at the time of the command and
 * use the label's point size for text. The canvas's readout signal is wired to setWindowTitle, so
 * the depth under the mouse replaces the window title.
 */
#include "ui/profile_view.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPrinter>
#include <QVBoxLayout>

#include "graphs/graph_fonts.h"
#include "graphs/profile_painter.h"
#include "ui/graph_printing.h"
#include "ui/picture_saving.h"
#include "widgets/message_boxes.h"

namespace vantu {

TDlgSideView::TDlgSideView(TProgramData& project, QWidget* parent) : QWidget(parent) {
    // The widget is deleted once closed; closeEvent emits closed() before the base handler runs.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Elevation View");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    geometry_ = new QLabel("Pile Geometry", this);
    top->addWidget(geometry_);
    top->addStretch(1);
    print_ = new QPushButton("Print", this);
    save_ = new QPushButton("Save...", this);
    top->addWidget(print_);
    top->addWidget(save_);
    layout->addLayout(top);
    canvas_ = new TProfileCanvas(project, this);
    layout->addWidget(canvas_, 1);
    connect(print_, &QPushButton::clicked, this, &TDlgSideView::print);
    connect(save_, &QPushButton::clicked, this, &TDlgSideView::saveToDisk);
    connect(canvas_, &TProfileCanvas::readout, this, &QWidget::setWindowTitle);
    resize(700, 600);
}

void TDlgSideView::refresh() { canvas_->update(); }

void TDlgSideView::changeEvent(QEvent* event) {
    // A redraw on each activation shows edits made in other windows; losing activation redraws
    // nothing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) refresh();
    QWidget::changeEvent(event);
}

bool TDlgSideView::printTo(QPrinter& printer) const {
    return printProfile(printer, canvas_->input(), geometry_->font().pointSizeF());
}

void TDlgSideView::print() {
    QPrinter printer(QPrinter::HighResolution);
    // A cancelled print target choice returns without printing or a message.
    if (!choosePrintTarget(printer, this, "Soil-Pile Profile")) return;
    if (!printTo(printer)) widgetMessages().information("The profile could not be printed.");
}

std::string TDlgSideView::savePictureTo(const QString& path, const PictureRequest& request) const {
    PictureRequest r = request;
    r.title = "Soil-Pile Profile";
    const ProfileInput in = canvas_->input();
    const double dpi = canvas_->logicalDpiY();
    return savePicture(path, r, [&](QPainter& painter, QSize size) {
        // Only font and dpi are set; the look's other fields keep their defaults, unlike
        // paintEvent, which takes the palette's colours.
        ProfileLook look;
        // The label's point size is turned into a font at the canvas's logical DPI, the same DPI
        // given to the look.
        look.font = graphFontOfPoints(geometry_->font().pointSizeF(), dpi);
        look.dpi = dpi;
        paintProfileView(painter, size, in, buildSoilPileProfile(in), look);
    });
}

void TDlgSideView::saveToDisk() {
    QString path;
    PictureRequest request;
    // Cancelling the file question saves nothing; otherwise whatever savePictureTo returns is
    // handed to reportSaveError.
    if (!askPictureFile(this, "Soil-Pile Profile.png", path, request)) return;
    reportSaveError(savePictureTo(path, request));
}

void TDlgSideView::closeEvent(QCloseEvent* event) {
    emit closed();
    QWidget::closeEvent(event);
}

}  // namespace vantu
