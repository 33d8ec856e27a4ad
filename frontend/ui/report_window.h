// TReportWindow: a text file of the project (the report, the input text, the run notes,
// the driveability file) shown in a window of the program when no text editor can be
// started: read-only, in a monospaced font so that the report's columns line up, with
// find, print and save as PDF.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace vantu {

class TReportWindow : public QWidget {
    Q_OBJECT
public:
    explicit TReportWindow(const QString& path, QWidget* parent = nullptr);

    // Reads the file again (a run may have rewritten it).
    void reload();
    // A line above the text saying why the file is shown here.
    void setNotice(const QString& text);

    // Finds the text of the find field after (or before) the selection, from the other
    // end when it runs out; false when the text is nowhere.
    bool findNext(bool backward = false);
    // Writes the text to a PDF file; false (with the reason in the notice) when it cannot.
    bool saveAsPdf(const QString& pdfPath);

    QPlainTextEdit* text() const { return text_; }
    QLineEdit* findField() const { return find_; }
    QLabel* notice() const { return notice_; }
    const QString& path() const { return path_; }
    QSize sizeHint() const override;

    // How the PDF file is chosen (tests answer for the dialog); gets the suggested path.
    std::function<QString(const QString& suggested)> choosePdfFile;

private:
    void print();
    void savePdf();

    QString path_;
    QPlainTextEdit* text_;
    QLineEdit* find_;
    QLabel* notice_;
    QLabel* findResult_;
};

}  // namespace vantu
