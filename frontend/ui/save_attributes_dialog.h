// "Save Attributes": the size in inches, the pixels per inch and the colours of a picture
// about to be saved. It opens with the attributes of the last picture saved (kept in the
// program's settings), else 6 by 4 inches at 72 pixels per inch in 16 colours.
#pragma once

#include <QButtonGroup>
#include <QDialog>

#include "graphs/picture_file.h"
#include "widgets/data_edit.h"

namespace vantu {

class TSaveAttributesDialog : public QDialog {
    Q_OBJECT
public:
    explicit TSaveAttributesDialog(QWidget* parent = nullptr);

    // The request the entries describe: (Pixels Per Inch x Width) by (Pixels Per Inch x
    // Height) pixels, each rounded. Valid after OK.
    PictureRequest request() const;

    TDataEdit* heightEdit() const { return height_; }
    TDataEdit* widthEdit() const { return width_; }
    TDataEdit* pixelsPerInchEdit() const { return ppi_; }
    QButtonGroup* colours() const { return colours_; }

    void accept() override;

private:
    TDataEdit* height_;
    TDataEdit* width_;
    TDataEdit* ppi_;
    QButtonGroup* colours_;
};

}  // namespace vantu
