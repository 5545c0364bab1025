#pragma once

namespace skelda::grid {

// What the editors of a cell's form controls report to the logic that opened them. An editor
// reports nothing while none is set, as a loose control on a form.
//
// Each report may end in an owner's event that frees the grid, and the editor with it: the editor
// returns at once after reporting.
class TFormControlEvents {
public:
    // The editor was left (its exit handling ran); the value goes back into the cell.
    virtual void EditorExit() = 0;
    // Enter or Tab ended the editor, after its exit handling.
    virtual void EditorEnterKey() = 0;
    virtual void EditorTabKey() = 0;
    // An item was chosen in the combo box.
    virtual void ComboSelect() = 0;

protected:
    ~TFormControlEvents() = default;
};

}  // namespace skelda::grid
