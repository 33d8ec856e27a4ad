// A project, recorded messages and a dialog context for the data-dialog tests.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#include <memory>

#include "components/messages.h"
#include "project/program_data.h"
#include "ui/child_dialog.h"
#include "widgets/message_boxes.h"

namespace vantu {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { setWidgetMessages(&messages); }
    void TearDown() override { setWidgetMessages(nullptr); }

    DialogContext context(bool offshore = false) {
        DialogContext c;
        c.project = &project;
        c.offshoreEdition = offshore;
        project.OffshoreEdition = offshore ? 1 : 0;
        c.editorPath = &editorPath;
        c.openTable = [this](TGridTable& table) { openedTables.push_back(&table); };
        return c;
    }

    TableRegistry registry;
    TProgramData project{registry};
    RecordedMessages messages;
    QString editorPath;
    std::vector<TGridTable*> openedTables;
};

// The button of a window with this text (mnemonic marks included).
inline QAbstractButton* button(QWidget* window, const QString& text) {
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->text() == text) return b;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

template <class T>
T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Shows a dialog as the active window, so that focus rules apply.
inline void showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
}

}  // namespace vantu
