// The desktop program's message boxes.
#pragma once

#include <QWidget>

#include "components/messages.h"

namespace vantu {

class MessageBoxes : public Messages {
public:
    explicit MessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void information(const std::string& text) override;
    void warning(const std::string& text) override;
    int question(const std::string& text) override;
    bool confirm(const std::string& text) override;

private:
    QWidget* parent_;
};

// The message sink the widgets use: the program's boxes unless a test sets another.
Messages& widgetMessages();
void setWidgetMessages(Messages* messages);

}  // namespace vantu
