// TChildDialog: the base of every data dialog that the main window shows in a sub-window.
// A dialog fills its controls from the project when activated and stores them back when it
// loses the focus or closes; it refuses to close while its active entry field is invalid.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QGridLayout;
class QBoxLayout;

namespace vantu {

class TProgramData;
class TGridTable;
class TGraphPlot;
class TDataEdit;
struct EntryRule;

// Gives `field` the bounds of an entry rule (project/entry_rules.h): the dialogs and the
// code that edits a project without them refuse the same values.
void applyEntryRule(TDataEdit* field, const EntryRule& rule);

// Shared state a dialog may need beyond the project.
struct DialogContext {
    TProgramData* project = nullptr;
    bool offshoreEdition = false;          // methods 6..9 and the CPT columns/fields
    QString* editorPath = nullptr;         // Control Options edits the main window's editor path
    std::function<void(TGridTable&)> openTable;  // opens a table window (D, TblTZDepth, Sectionaldata)
    // The CPT dialog: the main window's CPT graph (MotionInput) and how to show a graph
    // window; without them the dialog keeps a graph of its own and shows none.
    TGraphPlot* cptGraph = nullptr;
    std::function<void(TGraphPlot&)> showGraph;
    // Opens a file in the user's text editor (the main window's editor commands).
    std::function<void(const QString& path)> openInEditor;
};

// A label in bold (headings of groups of fields).
QLabel* boldLabel(const QString& text, QWidget* parent);

class TChildDialog : public QWidget {
    Q_OBJECT
public:
    // Significant digits of a project value shown in a field.
    static constexpr int kShownDigits = 10;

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
    TProgramData& project() const { return *context_.project; }
    int units() const;

    // Commits the entry of the field that has (or last had) the focus in this dialog;
    // false when it is refused.
    bool commitActiveField();

    // Storing: `assign` notes whether a value changed; `finishStore` marks the project
    // modified and tells the main window when one did.
    template <class T, class U>
    void assign(T& target, const U& value) {
        if (target == static_cast<T>(value)) return;
        target = static_cast<T>(value);
        changed_ = true;
    }
    void noteChange() { changed_ = true; }
    void finishStore();

    // A numeric field with its label in column `column` (label) and `column` + 1 (field)
    // of row `row` of `grid`; `code` is the unit code.
    TDataEdit* addField(QGridLayout* grid, int row, const QString& caption, const QString& code,
                        int column = 0);
    // The width a number field needs.
    static int numberWidth(const QWidget* field);
    // Shows `value` in a field after switching it to the project's unit system.
    void showValue(TDataEdit* field, long double value) const;
    // A note: word-wrapped small print that never clips.
    QLabel* note(const QString& text);
    // The "Close" button, which asks the main window to close this dialog, at the right
    // of a row of its own at the end of `layout`.
    void addCloseRow(QBoxLayout* layout);
    // The same button at the right end of an existing row.
    void addCloseButton(QBoxLayout* row);

    DialogContext context_;

private:
    bool changed_ = false;
};

}  // namespace vantu
