#include "ui/child_windows.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QStyle>

#include "widgets/table_form.h"

namespace vantu {

TChildWindows::TChildWindows(QMdiArea* area) : QObject(area), area_(area) {
    connect(area_, &QMdiArea::subWindowActivated, this, &TChildWindows::activated);
}

QString TChildWindows::dialogKey(DataDialog kind) { return QStringLiteral("dialog %1").arg(static_cast<int>(kind)); }

QString TChildWindows::tableKey(const TGridTable& table) {
    return QStringLiteral("table %1").arg(reinterpret_cast<quintptr>(&table));
}

namespace {

// A closed child window is hidden until it is deleted.
bool open(const QPointer<QMdiSubWindow>& window) { return window && !window->isHidden(); }

// The size a new child window opens with: its own preferred size, wide enough for its
// caption in the title bar and, for a table, for every column; never beyond the area.
QSize openingSize(QMdiSubWindow* window, QWidget* widget, const QSize& area) {
    QSize size = window->sizeHint();
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    // the window icon and three buttons take about a title bar's height each
    size.setWidth(std::max(size.width(), window->fontMetrics().horizontalAdvance(window->windowTitle()) + 5 * titleBar));
    if (auto* table = qobject_cast<TTableForm*>(widget)) {
        const QTableWidget* grid = table->grid();
        int columns = grid->verticalHeader()->sizeHint().width() + 2 * grid->frameWidth();
        for (int c = 0; c < grid->columnCount(); ++c) columns += grid->columnWidth(c);
        const int around = size.width() - grid->sizeHint().width();
        size.setWidth(std::max(size.width(), columns + std::max(0, around)));
    }
    return size.boundedTo(area);
}

}  // namespace

QMdiSubWindow* TChildWindows::find(const QString& key) const {
    for (const auto& [k, window] : windows_)
        if (k == key && open(window)) return window;
    return nullptr;
}

QList<QMdiSubWindow*> TChildWindows::windows() const {
    QList<QMdiSubWindow*> shown;
    for (const auto& entry : windows_)
        if (open(entry.second)) shown << entry.second;
    return shown;
}

QMdiSubWindow* TChildWindows::show(const QString& key, const std::function<QWidget*()>& create) {
    QMdiSubWindow* window = find(key);
    if (!window) {
        std::erase_if(windows_, [](const auto& entry) { return !open(entry.second); });
        QWidget* widget = create();
        if (auto* dialog = qobject_cast<TChildDialog*>(widget)) dialog->activate();
        window = new QMdiSubWindow;
        window->setWidget(widget);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->installEventFilter(this);
        QPointer<QMdiSubWindow> guarded(window);
        if (auto* dialog = qobject_cast<TChildDialog*>(widget))
            connect(dialog, &TChildDialog::closeRequested, window, [guarded] {
                if (guarded) guarded->close();
            });
        // A change is named after the window it was made in.
        auto changed = [this, widget] { emit projectChanged(widget->windowTitle()); };
        if (auto* dialog = qobject_cast<TChildDialog*>(widget)) connect(dialog, &TChildDialog::projectChanged, this, changed);
        if (auto* table = qobject_cast<TTableForm*>(widget)) connect(table, &TTableForm::edited, this, changed);
        if (auto* table = qobject_cast<TTableForm*>(widget))
            // Escape hides the table's dialog: the sub-window closes with it.
            connect(table, &QDialog::finished, window, [guarded] {
                if (guarded) QMetaObject::invokeMethod(guarded, &QWidget::close, Qt::QueuedConnection);
            });
        windows_.emplace_back(key, window);
        area_->addSubWindow(window);
        const QSize room = area_->viewport()->size();
        window->resize(openingSize(window, widget, room));
        // Where the area placed it, as far left as it takes to show it whole.
        const QPoint at = window->pos();
        window->move(std::max(0, std::min(at.x(), room.width() - window->width())),
                     std::max(0, std::min(at.y(), room.height() - window->height())));
    }
    if (window->isMinimized()) window->showNormal();
    window->show();
    area_->setActiveSubWindow(window);
    return window;
}

TChildDialog* TChildWindows::showDialog(DataDialog kind, const DialogContext& context) {
    QMdiSubWindow* window = show(dialogKey(kind), [&] { return createDataDialog(kind, context); });
    return qobject_cast<TChildDialog*>(window->widget());
}

TChildDialog* TChildWindows::dialog(DataDialog kind) const {
    QMdiSubWindow* window = find(dialogKey(kind));
    return window ? qobject_cast<TChildDialog*>(window->widget()) : nullptr;
}

TTableForm* TChildWindows::showTable(TGridTable& table) {
    QMdiSubWindow* window = show(tableKey(table), [&] { return new TTableForm(table); });
    return qobject_cast<TTableForm*>(window->widget());
}

TTableForm* TChildWindows::tableWindow(const TGridTable& table) const {
    QMdiSubWindow* window = find(tableKey(table));
    return window ? qobject_cast<TTableForm*>(window->widget()) : nullptr;
}

bool TChildWindows::store(QMdiSubWindow* window) {
    if (!window) return true;
    if (auto* dialog = qobject_cast<TChildDialog*>(window->widget())) return dialog->store();
    if (auto* table = qobject_cast<TTableForm*>(window->widget())) return table->enterCurrentCell();
    return true;
}

void TChildWindows::activate(QMdiSubWindow* window) {
    if (!window) return;
    if (auto* dialog = qobject_cast<TChildDialog*>(window->widget())) dialog->activate();
    if (auto* table = qobject_cast<TTableForm*>(window->widget())) table->reload();
}

void TChildWindows::reactivate(QMdiSubWindow* window) {
    reactivating_ = true;
    area_->setActiveSubWindow(window);
    reactivating_ = false;
}

void TChildWindows::activated(QMdiSubWindow* window) {
    // No child window active means the program lost the focus: nothing to store yet.
    if (reactivating_ || destroying_ || !window || window == current_) return;
    if (current_ && !store(current_)) {
        reactivate(current_);
        return;
    }
    current_ = window;
    activate(window);
}

bool TChildWindows::commitActive() {
    QMdiSubWindow* window = current_ ? current_.data() : area_->activeSubWindow();
    if (store(window)) return true;
    reactivate(window);
    return false;
}

bool TChildWindows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && !destroying_) {
        auto* window = qobject_cast<QMdiSubWindow*>(watched);
        if (window && !store(window)) {
            event->ignore();
            reactivate(window);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool TChildWindows::closeAll() {
    for (QMdiSubWindow* window : windows())
        if (!window->close()) return false;
    return true;
}

void TChildWindows::destroy(const QString& key) {
    QMdiSubWindow* window = find(key);
    if (!window) return;
    destroying_ = true;
    delete window;
    destroying_ = false;
}

void TChildWindows::destroyAll() {
    destroying_ = true;
    // Closed windows waiting for deletion go as well: they may still refer to the project.
    for (auto& entry : windows_) delete entry.second.data();
    windows_.clear();
    current_ = nullptr;
    destroying_ = false;
}

void TChildWindows::refreshAll() {
    for (QMdiSubWindow* window : windows()) {
        activate(window);
        // Views drawn from the project (the elevation view) redraw at once.
        if (window->widget()) window->widget()->update();
    }
}

void TChildWindows::reloadTables() {
    for (QMdiSubWindow* window : windows())
        if (auto* table = qobject_cast<TTableForm*>(window->widget())) table->reload();
}

void TChildWindows::arrangeIcons() {
    int x = 0;
    int y = area_->viewport()->height();
    for (QMdiSubWindow* window : windows()) {
        if (!window->isMinimized()) continue;
        const QSize size = window->size();
        if (x > 0 && x + size.width() > area_->viewport()->width()) {
            x = 0;
            y -= size.height();
        }
        window->move(x, y - size.height());
        x += size.width();
    }
}

}  // namespace vantu
