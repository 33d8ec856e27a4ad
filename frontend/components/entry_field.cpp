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

EntryCheck EntryField::exitCheck() {
    valid_ = false;
    long double value = 0;
    try {
        value = number();
    } catch (const EAssignError& e) {
        return {false, integerOnly_ ? "Entry must be a valid integer." : e.what()};
    }
    if (integerOnly_ && value != std::trunc(value)) return {false, "Entry must be an integer."};
    if (value < min_) {
        text_ = valueText(min_);
        return {false, "Entry must be greater than or equal to " + valueText(min_)};
    }
    if (!(value <= max_)) {
        text_ = valueText(max_);
        return {false, "Entry must be less than or equal to " + valueText(max_)};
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

bool EntryField::extendsValue(char key) {
    switch (key) {
        case '+': case '-': case '/': case '*': case '^': case '=': case '%': case '!': return true;
        default: return false;
    }
}

}  // namespace vantu
