// The grid's clipboard exchange: each operation forwards to grid/data/clipboard, which the grid
// answers in hosts/TClipboardHostAdapter.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/cells/TVezGridUndoRedo.h"
#include "grid/data/cellstream/TCellStreamReader.h"
#include "grid/data/clipboard/PastedText.h"
#include "grid/data/clipboard/TGridClipboard.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/THTMLSettings.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TShowModified.h"
#include "grid/support/OnExit.h"
#include "platform/system/Clipboard.h"

namespace skelda::grid {

// Each operation hands the system clipboard from plat::Clipboard() to FClipboard, so
// TGridClipboard reads and writes only the clipboard object it is given.
void TVezEzuzorEvad::CopyToClipBoard() { FClipboard->CopyToClipBoard(plat::Clipboard()); }
void TVezEzuzorEvad::CopySelectionToClipboard() { FClipboard->CopySelectionToClipboard(plat::Clipboard()); }
void TVezEzuzorEvad::CutToClipboard() { FClipboard->CutToClipboard(plat::Clipboard()); }
void TVezEzuzorEvad::CutSelectionToClipboard() { FClipboard->CutSelectionToClipboard(plat::Clipboard()); }
void TVezEzuzorEvad::CopyToClipBoardAsHTML() { FClipboard->CopyToClipBoardAsHTML(plat::Clipboard()); }
void TVezEzuzorEvad::PasteFromClipboard() { FClipboard->PasteFromClipboard(plat::Clipboard()); }
void TVezEzuzorEvad::PasteSelectionFromClipboard() { FClipboard->PasteSelectionFromClipboard(plat::Clipboard()); }
// Rect and SelectedOnly pass through unchanged; which cells the rectangle covers is decided inside
// TGridClipboard.
void TVezEzuzorEvad::CopyRectToClipboard(const plat::TRect& Rect, bool SelectedOnly)
{
    FClipboard->CopyRectToClipboard(plat::Clipboard(), Rect, SelectedOnly);
}
// The plain display indexes are wrapped in TShownCol and TShownRow, so the part gets typed shown
// positions rather than bare ints.
void TVezEzuzorEvad::CopyRTFToClipboard(int ADisplCol, int ADisplRow)
{
    FClipboard->CopyRTFToClipboard(plat::Clipboard(), TShownCol(ADisplCol), TShownRow(ADisplRow));
}
void TVezEzuzorEvad::CopyCellsToClipboard(const plat::TRect& Rect) { FClipboard->CopyCellsToClipboard(plat::Clipboard(), Rect); }
// Rows and Cols are references handed straight on, so whatever the part writes there reaches the
// caller, and its int result is returned as is.
int TVezEzuzorEvad::PasteFromClipboardAt(int ADisplCol, int ADisplRow, int& Rows, int& Cols)
{
    return FClipboard->PasteFromClipboardAt(plat::Clipboard(), TShownCol(ADisplCol), TShownRow(ADisplRow), Rows, Cols);
}
// Unlike the other pastes, no clipboard is passed: the text comes from the caller.
int TVezEzuzorEvad::PasteTextAt(int ADisplCol, int ADisplRow, int& Rows, int& Cols, std::string_view Text)
{
    return FClipboard->PasteTextAt(TShownCol(ADisplCol), TShownRow(ADisplRow), Rows, Cols, Text);
}
// This one does not use FClipboard; it calls the free function grid::GetTextDimensions directly,
// which fills Dims.
void TVezEzuzorEvad::GetTextDimensions(std::string_view Text, std::array<int, 2>& Dims) { grid::GetTextDimensions(Text, Dims); }
void TVezEzuzorEvad::ExpandSelectionToMergedCells() { FClipboard->ExpandSelectionToMergedCells(); }
void TVezEzuzorEvad::PasteCellText(int ADisplCol, int ADisplRow, const std::string& Value)
{
    FClipboard->PasteCellText(TShownCol(ADisplCol), TShownRow(ADisplRow), Value);
}
// Only Target is forwarded; the point and the clip operation are dropped here.
void TVezEzuzorEvad::CellsPasted(const plat::TPoint&, const plat::TRect& Target, TClipOperation) { FClipboard->CellsPasted(Target); }
bool TVezEzuzorEvad::CanPasteCells() { return FClipboard->CanPasteCells(); }

}  // namespace skelda::grid
