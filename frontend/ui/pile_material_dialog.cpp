/*
 * Edits the project's pile material data: the pile type, the section shape of a concrete pile, the
 * taper angle, the modulus of elasticity and how the cross section area is given. The constructor
 * builds the widgets. activate copies project values into them, runs updateEnabling and then shows
 * the values. store commits the active field and writes everything back through assign and
 * finishStore. Every radio click reruns updateEnabling, which enables only the fields that apply
 * and recomputes the read-only area from the project's diameters and tip area.
 */
#include "ui/pile_material_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "components/general_format.h"
#include "components/unit_codes.h"
#include "project/entry_rules.h"
#include "project/pile_section.h"
#include "project/program_data.h"

namespace vantu {
namespace {

// Index into CapacityMethods for the FHWA method; a value of 1 there means the method is chosen,
// as both updateEnabling and store test it.
constexpr int kFhwa = 1;
// Units code given to the constant area edit and to units::caption, so both area fields show the
// project's area unit.
const char* const kAreaCode = "L\u00b2";  // in^2 or m^2

}  // namespace

TPileMaterialDialog::TPileMaterialDialog(const DialogContext& context, QWidget* parent)
    : TChildDialog(context, parent) {
    auto* layout = new QVBoxLayout(this);

    auto* types = new QGroupBox(tr("Select Pile Type"), this);
    auto* typeGrid = new QGridLayout(types);
    pileTypes_ = new QButtonGroup(this);
    const QStringList names{tr("&Steel pipe piles and non-tapered portion of monotube piles"), tr("&Timber piles"),
                            tr("&Precast concrete piles"), tr("&Raymond step-taper piles"),
                            tr("&Raymond &Uniform taper piles"), tr("&H-Piles/Steel Piles"),
                            tr("Tapered portion of &Monotube piles")};
    int row = 0;
    // Button ids run from 1 to names.size() in list order, and they are compared with pile type
    // codes such as pile::kPrecastConcrete and set from the project's PileType.
    for (int type = 1; type <= names.size(); ++type) {
        auto* button = new QRadioButton(names[type - 1], this);
        pileTypes_->addButton(button, type);
        typeGrid->addWidget(button, row++, 0, 1, 3);
        // The shape row takes the grid row right after the precast concrete button, in columns 1
        // and 2, so every later type button moves down one row.
        if (type == pile::kPrecastConcrete) {
            // The section shape of a concrete pile, under its choice.
            auto* shape = new QWidget(this);
            auto* shapeRow = new QHBoxLayout(shape);
            shapeRow->setContentsMargins(0, 0, 0, 0);
            circular_ = new QRadioButton(tr("Circular/Tubular"), shape);
            square_ = new QRadioButton(tr("Square/Rectangular/Orthogonal"), shape);
            shapeRow->addWidget(circular_);
            shapeRow->addWidget(square_);
            shapeRow->addStretch();
            typeGrid->addWidget(shape, row++, 1, 1, 2);
        }
    }
    // Column 0 is at least three spacings wide, so the shape row starting in column 1 sits
    // indented under its choice.
    typeGrid->setColumnMinimumWidth(0, typeGrid->spacing() * 3);
    typeGrid->setColumnStretch(2, 1);
    layout->addWidget(types);

    auto* taperGrid = new QGridLayout;
    taper_ = addField(taperGrid, 0, tr("&Angle of taper for a tapered pile "), "degrees");
    taper_->setObjectName("deTaperAngle");
    taperNote_ = note(tr("( Only used by the FHWA Method for Pile Capacity)"));
    taperGrid->addWidget(taperNote_, 1, 0, 1, 3);
    taperGrid->setColumnStretch(2, 1);
    layout->addLayout(taperGrid);

    auto* stiffness = new QGroupBox(tr("Data for Axial Stiffness"), this);
    auto* stiffnessGrid = new QGridLayout(stiffness);
    modulus_ = addField(stiffnessGrid, 0, tr("Modulus of &Elasticity, E"), "F/L\u00b2");
    modulus_->setObjectName("deModulus");
    // FindEntryRule's result is dereferenced unchecked, so the "elastic_modulus" rule has to exist
    // in ProjectEntryRules.
    applyEntryRule(modulus_, *FindEntryRule(ProjectEntryRules(), "elastic_modulus"));
    stiffnessGrid->addWidget(note(tr("(These entries are only used for computations of elastic deformation)")), 1, 0, 1, 2);

    auto* area = new QGroupBox(tr("Cross Section Area"), this);
    auto* areaGrid = new QGridLayout(area);
    areaOptions_ = new QButtonGroup(this);
    auto* fromSection = new QRadioButton(tr("Calculate from Pile Section"), this);
    auto* constant = new QRadioButton(tr("Constant Cross Section Area"), this);
    auto* table = new QRadioButton(tr("Non-constant Cross Section Area"), this);
    // These ids are the AreaOption values stored in the project: 0 computed from the section, 1
    // constant, 2 a table by depth.
    areaOptions_->addButton(fromSection, 0);
    areaOptions_->addButton(constant, 1);
    areaOptions_->addButton(table, 2);
    computedArea_ = new QLineEdit(this);
    computedArea_->setObjectName("edComputedArea");
    // Display only: the user cannot edit or focus it, and updateEnabling rewrites its text.
    computedArea_->setReadOnly(true);
    computedArea_->setFocusPolicy(Qt::NoFocus);
    computedArea_->setMinimumWidth(numberWidth(computedArea_));
    computedAreaUnit_ = new QLabel(this);
    constantArea_ = new TDataEdit(this);
    constantArea_->setObjectName("deConstantArea");
    constantArea_->setUnitsString(kAreaCode);
    constantArea_->setMessageName(tr("Constant Cross Section Area"));
    applyEntryRule(constantArea_, *FindEntryRule(ProjectEntryRules(), "constant_area"));
    constantArea_->setMinimumWidth(numberWidth(constantArea_));
    auto* constantUnit = new QLabel(this);
    // The constant area's unit label is handed to the edit, whereas computedAreaUnit_ gets its
    // text in updateEnabling.
    constantArea_->setEditLabel(constantUnit);
    sectionTable_ = new QPushButton(tr("Data Button"), this);
    // Keeps the button from becoming the dialog's default button when it takes focus.
    sectionTable_->setAutoDefault(false);
    areaGrid->addWidget(fromSection, 0, 0);
    areaGrid->addWidget(computedArea_, 0, 1);
    areaGrid->addWidget(computedAreaUnit_, 0, 2);
    areaGrid->addWidget(constant, 1, 0);
    areaGrid->addWidget(constantArea_, 1, 1);
    areaGrid->addWidget(constantUnit, 1, 2);
    areaGrid->addWidget(table, 2, 0);
    areaGrid->addWidget(sectionTable_, 2, 1);
    areaGrid->addWidget(note(tr("(enter the area as a function of depth.)")), 3, 0, 1, 3);
    areaGrid->setColumnStretch(1, 1);

    auto* lower = new QHBoxLayout;
    lower->addWidget(stiffness, 1);
    lower->addWidget(area, 1);
    layout->addLayout(lower);
    layout->addStretch();
    addCloseRow(layout);

    connect(pileTypes_, &QButtonGroup::idClicked, this, &TPileMaterialDialog::updateEnabling);
    connect(areaOptions_, &QButtonGroup::idClicked, this, &TPileMaterialDialog::updateEnabling);
    // The shape buttons are not in a button group, so each is connected on its own; they still
    // exclude each other as radio buttons under the same parent widget.
    for (QRadioButton* b : {circular_, square_}) connect(b, &QRadioButton::clicked, this, &TPileMaterialDialog::updateEnabling);
    connect(sectionTable_, &QPushButton::clicked, this, [this] {
        // openTable is optional in the context; when it is unset the button does nothing.
        if (context_.openTable) context_.openTable(project().Sectionaldata);
    });
}

int TPileMaterialDialog::pileType() const {
    const int id = pileTypes_->checkedId();
    // checkedId is -1 when no type is checked, and steel pipe is then assumed.
    return id < 1 ? pile::kSteelPipe : id;
}

void TPileMaterialDialog::updateEnabling() {
    const int type = pileType();
    // The taper field applies only when FHWA is chosen and HasTaper accepts the current type.
    const bool taper = project().CapacityMethods[kFhwa] == 1 && HasTaper(type);
    taper_->setEnabled(taper);
    taperNote_->setEnabled(taper);
    circular_->setEnabled(type == pile::kPrecastConcrete);
    square_->setEnabled(type == pile::kPrecastConcrete);
    // The constant area is editable only for option 1 and the table button only for option 2; with
    // no option checked (-1) both are disabled.
    constantArea_->setEnabled(areaOptions_->checkedId() == 1);
    sectionTable_->setEnabled(areaOptions_->checkedId() == 2);

    const TProgramData& p = project();
    // The area comes from the saved project diameters and tip area, combined with the type and
    // shape currently picked in the dialog.
    const long double area = SectionArea({type, circularChoice(), p.OuterDiameter, p.InnerDiameter, p.TipArea, p.UnitSystem});
    computedArea_->setText(QString::fromStdString(formatGeneral(area, 10)));
    computedAreaUnit_->setText(
        " (" + QString::fromStdString(units::caption(kAreaCode, p.UnitSystem, units::CaptionStyle::EntryField)) + ")");
}

void TPileMaterialDialog::activate() {
    const TProgramData& p = project();
    // A PileType with no matching button leaves the group's check as it was.
    if (QAbstractButton* b = pileTypes_->button(p.PileType)) b->setChecked(true);
    (p.Circular ? circular_ : square_)->setChecked(true);
    if (QAbstractButton* b = areaOptions_->button(p.AreaOption)) b->setChecked(true);
    // This must run before the values are shown, because isEnabled decides whether a field shows
    // its stored value or 0.
    updateEnabling();
    // A field that does not apply shows 0.
    showValue(taper_, taper_->isEnabled() ? p.TaperAngle : 0);
    showValue(modulus_, p.ElasticModulus);
    showValue(constantArea_, constantArea_->isEnabled() ? p.ConstantArea : 0);
}

bool TPileMaterialDialog::store() {
    // If the field being edited fails to commit, nothing is written and store returns false.
    if (!commitActiveField()) return false;
    TProgramData& p = project();
    const int type = pileType();
    assign(p.PileType, type);
    // Circular is derived by IsCircularSection from the type and the shape choice, not copied from
    // the buttons alone.
    assign(p.Circular, IsCircularSection(type, circularChoice()));
    // Without FHWA the taper angle is stored as 0, whatever the field holds.
    assign(p.TaperAngle, p.CapacityMethods[kFhwa] == 1 ? taper_->value() : 0);
    assign(p.ElasticModulus, modulus_->value());
    // With no area option checked, the stored AreaOption keeps its previous value.
    if (areaOptions_->checkedId() >= 0) assign(p.AreaOption, areaOptions_->checkedId());
    // ConstantArea is written from the field whichever area option is chosen.
    assign(p.ConstantArea, constantArea_->value());
    finishStore();
    return true;
}

}  // namespace vantu
