#include "ui/study_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "output/file_replacement.h"
#include "project/file_names.h"
#include "project/layer_edit.h"
#include "studies/study_file.h"
#include "studies/study_graphs.h"
#include "studies/study_setup.h"
#include "ui/choice_delegate.h"
#include "widgets/message_boxes.h"

namespace vantu {
namespace {

namespace fs = std::filesystem;

const QString kStudyFilter = QStringLiteral("Parameter Study (*.vt6s)");

std::vector<bool> sandLayers(TProgramData& project) {
    std::vector<bool> sand;
    for (int row = 0; row < project.D.rowCount(); ++row)
        sand.push_back(project.D.cell(layer::kSoilType, row).asInteger() == soil::kSand);
    return sand;
}

fs::path local(const QString& path) { return fs::path(path.toStdString()); }

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ea, eb;
    return fs::weakly_canonical(a, ea) == fs::weakly_canonical(b, eb);
}

void say(const std::string& text) { widgetMessages().information(text); }

}  // namespace

TStudyWindow::TStudyWindow(StudyWindowContext context, QWidget* parent)
    : QMainWindow(parent), context_(std::move(context)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Parameter Study"));
    document_.project = fs::path(context_.project->FileName).filename().string();
    model_ = new TStudyParameterModel(document_, sandLayers(*context_.project), context_.project->UnitSystem, this);
    connect(model_, &TStudyParameterModel::refused, this, [](const QString& why) { say(why.toStdString()); });

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Project:"),
                 new QLabel(QString::fromStdString(fs::path(context_.project->FileName).filename().string())));
    kind_ = new QComboBox;
    kind_->addItems({QStringLiteral("Monte Carlo"), QStringLiteral("Grid")});
    form->addRow(QStringLiteral("&Kind:"), kind_);
    realizations_ = new QSpinBox;
    realizations_->setRange(1, 1000000000);
    form->addRow(QStringLiteral("&Realizations:"), realizations_);
    seed_ = new QSpinBox;
    seed_->setRange(0, 2147483647);
    form->addRow(QStringLiteral("&Seed:"), seed_);
    layout->addLayout(form);

    table_ = new QTableView;
    table_->setModel(model_);
    table_->setItemDelegate(new TChoiceDelegate(TStudyParameterModel::ChoicesRole, table_));
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_, 1);

    add_ = new QAction(QStringLiteral("&Add Parameter"), this);
    add_->setShortcut(QKeySequence(Qt::Key_Insert));
    remove_ = new QAction(QStringLiteral("&Remove Parameter"), this);
    remove_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    connect(add_, &QAction::triggered, this, &TStudyWindow::addParameter);
    connect(remove_, &QAction::triggered, this, &TStudyWindow::removeParameter);
    auto* rowButtons = new QHBoxLayout;
    for (QAction* a : {add_, remove_}) {
        auto* b = new QPushButton(a->text());
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        rowButtons->addWidget(b);
    }
    rowButtons->addStretch();
    layout->addLayout(rowButtons);

    auto* runRow = new QHBoxLayout;
    runButton_ = new QPushButton(QStringLiteral("R&un"));
    cancelButton_ = new QPushButton(QStringLiteral("&Cancel"));
    progress_ = new QProgressBar;
    progress_->setRange(0, 1);
    progress_->setValue(0);
    status_ = new QLabel;
    runRow->addWidget(runButton_);
    runRow->addWidget(cancelButton_);
    runRow->addWidget(progress_, 1);
    layout->addLayout(runRow);
    layout->addWidget(status_);

    auto* graphs = new QGroupBox(QStringLiteral("Graphs of the Results"));
    auto* graphRow = new QHBoxLayout(graphs);
    method_ = new QComboBox;
    graphRow->addWidget(new QLabel(QStringLiteral("Method:")));
    graphRow->addWidget(method_, 1);
    fanButton_ = new QPushButton(QStringLiteral("&Fan Chart"));
    histogramButton_ = new QPushButton(QStringLiteral("&Histogram"));
    tornadoButton_ = new QPushButton(QStringLiteral("&Tornado Chart"));
    for (QPushButton* b : {fanButton_, histogramButton_, tornadoButton_}) graphRow->addWidget(b);
    layout->addWidget(graphs);
    setCentralWidget(central);

    connect(runButton_, &QPushButton::clicked, this, &TStudyWindow::run);
    connect(cancelButton_, &QPushButton::clicked, this, &TStudyWindow::cancel);
    connect(fanButton_, &QPushButton::clicked, this, [this] { showGraph(Graph::FanChart); });
    connect(histogramButton_, &QPushButton::clicked, this, [this] { showGraph(Graph::Histogram); });
    connect(tornadoButton_, &QPushButton::clicked, this, [this] { showGraph(Graph::Tornado); });
    connect(kind_, &QComboBox::currentIndexChanged, this, [this](int index) {
        StudyDocument changed = document_;
        changed.grid = index == 1;
        model_->replaceDocument(changed);
        updateCommands();
    });
    connect(realizations_, &QSpinBox::valueChanged, this, [this](int n) { document_.realizations = n; });
    connect(seed_, &QSpinBox::valueChanged, this, [this](int n) { document_.seed = static_cast<std::uint64_t>(n); });
    connect(&run_, &TStudyRun::progress, this, [this](long long finished, long long total) {
        progress_->setMaximum(static_cast<int>(std::min<long long>(total, 1000000000)));
        progress_->setValue(static_cast<int>(std::min<long long>(finished, 1000000000)));
        status_->setText(QStringLiteral("Realizations: %1 of %2").arg(finished).arg(total));
    });
    connect(&run_, &TStudyRun::finished, this, &TStudyWindow::runEnded);

    buildMenu();
    takeDocument();
}

TStudyWindow::~TStudyWindow() {
    // The table's model refers to the document, which goes before the child widgets do.
    table_->setModel(nullptr);
}

void TStudyWindow::buildMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    connect(file->addAction(QStringLiteral("&Open Study...")), &QAction::triggered, this, &TStudyWindow::openStudy);
    connect(file->addAction(QStringLiteral("Save Study &As...")), &QAction::triggered, this, &TStudyWindow::saveStudyAs);
    file->addSeparator();
    connect(file->addAction(QStringLiteral("&Close")), &QAction::triggered, this, &QWidget::close);
    QMenu* parameters = menuBar()->addMenu(QStringLiteral("&Parameters"));
    parameters->addActions({add_, remove_});
}

QPushButton* TStudyWindow::graphButton(Graph graph) const {
    switch (graph) {
    case Graph::FanChart: return fanButton_;
    case Graph::Histogram: return histogramButton_;
    case Graph::Tornado: return tornadoButton_;
    }
    return fanButton_;
}

void TStudyWindow::takeDocument() {
    const QSignalBlocker a(kind_), b(realizations_), c(seed_);
    kind_->setCurrentIndex(document_.grid ? 1 : 0);
    realizations_->setValue(static_cast<int>(std::clamp<long long>(document_.realizations, 1, 1000000000)));
    seed_->setValue(static_cast<int>(std::min<std::uint64_t>(document_.seed, 2147483647)));
    document_.realizations = realizations_->value();
    document_.seed = static_cast<std::uint64_t>(seed_->value());
    updateCommands();
}

void TStudyWindow::updateCommands() {
    const bool busy = run_.running();
    runButton_->setEnabled(!busy);
    cancelButton_->setEnabled(busy);
    table_->setEnabled(!busy);
    add_->setEnabled(!busy);
    remove_->setEnabled(!busy && model_->rowCount() > 0);
    kind_->setEnabled(!busy);
    realizations_->setEnabled(!busy && !document_.grid);
    seed_->setEnabled(!busy && !document_.grid);
    const bool shown = results_ && method_->count() > 0;
    method_->setEnabled(shown);
    for (QPushButton* b : {fanButton_, histogramButton_, tornadoButton_}) b->setEnabled(shown);
}

QString TStudyWindow::projectPath() const { return QString::fromStdString(context_.project->FileName); }

std::string TStudyWindow::studyJson(const QString& folder) const {
    StudyDocument d = document_;
    std::error_code ec;
    fs::path relative = fs::relative(local(projectPath()), local(folder), ec);
    d.project = (ec || relative.empty() ? fs::absolute(local(projectPath())) : relative).generic_string();
    return StudyDocumentJson(d);
}

void TStudyWindow::addParameter() {
    if (run_.running()) return;
    model_->addParameter();
    const QModelIndex first = model_->index(model_->rowCount() - 1, TStudyParameterModel::Layer);
    table_->setCurrentIndex(first);
    table_->setFocus();
    updateCommands();
}

void TStudyWindow::removeParameter() {
    if (run_.running()) return;
    const int row = table_->currentIndex().isValid() ? table_->currentIndex().row() : model_->rowCount() - 1;
    model_->removeParameter(row);
    updateCommands();
}

void TStudyWindow::openStudy() {
    QString path;
    if (chooseOpenFile) {
        path = chooseOpenFile();
    } else {
        path = QFileDialog::getOpenFileName(this, QStringLiteral("Open Study"),
                                            QString::fromStdString(fs::path(projectPath().toStdString()).parent_path().string()),
                                            kStudyFilter);
    }
    if (!path.isEmpty()) openStudyFile(path);
}

bool TStudyWindow::openStudyFile(const QString& path) {
    std::ifstream in(local(path), std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        say(path.toStdString() + ": the study file cannot be read.");
        return false;
    }
    StudyDocument read;
    try {
        read = StudyDocumentFromJson(text.str());
    } catch (const std::exception& e) {
        say(path.toStdString() + ": " + e.what());
        return false;
    }
    const fs::path project = local(path).parent_path() / read.project;
    if (context_.project->FileName == kNewProjectName || !sameFile(project, local(projectPath()))) {
        say("The study " + path.toStdString() + " varies the project " + project.string() + ", not the open project " +
            context_.project->FileName + ". Open that project first, then the study.");
        return false;
    }
    model_->replaceDocument(read);
    studyPath_ = path;
    results_.reset();
    method_->clear();
    takeDocument();
    // What the study reader would refuse is told now, the study kept for mending.
    try {
        CheckStudyAgainst(ParseStudy(text.str(), local(path).parent_path()), *context_.project);
    } catch (const StudyError& e) {
        say(path.toStdString() + ": " + e.what());
    }
    return true;
}

void TStudyWindow::saveStudyAs() {
    if (context_.project->FileName == kNewProjectName && !(context_.saveProject && context_.saveProject())) return;
    const fs::path project = local(projectPath());
    const QString suggested = !studyPath_.isEmpty()
                                  ? studyPath_
                                  : QString::fromStdString((project.parent_path() / project.stem()).string() + ".vt6s");
    QString path;
    if (chooseSaveFile) {
        path = chooseSaveFile(suggested);
    } else {
        QFileDialog dialog(this, QStringLiteral("Save Study As"), suggested, kStudyFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("vt6s");
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) path = dialog.selectedFiles().first();
    }
    if (!path.isEmpty()) saveStudyFile(path);
}

bool TStudyWindow::saveStudyFile(const QString& path) {
    try {
        replaceFileText(path.toStdString(), studyJson(QString::fromStdString(local(path).parent_path().string())),
                        Durability::kFlushed);
    } catch (const std::exception& e) {
        say(e.what());
        return false;
    }
    studyPath_ = path;
    return true;
}

void TStudyWindow::run() {
    if (run_.running()) return;
    // An entry still open in the table is taken first.
    if (QWidget* focus = QApplication::focusWidget(); focus && table_->isAncestorOf(focus)) table_->setFocus();
    if (document_.rows.empty()) {
        say("Add a parameter to vary first.");
        return;
    }
    if (!context_.saveProject || !context_.saveProject()) return;
    const fs::path project = local(projectPath());
    const QString folder = QString::fromStdString(project.parent_path().string());
    const std::string json = studyJson(folder);
    StudySetup setup;
    try {
        CheckStudyAgainst(ParseStudy(json, project.parent_path()), *context_.project);
        const std::string name = studyPath_.isEmpty() ? project.stem().string() : local(studyPath_).stem().string();
        setup = StudySetupFromText(json, project.parent_path(), name, context_.offshore);
    } catch (const StudyError& e) {
        say(e.what());
        return;
    }
    results_.reset();
    method_->clear();
    progress_->setRange(0, 1);
    progress_->setValue(0);
    status_->setText(QStringLiteral("Running..."));
    run_.start(std::move(setup), std::max(1, QThread::idealThreadCount()));
    updateCommands();
}

void TStudyWindow::cancel() {
    run_.cancel();
    status_->setText(QStringLiteral("Cancelling..."));
}

void TStudyWindow::runEnded(bool completed) {
    if (completed) {
        results_ = std::make_unique<StudyResults>(run_.results());
        for (const StudyMethod& m : StudyGraphMethods(*results_)) method_->addItem(QString::fromStdString(m.name), m.code);
        const StudyTable& notRun = results_->table("not_run");
        const long long total = static_cast<long long>(results_->table("realizations").rows.size());
        QString text = QStringLiteral("%1 realizations: %2 ran, %3 not run")
                           .arg(total)
                           .arg(total - static_cast<long long>(notRun.rows.size()))
                           .arg(notRun.rows.size());
        if (!notRun.rows.empty())
            text += QStringLiteral(" (realization %1: %2)")
                        .arg(std::get<long long>(notRun.rows.front()[0]))
                        .arg(QString::fromStdString(std::get<std::string>(notRun.rows.front()[1])));
        status_->setText(text);
    } else if (!run_.failure().empty()) {
        status_->setText(QStringLiteral("The study did not run."));
        say(run_.failure());
    } else {
        status_->setText(QStringLiteral("Cancelled."));
    }
    updateCommands();
    emit runFinished(completed);
}

void TStudyWindow::showGraph(Graph graph) {
    if (!results_ || method_->currentIndex() < 0 || !context_.showGraph) return;
    const int code = method_->currentData().toInt();
    std::shared_ptr<TGraphPlot> plot;
    switch (graph) {
    case Graph::FanChart: plot = std::make_shared<TGraphPlot>(StudyFanChart(*results_, code)); break;
    case Graph::Histogram: plot = std::make_shared<TGraphPlot>(StudyHistogram(*results_, code)); break;
    case Graph::Tornado: plot = std::make_shared<TGraphPlot>(StudyTornado(*results_, code)); break;
    }
    if (plot->curveCount() == 0) {
        say("The study has no results to draw for " + method_->currentText().toStdString() + ".");
        return;
    }
    context_.showGraph(std::move(plot));
}

void TStudyWindow::closeEvent(QCloseEvent* event) {
    run_.cancel();
    QMainWindow::closeEvent(event);
}

}  // namespace vantu
