#include "graphs/picture_file.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

namespace vantu {
namespace {

constexpr double kInchesPerMetre = 1 / 0.0254;

// The 16 standard display colours.
QList<QRgb> standardColours16() {
    return {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFF808080,
            0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
}

// Black and white: white stays white, every other colour is drawn black.
QImage blackAndWhite(const QImage& image) {
    QImage out(image.size(), QImage::Format_Mono);
    out.setColorTable({0xFFFFFFFF, 0xFF000000});
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    constexpr int kNearWhite = 0xF0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x];
            const bool white = qRed(c) >= kNearWhite && qGreen(c) >= kNearWhite && qBlue(c) >= kNearWhite;
            out.setPixel(x, y, white ? 0 : 1);
        }
    }
    return out;
}

QImage withColours(const QImage& image, PictureColours colours) {
    switch (colours) {
        case PictureColours::BlackAndWhite: return blackAndWhite(image);
        case PictureColours::Colours16:
            return image.convertToFormat(QImage::Format_Indexed8, standardColours16(), Qt::ThresholdDither);
        case PictureColours::Colours256:
            return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        case PictureColours::HighColour: return image.convertToFormat(QImage::Format_RGB16);
        case PictureColours::TrueColour: return image.convertToFormat(QImage::Format_RGB888);
    }
    return image;
}

std::string commit(QSaveFile& file) {
    if (!file.commit()) return file.errorString().toStdString();
    return {};
}

std::string saveRaster(QSaveFile& file, const PictureRequest& r, const PicturePainter& paint, const char* format) {
    QImage canvas(r.pixels, QImage::Format_RGB32);
    if (canvas.isNull()) return kNotEnoughMemoryMessage;
    const int dpm = static_cast<int>(std::lround(r.dotsPerInch * kInchesPerMetre));
    canvas.setDotsPerMeterX(dpm);
    canvas.setDotsPerMeterY(dpm);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        paint(painter, r.pixels);
    }
    const QImage out = withColours(canvas, r.colours);
    if (out.isNull()) return kNotEnoughMemoryMessage;
    if (!out.save(&file, format)) return "The picture could not be written to " + file.fileName().toStdString();
    return commit(file);
}

std::string saveSvg(QSaveFile& file, const PictureRequest& r, const PicturePainter& paint) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(r.pixels);
    svg.setViewBox(QRect(QPoint(0, 0), r.pixels));
    svg.setResolution(static_cast<int>(std::lround(r.dotsPerInch)));
    svg.setTitle(r.title);
    {
        QPainter painter;
        if (!painter.begin(&svg)) return "The picture could not be written to " + file.fileName().toStdString();
        paint(painter, r.pixels);
    }
    return commit(file);
}

// One page per painter, each of the picture's size.
std::string savePdf(QSaveFile& file, const PictureRequest& r, const std::vector<PicturePainter>& pages) {
    QPdfWriter pdf(&file);
    pdf.setTitle(r.title);
    pdf.setCreator(QStringLiteral("VANTU"));
    pdf.setResolution(static_cast<int>(std::lround(r.dotsPerInch)));
    const QSizeF inches(r.pixels.width() / r.dotsPerInch, r.pixels.height() / r.dotsPerInch);
    pdf.setPageLayout(QPageLayout(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    {
        QPainter painter;
        if (!painter.begin(&pdf)) return "The picture could not be written to " + file.fileName().toStdString();
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0 && !pdf.newPage()) return "The picture could not be written to " + file.fileName().toStdString();
            painter.save();
            pages[i](painter, r.pixels);
            painter.restore();
        }
    }
    return commit(file);
}

// The checks of every picture file, and the file opened for writing; an error text when
// the picture cannot be written.
std::string openPictureFile(QSaveFile& file, const QString& path, const PictureRequest& request) {
    if (request.pixels.width() <= 0 || request.pixels.height() <= 0 || !(request.dotsPerInch > 0))
        return "A picture needs a positive size and resolution.";
    if (request.pixels.width() > kMaxPictureSide || request.pixels.height() > kMaxPictureSide)
        return kNotEnoughMemoryMessage;
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString() + ": " + path.toStdString();
    return {};
}

}  // namespace

PictureFormat pictureFormatOf(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == "png") return PictureFormat::Png;
    if (ext == "bmp") return PictureFormat::Bmp;
    if (ext == "svg") return PictureFormat::Svg;
    if (ext == "pdf") return PictureFormat::Pdf;
    return PictureFormat::Unknown;
}

QSize picturePixels(double widthInches, double heightInches, double ppi) {
    const auto side = [](double v) {
        if (!(v >= 0)) return 0;
        return v > kMaxPictureSide ? kMaxPictureSide + 1 : static_cast<int>(std::lround(v));
    };
    return QSize(side(widthInches * ppi), side(heightInches * ppi));
}

std::string savePicture(const QString& path, const PictureRequest& request, const PicturePainter& paint) {
    const PictureFormat format = pictureFormatOf(path);
    if (format == PictureFormat::Unknown)
        return "Pictures are saved as .png, .bmp, .svg or .pdf files, not as " + path.toStdString();
    QSaveFile file;
    if (std::string error = openPictureFile(file, path, request); !error.empty()) return error;
    switch (format) {
        case PictureFormat::Png: return saveRaster(file, request, paint, "PNG");
        case PictureFormat::Bmp: return saveRaster(file, request, paint, "BMP");
        case PictureFormat::Svg: return saveSvg(file, request, paint);
        case PictureFormat::Pdf: return savePdf(file, request, {paint});
        case PictureFormat::Unknown: break;
    }
    return {};
}

std::string savePdfPages(const QString& path, const PictureRequest& request, const std::vector<PicturePainter>& pages) {
    QSaveFile file;
    if (std::string error = openPictureFile(file, path, request); !error.empty()) return error;
    return savePdf(file, request, pages);
}

}  // namespace vantu
