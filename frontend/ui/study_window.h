// TStudyWindow: a parameter study of the open project (Computation > "Parameter
// Study..."): the table of parameters, the kind, the realizations and the seed; Run on a
// worker thread with a progress bar and Cancel; after a run the fan chart, the histogram
// and the tornado chart of a chosen method as graph windows. The study is saved to and
// opened from a `.vt6s` file that names the project relative to itself; a study of
// another project than the open one is refused.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <functional>
#include <memory>

#include "graphs/graph_plot.h"
#include "project/program_data.h"
#include "project/study_document.h"
#include "studies/study_results.h"
#include "ui/study_parameter_model.h"
#include "ui/study_run.h"

namespace vantu {

struct StudyWindowContext {
    TProgramData* project = nullptr;  // the open project; the window must close before it goes
    bool offshore = false;
    // Saves the project before a run, as Run Analysis does (Save As for a project without
    // a name); false when it was not saved.
    std::function<bool()> saveProject;
    // Shows a graph in a graph window, which keeps the graph as long as it is open.
    std::function<void(std::shared_ptr<TGraphPlot>)> showGraph;
};

class TStudyWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TStudyWindow(StudyWindowContext context, QWidget* parent = nullptr);
    ~TStudyWindow() override;

    // The commands.
    void openStudy();
    void saveStudyAs();
    bool openStudyFile(const QString& path);
    bool saveStudyFile(const QString& path);
    void addParameter();
    void removeParameter();
    void run();
    void cancel();
    enum class Graph { FanChart, Histogram, Tornado };
    void showGraph(Graph graph);

    StudyDocument& document() { return document_; }
    TStudyParameterModel* model() const { return model_; }
    QTableView* table() const { return table_; }
    QComboBox* kindBox() const { return kind_; }
    QSpinBox* realizationsBox() const { return realizations_; }
    QSpinBox* seedBox() const { return seed_; }
    QPushButton* runButton() const { return runButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QProgressBar* progressBar() const { return progress_; }
    QComboBox* methodBox() const { return method_; }
    QPushButton* graphButton(Graph graph) const;
    QAction* addAction() const { return add_; }
    QAction* removeAction() const { return remove_; }
    bool running() const { return run_.running(); }
    const StudyResults* results() const { return results_ ? results_.get() : nullptr; }

    // The study's JSON as it stands, its project named relative to `folder`.
    std::string studyJson(const QString& folder) const;

    // How the file dialogs ask (tests answer for them).
    std::function<QString()> chooseOpenFile;
    std::function<QString(const QString& suggested)> chooseSaveFile;

    QSize sizeHint() const override { return QSize(900, 560); }

signals:
    // A run ended: true with results, false cancelled or failed.
    void runFinished(bool completed);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void takeDocument();  // shows the document's kind, counts and rows
    void updateCommands();
    void runEnded(bool completed);
    QString projectPath() const;

    StudyWindowContext context_;
    StudyDocument document_;
    QString studyPath_;  // the file the study was last opened from or saved to
    TStudyParameterModel* model_;
    QTableView* table_;
    QComboBox* kind_;
    QSpinBox *realizations_, *seed_;
    QPushButton *runButton_, *cancelButton_;
    QPushButton *fanButton_, *histogramButton_, *tornadoButton_;
    QProgressBar* progress_;
    QLabel* status_;
    QComboBox* method_;
    QAction *add_, *remove_;
    TStudyRun run_;
    std::unique_ptr<StudyResults> results_;
};

}  // namespace vantu
