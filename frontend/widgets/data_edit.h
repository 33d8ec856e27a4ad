// TDataEdit: the single-line entry field of every scalar engineering input, and
// TDataCombo, the same on a combo box. Both check their entry when the user leaves them
// and keep a label that shows the caption with the unit caption.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <string>

#include "components/entry_field.h"

namespace vantu {

class TDataEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDataEdit(QWidget* parent = nullptr);

    long double number() const;
    void setNumber(long double value);
    // A project's value, shown with fewer significant digits (as a grid cell shows it)
    // and not clamped to the bounds; value() still gives the exact value while the text
    // stands.
    void setNumber(long double value, int significantDigits);
    // The number last given by setNumber while the text is still the one it showed (so a
    // value survives a round trip through its text exactly), else the evaluated text.
    long double value() const;
    // The text differs from the one setNumber showed.
    bool edited() const { return text() != shownText_; }
    void setMinVal(long double value);
    void setMaxVal(long double value);
    void setIntegerOnly(bool value);
    void setHex(bool value);
    void setCaption(const QString& caption);
    void setUnitsString(const QString& code);
    // How messages name the field, when not by its caption.
    void setMessageName(const QString& name) { field_.messageName = name.toStdString(); }
    void setUnits(int units);
    int units() const { return field_.units(); }
    void setEditLabel(QLabel* label);
    QLabel* editLabel() const { return label_; }

    // A field over a grid cell: entering it by any means (arrow, Tab, Enter, a click)
    // selects its whole text, so that typing replaces the value, as in a spreadsheet.
    void setSelectOnEntry(bool value) { selectOnEntry_ = value; }
    // A further rule on the value (EntryField::rule): the message that refuses it, or an
    // empty text.
    void setRule(std::function<std::string(long double)> rule) { field_.rule = std::move(rule); }

    // Runs the exit check; true when the entry is valid.
    bool checkEntry();
    // Commits the entry before its dialog stores or closes: the exit check, unless this
    // very text was refused already (its message was shown then); true when valid.
    bool commitEntry();

signals:
    // A check accepted the entry (on leaving the field, on Enter, on a commit).
    void numberEntered();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refreshLabel();
    void showModel() { setText(QString::fromStdString(field_.text())); }
    EntryField field_;
    QPointer<QLabel> label_;
    bool checking_ = false;
    QString shownText_;
    long double shownValue_ = 0;
    QString refusedText_;  // the text of the last refused check, while it stands
    bool refused_ = false;
    bool selectOnEntry_ = false;
    bool enteredByMouse_ = false;  // the press that gave the focus is still to come
};

class TDataCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TDataCombo(QWidget* parent = nullptr);

    long double number();
    void setMinVal(long double value) { field_.setMinVal(value); }
    void setMaxVal(long double value) { field_.setMaxVal(value); }
    void setIntegerOnly(bool value) { field_.setIntegerOnly(value); }
    void setCaption(const QString& caption);
    void setUnitsString(const QString& code);
    void setUnits(int units);
    // The numbers that the list's entries stand for.
    void setValues(const QStringList& values);
    void setEditLabel(QLabel* label);
    bool checkEntry();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void syncModel();
    void refreshLabel();
    EntryField field_{EntryField::Kind::Combo};
    QPointer<QLabel> label_;
    bool checking_ = false;
};

}  // namespace vantu
