// TProjectHistory: the undo history of the open project. The main window records the
// project after every edit that a dialog, the soil grid or a table window commits; the
// edits since the last record become one step on the undo stack (nothing when the data
// are as they were). Undo and redo put whole snapshots of the project back, so a step
// restores exactly the numbers it replaced. The stack's clean state is the state last
// saved or opened: undoing or redoing back to it clears the project's modified mark.
#pragma once

#include <QObject>
#include <QUndoStack>

#include "project/project_snapshot.h"

namespace vantu {

class TProgramData;

class TProjectHistory : public QObject {
    Q_OBJECT
public:
    explicit TProjectHistory(QObject* parent = nullptr);

    QUndoStack* stack() { return &stack_; }

    // A new history for `project` (New, Open): nothing to undo, the project as it is clean.
    void reset(TProgramData* project);
    // Records the edits made since the last record as one step named `text`; false when
    // the project's data did not change.
    bool record(const QString& text);
    // The project as it is now was saved: it becomes the clean state. Record the edits
    // before saving; what saving itself changes (the rules kept on save) is no step.
    void markSaved();
    // What the program itself changed (a run writes back the perimeter it used) is taken
    // as it is: no step, and the next step does not hold it.
    void takeAsIs();

    // Puts a snapshot into the project (called by the commands).
    void apply(const ProjectSnapshot& snapshot);

signals:
    // Undo or redo changed the project: windows that show it must show it anew.
    void restored();

private:
    void indexChanged();

    QUndoStack stack_;
    TProgramData* project_ = nullptr;
    ProjectSnapshot recorded_;  // the project after the last step (or reset, or save)
    bool applied_ = false;      // a snapshot was put back and the stack's index is moving
};

}  // namespace vantu
