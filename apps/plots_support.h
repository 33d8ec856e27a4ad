// What the plots module's entries share: Qt's application object for offscreen painting,
// a picture to write, and the entries' way of handing back why they failed.
#pragma once

#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphs/graph_painter.h"
#include "graphs/picture_file.h"

namespace vantu {

inline constexpr double kDotsPerInch = 96;

// Qt's painting needs an application object for the length of the drawing; without a
// display it paints offscreen (the pictures never need one, so the offscreen platform
// is taken unless one is asked for). Qt's own notes (a missing runtime folder and the
// like) are no business of the user's: only its critical messages pass.
class OffscreenPainting {
public:
    OffscreenPainting() {
        previousHandler_ = qInstallMessageHandler(criticalOnly);
        if (QGuiApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    ~OffscreenPainting() {
        application_.reset();
        qInstallMessageHandler(previousHandler_);
    }
    OffscreenPainting(const OffscreenPainting&) = delete;
    OffscreenPainting& operator=(const OffscreenPainting&) = delete;

private:
    static void criticalOnly(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    QtMessageHandler previousHandler_ = nullptr;
    int argc_ = 1;
    char name_[10] = "vantu-run";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

struct Picture {
    std::string name;   // file name without extension
    QString title;      // of the SVG and PDF files
    PicturePainter paint;
};

inline Picture graphPicture(const std::string& name, const TGraphPlot& graph) {
    GraphPaintOptions options = defaultPaintOptions(graph, PlotTarget::Picture, kDotsPerInch);
    options.legendBox = true;  // as a saved picture has it
    return {name, QString::fromStdString(graph.Caption),
            [&graph, options](QPainter& painter, QSize size) { paintGraph(painter, size, graph, options); }};
}

// Writes each picture as NAME.svg and NAME.png into `folder` (made when missing), and all
// of them, a page each, into the PDF file `pdf` titled `pdfTitle`, each page painted as
// `page` makes it from the picture's painter. Returns the first failure's reason, or "".
inline std::string writePictures(const std::string& folder, QSize pixels, const std::vector<Picture>& pictures,
                                 const std::string& pdf, const QString& pdfTitle,
                                 const std::function<PicturePainter(const PicturePainter&)>& page) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    PictureRequest request;
    request.pixels = pixels;
    request.dotsPerInch = kDotsPerInch;
    std::string error;
    std::vector<PicturePainter> pages;
    for (const Picture& p : pictures) {
        request.title = p.title;
        for (const char* extension : {".svg", ".png"}) {
            const fs::path path = fs::path(folder) / (p.name + extension);
            if (error.empty()) error = savePicture(QString::fromStdString(path.string()), request, p.paint);
        }
        pages.push_back(page(p.paint));
    }
    request.title = pdfTitle;
    if (error.empty() && !pages.empty()) error = savePdfPages(QString::fromStdString(pdf), request, pages);
    return error;
}

// 1 for no reason, else 0 with the reason in `error` (cut to errorSize - 1 characters).
inline int reportOutcome(const std::string& why, char* error, std::size_t errorSize) {
    if (error && errorSize > 0) {
        const std::size_t n = std::min(why.size(), errorSize - 1);
        std::memcpy(error, why.data(), n);
        error[n] = '\0';
    }
    return why.empty() ? 1 : 0;
}

}  // namespace vantu
