#include "components/entry_field.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "components/evaluator.h"
#include "components/general_format.h"
#include "components/unit_codes.h"

namespace vantu {
namespace {

constexpr long double kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr long double kIntMax = std::numeric_limits<std::int32_t>::max();

}  // namespace

EntryField::EntryField(Kind kind) : kind_(kind) {
    if (kind_ == Kind::Combo) {
        // a combo made at run time outside a form starts with both bounds at 0
        min_ = 0;
        max_ = 0;
    }
}

std::string EntryField::valueText(long double value) const {
    if (kind_ == Kind::Combo) {
        if (integerOnly_) return std::to_string(std::llround(value));
        return formatGeneral(value, 8);
    }
    if (hex) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "$%04llX", static_cast<unsigned long long>(std::llround(value)) & 0xFFFFFFFFULL);
        return buf;
    }
    return formatGeneral(value, 18);
}

long double EntryField::number() const {
    std::string text = text_;
    if (kind_ == Kind::Combo) {
        for (size_t i = 0; i < items.size() && i < values.size(); ++i)
            if (items[i] == text) text = values[i];
    }
    return evaluator::evaluate(text);
}

void EntryField::setNumber(long double value) {
    if (!loading) value = std::min(std::max(value, min_), max_);
    text_ = valueText(value);
}

void EntryField::setMaxVal(long double value) {
    if (!loading) {
        if (value < min_) value = min_;
        if (integerOnly_) value = std::min(std::max(value, kIntMin), kIntMax);
        try {
            if (number() > value) text_ = valueText(value);
        } catch (const EAssignError&) {
        }
    }
    max_ = value;
}

void EntryField::setMinVal(long double value) {
    if (!loading) {
        if (value > max_) value = max_;
        if (integerOnly_) value = std::min(std::max(value, kIntMin), kIntMax);
        try {
            if (number() < value) text_ = valueText(value);
        } catch (const EAssignError&) {
        }
    }
    min_ = value;
}

void EntryField::setIntegerOnly(bool value) {
    integerOnly_ = value;
    if (value && !loading) {
        setMaxVal(max_);
        setMinVal(min_);
    }
}

void EntryField::setUnits(int value) { units_ = units::clampSystem(value); }

std::string EntryField::rangeMessage(long double value) const {
    const bool hasMin = min_ > std::numeric_limits<long double>::lowest();
    const bool hasMax = max_ < std::numeric_limits<long double>::max();
    const std::string field = name();
    if (field.empty()) {
        // an unnamed field names the bound it met
        return value < min_ ? "Entry must be greater than or equal to " + valueText(min_)
                            : "Entry must be less than or equal to " + valueText(max_);
    }
    if (hasMin && hasMax) return field + " must be from " + valueText(min_) + " to " + valueText(max_) + ".";
    if (hasMin) return field + " must be greater than or equal to " + valueText(min_) + ".";
    return field + " must be less than or equal to " + valueText(max_) + ".";
}

EntryCheck EntryField::exitCheck() {
    valid_ = false;
    long double value = 0;
    try {
        value = number();
    } catch (const EAssignError& e) {
        return {false, integerOnly_ ? "Entry must be a valid integer." : e.what()};
    }
    if (integerOnly_ && value != std::trunc(value)) return {false, "Entry must be an integer."};
    // A value outside the bounds is refused as typed, as a letter is: the user corrects
    // the entry; it is never replaced by a number the user did not type.
    if (value < min_ || !(value <= max_)) return {false, rangeMessage(value)};
    if (rule) {
        if (std::string refused = rule(value); !refused.empty()) return {false, refused};
    }
    if (kind_ == Kind::Edit) text_ = valueText(value);  // a combo keeps what was typed
    valid_ = true;
    return {true, ""};
}

std::string EntryField::labelText() const {
    if (unitsString.empty()) return caption;
    const auto style = kind_ == Kind::Combo ? units::CaptionStyle::Combo : units::CaptionStyle::EntryField;
    return caption + " (" + units::caption(unitsString, units_, style) + ")";
}

std::string EntryField::name() const {
    const std::string& shown = messageName.empty() ? caption : messageName;
    if (shown.empty()) return {};
    std::string text;
    const std::string label =
        unitsString.empty() ? shown : shown + " (" + units::caption(unitsString, units_, units::CaptionStyle::EntryField) + ")";
    for (size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&' && i + 1 < label.size()) ++i;  // a mnemonic mark; "&&" shows one "&"
        if (label[i] == ' ' && !text.empty() && text.back() == ' ') continue;
        text += label[i];
    }
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

bool EntryField::extendsValue(char key) {
    switch (key) {
        case '/': case '*': case '^': case '=': case '%': case '!': return true;
        default: return false;
    }
}

}  // namespace vantu
