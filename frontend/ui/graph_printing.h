// Printing graphs and the soil-pile profile: the print dialog where the system has
// printers, else a PDF file that the user names; the page-setup margins; and the pages
// themselves, painted by the same routines as the windows.
#pragma once

#include <QPrinter>
#include <QWidget>

#include "graphs/graph_painter.h"
#include "graphs/printable_area.h"
#include "graphs/profile_painter.h"
#include "graphs/title_block.h"

namespace vantu {

// Whether the system knows at least one printer.
bool systemHasPrinters();

// Lets the user choose where `printer` prints a job titled `documentName`: the print
// dialog when the system has printers; without printers a file dialog for a PDF file.
// False when the user cancels.
bool choosePrintTarget(QPrinter& printer, QWidget* parent, const QString& documentName);

// The page-setup dialog on `printer` with `margins`; on OK the margins are taken back
// from it. False when cancelled (margins unchanged).
bool runPageSetup(QPrinter& printer, PageMargins& margins, QWidget* parent);

// The margins (thousandths of an inch) onto the printer's page layout, and back.
void applyMargins(QPrinter& printer, const PageMargins& margins);
PageMargins marginsOf(const QPrinter& printer);

// Prints the graph on one page within the margins, laid out at the printer's resolution
// with the legend box (`options` gives the range and the legend's place), above the title
// block when one is given. False when the printer cannot be started.
bool printGraph(QPrinter& printer, const TGraphPlot& graph, GraphPaintOptions options, const PageMargins& margins,
                const TitleBlock& titleBlock = {});

// Prints the soil-pile profile on one landscape page titled "Soil-Pile Profile", with
// the label font of `labelPoints` points.
bool printProfile(QPrinter& printer, const ProfileInput& input, double labelPoints);

}  // namespace vantu
