#pragma once

#include "grid/support/GridLines.h"

#include <string>

namespace skelda::grid {

class TRichEditHost;

// How the in-place rich-text editor opens over a rich-text cell and writes its value back. Opening
// places it over the cell's whole block with the cell's colour and font, lets the owner set it up
// (OnGetEditorProp), loads the cell's text without growing the row, selects all of it with
// Navigation.EditSelectAll, keeps two pixels of margin inside the cell, focuses it and hands it
// the character that opened it. Committing writes its content back as rich text, unless it is
// still what the editor opened with (Escape, or nothing typed): a plain cell stays plain.
//
// The editor shows over a shown cell and edits its block's base, at the base's real column also
// when that column is hidden; Commit writes into the base of the block holding the cell. Both
// answer whether the grid is still alive.
class TRichTextEditing {
public:
    explicit TRichTextEditing(TRichEditHost& AHost) : FHost(AHost) {}

    [[nodiscard]] bool Show(TShownCol ACol, TShownRow ARow);
    [[nodiscard]] bool Commit(TRealCol ACol, TShownRow ARow);

private:
    TRichEditHost& FHost;
    // The editor's content as rich text when it opened.
    std::string FOpenedValue;
};

}  // namespace skelda::grid
