/*
 * Lets Enter in a dialog's numeric fields press its default button. One event filter object, owned
 * by the dialog, is installed on each TDataEdit that exists at the time of the call; fields made
 * later get none.
 */
#include "widgets/dialog_keys.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

#include "widgets/data_edit.h"

namespace vantu {
namespace {

class EnterToDefault : public QObject {
public:
    explicit EnterToDefault(QDialog* dialog) : QObject(dialog), dialog_(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // The keypad modifier is allowed so that the keypad's Enter counts; with any other
        // modifier the key goes on to the field.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        auto* field = qobject_cast<TDataEdit*>(watched);
        QPushButton* button = defaultButton();
        // With no usable default button, the field's own keyPressEvent handles Enter.
        if (!field || !button) return false;
        // A refused entry keeps the dialog open with the field to correct.
        if (field->commitEntry()) button->click();
        // Enter is consumed whether or not the entry was taken.
        return true;
    }

private:
    QPushButton* defaultButton() const {
        // The first match in findChildren order is used.
        for (QPushButton* b : dialog_->findChildren<QPushButton*>())
            if (b->isDefault() && b->isVisible() && b->isEnabled()) return b;
        return nullptr;
    }
    QDialog* dialog_;
};

}  // namespace

void enterPressesDefaultButton(QDialog* dialog) {
    auto* filter = new EnterToDefault(dialog);
    for (TDataEdit* field : dialog->findChildren<TDataEdit*>()) field->installEventFilter(filter);
}

}  // namespace vantu
