// THelpWindow: the program's manuals, Markdown files shown in a text browser with Back,
// Forward and Contents buttons. Links between the manuals open in the same window, links
// to the web in the desktop's browser.
#pragma once

#include <QAction>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

namespace vantu {

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    // `contents` is the page that the Contents button goes back to.
    explicit THelpWindow(const QString& contents, QWidget* parent = nullptr);

    // Shows a manual file, optionally at an anchor ("file.md#section").
    void showPage(const QUrl& page);
    QUrl page() const { return browser_->source(); }
    QTextBrowser* browser() const { return browser_; }
    // Room for the manuals' tables (the main window fits child windows into its area).
    QSize sizeHint() const override { return {860, 680}; }

private:
    void updateTitle();

    QTextBrowser* browser_;
    QUrl contents_;
    QAction* back_;
    QAction* forward_;
};

}  // namespace vantu
