// The drawing area of the profile view: the project's soil layers and pile to scale,
// rebuilt from the project at every paint, with the depth under the mouse.
#pragma once

#include <QWidget>

#include "graphs/soil_pile_profile.h"
#include "project/program_data.h"

namespace vantu {

class TProfileCanvas : public QWidget {
    Q_OBJECT
public:
    TProfileCanvas(TProgramData& project, QWidget* parent);

    // The pile and layers as the project holds them now.
    ProfileInput input() const;
    // The depth title for a pixel row ("  Depth: 12.5 ft"); empty when the drawing is broken.
    QString readoutAt(int y) const;

signals:
    void readout(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TProgramData& project_;
};

}  // namespace vantu
