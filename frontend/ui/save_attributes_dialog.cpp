#include "ui/save_attributes_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include "widgets/dialog_keys.h"

namespace vantu {
namespace {

TDataEdit* sizeField(QWidget* parent, QFormLayout* form, const QString& caption, long double value) {
    auto* label = new QLabel(parent);
    auto* edit = new TDataEdit(parent);
    edit->setCaption(caption);
    edit->setUnitsString("in");
    edit->setMinVal(2);
    edit->setNumber(value);
    edit->setEditLabel(label);
    form->addRow(label, edit);
    return edit;
}

// The attributes of the last picture saved, remembered with the program's settings.
constexpr const char* kSettingsGroup = "2014.6.4/Save Attributes";

struct Remembered {
    long double height = 4, width = 6;
    int ppi = 72;
    PictureColours colours = PictureColours::Colours16;
};

Remembered remembered() {
    Remembered r;
    QSettings settings("Corvane", "VANTU");
    settings.beginGroup(kSettingsGroup);
    bool ok = false;
    const double height = settings.value("Height").toDouble(&ok);
    if (ok && height >= 2) r.height = height;
    const double width = settings.value("Width").toDouble(&ok);
    if (ok && width >= 2) r.width = width;
    const int ppi = settings.value("Pixels Per Inch").toInt(&ok);
    if (ok && ppi >= 10) r.ppi = ppi;
    const int colours = settings.value("Colors").toInt(&ok);
    if (ok && colours >= static_cast<int>(PictureColours::BlackAndWhite) &&
        colours <= static_cast<int>(PictureColours::TrueColour))
        r.colours = static_cast<PictureColours>(colours);
    return r;
}

}  // namespace

TSaveAttributesDialog::TSaveAttributesDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Save Attributes");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    const Remembered last = remembered();
    height_ = sizeField(this, form, "&Height", last.height);
    width_ = sizeField(this, form, "&Width", last.width);
    auto* ppiLabel = new QLabel(this);
    ppi_ = new TDataEdit(this);
    ppi_->setCaption("&Pixels Per Inch");
    ppi_->setIntegerOnly(true);
    ppi_->setMinVal(10);
    ppi_->setMaxVal(2147483647);
    ppi_->setNumber(last.ppi);
    ppi_->setEditLabel(ppiLabel);
    form->addRow(ppiLabel, ppi_);

    auto* group = new QGroupBox("Colors", this);
    auto* groupLayout = new QVBoxLayout(group);
    colours_ = new QButtonGroup(this);
    const std::pair<const char*, PictureColours> choices[] = {
        {"Black and White", PictureColours::BlackAndWhite}, {"16 Colors", PictureColours::Colours16},
        {"256 Colors", PictureColours::Colours256},         {"High Color (16 bit)", PictureColours::HighColour},
        {"True Color (24 bit)", PictureColours::TrueColour},
    };
    for (const auto& [caption, value] : choices) {
        auto* button = new QRadioButton(caption, group);
        groupLayout->addWidget(button);
        colours_->addButton(button, static_cast<int>(value));
    }
    colours_->button(static_cast<int>(last.colours))->setChecked(true);
    layout->addWidget(group);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    enterPressesDefaultButton(this);
}

void TSaveAttributesDialog::accept() {
    if (!height_->checkEntry() || !width_->checkEntry() || !ppi_->checkEntry()) return;
    QSettings settings("Corvane", "VANTU");
    settings.beginGroup(kSettingsGroup);
    settings.setValue("Height", static_cast<double>(height_->number()));
    settings.setValue("Width", static_cast<double>(width_->number()));
    settings.setValue("Pixels Per Inch", static_cast<int>(ppi_->number()));
    settings.setValue("Colors", colours_->checkedId());
    QDialog::accept();
}

PictureRequest TSaveAttributesDialog::request() const {
    PictureRequest r;
    const double ppi = static_cast<double>(ppi_->number());
    r.pixels = picturePixels(static_cast<double>(width_->number()), static_cast<double>(height_->number()), ppi);
    r.dotsPerInch = ppi;
    r.colours = static_cast<PictureColours>(colours_->checkedId());
    return r;
}

}  // namespace vantu
