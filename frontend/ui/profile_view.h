// TDlgSideView: the "Elevation View" window: the project's soil layers and pile drawn to
// scale, the depth under the mouse in the title, printing of a "Soil-Pile Profile" page
// and saving the view as a picture.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "graphs/picture_file.h"
#include "ui/profile_canvas.h"

class QPrinter;

namespace vantu {

class TDlgSideView : public QWidget {
    Q_OBJECT
public:
    explicit TDlgSideView(TProgramData& project, QWidget* parent = nullptr);

    TProfileCanvas* canvas() const { return canvas_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* saveButton() const { return save_; }

    // Redraws from the project (the window was activated or the project changed).
    void refresh();

    void print();
    void saveToDisk();

    // A tall window, as high as its parent's area allows.
    QSize sizeHint() const override { return QSize(700, 1800); }
    bool printTo(QPrinter& printer) const;
    // The view as the window shows it, in black on white, at the request's size.
    std::string savePictureTo(const QString& path, const PictureRequest& request) const;

signals:
    // The window was closed.
    void closed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TProfileCanvas* canvas_;
    QLabel* geometry_;
    QPushButton *print_, *save_;
};

}  // namespace vantu
