// Writing a painted picture to a file, its format chosen by the file's extension: PNG and
// BMP (raster, at the asked pixel size and colour depth), SVG (QSvgGenerator) and PDF
// (QPdfWriter, one page of the picture's size). The file is replaced only when the whole
// picture was written.
#pragma once

#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace vantu {

inline constexpr const char* kNotEnoughMemoryMessage = "There is not enough memory to complete this task.";

enum class PictureFormat { Png, Bmp, Svg, Pdf, Unknown };
// By extension, without regard to case.
PictureFormat pictureFormatOf(const QString& path);

// The colour choices of the save dialog; they set the depth of raster files (vector files
// keep their colours). 16 colours are the 16 standard display colours, which hold every
// colour of the curve palette.
enum class PictureColours { BlackAndWhite, Colours16, Colours256, HighColour, TrueColour };

struct PictureRequest {
    QSize pixels;              // canvas size
    double dotsPerInch = 96;   // stored in raster files; gives vector files their size in inches
    PictureColours colours = PictureColours::TrueColour;
    QString title;             // SVG and PDF title
};

// The largest side of a picture in pixels (the raster painter's coordinate range); a
// larger picture is refused with kNotEnoughMemoryMessage.
inline constexpr int kMaxPictureSide = 32767;

// The pixel size of a picture of widthInches x heightInches at ppi, each product rounded
// (a side beyond kMaxPictureSide comes out as kMaxPictureSide + 1).
QSize picturePixels(double widthInches, double heightInches, double ppi);

using PicturePainter = std::function<void(QPainter&, QSize)>;

// Paints the picture with `paint` (which gets the canvas size) and writes it to `path`.
// Returns an empty text on success, else what went wrong (kNotEnoughMemoryMessage when
// the canvas cannot be allocated; an unknown extension; the file system's error).
std::string savePicture(const QString& path, const PictureRequest& request, const PicturePainter& paint);

// Several pictures of the same size as the pages of one PDF file, in order.
std::string savePdfPages(const QString& path, const PictureRequest& request, const std::vector<PicturePainter>& pages);

}  // namespace vantu
