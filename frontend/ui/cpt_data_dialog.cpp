#include "ui/cpt_data_dialog.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#include "input/capacity_limits.h"
#include "project/program_data.h"
#include "widgets/message_boxes.h"

namespace vantu {
namespace {

// The picture of a graph button: axes and a curve, drawn for the button's size.
QIcon graphIcon(int size, const QPalette& palette) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal m = size * 0.12;
    p.setPen(QPen(palette.color(QPalette::ButtonText), std::max(1.0, size / 16.0)));
    p.drawLine(QPointF(m, m), QPointF(m, size - m));
    p.drawLine(QPointF(m, m), QPointF(size - m, m));
    p.setPen(QPen(QColor(0, 90, 200), std::max(1.5, size / 10.0)));
    QPainterPath curve(QPointF(m * 1.5, m * 1.5));
    curve.cubicTo(QPointF(size * 0.8, size * 0.3), QPointF(size * 0.2, size * 0.6), QPointF(size * 0.75, size - m));
    p.drawPath(curve);
    return QIcon(picture);
}

}  // namespace

TCptDataDialog::TCptDataDialog(const DialogContext& context, QWidget* parent) : TChildDialog(context, parent) {
    auto* layout = new QVBoxLayout(this);

    auto* fileGrid = new QGridLayout;
    auto* fileLabel = new QLabel(tr("Name of file for input cone data"), this);
    fileName_ = new QLineEdit(this);
    fileName_->setObjectName("edCptFile");
    fileName_->setMinimumWidth(fileName_->fontMetrics().averageCharWidth() * 40);
    fileLabel->setBuddy(fileName_);
    auto* browseButton = new QPushButton(tr("&Browse..."), this);
    edit_ = new QPushButton(tr("Edit File"), this);
    for (QPushButton* b : {browseButton, edit_}) b->setAutoDefault(false);
    fileGrid->addWidget(fileLabel, 0, 0, 1, 3);
    fileGrid->addWidget(fileName_, 1, 0);
    fileGrid->addWidget(browseButton, 1, 1);
    fileGrid->addWidget(edit_, 1, 2);
    fileGrid->setColumnStretch(0, 1);
    layout->addLayout(fileGrid);

    auto* grid = new QGridLayout;
    dataLines_ = addField(grid, 0, tr("Number of data lines to be read from the file"), "");
    headerLines_ = addField(grid, 1, tr("Number of header lines in file containing cone data"), "");
    columns_ = addField(grid, 2, tr("Number of data columns per line to be read from the data file"), "");
    grid->addWidget(note(tr("( The first two columns are reserved for Depth and  Qc )")), 3, 0, 1, 2);
    stressFactor_ = addField(grid, 4, tr("Unit conversion factor for stress, Ua"), "");
    grid->addWidget(note(tr("( ksf is required for English units and kPa is used for S.I. units)")), 5, 0, 1, 2);
    grid->addWidget(note(tr("(Ex. Ua=1000 if MPa instead of kPa is used in the field CPT data.)")), 6, 0, 1, 2);
    dataLines_->setObjectName("deDataLines");
    headerLines_->setObjectName("deHeaderLines");
    columns_->setObjectName("deColumns");
    stressFactor_->setObjectName("deStressFactor");
    for (TDataEdit* f : {dataLines_, headerLines_, columns_}) f->setIntegerOnly(true);
    dataLines_->setMaxVal(kMaxCptPoints);  // the points the engine and a project file take
    dataLines_->setMinVal(2);
    headerLines_->setMaxVal(50);
    headerLines_->setMinVal(0);
    columns_->setMaxVal(20);
    columns_->setMinVal(2);
    stressFactor_->setNumber(1.0L);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* graphs = new QGroupBox(this);
    auto* graphGrid = new QGridLayout(graphs);
    const QStringList labels{tr(" Graphics Button - Qc versus depth"), tr(" Graphics Button - Converted SPT versus depth"),
                             tr(" Graphics Button - Converted Su versus depth")};
    const int iconSize = fontMetrics().height() * 2;
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(this);
        button->setIcon(graphIcon(iconSize, palette()));
        button->setIconSize(QSize(iconSize, iconSize));
        button->setAutoDefault(false);
        button->setToolTip(labels[i].trimmed());
        graphButtons_[i] = button;
        graphGrid->addWidget(button, i, 0);
        auto* label = new QLabel(labels[i], this);
        graphGrid->addWidget(label, i, 1);
        const auto view = static_cast<CptView>(i);
        connect(button, &QPushButton::clicked, this, [this, view] { readAndShow(view); });
    }
    graphGrid->setColumnStretch(1, 1);
    layout->addWidget(graphs);
    layout->addStretch();
    addCloseRow(layout);

    connect(fileName_, &QLineEdit::textChanged, this, [this](const QString& text) { edit_->setEnabled(!text.isEmpty()); });
    connect(browseButton, &QPushButton::clicked, this, &TCptDataDialog::browse);
    connect(edit_, &QPushButton::clicked, this, [this] {
        if (context_.openInEditor)
            context_.openInEditor(fileName_->text());
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(fileName_->text()));
    });
}

void TCptDataDialog::activate() {
    const CptSourceSettings& s = project().cptSource;
    fileName_->setText(QString::fromStdString(s.fileName));
    edit_->setEnabled(!fileName_->text().isEmpty());
    dataLines_->setNumber(s.dataLines);
    headerLines_->setNumber(s.headerLines);
    columns_->setNumber(s.columns);
}

CptSourceSettings TCptDataDialog::settings() const {
    CptSourceSettings s;
    s.fileName = fileName_->text().toStdString();
    s.dataLines = static_cast<int>(std::lround(dataLines_->value()));
    s.headerLines = static_cast<int>(std::lround(headerLines_->value()));
    s.columns = static_cast<int>(std::lround(columns_->value()));
    return s;
}

bool TCptDataDialog::store() {
    if (!commitActiveField()) return false;
    // Settings of the dialog only: they are not part of the project file.
    project().cptSource = settings();
    return true;
}

bool TCptDataDialog::readAndShow(CptView view) {
    if (!store()) return false;
    const CptSourceSettings s = project().cptSource;
    if (!QFileInfo(QString::fromStdString(s.fileName)).isFile()) {
        widgetMessages().information("File " + s.fileName + " does not exists");
        return false;
    }
    if (!stressFactor_->commitEntry()) return false;
    std::vector<CptSample> points;
    try {
        TWordReader in = TWordReader::fromFile(s.fileName);
        points = ReadCptSource(in, s, stressFactor_->value());
    } catch (const EInputError& e) {
        // The project keeps the CPT curve it had.
        widgetMessages().information("There was an error reading the input CPT file.\r" + e.fullMessage());
        return false;
    }
    project().cpt = points;
    noteChange();
    finishStore();
    FillCptGraph(graph(), points, view, project().UnitSystem);
    if (context_.showGraph) context_.showGraph(graph());
    return true;
}

void TCptDataDialog::browse() {
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Name of file for input cone data"), fileName_->text(),
                                                        tr("CPT recors(.txt) (*.txt *.acc);;All Files (*)"));
    if (!chosen.isEmpty()) fileName_->setText(chosen);
}

}  // namespace vantu
