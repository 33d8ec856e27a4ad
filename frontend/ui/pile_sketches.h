// Sketches of the pile dialogs, drawn with QPainter at any size: the elevation of a pipe
// pile with its lower end section and the section at its tip, whose dimension labels can
// be clicked, and examples of noncircular sections with their perimeter and area.
#pragma once

#include <QRect>
#include <QWidget>
#include <map>

namespace vantu {

class TPipeSketch : public QWidget {
    Q_OBJECT
public:
    // The dimensions the sketch names; clicking one asks for its field.
    enum Part { OuterDiameter, InnerDiameter, TotalLength, EndSectionLength, EndSectionInnerDiameter,
                ZeroFrictionLength, StickupLength };
    explicit TPipeSketch(QWidget* parent = nullptr);
    // The inner diameter and the end section exist only for steel pipes.
    void setPipeParts(bool enabled);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Where a part's label was drawn last (for tests and the click).
    QRect partRect(Part part) const;

signals:
    void partClicked(int part);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool pipeParts_ = true;
    std::map<int, QRect> parts_;
};

class TNoncircularSketch : public QWidget {
    Q_OBJECT
public:
    explicit TNoncircularSketch(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantu
