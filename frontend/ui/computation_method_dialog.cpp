#include "ui/computation_method_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "project/entry_rules.h"
#include "project/layer_inputs.h"
#include "project/program_data.h"

namespace vantu {
namespace {

constexpr int kUsace = 2;

// The methods in code order; the load-settlement page adds the curve-shape marks.
const char* const kMethodNames[] = {
    "&FHWA (Federal Highway Administration)",
    "USACE (U.S. Army &Corps of Engineers)",
    "Revised &Lambda",
    "&API RP 2A (American Petroleum Institute)",
    "Load-transfer Units specified by &User",
    "&NGI (Norwegian Geotechnical Institute)",
    "&ICP/MTD (Imperial College of London)",
    "Fugro (Offshore Driven Piles in Sand)",
    "UWA (University of Western Australia)",
};
// Methods with Reese/Skempton/Mosher curves (*) and with API RP 2A curves (**).
const char* const kCurveMarks[] = {" (*)", " (*)", " (*)", " (**)", " (*)", " (**)", " (**)", " (**)", " (**)"};

}  // namespace

TComputationMethodDialog::TComputationMethodDialog(const DialogContext& context, QWidget* parent)
    : TChildDialog(context, parent) {
    auto* layout = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    pages->addTab(settlementPage(), tr("Method for Load Settlement"));
    pages->addTab(capacityPage(), tr("Method for Pile Capacity"));
    layout->addWidget(pages);
    addCloseRow(layout);

    for (int m = 1; m <= kMethods; ++m) {
        connect(settlementButton(m), &QRadioButton::clicked, this, [this, m] {
            capacityBox(m)->setChecked(true);
            updateEnabling();
        });
        connect(capacityBox(m), &QCheckBox::clicked, this, &TComputationMethodDialog::updateEnabling);
    }
    for (QAbstractButton* b : criticalGroup_->buttons())
        connect(b, &QAbstractButton::clicked, this, &TComputationMethodDialog::updateEnabling);
    for (QRadioButton* b : {compression_, tension_})
        connect(b, &QRadioButton::clicked, this, &TComputationMethodDialog::updateEnabling);
}

QWidget* TComputationMethodDialog::settlementPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* methods = new QGroupBox(tr("Method for Unit Load Transfers"), page);
    auto* list = new QVBoxLayout(methods);
    list->addWidget(new QLabel(tr("(and shape of Load-Transfer Curves)"), page));
    settlementGroup_ = new QButtonGroup(this);
    for (int m = 1; m <= kMethods; ++m) {
        auto* button = new QRadioButton(tr(kMethodNames[m - 1]) + kCurveMarks[m - 1], page);
        settlement_[static_cast<size_t>(m - 1)] = button;
        settlementGroup_->addButton(button, m);
        list->addWidget(button);
    }
    list->addSpacing(list->spacing());
    list->addWidget(new QLabel(tr("Notes on shape of load-transfer curves:"), page));
    list->addWidget(new QLabel(tr("(*) Uses Reese/Skepmton/Mosher curves"), page));
    list->addWidget(new QLabel(tr("(**) Uses API RP 2A Curves"), page));
    layout->addWidget(methods);

    auto* factors = new QGroupBox(tr("Factors for t-z and Q-w Curves"), page);
    auto* factorList = new QVBoxLayout(factors);
    unfactored_ = new QRadioButton(tr("Use Unfactored Unit Side Friction and Unit Tip Resistance"), page);
    reduced_ = new QRadioButton(tr("Use Reduced Unit Side Friction and Unit Tip Resistance"), page);
    factorList->addWidget(unfactored_);
    factorList->addWidget(reduced_);
    layout->addWidget(factors);
    layout->addStretch();
    return page;
}

QWidget* TComputationMethodDialog::capacityPage() {
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);

    auto* methods = new QGroupBox(tr("Computation Methods for Pile Capacity"), page);
    auto* list = new QGridLayout(methods);
    list->addWidget(new QLabel(tr("Select one or more method(s)"), page), 0, 0, 1, 2);
    for (int m = 1; m <= kMethods; ++m) {
        auto* box = new QCheckBox(tr(kMethodNames[m - 1]), page);
        capacity_[static_cast<size_t>(m - 1)] = box;
        auto* mark = boldLabel(tr("LS"), page);
        mark->setToolTip(tr("Method for load settlement"));
        QSizePolicy keep = mark->sizePolicy();
        keep.setRetainSizeWhenHidden(true);  // the list does not move when the mark moves
        mark->setSizePolicy(keep);
        marks_[static_cast<size_t>(m - 1)] = mark;
        list->addWidget(box, m, 0);
        list->addWidget(mark, m, 1);
    }
    list->setColumnStretch(2, 1);
    auto* selection = new QHBoxLayout;
    auto* all = new QPushButton(tr("Select All"), page);
    auto* clear = new QPushButton(tr("Clear Selections"), page);
    for (QPushButton* b : {all, clear}) {
        b->setAutoDefault(false);
        selection->addWidget(b);
    }
    selection->addStretch();
    list->addLayout(selection, kMethods + 1, 0, 1, 3);
    list->setRowStretch(kMethods + 2, 1);
    connect(all, &QPushButton::clicked, this, [this] { selectAll(true); });
    connect(clear, &QPushButton::clicked, this, [this] { selectAll(false); });
    layout->addWidget(methods, 0, 0, 3, 1);

    auto* critical = new QGroupBox(tr("Critical Depth Method for Sand"), page);
    auto* criticalGrid = new QGridLayout(critical);
    criticalGroup_ = new QButtonGroup(this);
    const QStringList options{tr("Original Recommendations "), tr("At Effective Stress Reaching 3,500 psf (185 kPa)"),
                              tr("At User-Specified Critical Depth")};
    auto* original = new QRadioButton(options[0], page);
    criticalGroup_->addButton(original, 0);
    criticalGrid->addWidget(original, 0, 0, 1, 3);
    criticalNote_ = new QLabel(tr("(10 to 20 Pile Diameter based on the Density)"), page);
    criticalGrid->addWidget(criticalNote_, 1, 1, 1, 2);
    for (int i = 1; i < 3; ++i) {
        auto* b = new QRadioButton(options[i], page);
        criticalGroup_->addButton(b, i);
        criticalGrid->addWidget(b, i + 1, 0, 1, 3);
    }
    criticalDepth_ = addField(criticalGrid, 4, tr("Critical Depth"), "L2", 1);
    applyEntryRule(criticalDepth_, *FindEntryRule(ProjectEntryRules(), "critical_depth"));
    criticalDepth_->setObjectName("deCriticalDepth");
    criticalGrid->setColumnMinimumWidth(0, criticalGrid->spacing() * 3);
    criticalGrid->setColumnStretch(2, 1);
    layout->addWidget(critical, 0, 1);

    auto* clay = new QGroupBox(page);
    auto* clayList = new QVBoxLayout(clay);
    drained_ = new QRadioButton(tr("Use Drained Condition for Clay"), page);
    undrained_ = new QRadioButton(tr("Use Undrained Condition for Clay"), page);
    clayList->addWidget(drained_);
    clayList->addWidget(undrained_);
    layout->addWidget(clay, 1, 1);

    auto* loading = new QGroupBox(tr("Type of Loading"), page);
    auto* loadingGrid = new QGridLayout(loading);
    compression_ = new QRadioButton(tr("&Compression"), page);
    tension_ = new QRadioButton(tr("&Tension"), page);
    loadingGrid->addWidget(compression_, 0, 0, 1, 2);
    loadingGrid->addWidget(tension_, 1, 0, 1, 2);
    tensionFactor_ = addField(loadingGrid, 2, tr("&Reduction factor for tension loading"), "");
    tensionFactor_->setObjectName("deTensionReduction");
    applyEntryRule(tensionFactor_, *FindEntryRule(ProjectEntryRules(), "tension_reduction"));
    tensionNote_ = new QLabel(tr("(multiplies the side friction of every method)"), page);
    loadingGrid->addWidget(tensionNote_, 3, 0, 1, 2);
    layout->addWidget(loading, 2, 1);
    layout->setRowStretch(3, 1);
    return page;
}

void TComputationMethodDialog::selectAll(bool tick) {
    for (int m = 1; m <= kMethods; ++m)
        if (m <= 5 || context_.offshoreEdition) capacityBox(m)->setChecked(tick);
    if (!tick && settlementGroup_->checkedId() > 0) capacityBox(settlementGroup_->checkedId())->setChecked(true);
    updateEnabling();
}

void TComputationMethodDialog::updateEnabling() {
    const int chosen = settlementGroup_->checkedId();
    for (int m = 1; m <= kMethods; ++m) settlementMark(m)->setVisible(m == chosen);

    const bool usace = capacityBox(kUsace)->isChecked();
    for (QAbstractButton* b : criticalGroup_->buttons()) b->setEnabled(usace);
    criticalNote_->setEnabled(usace);
    criticalDepth_->setEnabled(usace && criticalGroup_->checkedId() == 2);

    // The clay condition sets the clay end bearing of the cone methods that are ticked
    // and offered in this edition.
    MethodSelection ticked{};
    for (int m = 1; m <= kMethods; ++m)
        ticked[static_cast<size_t>(m)] = capacityBox(m)->isChecked() && capacityBox(m)->isEnabled() ? 1 : 0;
    const bool drainage = ClayDrainageUsed(ticked, context_.offshoreEdition);
    drained_->setEnabled(drainage);
    undrained_->setEnabled(drainage);

    // The engine reduces the side friction of every method under tension by this factor.
    const bool tension = tension_->isChecked();
    tensionFactor_->setEnabled(tension);
    tensionNote_->setEnabled(tension);
}

void TComputationMethodDialog::activate() {
    const TProgramData& p = project();
    for (int m = 1; m <= kMethods; ++m) {
        settlementButton(m)->setEnabled(offshoreEnabled(m));
        capacityBox(m)->setEnabled(offshoreEnabled(m));
        capacityBox(m)->setChecked(p.CapacityMethods[static_cast<size_t>(m)] == 1);
    }
    if (QAbstractButton* b = settlementGroup_->button(p.SettlementMethod)) b->setChecked(true);
    (p.ReducedResistance == 0 ? unfactored_ : reduced_)->setChecked(true);
    if (QAbstractButton* b = criticalGroup_->button(p.CriticalDepthOption)) b->setChecked(true);
    showValue(criticalDepth_, p.CriticalDepth);
    (p.ClayDrained == 0 ? undrained_ : drained_)->setChecked(true);
    (p.LoadType == 1 ? tension_ : compression_)->setChecked(true);
    showValue(tensionFactor_, p.TensionReduction);
    updateEnabling();
}

bool TComputationMethodDialog::store() {
    if (!commitActiveField()) return false;
    TProgramData& p = project();
    const int chosen = settlementGroup_->checkedId();
    if (chosen > 0) assign(p.SettlementMethod, chosen);
    if (p.SettlementMethod > 1) assign(p.TaperAngle, 0);
    p.updateColumnVisibility();
    for (int m = 1; m <= kMethods; ++m) assign(p.CapacityMethods[static_cast<size_t>(m)], capacityBox(m)->isChecked() ? 1 : 0);
    if (tension_->isChecked()) {
        assign(p.LoadType, 1);
        assign(p.TensionReduction, tensionFactor_->value());
    } else {
        assign(p.LoadType, 0);
        assign(p.TensionReduction, 1.0L);
    }
    assign(p.ClayDrained, undrained_->isChecked() ? 0 : 1);
    assign(p.ReducedResistance, unfactored_->isChecked() ? 0 : 1);
    if (criticalGroup_->checkedId() >= 0) assign(p.CriticalDepthOption, criticalGroup_->checkedId());
    assign(p.CriticalDepth, criticalDepth_->value());
    finishStore();
    return true;
}

}  // namespace vantu
