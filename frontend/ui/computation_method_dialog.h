// "Computation Methods": the methods that give capacity curves, the method that drives
// the load-settlement analysis (and the shape of the t-z and Q-w curves), the type of
// loading and the options of single methods.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <array>

#include "ui/child_dialog.h"
#include "widgets/data_edit.h"

namespace vantu {

class TComputationMethodDialog : public TChildDialog {
    Q_OBJECT
public:
    static constexpr int kMethods = 9;  // method codes 1 .. 9; 6 .. 9 offshore
    explicit TComputationMethodDialog(const DialogContext& context, QWidget* parent = nullptr);
    void activate() override;
    bool store() override;

    // Controls by method code, for the main window's screenshots and for tests.
    QRadioButton* settlementButton(int method) const { return settlement_[static_cast<size_t>(method - 1)]; }
    QCheckBox* capacityBox(int method) const { return capacity_[static_cast<size_t>(method - 1)]; }
    QLabel* settlementMark(int method) const { return marks_[static_cast<size_t>(method - 1)]; }

private:
    QWidget* settlementPage();
    QWidget* capacityPage();
    void selectAll(bool tick);
    void updateEnabling();
    bool offshoreEnabled(int method) const { return method <= 5 || context_.offshoreEdition; }

    std::array<QRadioButton*, kMethods> settlement_{};
    std::array<QCheckBox*, kMethods> capacity_{};
    std::array<QLabel*, kMethods> marks_{};
    QButtonGroup* settlementGroup_ = nullptr;
    QRadioButton* unfactored_ = nullptr;
    QRadioButton* reduced_ = nullptr;
    QButtonGroup* criticalGroup_ = nullptr;
    QLabel* criticalNote_ = nullptr;
    TDataEdit* criticalDepth_ = nullptr;
    QRadioButton* drained_ = nullptr;
    QRadioButton* undrained_ = nullptr;
    QRadioButton* compression_ = nullptr;
    QRadioButton* tension_ = nullptr;
    TDataEdit* tensionFactor_ = nullptr;
    QLabel* tensionNote_ = nullptr;
};

}  // namespace vantu
