#pragma once

#include "grid/cells/TEditorType.h"
#include "grid/editing/celleditors/TDropDownEditorRowsHost.h"

#include <optional>
#include <string>

namespace skelda::dropdowns {
class TVezCustomDropDown;
}  // namespace skelda::dropdowns

namespace skelda::grid {

class TVezGridDropDownEditor;

// How the drop-down editors open over a cell and write their value back: the track bar, the
// memo, the calculator, the time picker, the detail list, the multi-column list, the colour
// picker, the image picker and the grid drop-down (made through its registered creator; without
// one it opens nothing). The grid's editor table gives each kind these rows.
//
// Opening dresses the editor in the grid's control look (header and footer bars copied, the
// grid's style, the bars' buttons relayed to the grid's events), lets the owner set it up
// (OnGetEditorProp), places it over the cell's whole block in the cell's colour and font, fills
// it from the cell, focuses it, with MouseActions.DirectComboDrop opens its popup, and last
// types into it the character that opened it. Committing writes the editor's value (the image
// picker: its image, as the cell keeps it; the colour picker: its text, then its colour as the
// fill of a shape cell or else the cell's background) and hides the editor with its popup. A
// value the user left as the editor opened (or put back with Escape) writes nothing, so that
// Escape and a mere visit always leave the cell as it was.
//
// An editor stands over a shown cell and edits its block's base, at the base's real column also
// when that column is hidden; Commit writes into the base of the block holding the cell it is
// given. Both answer whether the grid is still alive (the owner's events may free it).
class TDropDownEditorRows {
public:
    explicit TDropDownEditorRows(TDropDownEditorRowsHost& AHost) : FHost(AHost) {}

    // The kinds these rows open.
    [[nodiscard]] static bool Serves(TEditorType Kind);

    [[nodiscard]] bool Show(TEditorType Kind, TShownCol ACol, TShownRow ARow);
    [[nodiscard]] bool Commit(TEditorType Kind, TRealCol ACol, TShownRow ARow);
    // Value is still what the editor opened with or what the cell held: the user left it, and
    // nothing is written for it, however the editor ended.
    bool Unchanged(const std::string& Value) const;
    // The colour the colour picker's last commit replaced goes back where it was written; for a
    // refused value. Answers whether the grid is still alive.
    [[nodiscard]] bool TakeBackColor();

private:
    // A colour the colour picker's commit replaced: the fill of a shape cell, else the cell's
    // background.
    struct TReplacedColor {
        TStoredCell Cell;
        bool Shape = false;
        plat::TColor Color = plat::clNone;
    };

    // Calls Step with the editor of Kind, as its own class.
    template <typename TStep>
    [[nodiscard]] bool WithEditor(TEditorType Kind, TStep Step);

    void Dress(dropdowns::TVezCustomDropDown& Editor);
    // Shown, focused, the grid's editor.
    [[nodiscard]] bool Present(dropdowns::TVezCustomDropDown& Editor);
    // The character that opened the editor, typed into it as the last step of opening.
    [[nodiscard]] bool TypeStartChar(dropdowns::TVezCustomDropDown& Editor);
    // The image picker takes GridImages (and its images as items when it has none) for a cell
    // that keeps an image, and selects the cell's image.
    void FillImagePicker(const TStoredCell& Edited);
    [[nodiscard]] bool CommitImage(const TStoredCell& Edited);
    // The colour picker opens on the fill colour of a shape cell, else on the cell's background
    // colour.
    void FillColorPicker(const TStoredCell& Edited, const std::string& Text);
    // The multi-column list opens on the item whose lookup line is the cell's text (the first
    // item for an empty cell) and shows that text.
    void FillMultiColumn(const std::string& Text);
    // The grid drop-down keeps its popup's header row, takes its lookup lines afresh and shows the
    // cell's text.
    void FillGridDropDown(TVezGridDropDownEditor& Editor, const std::string& Text);
    // OnColorSelected has its say on the colour and its text; a colour other than the opening's
    // goes where the picker found it.
    [[nodiscard]] bool CommitColor(const TStoredCell& Edited);
    [[nodiscard]] bool WriteColor(const TReplacedColor& Where, plat::TColor Color);
    // Edit mode ends, then the editor is disabled, hidden and its popup closed without taking
    // what it shows.
    void Conceal(dropdowns::TVezCustomDropDown& Editor);

    TDropDownEditorRowsHost& FHost;
    // The editor's value as it opened.
    std::string FOpenedValue;
    // The colour the colour picker's last commit replaced; none once another commit wrote none.
    std::optional<TReplacedColor> FReplacedColor;
};

}  // namespace skelda::grid
