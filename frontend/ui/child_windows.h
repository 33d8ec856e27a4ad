// The child windows of the main window in its multiple-document area: the data dialogs,
// the table windows and the result windows. Each exists at most once, is created on first
// use and shown again later, and is destroyed when it closes. A data dialog or table
// window stores its entries when another child window becomes active, when the main
// window commits it (before menus and file commands) and when it closes; it stays open
// and active while its entry is refused.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

#include "ui/data_dialogs.h"

namespace vantu {

class TGridTable;
class TTableForm;

class TChildWindows : public QObject {
    Q_OBJECT
public:
    explicit TChildWindows(QMdiArea* area);

    // Shows the child window stored under `key`, made by `create` on first use, and makes
    // it the active one.
    QMdiSubWindow* show(const QString& key, const std::function<QWidget*()>& create);
    QMdiSubWindow* find(const QString& key) const;

    TChildDialog* showDialog(DataDialog kind, const DialogContext& context);
    TChildDialog* dialog(DataDialog kind) const;
    TTableForm* showTable(TGridTable& table);
    TTableForm* tableWindow(const TGridTable& table) const;

    // Stores the active child window's entries; false when its entry was refused (the
    // window then stays active with the entry to correct).
    bool commitActive();
    // Closes every child window, each storing its entries; false when one refused.
    bool closeAll();
    // Destroys one child window, or all, at once and without storing (their project is
    // being replaced, or the window no longer applies).
    void destroy(const QString& key);
    void destroyAll();
    // Shows the project anew in every data dialog and table window, and redraws every
    // other child window (after a unit switch).
    void refreshAll();
    // Redraws every table window (columns shown or hidden).
    void reloadTables();
    // Places the minimized child windows side by side along the bottom of the area.
    void arrangeIcons();

    // The open child windows, oldest first.
    QList<QMdiSubWindow*> windows() const;
    QMdiArea* area() const { return area_; }

    static QString dialogKey(DataDialog kind);
    static QString tableKey(const TGridTable& table);

signals:
    // A data dialog or a table window stored a change into the project.
    void projectChanged(const QString& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activated(QMdiSubWindow* window);
    void reactivate(QMdiSubWindow* window);
    static bool store(QMdiSubWindow* window);
    static void activate(QMdiSubWindow* window);

    QMdiArea* area_;
    std::vector<std::pair<QString, QPointer<QMdiSubWindow>>> windows_;
    QPointer<QMdiSubWindow> current_;  // the child window whose entries are pending
    bool reactivating_ = false;
    bool destroying_ = false;
};

}  // namespace vantu
