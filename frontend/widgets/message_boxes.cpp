/*
 * Shows the program's messages in QMessageBox dialogs titled with the application name.
 * widgetMessages returns the sink given to setWidgetMessages, or else a static MessageBoxes with
 * no parent.
 */
#include "widgets/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace vantu {
namespace {

// "\r" in the program's messages is a line break.
QString shown(const std::string& text) {
    QString s = QString::fromStdString(text);
    // QMessageBox breaks lines on "\n".
    s.replace('\r', '\n');
    return s;
}

// The sink is not owned here; setting it to null brings back the static boxes.
Messages* current = nullptr;

}  // namespace

void MessageBoxes::information(const std::string& text) {
    QMessageBox::information(parent_, QApplication::applicationName(), shown(text));
}

void MessageBoxes::warning(const std::string& text) {
    QMessageBox::warning(parent_, QApplication::applicationName(), shown(text));
}

int MessageBoxes::question(const std::string& text) {
    const auto answer = QMessageBox::question(parent_, QApplication::applicationName(), shown(text),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Yes gives 1 and No gives 0; Cancel, or closing the box, gives -1.
    if (answer == QMessageBox::Yes) return 1;
    if (answer == QMessageBox::No) return 0;
    return -1;
}

bool MessageBoxes::confirm(const std::string& text) {
    // Any answer other than Yes counts as No.
    return QMessageBox::question(parent_, QApplication::applicationName(), shown(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Messages& widgetMessages() {
    static MessageBoxes boxes;
    return current ? *current : boxes;
}

void setWidgetMessages(Messages* messages) { current = messages; }

}  // namespace vantu
