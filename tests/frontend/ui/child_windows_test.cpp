// The child-window rules: a dialog stores when another child window becomes active,
// before menus and file commands, and when it closes; a refused entry keeps it open and
// active and stops the command.
#include <QTimer>

#include "ui/study_window.h"
#include "ui_fixture.h"

namespace vantu::test {
namespace {

// A dialog that says how often it was filled and stored, and refuses while told to.
class FakeDialog : public TChildDialog {
public:
    explicit FakeDialog(const QString& title) : TChildDialog(DialogContext{}) { setWindowTitle(title); }
    void activate() override { ++activations; }
    bool store() override {
        ++stores;
        return accepts;
    }
    int activations = 0, stores = 0;
    bool accepts = true;
};

struct TwoDialogs {
    FakeDialog* first;
    FakeDialog* second;
};

TwoDialogs showTwo(TMainForm& w) {
    auto* first = new FakeDialog("First");
    auto* second = new FakeDialog("Second");
    w.children().show("first", [&] { return first; });
    w.children().show("second", [&] { return second; });
    return {first, second};
}

TEST_F(MainFormTest, DialogsStoreWhenAnotherWindowBecomesActive) {
    auto w = makeWindow();
    w->show();
    auto [first, second] = showTwo(*w);
    EXPECT_EQ(first->stores, 1);  // the second window took over
    EXPECT_GE(second->activations, 1);
    const int activations = first->activations;
    w->children().show("first", [] { return nullptr; });  // shown again, not made again
    EXPECT_EQ(second->stores, 1);
    EXPECT_EQ(first->activations, activations + 1);
    EXPECT_EQ(w->children().windows().size(), 2);

    // a refused store keeps the window active
    first->accepts = false;
    w->children().show("second", [] { return nullptr; });
    EXPECT_EQ(w->mdiArea()->activeSubWindow()->widget(), first);
    first->accepts = true;
    w->children().show("second", [] { return nullptr; });
    EXPECT_EQ(w->mdiArea()->activeSubWindow()->widget(), second);
}

TEST_F(MainFormTest, ActiveDialogIsCommittedBeforeMenusAndCommands) {
    struct Case {
        const char* what;
        std::function<void(TMainForm&)> command;
    };
    const Case cases[] = {
        {"File menu", [](TMainForm& w) { emit w.actions().fileMenu->aboutToShow(); }},
        {"Data menu", [](TMainForm& w) { emit w.actions().dataMenu->aboutToShow(); }},
        {"Options menu", [](TMainForm& w) { emit w.actions().optionsMenu->aboutToShow(); }},
        {"Computation menu", [](TMainForm& w) { emit w.actions().computationMenu->aboutToShow(); }},
        {"Help menu", [](TMainForm& w) { emit w.actions().helpMenu->aboutToShow(); }},
        {"New File", [](TMainForm& w) { w.actions().newFile->trigger(); }},
        {"Open File", [](TMainForm& w) { w.actions().openFile->trigger(); }},
        {"Save File", [](TMainForm& w) { w.actions().saveFile->trigger(); }},
        {"Run Data File", [](TMainForm& w) { w.actions().runAnalysis->trigger(); }},
        {"Exit", [](TMainForm& w) { w.actions().exit->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = makeWindow();
        w->show();
        QPointer<FakeDialog> dialog = new FakeDialog("Pending");
        w->children().show("pending", [&] { return dialog.data(); });
        dialog->accepts = false;
        messages.shown.clear();
        c.command(*w);
        EXPECT_EQ(dialog->stores, 1);
        // refused: the command did not go on (no question, no dialog, window still open)
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_TRUE(saveTitles.isEmpty());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->children().windows().size(), 1);
        dialog->accepts = true;
        c.command(*w);
        if (dialog) {
            EXPECT_GE(dialog->stores, 2);  // Exit destroys it
        }
        saveTitles.clear();
    }
}

TEST_F(MainFormTest, DialogThatRefusesStaysOpenUntilItsEntryIsTaken) {
    auto w = makeWindow();
    w->show();
    auto* dialog = new FakeDialog("Pending");
    QMdiSubWindow* window = w->children().show("pending", [&] { return dialog; });
    dialog->accepts = false;
    EXPECT_FALSE(window->close());
    emit dialog->closeRequested();  // its "Close" button
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(w->children().windows().size(), 1);
    dialog->accepts = true;
    emit dialog->closeRequested();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->children().windows().isEmpty());
}

TEST_F(MainFormTest, UnitSwitchFillsEveryOpenDialogAgain) {
    auto w = makeWindow();
    w->show();
    auto [first, second] = showTwo(*w);
    const int before[] = {first->activations, second->activations};
    w->actions().siUnits->trigger();
    EXPECT_EQ(first->activations, before[0] + 1);
    EXPECT_EQ(second->activations, before[1] + 1);
    w->actions().siUnits->trigger();  // already in force: nothing
    EXPECT_EQ(first->activations, before[0] + 1);
}

}  // namespace
}  // namespace vantu::test

namespace vantu::test {
namespace {

// Computation > Parameter Study... opens the study window of the open project, once: a
// second time shows the same window.
TEST_F(MainFormTest, ParameterStudyOpensTheStudyWindowOfTheOpenProject) {
    auto w = makeWindow();
    w->show();
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(copyExample("pipe_pile_english", "pile"))));
    w->actions().parameterStudy->trigger();
    QMdiSubWindow* sub = w->children().find("study");
    ASSERT_TRUE(sub);
    auto* study = qobject_cast<TStudyWindow*>(sub->widget());
    ASSERT_TRUE(study);
    EXPECT_EQ(study->windowTitle(), "Parameter Study");
    study->addParameter();
    EXPECT_EQ(study->model()->rowCount(), 1);
    w->actions().parameterStudy->trigger();
    EXPECT_EQ(w->children().find("study"), sub);
    EXPECT_EQ(study->model()->rowCount(), 1);  // the same window, its table as it was
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace vantu::test
