// "Pile Material": the pile type, its taper, the modulus of elasticity and how the cross
// section area is given.
#pragma once

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/child_dialog.h"
#include "widgets/data_edit.h"

namespace vantu {

class TPileMaterialDialog : public TChildDialog {
    Q_OBJECT
public:
    explicit TPileMaterialDialog(const DialogContext& context, QWidget* parent = nullptr);
    void activate() override;
    bool store() override;

    QAbstractButton* pileTypeButton(int type) const { return pileTypes_->button(type); }
    QLineEdit* computedArea() const { return computedArea_; }

private:
    void updateEnabling();
    int pileType() const;
    bool circularChoice() const { return circular_->isChecked(); }

    QButtonGroup* pileTypes_;
    QRadioButton* circular_;
    QRadioButton* square_;
    TDataEdit* taper_;
    QLabel* taperNote_;
    TDataEdit* modulus_;
    QButtonGroup* areaOptions_;
    QLineEdit* computedArea_;
    QLabel* computedAreaUnit_;
    TDataEdit* constantArea_;
    QPushButton* sectionTable_;
};

}  // namespace vantu
