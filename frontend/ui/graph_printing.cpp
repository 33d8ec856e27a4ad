/*
 * Drives Qt printing for graphs and the profile. choosePrintTarget picks a printer or a PDF file,
 * and the margin helpers move PageMargins in thousandths of an inch to and from the printer's page
 * layout. printGraph and printProfile then open a painter on that printer and paint one page with
 * the shared painting routines.
 */
#include "ui/graph_printing.h"

#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <cmath>

#include "graphs/graph_fonts.h"
#include "graphs/title_block_painter.h"

namespace vantu {
namespace {

constexpr double kPointsPerInch = 72;

// Gives the printer's minimum margins in device pixels. At 600 dpi each point is 600/72 pixels, so
// an 18-point margin becomes 150.
PrinterOffsets offsetsOf(const QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF minimum = layout.minimumMargins();
    const double toPixels = printer.resolution() / kPointsPerInch;
    const auto pixels = [&](double points) { return static_cast<int>(std::lround(points * toPixels)); };
    return {pixels(minimum.left()), pixels(minimum.top()), pixels(minimum.right()), pixels(minimum.bottom())};
}

}  // namespace

bool systemHasPrinters() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

bool choosePrintTarget(QPrinter& printer, QWidget* parent, const QString& documentName) {
    printer.setDocName(documentName);
    if (systemHasPrinters()) {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle("Print");
        return dialog.exec() == QDialog::Accepted;
    }
    // With no printer the job goes to a PDF file the user names; the suggested name is the
    // document name plus .pdf.
    const QString path = QFileDialog::getSaveFileName(parent, "Print to PDF File", documentName + ".pdf",
                                                      "PDF document (*.pdf)");
    if (path.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A name typed without the extension gets ".pdf" appended, while "Report.PDF" is kept as it
    // is.
    printer.setOutputFileName(path.endsWith(".pdf", Qt::CaseInsensitive) ? path : path + ".pdf");
    return true;
}

void applyMargins(QPrinter& printer, const PageMargins& m) {
    printer.setPageMargins(QMarginsF(m.left / 1000.0, m.top / 1000.0, m.right / 1000.0, m.bottom / 1000.0),
                           QPageLayout::Inch);
}

PageMargins marginsOf(const QPrinter& printer) {
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Inch);
    // Rounds back to whole thousandths, so 0.7499 in reads as 750.
    const auto thousandths = [](double inches) { return static_cast<int>(std::lround(inches * 1000)); };
    return {thousandths(m.left()), thousandths(m.top()), thousandths(m.right()), thousandths(m.bottom())};
}

bool runPageSetup(QPrinter& printer, PageMargins& margins, QWidget* parent) {
    // The dialog opens showing the project's margins. On cancel the printer keeps them, but the
    // caller's margins are not touched.
    applyMargins(printer, margins);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    margins = marginsOf(printer);
    return true;
}

bool printGraph(QPrinter& printer, const TGraphPlot& graph, GraphPaintOptions options, const PageMargins& margins,
                const TitleBlock& titleBlock) {
    // The margins are laid out here, from the paper's edge.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const double dpiX = printer.logicalDpiX(), dpiY = printer.logicalDpiY();
    // The paper size, resolution, margins and minimum-margin offsets together give the area to
    // paint in, in device pixels.
    const PixelRect area = printableArea(paper.width(), paper.height(), dpiX, dpiY, margins, offsetsOf(printer));
    // options is a copy, so these printer settings do not reach the caller's options.
    options.target = PlotTarget::Printer;
    options.ppx = dpiX;
    options.ppy = dpiY;
    options.legendBox = true;
    // Moves the origin to the area's corner, so the page is painted as if it began there.
    painter.translate(area.left, area.top);
    paintPageWithTitleBlock(painter, QSize(area.width(), area.height()), titleBlock, dpiY,
                            [&](QPainter& p, QSize size) { paintGraph(p, size, graph, options); });
    return painter.end();
}

bool printProfile(QPrinter& printer, const ProfileInput& input, double labelPoints) {
    printer.setDocName("Soil-Pile Profile");
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    ProfileLook look;
    look.dpi = printer.logicalDpiY();
    look.font = graphFontOfPoints(labelPoints, look.dpi);
    // The paper rectangle is placed at the origin and sized after the landscape orientation set
    // above.
    const QRect paper(QPoint(0, 0), printer.paperRect(QPrinter::DevicePixel).toRect().size());
    paintProfilePage(painter, paper, input, buildSoilPileProfile(input), look);
    return painter.end();
}

}  // namespace vantu
