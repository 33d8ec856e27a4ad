/*
 * Holds one undo step as two snapshots; undo and redo hand them to TProjectHistory::apply.
 */
#include "ui/project_edit_command.h"

#include "ui/project_history.h"

namespace vantu {

TProjectEditCommand::TProjectEditCommand(TProjectHistory& history, ProjectSnapshot before, ProjectSnapshot after,
                                         const QString& text)
    : QUndoCommand(text), history_(history), before_(std::move(before)), after_(std::move(after)) {}

void TProjectEditCommand::undo() { history_.apply(before_); }

void TProjectEditCommand::redo() {
    // Skipping the restore on the push also leaves the history's applied_ false, so pushing does
    // not change the modified mark.
    if (!pushed_) {
        pushed_ = true;
        return;
    }
    history_.apply(after_);
}

}  // namespace vantu
