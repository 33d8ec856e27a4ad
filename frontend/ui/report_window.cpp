/*
 * Shows a text report read-only in an unwrapped fixed-width editor, with find, print and PDF
 * export. reload reads the whole file at construction; if reading fails, the text is emptied and
 * the notice label explains why. The find box, the Next and Previous buttons and the shortcuts all
 * go to findNext, which wraps around once. Printing and PDF export both print the text widget's
 * document under the file's name.
 */
#include "ui/report_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

namespace vantu {

TReportWindow::TReportWindow(const QString& path, QWidget* parent) : QWidget(parent), path_(path) {
    setWindowTitle(QFileInfo(path).fileName());
    auto* layout = new QVBoxLayout(this);

    notice_ = new QLabel(this);
    notice_->setWordWrap(true);
    notice_->setVisible(false);
    layout->addWidget(notice_);

    auto* bar = new QHBoxLayout;
    auto* findLabel = new QLabel(tr("&Find:"), this);
    find_ = new QLineEdit(this);
    find_->setClearButtonEnabled(true);
    findLabel->setBuddy(find_);
    auto* next = new QPushButton(tr("&Next"), this);
    auto* previous = new QPushButton(tr("Pre&vious"), this);
    findResult_ = new QLabel(this);
    auto* printButton = new QPushButton(tr("&Print..."), this);
    auto* pdfButton = new QPushButton(tr("Save as P&DF..."), this);
    // No button acts as the default, so Enter in the find box reaches returnPressed instead of
    // clicking a button.
    for (QPushButton* b : {next, previous, printButton, pdfButton}) b->setAutoDefault(false);
    bar->addWidget(findLabel);
    bar->addWidget(find_, 1);
    bar->addWidget(next);
    bar->addWidget(previous);
    bar->addWidget(findResult_);
    bar->addStretch();
    bar->addWidget(printButton);
    bar->addWidget(pdfButton);
    layout->addLayout(bar);

    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    // Selection by mouse and keyboard stays on in read-only mode, so text can be copied and found
    // matches show as selections.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);  // the report is in fixed columns
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(text_, 1);

    connect(find_, &QLineEdit::returnPressed, this, [this] { findNext(); });
    connect(next, &QPushButton::clicked, this, [this] { findNext(); });
    connect(previous, &QPushButton::clicked, this, [this] { findNext(true); });
    connect(printButton, &QPushButton::clicked, this, &TReportWindow::print);
    connect(pdfButton, &QPushButton::clicked, this, &TReportWindow::savePdf);

    // The usual keys of a text viewer, while this window has the focus.
    auto shortcut = [this](const QKeySequence& keys, const std::function<void()>& act) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        // The keys act only while the focus is inside this window, so other windows with the same
        // shortcuts are not affected.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, act);
        addAction(action);
    };
    shortcut(QKeySequence::Find, [this] {
        find_->setFocus(Qt::ShortcutFocusReason);
        find_->selectAll();
    });
    shortcut(QKeySequence::FindNext, [this] { findNext(); });
    shortcut(QKeySequence::FindPrevious, [this] { findNext(true); });
    shortcut(QKeySequence::Print, [this] { print(); });

    reload();
}

QSize TReportWindow::sizeHint() const {
    // A report line of 100 columns and about 40 lines.
    const QFontMetrics metrics(text_->font());
    // With a fixed font of 8 pixels per character, the hint is 100 × 8 + 60 = 860 pixels wide and
    // 40 line spacings high.
    return {metrics.horizontalAdvance(QString(100, '0')) + 60, metrics.lineSpacing() * 40};
}

void TReportWindow::reload() {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        // Emptying the editor keeps an earlier text from showing under the error notice.
        text_->clear();
        setNotice(tr("The file %1 could not be read: %2").arg(QDir::toNativeSeparators(path_), file.errorString()));
        return;
    }
    // The whole file is read at once and decoded as UTF-8.
    text_->setPlainText(QString::fromUtf8(file.readAll()));
}

void TReportWindow::setNotice(const QString& text) {
    notice_->setText(text);
    // Setting an empty text hides the label again.
    notice_->setVisible(!text.isEmpty());
}

bool TReportWindow::findNext(bool backward) {
    const QString wanted = find_->text();
    findResult_->clear();
    // An empty search clears the earlier result and shows no message.
    if (wanted.isEmpty()) return false;
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // find searches from the current cursor and selects the match, so repeated calls step through
    // the matches.
    if (text_->find(wanted, flags)) return true;
    // On from the other end.
    QTextCursor cursor = text_->textCursor();
    // After a miss, the cursor jumps to the start (or to the end when searching backward) and the
    // search runs once more, so the only match before the cursor is still found; a second miss
    // shows "Not found".
    cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    text_->setTextCursor(cursor);
    if (text_->find(wanted, flags)) return true;
    findResult_->setText(tr("Not found"));
    return false;
}

void TReportWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(path_).fileName());
    QPrintDialog dialog(&printer, this);
    // A cancelled dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    text_->print(&printer);
}

bool TReportWindow::saveAsPdf(const QString& pdfPath) {
    QPrinter printer(QPrinter::HighResolution);
    // No dialog is shown; the document is written straight to pdfPath.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    printer.setDocName(QFileInfo(path_).fileName());
    text_->print(&printer);
    // print returns no result, so success is judged by whether a file exists at pdfPath
    // afterwards.
    if (!QFileInfo(pdfPath).isFile()) {
        setNotice(tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(pdfPath)));
        return false;
    }
    return true;
}

void TReportWindow::savePdf() {
    const QFileInfo source(path_);
    // The suggestion keeps the full name and adds ".pdf" in the same folder: "report.txt" becomes
    // "report.txt.pdf".
    const QString suggested = source.dir().filePath(source.fileName() + QStringLiteral(".pdf"));
    // When choosePdfFile is set, it supplies the path instead of the file dialog; an empty path
    // saves nothing.
    const QString path = choosePdfFile ? choosePdfFile(suggested)
                                       : QFileDialog::getSaveFileName(this, tr("Save as PDF"), suggested,
                                                                      tr("PDF files (*.pdf)"));
    if (!path.isEmpty()) saveAsPdf(path);
}

}  // namespace vantu
