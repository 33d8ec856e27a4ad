// The values of a project that the data dialogs edit, by name, with the rules of their
// entry fields: the caption and unit code the field shows, its bounds and whether it
// takes whole numbers only. Code that edits a project without the dialogs (the Python
// module) refuses what the dialogs' fields refuse, with the same message.
#pragma once

#include <limits>
#include <span>
#include <string>

namespace vantu {

struct EntryRule {
    const char* name;       // snake case, as scripts name the value
    const char* caption;    // the dialog's caption, as messages name the field
    const char* unitCode;   // "" for a number without a unit
    long double minimum = std::numeric_limits<long double>::lowest();
    long double maximum = std::numeric_limits<long double>::max();
    bool integer = false;
};

// The pile, loading and control values of the project (pile dialogs, pile material,
// computation method, control options), in the order the dialogs show them.
std::span<const EntryRule> ProjectEntryRules();
// The numbers of a soil layer's row in the soil layers grid.
std::span<const EntryRule> LayerEntryRules();
// The values of a layer at its top and bottom, sand and clay layouts together.
std::span<const EntryRule> LayerValueRules();

// The depth of the water table below the ground surface (soil layers dialog).
const EntryRule& WaterTableRule();

// The column of D that holds the layer number called `name`, or -1; the rule of a
// column of D that holds a number.
int LayerColumn(const std::string& name);
const EntryRule& LayerRule(int column);

// The column of the sand (or clay) layout that holds the value called `name`, or -1 when
// the layout has none; the rule of a column of the layout.
int LayerValueColumn(const std::string& name, bool sand);
const EntryRule& LayerValueRule(int column, bool sand);

// The rule of the value called `name` in `rules`, or nullptr.
const EntryRule* FindEntryRule(std::span<const EntryRule> rules, const std::string& name);

// Why the entry field of `rule` refuses `value` in unit system `unitSystem` (the message
// its check on leaving the field shows), or an empty text when it takes it.
std::string EntryRefusal(const EntryRule& rule, long double value, int unitSystem);

}  // namespace vantu
