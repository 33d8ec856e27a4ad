// TProjectEditCommand: one edit of the project on the undo stack, kept as the project's
// data before and after it. Undo puts the data before back, redo the data after.
#pragma once

#include <QUndoCommand>

#include "project/project_snapshot.h"

namespace vantu {

class TProjectHistory;

class TProjectEditCommand : public QUndoCommand {
public:
    TProjectEditCommand(TProjectHistory& history, ProjectSnapshot before, ProjectSnapshot after, const QString& text);

    void undo() override;
    // The first redo comes with the push, when the project already holds the edit.
    void redo() override;

private:
    TProjectHistory& history_;
    ProjectSnapshot before_, after_;
    bool pushed_ = false;
};

}  // namespace vantu
