/*
 * Shows Markdown manuals in a text browser. showPage loads a file or jumps to an anchor, and link
 * clicks are routed through it or out to the desktop. The toolbar actions follow the browser's
 * history signals, and each change of source renames the window.
 */
#include "ui/help_window.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStyle>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

namespace vantu {

THelpWindow::THelpWindow(const QString& contents, QWidget* parent)
    : QWidget(parent), browser_(new QTextBrowser(this)),
      contents_(QUrl::fromLocalFile(QFileInfo(contents).absoluteFilePath())) {
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"), browser_, &QTextBrowser::backward);
    forward_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("&Forward"), browser_,
                              &QTextBrowser::forward);
    bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("&Contents"), this,
                   [this] { showPage(contents_); });
    back_->setShortcut(QKeySequence::Back);
    forward_->setShortcut(QKeySequence::Forward);
    // Both actions start disabled; the browser's availability signals below switch them on and
    // off.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    // Local links are followed here (the browser knows a ".md" file as Markdown); anything
    // else goes to the desktop.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        // Relative links resolve against the page being shown: "soil.md#layers" clicked in
        // manuals/contents.md becomes manuals/soil.md#layers.
        const QUrl target = browser_->source().resolved(link);
        if (target.isLocalFile() || target.scheme().isEmpty())
            showPage(target);
        else
            QDesktopServices::openUrl(target);
    });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &THelpWindow::updateTitle);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser_);
    showPage(contents_);
}

void THelpWindow::showPage(const QUrl& page) {
    const QUrl file = page.adjusted(QUrl::RemoveFragment);
    // Only an anchor inside the file already shown takes this path; the same file without an
    // anchor is loaded again.
    if (file == browser_->source().adjusted(QUrl::RemoveFragment) && page.hasFragment()) {
        // Same document: only move to the anchor (and keep it in the history).
        browser_->setSource(page);
        return;
    }
    // Any other page is loaded and read as Markdown, whatever its extension.
    browser_->setSource(page, QTextDocument::MarkdownResource);
}

void THelpWindow::updateTitle() {
    // The document's first heading names the window; the file name when it has none.
    const QString title = browser_->documentTitle();
    if (!title.isEmpty()) {
        setWindowTitle(title);
        return;
    }
    const QTextBlock first = browser_->document()->firstBlock();
    // Zero-width spaces (U+200B) are removed, so a heading made only of them counts as empty.
    const QString heading = first.text().trimmed().remove(QChar(0x200B));
    // With no heading, "pile.setup.md" gives the title "pile.setup".
    setWindowTitle(heading.isEmpty() ? QFileInfo(browser_->source().toLocalFile()).completeBaseName() : heading);
}

}  // namespace vantu
