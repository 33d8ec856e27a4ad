/*
 * Builds a window showing the given title as a bold heading, a word-wrapped note beneath it and a
 * list of the given contents.
 */
#include "ui/placeholder_window.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace vantu {

TPlaceholderWindow::TPlaceholderWindow(const QString& title, const QStringList& contents, QWidget* parent)
    : QWidget(parent) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* note = new QLabel(tr("This version lists what the view holds; it does not draw it yet."), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* list = new QListWidget(this);
    list->addItems(contents);
    // The list only displays the entries; selecting them is turned off.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(list);
    // Opens at 420 by 300 pixels.
    resize(420, 300);
}

}  // namespace vantu
