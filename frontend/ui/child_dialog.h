// TChildDialog: the base of every data dialog that the main window shows in a sub-window.
// A dialog fills its controls from the project when activated and stores them back when it
// loses the focus or closes; it refuses to close while its active entry field is invalid.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace vantu {

class TProgramData;
class TGridTable;

// Shared state a dialog may need beyond the project.
struct DialogContext {
    TProgramData* project = nullptr;
    bool offshoreEdition = false;          // methods 6..9 and the CPT columns/fields
    QString* editorPath = nullptr;         // Control Options edits the main window's editor path
    std::function<void(TGridTable&)> openTable;  // opens a table window (D, TblTZDepth, Sectionaldata)
};

class TChildDialog : public QWidget {
    Q_OBJECT
public:
    explicit TChildDialog(const DialogContext& context, QWidget* parent = nullptr);

    // Fill every control from the project; never marks the project modified.
    virtual void activate() = 0;
    // Store the controls into the project (marks it modified where the rules say so).
    // Returns false, after the entry field has shown its message and kept the focus,
    // when the active numeric field holds an invalid entry.
    virtual bool store() = 0;

signals:
    void projectChanged();   // a store changed the project (main window updates caption/items)
    void closeRequested();   // the dialog's "Close" button; main window closes its sub-window

protected:
    DialogContext context_;
};

}  // namespace vantu
