// The logic of a numeric entry field, without a window: the text as typed, its
// evaluation and checks when the user leaves the field, the bounds, and the label with
// its unit caption. TDataEdit (a single-line edit) and TDataCombo (a combo box) show it.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace vantu {

// What the check on leaving the field found.
struct EntryCheck {
    bool valid = false;
    std::string message;  // shown in an information box when not valid
};

class EntryField {
public:
    enum class Kind { Edit, Combo };
    explicit EntryField(Kind kind = Kind::Edit);

    // The text as typed or shown.
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    // The value: reading evaluates the text (EAssignError when it cannot be evaluated);
    // writing clamps to the bounds and shows the value's text.
    long double number() const;
    void setNumber(long double value);

    long double minVal() const { return min_; }
    long double maxVal() const { return max_; }
    void setMinVal(long double value);
    void setMaxVal(long double value);
    bool integerOnly() const { return integerOnly_; }
    void setIntegerOnly(bool value);
    bool hex = false;  // shown as "$" and four or more hexadecimal digits (edit fields only)
    bool loading = false;  // while a form is read, bounds and values are taken as given

    std::string caption;
    std::string unitsString;  // unit code
    // How messages name the field when its caption alone does not (the second of two
    // fields under one label); the unit caption follows it.
    std::string messageName;
    int units() const { return units_; }
    void setUnits(int value);

    // A further rule on the value, checked after the bounds: the message that refuses it,
    // or an empty text when the value is allowed (a layer's depth against its neighbours).
    std::function<std::string(long double)> rule;

    // Combo fields: the numbers that the list entries stand for.
    std::vector<std::string> items, values;

    // The check when the user leaves the field (and on Enter).
    EntryCheck exitCheck();
    bool valid() const { return valid_; }

    // The label: caption, and the unit caption in parentheses when there is a unit code.
    std::string labelText() const;
    // The field as messages name it: the label without its mnemonic marks, or empty when
    // the field has no caption.
    std::string name() const;
    // The value as the field shows it.
    std::string valueText(long double value) const;
    // A key typed while the whole text is selected: true when the selection should
    // collapse to the end first, so that the operator extends the value. A sign ("+",
    // "-") starts a new entry instead, as a digit does.
    static bool extendsValue(char key);

private:
    // The message for a value outside the bounds: the field and its allowed range.
    std::string rangeMessage(long double value) const;
    Kind kind_;
    std::string text_ = "0";
    long double min_ = std::numeric_limits<long double>::lowest();
    long double max_ = std::numeric_limits<long double>::max();
    bool integerOnly_ = false;
    int units_ = 1;
    bool valid_ = false;
};

}  // namespace vantu
