// The "Save To Disk..." questions shared by graph windows and the profile view: the file
// (PNG by default, also BMP, SVG and PDF, chosen by the file filter) and then its "Save
// Attributes".
#pragma once

#include <QString>
#include <QWidget>

#include "graphs/picture_file.h"

namespace vantu {

// The file dialog's filters, PNG first.
QStringList pictureFileFilters();

// Asks for the file, then the attributes; false when either is cancelled.
bool askPictureFile(QWidget* parent, const QString& suggestedName, QString& path, PictureRequest& request);

// Shows what went wrong when saving a file (nothing for an empty text).
void reportSaveError(const std::string& error);

}  // namespace vantu
