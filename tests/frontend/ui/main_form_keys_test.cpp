// The main window from the keyboard: every menu has its Alt letter, each used once, the
// Edit menu holds Undo and Redo, and F5 runs the analysis.
#include <QApplication>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "ui_fixture.h"

namespace vantu::test {
namespace {

TEST_F(MainFormTest, EveryMenuHasItsOwnAltLetter) {
    auto w = makeWindow();
    struct Case {
        const char* title;
        QChar letter;
    };
    const Case cases[] = {{"&File", 'f'},     {"&Edit", 'e'},     {"Da&ta", 't'},   {"&Options", 'o'},
                          {"&Computation", 'c'}, {"&Graphics", 'g'}, {"&Window", 'w'}, {"&Help", 'h'}};
    QList<QAction*> menus;
    for (QAction* a : w->menuBar()->actions())
        if (a->menu() && a->isVisible()) menus << a;
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(menus[static_cast<qsizetype>(i)]->text(), cases[i].title);

    // Alt and the letter open the menu.
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    for (const Case& c : cases) {
        QMenu* menu = nullptr;
        for (QAction* a : menus)
            if (a->text() == c.title) menu = a->menu();
        QTest::keyClick(w.get(), Qt::Key(Qt::Key_A + (c.letter.unicode() - 'a')), Qt::AltModifier);
        EXPECT_TRUE(menu->isVisible()) << c.title;
        // Escape closes the menu, a second one leaves the menu bar.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(w->menuBar(), Qt::Key_Escape);
    }
}

TEST_F(MainFormTest, EditMenuHoldsUndoAndRedoAndF5Runs) {
    auto w = makeWindow();
    const TMainActions& a = w->actions();
    EXPECT_EQ(a.editMenu->actions(), (QList<QAction*>{a.undo, a.redo}));
    EXPECT_EQ(a.undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(a.redo->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(a.runAnalysis->shortcut(), QKeySequence(Qt::Key_F5));

    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QSignalSpy runs(a.runAnalysis, &QAction::triggered);
    QTest::keyClick(w.get(), Qt::Key_F5);  // a new project: the run asks for a name first
    EXPECT_EQ(runs.count(), 1);
    EXPECT_EQ(saveTitles, QStringList{"Save NewVANTU.vt6d As"});
}

}  // namespace
}  // namespace vantu::test
