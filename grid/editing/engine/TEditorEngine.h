#pragma once

#include "grid/editing/engine/TEditorEngineHost.h"
#include "grid/editing/engine/TSpecialEditorTable.h"

namespace skelda::grid {

// The grid's editor engine: whether an editor may show over the current cell and of which kind,
// opening and committing the special editors through their table, ending an edit from outside
// or from a key a special editor handed back, and the edit-done notice.
// Each operation answering bool answers whether the grid is still alive; it stops at once when
// an owner's event freed the grid. Guard flags a step switches on come back also when an event
// raises.
class TEditorEngine {
public:
    explicit TEditorEngine(TEditorEngineHost& AHost) : FHost(AHost) {}

    TSpecialEditorTable& SpecialEditors() { return FTable; }
    const TSpecialEditorTable& SpecialEditors() const { return FTable; }

    // The library grid asks whether its in-place editor may show; LibraryAnswer is its own rule.
    // A text kind answers yes; a special kind opens its editor and answers no; edNone, a kind
    // without an editor and a cell with a clickable object open nothing.
    [[nodiscard]] bool CanEditShow(bool LibraryAnswer, bool& Alive);
    // ACol is a display column.
    [[nodiscard]] bool ShowSpecialEditor(TShownCol ACol, TShownRow ARow);
    [[nodiscard]] bool HideSpecialEditor(TShownCol ACol, TShownRow ARow);
    // Ends the edit under way, writing its value, and checks the current cell again.
    [[nodiscard]] bool HideInplaceEdit();
    // A special editor's key ended the edit: commit, then the key's own move.
    [[nodiscard]] bool DoneInplaceEdit(unsigned& Key, plat::TShiftState Shift);
    // OnEditingDone, then "GridEditDone" posted with the real column.
    [[nodiscard]] bool EditingDone(TRealCol ACol, TShownRow ARow);
    // "GridEditDone" arrived.
    [[nodiscard]] bool EditCellDone(TRealCol ACol, TShownRow ARow);
    // The grid scrolled: a special editor commits; the in-place text editor stays open.
    [[nodiscard]] bool Scrolled();
    // The live text of the open editor, for writing each change into the cell as it is typed;
    // false when the open kind has none.
    bool LiveText(std::string& Text) const;
    // Validation refused the value a special editor's commit wrote: what the commit wrote besides
    // the text goes back too, so that the cell is whole as it was.
    [[nodiscard]] bool TakeBackCommit();

private:
    [[nodiscard]] bool OpenSpecialEditor(TShownCell Base, TEditorType Kind, bool& Alive);
    void ShowFocus();

    TEditorEngineHost& FHost;
    TSpecialEditorTable FTable;
    // The kind whose commit wrote the value of the edit under way; edNone once a new edit began.
    TEditorType FCommitted = edNone;
};

}  // namespace skelda::grid
