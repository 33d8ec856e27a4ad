/*
 * Edits one soil layer's values at its top and bottom, on either a Sand or a Clay page; only the
 * page of the layer's soil type is shown. addQuantity and the friction pair record each field with
 * its table column in sandEntries_ or clayEntries_. activate fills the fields from the layer
 * table's rows 0 and 1, updateEnabling disables what the chosen methods do not use, and store
 * writes back only the cells that changed. Close, Enter and closing the window all store, while
 * Escape refills the fields from the table without storing.
 */
#include "ui/layer_data_dialog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "project/entry_rules.h"
#include "project/layer_edit.h"
#include "project/layer_inputs.h"
#include "project/program_data.h"
#include "project/water_table.h"
#include "components/general_format.h"
#include "components/unit_codes.h"
#include "widgets/message_boxes.h"
#include "ui/child_dialog.h"
#include "widgets/dialog_keys.h"

namespace vantu {
namespace {

void enableAll(const QList<QWidget*>& widgets, bool enabled) {
    for (QWidget* w : widgets) w->setEnabled(enabled);
}

// Each line goes through tr before it is shown.
QStringList lines(const std::vector<std::string>& text) {
    QStringList out;
    for (const std::string& line : text) out << QObject::tr(line.c_str());
    return out;
}

void showAll(const QList<QWidget*>& widgets, bool visible) {
    for (QWidget* w : widgets) w->setVisible(visible);
}

// Extra room goes below the last row and to the two field columns.
void finishPage(QGridLayout* grid, int rows) {
    grid->setRowStretch(rows, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
}

// The header of the two field columns.
void valuesHeader(QGridLayout* grid, QWidget* parent) {
    // The headers fill rows 0 and 1, so each page's own rows start at 2.
    grid->addWidget(new QLabel(QObject::tr("Values at"), parent), 0, 1, 1, 2, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QObject::tr("Top of Layer"), parent), 1, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QObject::tr("Bottom of Layer"), parent), 1, 2, Qt::AlignHCenter);
}

}  // namespace

TLayerDataDialog::TLayerDataDialog(TProgramData& project, int row, bool offshoreEdition, QWidget* parent)
    : QDialog(parent), project_(project), row_(row), offshore_(offshoreEdition) {
    setModal(true);
    // Rows count from 0, so row 0 is titled "Data for Layer 1".
    setWindowTitle(tr("Data for Layer ") + QString::number(row + 1));
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    // Both pages are built once; activate later hides the one that does not match the soil type.
    pages_->addTab(sandPage(), tr("Sand"));
    pages_->addTab(clayPage(), tr("Clay"));
    layout->addWidget(pages_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = new QPushButton(tr("Close"), this);
    close->setAutoDefault(false);
    close->setDefault(true);  // Enter stores the values and closes
    connect(close, &QPushButton::clicked, this, &TLayerDataDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    enterPressesDefaultButton(this);
    // The fields are filled before the dialog is first shown.
    activate();
}

// May be null; activate then fills nothing, and store returns true without writing.
TGridTable* TLayerDataDialog::data() const { return project_.layerData(row_); }

// Every soil type other than clay is edited on the Sand page.
bool TLayerDataDialog::isSand() const { return project_.D.cell(layer::kSoilType, row_).asInteger() != soil::kClay; }

QLabel* TLayerDataDialog::heading(QGridLayout* grid, int row, const QString& text, QList<QWidget*>* group) {
    QLabel* label = boldLabel(text, grid->parentWidget());
    grid->addWidget(label, row, 0, 1, 3);
    // A group gathers a heading with its fields and notes, so that updateEnabling and activate
    // switch them together.
    if (group) group->append(label);
    return label;
}

QLabel* TLayerDataDialog::noteLines(QGridLayout* grid, int row, const QStringList& lines, QList<QWidget*>* group) {
    auto* label = new QLabel(lines.join('\n'), grid->parentWidget());
    // Indented by two average characters so the notes sit under their headings.
    label->setIndent(label->fontMetrics().averageCharWidth() * 2);
    grid->addWidget(label, row, 0, 1, 3);
    if (group) group->append(label);
    return label;
}

void TLayerDataDialog::addQuantity(QGridLayout* grid, int row, const QString& caption, const QString& code, int column,
                                   bool sand, QList<QWidget*>* group) {
    QWidget* page = grid->parentWidget();
    auto* label = new QLabel(page);
    auto* top = new TDataEdit(page);
    auto* bottom = new TDataEdit(page);
    // Only the top field carries the caption and the label. Both fields get the units code and a
    // message name that says top or bottom.
    top->setCaption(caption);
    top->setUnitsString(code);
    top->setEditLabel(label);
    bottom->setUnitsString(code);
    top->setMessageName(caption + tr(" at the top of the layer"));
    bottom->setMessageName(caption + tr(" at the bottom of the layer"));
    // Weights, strengths, cone resistances and the earth-pressure and bearing factors
    // cannot be negative.
    for (TDataEdit* f : {top, bottom}) applyEntryRule(f, LayerValueRule(column, sand));
    grid->addWidget(label, row, 0);
    grid->addWidget(top, row, 1);
    grid->addWidget(bottom, row, 2);
    (sand ? sandEntries_ : clayEntries_).push_back({column, top, bottom, false});
    if (group) *group << label << top << bottom;
}

QWidget* TLayerDataDialog::sandPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    valuesHeader(grid, page);
    int r = 2;
    addQuantity(grid, r++, tr("1. Effective Unit Weight (buoyant below the water table)"), "F/L2^3", sand::kUnitWeight,
                true);
    addEffectiveWeightRow(grid, r++, true);

    heading(grid, r++, tr("2. Friction Angle (Degrees)"), nullptr);
    auto* choice = new QButtonGroup(page);
    angleChoice_ = new QRadioButton(tr("Enter Friction Angle (Preferred)"), page);
    blowChoice_ = new QRadioButton(tr("Enter Blow Counts from SPT"), page);
    choice->addButton(angleChoice_);
    choice->addButton(blowChoice_);
    // The friction angle and the blow count share one layout, and only the checked choice is
    // enabled. Blow counts are the only entries flagged as whole numbers.
    for (auto [button, column] : {std::pair{angleChoice_, int(sand::kFrictionAngle)}, std::pair{blowChoice_, int(sand::kBlowCount)}}) {
        auto* top = new TDataEdit(page);
        auto* bottom = new TDataEdit(page);
        grid->addWidget(button, r, 0);
        grid->addWidget(top, r, 1);
        grid->addWidget(bottom, r, 2);
        ++r;
        const bool counts = column == sand::kBlowCount;
        const QString name = counts ? tr("Blow count") : tr("Friction angle (degrees)");
        top->setMessageName(name + tr(" at the top of the layer"));
        bottom->setMessageName(name + tr(" at the bottom of the layer"));
        // Neither is negative; a blow count is a whole number up to 100.
        for (TDataEdit* f : {top, bottom}) applyEntryRule(f, LayerValueRule(column, true));
        sandEntries_.push_back({column, top, bottom, counts});
        // clicked fires only on user clicks, so activate calls updateEnabling itself after
        // checking a choice.
        connect(button, &QRadioButton::clicked, this, &TLayerDataDialog::updateEnabling);
    }
    noteLines(grid, r++, {tr("(See Manuals for conversion reference)")}, nullptr);

    // The heading and note of item 3 are enabled when either Ko or Nq is used.
    heading(grid, r++, tr("3. Data for API, USACE and Revised Lambda Methods"), &earthPressure_);
    noteLines(grid, r++, lines(EarthPressureNote()), &earthPressure_);
    addQuantity(grid, r++, tr("3a. Coefficient of Lateral Earth Pressure, Ko"), "", sand::kKo, true, &ko_);
    noteLines(grid, r++, {tr("(API recommends Ko=1 for full displacement"), tr("piles and Ko=0.8 for open ended pipe piles)")}, &ko_);
    addQuantity(grid, r++, tr("3b. Bearing Capacity Factor, Nq"), "", sand::kNq, true, &nq_);
    noteLines(grid, r++, {tr("(API has a range of values for Nq from 8 to"), tr("50 according to density of sand)")}, &nq_);

    heading(grid, r++, tr("4. Data for User-Specified Load Transfers"), &user_);
    noteLines(grid, r++, {tr("(Not used in other methods)")}, &user_);
    addQuantity(grid, r++, tr("4a. Unit Skin Friction"), "F/L2^2", sand::kUserSkinFriction, true, &user_);
    addQuantity(grid, r++, tr("4b. Unit End Bearing"), "F/L2^2", sand::kUserEndBearing, true, &user_);

    addQuantity(grid, r++, tr("5. Qc from Cone Penetration Data"), "F/L2^2", sand::kQc, true, &sandCpt_);
    noteLines(grid, r++, {tr("(Only used in Offshore Computation Methods)")}, &sandCpt_);
    finishPage(grid, r);
    return page;
}

QWidget* TLayerDataDialog::clayPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    valuesHeader(grid, page);
    int r = 2;
    addQuantity(grid, r++, tr("1. Effective Unit Weight (buoyant below the water table)"), "F/L2^3", clay::kUnitWeight,
                false);
    addEffectiveWeightRow(grid, r++, false);
    addQuantity(grid, r++, tr("2. Undrained Shear Strength"), "F/L2^2", clay::kUndrainedStrength, false);
    addQuantity(grid, r++, tr("3. Remolded Shear Strength"), "F/L2^2", clay::kRemoldedStrength, false, &remolded_);
    // Kept so that updateEnabling can swap the note's wording.
    remoldedNote_ = noteLines(grid, r++, lines(RemoldedStrengthNote(true)), &remolded_);

    heading(grid, r++, tr("4. Data for User-Specified Load Transfers"), &clayUser_);
    noteLines(grid, r++, {tr("(Not used in other methods)")}, &clayUser_);
    addQuantity(grid, r++, tr("4a. Unit Skin Friction"), "F/L2^2", clay::kUserSkinFriction, false, &clayUser_);
    addQuantity(grid, r++, tr("4b. Unit End Bearing"), "F/L2^2", clay::kUserEndBearing, false, &clayUser_);

    addQuantity(grid, r++, tr("5. Qc from Cone Penetration Data"), "F/L2^2", clay::kQc, false, &clayCpt_);
    noteLines(grid, r++, {tr("(Only used in Offshore Computation Methods)")}, &clayCpt_);

    heading(grid, r++, tr("6. Data for ICP/MTD, Fugro, UWA and NGI Methods"), &offshoreClay_);
    noteLines(grid, r++,
              {tr("(Only used in Offshore Computation Methods:"),
               tr("PI by all four, YSR by ICP/MTD, Fugro and UWA)")},
              &offshoreClay_);
    addQuantity(grid, r++, tr("6a. Plasticity Index, PI(%)"), "", clay::kPlasticIndex, false, &plasticity_);
    addQuantity(grid, r++, tr("6b. Yield STress Ratio, YSR"), "", clay::kYieldStressRatio, false, &yieldStress_);
    finishPage(grid, r);
    return page;
}

void TLayerDataDialog::addEffectiveWeightRow(QGridLayout* grid, int row, bool sand) {
    QWidget* page = grid->parentWidget();
    auto* note = new QLabel(page);
    note->setIndent(note->fontMetrics().averageCharWidth() * 2);
    auto* button = new QPushButton(tr("Effective from Total..."), page);
    // The button is not auto-default, so focusing it does not take Enter away from Close.
    button->setAutoDefault(false);
    button->setToolTip(tr("Take the unit weights entered as total unit weights and put the effective unit weights "
                          "for the water table in their place"));
    connect(button, &QPushButton::clicked, this, &TLayerDataDialog::computeEffectiveWeights);
    grid->addWidget(note, row, 0);
    grid->addWidget(button, row, 1, 1, 2);
    (sand ? sandEffective_ : clayEffective_) = button;
    // activate writes the water-table line into both notes.
    waterNotes_ << note;
}

QPushButton* TLayerDataDialog::effectiveWeightButton() const { return isSand() ? sandEffective_ : clayEffective_; }

void TLayerDataDialog::computeEffectiveWeights() {
    // An entry still being typed is committed first, and a rejected entry stops here.
    if (auto* f = qobject_cast<TDataEdit*>(focusWidget()); f && !f->commitEntry()) return;
    Messages& messages = widgetMessages();
    const int u = project_.UnitSystem;
    const std::string layerName = "Layer " + std::to_string(row_ + 1);
    // Nothing is computed without a water table depth.
    if (!project_.WaterTableDepth) {
        messages.information("No water table is set: enter its depth in the Soil Layers window.");
        return;
    }
    // The unit captions in the messages follow the project's unit system.
    const std::string length = " " + units::caption("L2", u, units::CaptionStyle::EntryField);
    const std::string weight = " " + units::caption("F/L2^3", u, units::CaptionStyle::EntryField);
    const auto shown = [](long double v) { return formatGeneral(v, 10); };
    const long double water = *project_.WaterTableDepth;
    const long double top = LayerTopDepth(project_, row_);
    const long double bottom = project_.D.cell(layer::kBottomDepth, row_).asReal();
    // Position 0 gives the top field and 1 the bottom field.
    TDataEdit* topField = field(sand::kUnitWeight, 0);
    TDataEdit* bottomField = field(sand::kUnitWeight, 1);
    const std::array<long double, 2> total{topField->value(), bottomField->value()};
    const std::string where = layerName + " (" + shown(top) + " to " + shown(bottom) + length + ")";
    const std::string waterAt = "the water table at " + shown(water) + length;
    const std::string totals = shown(total[0]) + " and " + shown(total[1]) + weight;
    // Comparing the layer's top and bottom depths with the water depth gives one of three cases:
    // wholly above, wholly below, or crossed by the water table.
    const WaterTablePosition position = PositionToWaterTable(top, bottom, water);
    if (position == WaterTablePosition::Above) {
        messages.information(where + " lies above " + waterAt +
                             ": its effective unit weights are its total unit weights. Nothing was changed.");
        return;
    }
    // A problem with the entered totals for this position is reported, and nothing is changed.
    if (std::string problem = TotalUnitWeightProblem(row_ + 1, total, position, u); !problem.empty()) {
        messages.information(problem);
        return;
    }
    // Below the water, only the two fields change here; the table gets the new values when the
    // dialog stores.
    if (position == WaterTablePosition::Below) {
        if (!messages.confirm(where + " lies below " + waterAt + ".\rTake the unit weights shown, " + totals +
                              ", as total unit weights and put the buoyant unit weights in their place (total less "
                              "the unit weight of water, " + WaterUnitWeightText(u) + ")?"))
            return;
        const std::array<long double, 2> effective = EffectiveFromTotal(total, position, WaterUnitWeight(u));
        topField->setNumber(effective[0]);
        bottomField->setNumber(effective[1]);
        return;
    }
    if (!messages.confirm("The water table at " + shown(water) + length + " crosses " + where +
                          ".\rSplit the layer at the water table into two layers, taking the unit weights shown, " +
                          totals + ", as total unit weights?\rThe part above keeps them; the part below, layer " +
                          std::to_string(row_ + 2) + ", gets the buoyant unit weights (total less " +
                          WaterUnitWeightText(u) + " of water). Every other value is interpolated at the water table."))
        return;
    // When the water table crosses the layer, the fields are stored first so the split starts from
    // what is shown; a failed store cancels the split.
    if (!store()) return;
    // A refusal from the split is shown, and the table stays as it was just stored.
    if (std::string refused = ApplyEffectiveUnitWeights(project_, row_); !refused.empty()) {
        messages.information(refused);
        return;
    }
    // Refills the fields from the changed table.
    activate();
}

// Looks up the shown page's entry for a column. Position 0 gives its top field and any other
// position its bottom field; the result is null when the page has no such column.
TDataEdit* TLayerDataDialog::field(int column, int position) const {
    for (const Entry& e : isSand() ? sandEntries_ : clayEntries_)
        if (e.column == column) return position == 0 ? e.top : e.bottom;
    return nullptr;
}

void TLayerDataDialog::updateEnabling() {
    // Finds which optional inputs are used by the chosen capacity methods, the pile type and the
    // edition.
    const LayerInputUse use = LayerInputsInUse(project_.CapacityMethods, project_.PileType, offshore_);
    enableAll(earthPressure_, use.ko || use.nq);
    enableAll(ko_, use.ko);
    enableAll(nq_, use.nq);
    enableAll(user_, use.userValues);
    enableAll(clayUser_, use.userValues);
    enableAll(sandCpt_, use.qc);
    enableAll(clayCpt_, use.qc);
    enableAll(offshoreClay_, use.plasticityIndex || use.yieldStressRatio);
    enableAll(plasticity_, use.plasticityIndex);
    enableAll(yieldStress_, use.yieldStressRatio);
    enableAll(remolded_, use.remolded);
    // The remolded-strength note's wording depends on whether the remolded strength sets the
    // sensitivity.
    remoldedNote_->setText(lines(RemoldedStrengthNote(use.remoldedSetsSensitivity)).join('\n'));
    for (const Entry& e : sandEntries_) {
        if (e.column == sand::kFrictionAngle || e.column == sand::kBlowCount) {
            // A field is on when its kind matches the checked choice. With blow counts checked,
            // the blow-count fields are enabled and the angle fields disabled.
            const bool on = (e.column == sand::kBlowCount) == blowChoice_->isChecked();
            e.top->setEnabled(on);
            e.bottom->setEnabled(on);
        }
    }
}

void TLayerDataDialog::activate() {
    const bool sand = isSand();
    // Only the tab of the layer's soil type stays visible and current.
    pages_->setTabVisible(0, sand);
    pages_->setTabVisible(1, !sand);
    pages_->setCurrentIndex(sand ? 0 : 1);
    // The Qc, plasticity and yield-stress rows appear only in the offshore edition.
    showAll(sandCpt_, offshore_);
    showAll(clayCpt_, offshore_);
    for (const QList<QWidget*>* group : {&offshoreClay_, &plasticity_, &yieldStress_}) showAll(*group, offshore_);
    TGridTable* table = data();
    if (!table) return;
    for (const Entry& e : sand ? sandEntries_ : clayEntries_) {
        // Table row 0 holds the top values and row 1 the bottom values; a table with only one row
        // fills only the top fields.
        for (int r = 0; r < 2 && r < table->rowCount(); ++r) {
            TDataEdit* f = r == 0 ? e.top : e.bottom;
            f->setUnits(project_.UnitSystem);
            f->setNumber(table->cell(e.column, r).asReal(), TChildDialog::kShownDigits);
        }
    }
    // The radio choice follows what the table holds, as read by EnteredAsBlowCounts.
    if (sand) (EnteredAsBlowCounts(*table) ? blowChoice_ : angleChoice_)->setChecked(true);
    const QString water = project_.WaterTableDepth
                              ? tr("Water table at %1 %2; water %3")
                                    .arg(QString::fromStdString(formatGeneral(*project_.WaterTableDepth, 10)),
                                         QString::fromStdString(units::caption("L2", project_.UnitSystem,
                                                                               units::CaptionStyle::EntryField)),
                                         QString::fromStdString(WaterUnitWeightText(project_.UnitSystem)))
                              : tr("No water table (set it in the Soil Layers window)");
    // With no water table, the notes point to the Soil Layers window instead.
    for (QLabel* note : waterNotes_) note->setText(water);
    // Enabling is updated last, because it reads the choice just checked.
    updateEnabling();
}

bool TLayerDataDialog::store() {
    if (auto* f = qobject_cast<TDataEdit*>(focusWidget()); f && !f->commitEntry()) return false;
    TGridTable* table = data();
    // With no table there is nothing to store, and the dialog may close.
    if (!table) return true;
    const bool sand = isSand();
    bool changed = false;
    // Each field is compared with its cell, and a cell is written only when it differs. A dialog
    // closed untouched therefore leaves the project unmodified.
    for (const Entry& e : sand ? sandEntries_ : clayEntries_) {
        for (int r = 0; r < 2 && r < table->rowCount(); ++r) {
            const long double value = (r == 0 ? e.top : e.bottom)->value();
            TData cell = table->cell(e.column, r);
            if (e.integer) {
                // Blow counts are rounded to whole numbers, so 12.5 becomes 13.
                const int count = static_cast<int>(std::lround(value));
                if (cell.asInteger() != count) cell.setInteger(count), changed = true;
            } else if (cell.asReal() != value) {
                cell.setReal(value);
                changed = true;
            }
        }
    }
    if (sand) {
        // counts is true when blow counts are chosen, which makes the friction-angle column the
        // one checked below.
        const bool counts = blowChoice_->isChecked();
        const int column = counts ? sand::kFrictionAngle : sand::kBlowCount;
        // Any nonzero value in the column not chosen counts as a change before KeepFrictionEntry
        // is handed the chosen kind.
        for (int r = 0; r < table->rowCount(); ++r) changed = changed || table->cell(column, r).asReal() != 0;
        KeepFrictionEntry(*table, counts);
    }
    if (changed) {
        // Both the layer's own table and the project's D are marked modified.
        table->setModified();
        project_.D.setModified();
    }
    return true;
}

void TLayerDataDialog::accept() {
    // A failed store keeps the dialog open on the rejected entry.
    if (store()) QDialog::accept();
}

void TLayerDataDialog::reject() {
    // Escape: the layer keeps the values the dialog opened with. The fields show them
    // again first, so that no entry given up is checked on the way out.
    activate();
    QDialog::reject();
}

void TLayerDataDialog::closeEvent(QCloseEvent* event) {
    // Closing the window keeps what was entered, as every data window of the program does.
    if (!store()) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace vantu
