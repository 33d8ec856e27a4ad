/*
 * Keeps recorded_ equal to the project after the last step, so record can compare snapshots. apply
 * and indexChanged work as a pair: apply sets applied_, and the stack's index change after an undo
 * or redo then updates the modified mark and emits restored. Pushes from record leave applied_
 * false and are ignored.
 */
#include "ui/project_history.h"

#include "project/program_data.h"
#include "ui/project_edit_command.h"

namespace vantu {

TProjectHistory::TProjectHistory(QObject* parent) : QObject(parent) {
    connect(&stack_, &QUndoStack::indexChanged, this, &TProjectHistory::indexChanged);
}

void TProjectHistory::reset(TProgramData* project) {
    project_ = project;
    stack_.clear();
    recorded_ = project_ ? ProjectSnapshot::take(*project_) : ProjectSnapshot();
}

bool TProjectHistory::record(const QString& text) {
    if (!project_) return false;
    ProjectSnapshot now = ProjectSnapshot::take(*project_);
    // A dialog closed without a real change adds no step.
    if (now == recorded_) return false;
    ProjectSnapshot before = std::move(recorded_);
    // `now` is copied here because it is moved into the command on the next line.
    recorded_ = now;
    stack_.push(new TProjectEditCommand(*this, std::move(before), std::move(now), text));
    return true;
}

void TProjectHistory::markSaved() {
    if (!project_) return;
    recorded_ = ProjectSnapshot::take(*project_);
    stack_.setClean();
}

void TProjectHistory::takeAsIs() {
    if (project_) recorded_ = ProjectSnapshot::take(*project_);
}

void TProjectHistory::apply(const ProjectSnapshot& snapshot) {
    if (!project_) return;
    snapshot.restore(*project_);
    // The next record compares against the state just restored, not the one before the undo.
    recorded_ = snapshot;
    applied_ = true;
}

void TProjectHistory::indexChanged() {
    // Index changes from a push or from clear() arrive with applied_ false and change nothing.
    if (!applied_) return;
    applied_ = false;
    // Back at the state last saved the project counts as unchanged again.
    if (stack_.isClean())
        project_->clearModified();
    else
        project_->setModified();
    emit restored();
}

}  // namespace vantu
