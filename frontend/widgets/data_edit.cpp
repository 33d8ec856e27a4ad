/*
 * TDataEdit puts a QLineEdit over an EntryField model, which evaluates, bounds and formats the
 * number. The widget copies its text into the model before each check and shows the model's text
 * back afterwards. setNumber records the text and value it showed, so value() returns that exact
 * number until the user edits the text. checkEntry runs the model's exit check when focus is lost,
 * on Enter and on commits, shows any refusal, and remembers the refused text so commitEntry does
 * not repeat the message. TDataCombo does the same on an editable combo box, copying its current
 * text and item list into a combo-kind model.
 */
#include "widgets/data_edit.h"

#include <algorithm>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "components/general_format.h"
#include "widgets/message_boxes.h"

namespace vantu {

TDataEdit::TDataEdit(QWidget* parent) : QLineEdit(parent) { setNumber(0); }

long double TDataEdit::number() const {
    // The text is evaluated on a copy, so reading the number leaves the model's own text as it
    // was.
    EntryField copy = field_;
    copy.setText(text().toStdString());
    return copy.number();
}

void TDataEdit::setNumber(long double value) {
    field_.setNumber(value);
    showModel();
    shownText_ = text();
    // Only the remembered value is clamped: with bounds 0..100, setNumber(150) makes value()
    // return 100 while the shown text stands.
    shownValue_ = std::clamp(value, field_.minVal(), field_.maxVal());
    refused_ = false;
    setCursorPosition(0);  // a long number shows its leading digits
}

void TDataEdit::setNumber(long double value, int significantDigits) {
    // A project's value is shown as it is, not clamped to the bounds: one outside them
    // is refused with its message when the user leaves the field, never changed unseen.
    setText(QString::fromStdString(formatGeneral(value, significantDigits)));
    // The model takes the formatted text, so a later check starts from what is shown.
    field_.setText(text().toStdString());
    shownText_ = text();
    shownValue_ = value;
    refused_ = false;
    setCursorPosition(0);
}

long double TDataEdit::value() const { return edited() ? number() : shownValue_; }

void TDataEdit::setMinVal(long double value) {
    // The typed text goes into the model before the bound changes, so showModel does not bring
    // back the model's older text over an unchecked entry.
    field_.setText(text().toStdString());
    field_.setMinVal(value);
    showModel();
}

void TDataEdit::setMaxVal(long double value) {
    field_.setText(text().toStdString());
    field_.setMaxVal(value);
    showModel();
}

void TDataEdit::setIntegerOnly(bool value) { field_.setIntegerOnly(value); }

// The current value is shown again in the new base; a text that cannot be evaluated is left as it
// is.
void TDataEdit::setHex(bool value) {
    field_.hex = value;
    try {
        setNumber(number());
    } catch (const std::exception&) {
    }
}

void TDataEdit::setCaption(const QString& caption) {
    field_.caption = caption.toStdString();
    refreshLabel();
}

void TDataEdit::setUnitsString(const QString& code) {
    field_.unitsString = code.toStdString();
    refreshLabel();
}

void TDataEdit::setUnits(int units) {
    field_.setUnits(units);
    refreshLabel();
}

void TDataEdit::setEditLabel(QLabel* label) {
    label_ = label;
    if (label_) label_->setBuddy(this);
    refreshLabel();
}

void TDataEdit::refreshLabel() {
    if (!label_) return;
    label_->setText(QString::fromStdString(field_.labelText()));
    label_->setEnabled(isEnabled());
}

bool TDataEdit::checkEntry() {
    // The message box and setFocus below can cause another focus-out, which calls checkEntry
    // again; the inner call only reports validity, with no second message.
    if (checking_) return field_.valid();
    checking_ = true;
    field_.setText(text().toStdString());
    const QString typed = text();
    const EntryCheck check = field_.exitCheck();
    // showModel may replace the typed text, for example with a bound, which is why the typed text
    // is kept above for the comparison.
    showModel();
    // A refused text that still stands is refused again without a second message; a
    // bound that replaced the text is checked afresh.
    refused_ = !check.valid && text() == typed;
    refusedText_ = typed;
    if (!check.valid) {
        widgetMessages().information(check.message);
        // Focus is taken back only while the field is shown in a window.
        if (isVisible() && window()) setFocus(Qt::OtherFocusReason);  // back to the entry
        selectAll();  // the refused entry stands, ready to be typed over
    }
    checking_ = false;
    // The signal comes after checking_ is cleared, so a connected slot may run a check itself.
    if (check.valid) emit numberEntered();
    return check.valid;
}

bool TDataEdit::commitEntry() {
    // A text refused earlier that still stands only gets the focus back, with no second message.
    if (refused_ && text() == refusedText_) {
        if (isVisible()) setFocus(Qt::OtherFocusReason);
        return false;
    }
    return checkEntry();
}

void TDataEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Focus from a popup or from window activation keeps the caret as it was, so returning from a
    // menu or another window does not select the text.
    if (!selectOnEntry_ || event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    selectAll();
    // A click places the caret after the focus came: select again when it arrives.
    enteredByMouse_ = event->reason() == Qt::MouseFocusReason;
}

void TDataEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // The base press handler has just placed the caret, so the selection is made again after it.
    if (enteredByMouse_) selectAll();
    enteredByMouse_ = false;
}

void TDataEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Focus going to a popup, such as the context menu, is not a real exit and runs no check.
    if (event->reason() != Qt::PopupFocusReason) checkEntry();
}

void TDataEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        checkEntry();
        selectAll();
        event->accept();  // no default button
        return;
    }
    const QString typed = event->text();
    // A character that EntryField::extendsValue accepts, typed while the whole text is selected,
    // is appended to the value instead of replacing it.
    if (typed.size() == 1 && selectedText() == text() && !text().isEmpty() &&
        EntryField::extendsValue(typed.at(0).toLatin1())) {
        deselect();
        end(false);  // the operator extends the shown value
    }
    QLineEdit::keyPressEvent(event);
}

void TDataEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // The label greys out along with the field.
    if (event->type() == QEvent::EnabledChange) refreshLabel();
}

// ---- TDataCombo ----

TDataCombo::TDataCombo(QWidget* parent) : QComboBox(parent) { setEditable(true); }

// The model gets the items as well as the text, because the combo's entries stand for the values
// set by setValues.
void TDataCombo::syncModel() {
    field_.setText(currentText().toStdString());
    field_.items.clear();
    for (int i = 0; i < count(); ++i) field_.items.push_back(itemText(i).toStdString());
}

long double TDataCombo::number() {
    syncModel();
    return field_.number();
}

void TDataCombo::setCaption(const QString& caption) {
    field_.caption = caption.toStdString();
    refreshLabel();
}

void TDataCombo::setUnitsString(const QString& code) {
    field_.unitsString = code.toStdString();
    refreshLabel();
}

void TDataCombo::setUnits(int units) {
    field_.setUnits(units);
    refreshLabel();
}

void TDataCombo::setValues(const QStringList& values) {
    field_.values.clear();
    for (const QString& v : values) field_.values.push_back(v.toStdString());
}

void TDataCombo::setEditLabel(QLabel* label) {
    label_ = label;
    if (label_) label_->setBuddy(this);
    refreshLabel();
}

void TDataCombo::refreshLabel() {
    if (label_) label_->setText(QString::fromStdString(field_.labelText()));
}

bool TDataCombo::checkEntry() {
    if (checking_) return field_.valid();
    checking_ = true;
    syncModel();
    const EntryCheck check = field_.exitCheck();
    // The model's text is shown back, possibly changed by the exit check.
    setCurrentText(QString::fromStdString(field_.text()));
    if (!check.valid) {
        widgetMessages().information(check.message);
        setFocus(Qt::OtherFocusReason);
    }
    checking_ = false;
    return check.valid;
}

void TDataCombo::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) checkEntry();
}

void TDataCombo::keyPressEvent(QKeyEvent* event) {
    // Only what a number is written with: backspace, digits, "-", "." and "E".
    const QString typed = event->text().toUpper();
    // These keys go to the combo box as they are; Delete and any other key are not in this list.
    const bool editing = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Left ||
                         event->key() == Qt::Key_Right || event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                         event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (editing) {
        QComboBox::keyPressEvent(event);
        return;
    }
    // A typed "e" is upper-cased, and the event is rebuilt with the upper-case text, so the box
    // inserts "E".
    if (typed.size() == 1 && (typed.at(0).isDigit() || typed == "-" || typed == "." || typed == "E")) {
        QKeyEvent upper(event->type(), event->key(), event->modifiers(), typed);
        QComboBox::keyPressEvent(&upper);
        return;
    }
    // The refused key is ignored, so it goes on to the parent widget.
    event->ignore();
}

}  // namespace vantu
