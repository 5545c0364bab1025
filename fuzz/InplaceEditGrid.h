/*
 * Stands in for the grid that an in-place editor is hosted by, so the editor can be driven without
 * a window. Every text the editor can read back comes from one string, Cell: the cell text, the
 * old text, the original value and the current cell. SetCurrentCell is the only call that writes
 * Cell. ValidateEdit keeps the value it is handed for NewCellText. The public fields are read on
 * each call, so they can be set before or between the editor's calls.
 */
#pragma once

// The in-place editor's grid for the fuzz target: one editable cell in a 2 x 2 grid, the input
// settings as plain fields, validation accepting every value, the paste events counted; the
// rest answers as a quiet grid does.

#include "grid/editing/inplace/TInplaceEditHost.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TMouseActions.h"

namespace skelda::fuzz {

using namespace skelda::grid;

class TInplaceEditGrid final : public TInplaceEditHost {
public:
    // Handed out unchanged by EditControl; it chooses which kind of editor the host reports.
    TEditorType Kind = edNormal;
    int Limit = 0;
    bool ExcelDecimal = false;
    // With Thousand below, returned as set; nothing here keeps the two separators different.
    char32_t Decimal = U'.';
    char32_t Thousand = U',';
    std::string Valid;
    // Returned by ValidCharSet beside Valid from ValidChars; the two are independent fields, so
    // they need not agree.
    std::bitset<256> ValidSet;
    bool LookupOn = false;
    bool CaseSensitive = false;
    // Lookup list; LookupItems returns a copy, and AddLookupItem appends without checking for
    // duplicates, so the same text can appear twice.
    std::vector<std::string> Items;
    // Counts calls to FireClipboardAfterPasteCell; nothing here resets it.
    int AfterPastes = 0;

    // ---- The grid ---------------------------------------------------------------------------
    int ColCount() const override { return 2; }
    // With one fixed row and one fixed column in a 2 x 2 grid, (1, 1) is the only normal cell,
    // which is also Col, Row, LeftCol and TopRow.
    int RowCount() const override { return 2; }
    int FixedCols() const override { return 1; }
    int FixedRows() const override { return 1; }
    int FixedFooters() const override { return 0; }
    int FixedRightCols() const override { return 0; }
    int LeftCol() const override { return 1; }
    int TopRow() const override { return 1; }
    // Scroll requests are ignored, so LeftCol and TopRow stay 1 whatever the editor asks.
    void SetLeftCol(int) override {}
    void SetTopRow(int) override {}
    int VisibleColCount() const override { return 1; }
    int VisibleRowCount() const override { return 1; }
    int ColWidth(int) const override { return 120; }
    int RowHeight(int) const override { return 40; }
    int GridLineWidth() const override { return 1; }
    int ClientWidth() const override { return 300; }
    int ClientHeight() const override { return 200; }
    // Every cell gets the same rectangle, sized to match ColWidth 120 and RowHeight 40 with its
    // origin at 0, 0.
    plat::TRect CellRect(int, int) const override { return {0, 0, 120, 40}; }
    // Any point maps to the one normal cell, so mouse handling always lands on the edited cell.
    plat::TGridCoord MouseToCell(int, int) const override { return {1, 1}; }
    plat::TPoint BaseCell(int ACol, int ARow) const override { return {ACol, ARow}; }
    bool IsMergedCell(int, int) const override { return false; }
    int RealCol(int ACol) const override { return ACol; }
    int RealRow(int ARow) const override { return ARow; }
    // Agrees with FixedCols and FixedRows being 1: column 0 and row 0 are fixed.
    bool IsFixed(int ACol, int ARow) override { return ACol == 0 || ARow == 0; }
    // Same text for every coordinate, fixed cells included.
    std::string CellText(int, int) const override { return Cell; }
    bool RightToLeft() const override { return false; }
    int Col() const override { return 1; }
    int Row() const override { return 1; }
    plat::TGridRect Selection() const override { return {1, 1, 1, 1}; }
    void SetSelection(const plat::TGridRect&) override {}
    plat::TGridState GridState() const override { return plat::gsNormal; }
    void SetGridState(plat::TGridState) override {}
    // Only goEditing is set, and SetOptions drops changes, so the option set never varies.
    plat::TGridOptions Options() const override { return {plat::goEditing}; }
    void SetOptions(plat::TGridOptions) override {}
    const TMouseActions& MouseActions() const override { return FActions; }
    const TNavigation& Navigation() const override { return FNavigation; }
    const TControlLook& ControlLook() const override { return FLook; }
    bool Designing() const override { return false; }
    plat::TPoint ClientToScreen(plat::TPoint P) const override { return P; }
    void InvalidateCell(int, int) override {}
    void InvalidateRow(int) override {}
    void InvalidateCol(int) override {}
    void InvalidateGrid() override {}
    void HideInplaceEdit() override {}
    void ShowInplaceEdit() override {}
    bool IsEditable(int, int) override { return true; }
    bool CellEditQuery(int, int, bool&) override { return true; }
    // Stays true even after SetEditMode(false), since the setter stores nothing.
    bool EditMode() const override { return true; }
    void SetForceSel(bool) override {}
    bool SetCol(int) override { return true; }
    bool SetRow(int) override { return true; }
    bool FocusCell(int, int) override { return true; }
    bool MouseDown(plat::TMouseButton, plat::TShiftState, int, int) override { return true; }
    bool MouseUp(plat::TMouseButton, plat::TShiftState, int, int) override { return true; }

    // ---- The edit under way and the input settings --------------------------------------------
    TEditorType EditControl() const override { return Kind; }
    int EditLimit() override { return Limit; }
    bool NoEditChange() const override { return FNoEditChange; }
    // The one flag the editor can set and then read back.
    void SetNoEditChange(bool Value) override { FNoEditChange = Value; }
    void SetEditing(bool) override {}
    void SetValidating(bool) override {}
    void SetEditMode(bool) override {}
    // OldCellText, OriginalCellValue and CurrentCell all read Cell, so after SetCurrentCell the
    // old and original texts equal the new one.
    std::string OldCellText() const override { return Cell; }
    void SetOldCellText(const std::string&) override {}
    // Empty until ValidateEdit has run, then the last value validated.
    std::string NewCellText() const override { return FNew; }
    std::string OriginalCellValue() const override { return Cell; }
    void ClearStartEditChar() override {}
    bool StartedByClick() const override { return false; }
    void ClearStartedByClick() override {}
    std::string CurrentCell() override { return Cell; }
    bool SetCurrentCell(const std::string& Value) override
    {
        // Overwrites the only cell text; it always reports success.
        Cell = Value;
        return true;
    }
    // The edit text is discarded, so only SetCurrentCell changes what the grid reads.
    bool SetCurrentEditText(const std::string&) override { return true; }
    char32_t PasswordChar() const override { return U'*'; }
    bool WordWrap() const override { return false; }
    bool Multilinecells() const override { return false; }
    bool ExcelStyleDecimalSeparator() const override { return ExcelDecimal; }
    char32_t DecimalSeparator() const override { return Decimal; }
    char32_t ThousandSeparator() const override { return Thousand; }
    std::string ValidChars() const override { return Valid; }
    std::bitset<256> ValidCharSet() const override { return ValidSet; }
    bool Lookup() const override { return LookupOn; }
    bool LookupHistory() const override { return false; }
    bool LookupCaseSensitive() const override { return CaseSensitive; }
    std::vector<std::string> LookupItems() const override { return Items; }
    void AddLookupItem(const std::string& Value) override { Items.push_back(Value); }
    bool SizeWhileTypingWidth() const override { return false; }
    bool SizeWhileTypingHeight() const override { return false; }
    bool DisjunctRowSelect() const override { return false; }
    void SetAdvanceDirection(TAdvanceDirection) override {}
    void CellLook(int, int, plat::TColor&, plat::TFont&, plat::TAlignment&) override {}
    bool GetEditorProp(int, int) override { return true; }

    // ---- Validation, moves, sizing, events ------------------------------------------------------
    bool ValidateEdit(const std::string& Value, bool& Accepted) override
    {
        // Keeps the value for NewCellText; Accepted is set true for any input, empty or not.
        FNew = Value;
        Accepted = true;
        return true;
    }
    bool WantTab() const override { return false; }
    bool EditingDone(int, int) override { return true; }
    bool TabNavigation(bool) override { return true; }
    bool AdvanceToNextCell(int, int, bool, bool, bool, bool, bool) override { return true; }
    bool SelectEditedCell(int, int) override { return true; }
    bool IsControlCell(int, int) override { return false; }
    // Zero for every cell, with IsMergedCell false.
    int ColSpan(int, int) const override { return 0; }
    bool GridKeyPress(char32_t&) override { return true; }
    void PostKeyToGrid(unsigned) override {}
    void FocusGrid() override {}
    // No window handle, so there is no window to reach through it.
    const void* GridWindow() const override { return nullptr; }
    void ReselectCurrentRow() override {}
    void SizeColumnToContent(int) override {}
    bool FitRowWhileTyping(int) override { return true; }
    bool GrowRowForLines(int, int) override { return true; }
    bool FireEditChange(int, int, const std::string&) override { return true; }
    bool FireDblClickCell(int, int) override { return true; }
    bool FireClipboardCopy(plat::TObject*, bool&) override { return true; }
    bool FireClipboardCut(plat::TObject*, bool&) override { return true; }
    bool FireClipboardPaste(plat::TObject*, bool&) override { return true; }
    bool FireClipboardBeforePasteCell(plat::TObject*, int, int, std::string&, bool&) override { return true; }
    bool FireClipboardAfterPasteCell(plat::TObject*, int, int, const std::string&) override
    {
        // One step per cell pasted.
        ++AfterPastes;
        return true;
    }
    bool EditorMessageKeyHook(plat::TMessage&) override { return true; }
    bool EditorKeyDownHook(unsigned&, plat::TShiftState) override { return true; }
    bool EditKeyUpHook(const std::string&, plat::TPoint, int) override { return true; }
    bool EditorKeyHook(bool) override { return true; }

    // Starting text of the edited cell, set before the editor reads it.
    std::string Cell;

private:
    // Default settings objects that live as long as the host; the accessors return references to
    // them.
    TMouseActions FActions;
    TNavigation FNavigation;
    TControlLook FLook;
    bool FNoEditChange = false;
    std::string FNew;
};

}  // namespace skelda::fuzz
