// A plain window that stands for a view this version does not draw yet: its title, a
// line saying so and a short list of what the view would show.
#pragma once

#include <QStringList>
#include <QWidget>

namespace vantu {

class TPlaceholderWindow : public QWidget {
    Q_OBJECT
public:
    TPlaceholderWindow(const QString& title, const QStringList& contents, QWidget* parent = nullptr);
};

}  // namespace vantu
