#include "ui/picture_saving.h"

#include <QFileDialog>
#include <QFileInfo>

#include "ui/save_attributes_dialog.h"
#include "widgets/message_boxes.h"

namespace vantu {

QStringList pictureFileFilters() {
    return {"PNG image (*.png)", "Bitmap (*.bmp)", "SVG drawing (*.svg)", "PDF document (*.pdf)"};
}

bool askPictureFile(QWidget* parent, const QString& suggestedName, QString& path, PictureRequest& request) {
    QFileDialog files(parent, "Save To Disk");
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.setFileMode(QFileDialog::AnyFile);
    files.setNameFilters(pictureFileFilters());
    files.setDefaultSuffix("png");
    files.selectFile(suggestedName);
    QObject::connect(&files, &QFileDialog::filterSelected, &files, [&files](const QString& filter) {
        // "Bitmap (*.bmp)" -> "bmp"
        const int star = filter.indexOf("*.");
        files.setDefaultSuffix(filter.mid(star + 2, filter.indexOf(')', star) - star - 2));
    });
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) return false;
    path = files.selectedFiles().front();

    TSaveAttributesDialog attributes(parent);
    if (attributes.exec() != QDialog::Accepted) return false;
    request = attributes.request();
    return true;
}

void reportSaveError(const std::string& error) {
    if (!error.empty()) widgetMessages().information(error);
}

}  // namespace vantu
