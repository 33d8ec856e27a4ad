// Start-up of the desktop program, offscreen: from creating the main window with the
// bundled example and its results (the plot data file is read into the graphs) to the
// end of its first paint.
//
//   main_window_bench [benchmark options]
// The example is copied into a temporary folder and analysed once before timing, with
// the engine library from this program's folder; settings go to a temporary folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "ui/main_form.h"
#include "ui/program_settings.h"
#include "widgets/message_boxes.h"

namespace {

// Notes when the window it watches gets its paint event.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
};

QString exampleWithResults(const QTemporaryDir& folder) {
    const QString project = folder.filePath("pipe_pile_english.vt6d");
    QFile::copy(VANTU_EXAMPLES "/pipe_pile_english.vt6d", project);
    QFile::copy(VANTU_EXAMPLES "/pipe_pile_english.cpt", folder.filePath("pipe_pile_english.cpt"));
    vantu::TMainForm window;
    window.openCommandLineProject(project);
    window.runAnalysis();
    return window.resultsLoaded() ? project : QString();
}

void BM_MainWindowToFirstPaint(benchmark::State& state) {
    QTemporaryDir folder;
    const QString project = exampleWithResults(folder);
    if (project.isEmpty()) {
        state.SkipWithError("the example's analysis did not load results");
        return;
    }
    for (auto _ : state) {
        auto window = std::make_unique<vantu::TMainForm>();
        if (!window->openCommandLineProject(project) || !window->resultsLoaded())
            state.SkipWithError("the example's results were not loaded");
        PaintWatch watch;
        window->installEventFilter(&watch);
        window->show();
        // The paint event's delivery draws the whole window; it is done when it returns.
        while (!watch.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        state.PauseTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    vantu::keepSettingsIn(settings.path());
    QApplication app(argc, argv);
    vantu::RecordedMessages messages;
    vantu::setWidgetMessages(&messages);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
