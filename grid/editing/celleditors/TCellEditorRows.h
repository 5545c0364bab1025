#pragma once

#include "grid/cells/TEditorType.h"
#include "grid/editing/celleditors/TCellEditorRowsHost.h"

#include <string>

namespace plat {
class TWinControl;
}  // namespace plat

namespace skelda::grid {

// How the special editors of this folder open over a cell and write their value back: the spin
// (integer, float, time, date), the combo (editable and list), the edit with a button and the
// unit edit (with their numeric and float variants), the check box, the push button, the date
// and time pickers and the date-and-time picker. The grid's editor table gives each kind these
// rows.
//
// Opening places the editor over the cell's whole block, dresses it in the cell's colour and
// font, fills it from the cell, lets the owner set it up (OnGetEditorProp), focuses it and hands
// it the character that opened it. Committing writes the editor's value into the cell and hides
// the editor. A value the user left as the editor opened (or put back with Escape) writes
// nothing, so that Escape and a mere visit always leave the cell as it was; nor does an editor
// whose edit mode already ended (an edit whose cell an owner took away), which is only hidden.
//
// An editor stands over a shown cell and edits its block's base, at the base's real column also
// when that column is hidden; Commit writes into the base of the block holding the cell it is
// given. Both answer whether the grid is still alive (the owner's events may free it). The date and time kinds open and write nothing while the
// system's pickers are too old.
class TCellEditorRows {
public:
    explicit TCellEditorRows(TCellEditorRowsHost& AHost) : FHost(AHost) {}

    // The kinds these rows open.
    [[nodiscard]] static bool Serves(TEditorType Kind);

    [[nodiscard]] bool Show(TEditorType Kind, TShownCol ACol, TShownRow ARow);
    [[nodiscard]] bool Commit(TEditorType Kind, TRealCol ACol, TShownRow ARow);
    // The kinds whose typed changes go into the cell at once: the spin and the edit with a button.
    [[nodiscard]] static bool TypesLive(TEditorType Kind);
    // The open editor's text as it is typed, for those kinds.
    std::string LiveText(TEditorType Kind);
    // Value is still what the editor opened with or what the cell held: the user left it, and
    // nothing is written for it, however the editor ended.
    bool Unchanged(const std::string& Value) const;

private:
    struct TPlace {
        plat::TRect R;
        int W = 0;
        int H = 0;
        plat::TColor Color = 0;
    };

    TPlace PlaceOf(TShownCol ACol, TShownRow ARow, plat::TWinControl& Editor);
    // Shown, enabled, coloured, focused, the grid's editor.
    [[nodiscard]] bool Present(plat::TWinControl& Editor, plat::TColor Color);
    // The character that opened the editor, typed into it as the last step of opening.
    [[nodiscard]] bool TypeStartChar(plat::TWinControl& Editor);
    // Edit mode ends, then the editor is disabled and hidden: whether the editor (and the grid
    // that owns it) still lives.
    [[nodiscard]] bool Conceal(plat::TWinControl& Editor);

    [[nodiscard]] bool ShowSpin(TEditorType Kind, TShownCol ACol, TShownRow ARow);
    [[nodiscard]] bool ShowCombo(TEditorType Kind, TShownCol ACol, TShownRow ARow);
    [[nodiscard]] bool ShowEditBtn(TShownCol ACol, TShownRow ARow);
    [[nodiscard]] bool ShowUnitEdit(TShownCol ACol, TShownRow ARow);
    [[nodiscard]] bool ShowCheckBox(TShownCol ACol, TShownRow ARow);
    [[nodiscard]] bool ShowButton(TShownCol ACol, TShownRow ARow);
    [[nodiscard]] bool ShowDatePicker(TEditorType Kind, TShownCol ACol, TShownRow ARow);
    [[nodiscard]] bool ShowDateTimePicker(TShownCol ACol, TShownRow ARow);

    [[nodiscard]] bool CommitSpin(TEditorType Kind, const TStoredCell& Edited);
    [[nodiscard]] bool CommitCheckBox(const TStoredCell& Edited);
    [[nodiscard]] bool CommitDatePicker(const TStoredCell& Edited);
    [[nodiscard]] bool CommitDateTimePicker(const TStoredCell& Edited);
    [[nodiscard]] bool CommitText(plat::TWinControl& Editor, const std::string& Value, const TStoredCell& Edited);

    TCellEditorRowsHost& FHost;
    // The editor's value as it opened.
    std::string FOpenedValue;
};

}  // namespace skelda::grid
