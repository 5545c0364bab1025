#pragma once

#include "grid/data/clipboard/TBlockClipboard.h"
#include "grid/data/clipboard/TClipboardState.h"
#include "grid/data/clipboard/TRangeRenderer.h"
#include "grid/data/clipboard/TSmartFill.h"
#include "grid/data/clipboard/TStreamPaste.h"
#include "grid/data/clipboard/TTextPaste.h"
#include "grid/support/GridLines.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace plat {
class IClipboard;
class IMimeSource;
class TMimeData;
}  // namespace plat

namespace skelda::grid {

class TClipboardHost;

// The grid's clipboard: ranges copied and cut as text (TRangeRenderer), with the options the
// rich text of one cell and the binary cells; text, rich text and binary cells pasted, with the
// smart clipboard's fill.
//
// The ranges and cells the operations take are the grid's shown cells; each cell is read and
// written at its real column, and binary cells travel between the real columns of a shown range's
// corners (docs/clipboard-and-drag.md).
//
// Every operation works on the clipboard it is handed: the desktop's for the user's copies and
// pastes, the grid's own block (TBlockClipboard) for the selection grip, which so never
// touches what the user holds. A copy and paste within the grid gives every cell back as it
// was: the grid remembers the cells of its last copy on each clipboard that the text alone
// would give back otherwise, and a paste of that very text takes them; text from anywhere else
// reads by the text's own rules (PastedText.h). Formats map to MIME types
// (docs/clipboard-and-drag.md): the text to kMimeText (UTF-8), a cell's rich text to kMimeRtf,
// the binary cell stream to kMimeGridCells, the HTML table to kMimeHtml.
//
// Errors: a damaged binary block raises the cell stream's error before the grid changes;
// PasteBegin and PasteEnd still pair. The owner's handlers may raise; undo sequences and paste
// brackets close on the way out.
class TGridClipboard {
public:
    explicit TGridClipboard(TClipboardHost& AHost)
        : FHost(AHost), FRenderer(AHost), FText(AHost, FState), FStream(AHost), FFill(AHost, FState)
    {
    }

    // ---- Copying and cutting ----------------------------------------------------------------------
    void CopyRectToClipboard(plat::IClipboard& Target, const plat::TRect& Rect, bool SelectedOnly);
    // Add their format to what Target holds.
    void CopyRTFToClipboard(plat::IClipboard& Target, TShownCol ACol, TShownRow ARow);
    void CopyCellsToClipboard(plat::IClipboard& Target, const plat::TRect& Rect);
    void CopyToClipBoard(plat::IClipboard& Target);
    void CopySelectionToClipboard(plat::IClipboard& Target);
    void CutToClipboard(plat::IClipboard& Target);
    void CutSelectionToClipboard(plat::IClipboard& Target);
    // The grid as an HTML table, and the save range rendered as the plain text beside it.
    void CopyToClipBoardAsHTML(plat::IClipboard& Target);
    // Widens the selection over the merged blocks at its corners.
    void ExpandSelectionToMergedCells();

    // ---- Pasting ----------------------------------------------------------------------------------
    // Binary cells when the grid takes them (CanPasteCells), else rich text with
    // AllowRTFClipboard, else text. The count of cells pasted; Rows and Cols: the lines and
    // fields of a text, the block's size of binary cells (the grid's counts after a paste that
    // may grow or insert).
    int PasteFromClipboardAt(const plat::IMimeSource& Source, TShownCol ACol, TShownRow ARow, int& Rows, int& Cols);
    // The fields of the text, whether stored or not.
    int PasteTextAt(TShownCol ACol, TShownRow ARow, int& Rows, int& Cols, std::string_view Text)
    {
        return FText.PasteTextAt(ACol, ARow, Rows, Cols, Text).Fields;
    }
    // The same, telling also how many fields a cell took. Own and Reach: as TTextPaste takes them.
    TTextPaste::TPasted PasteText(TShownCol ACol, TShownRow ARow, std::string_view Text,
                                  const TFieldCells* Own = nullptr, TPasteReach Reach = TPasteReach::Clipboard)
    {
        int Rows = 0;
        int Cols = 0;
        return FText.PasteTextAt(ACol, ARow, Rows, Cols, Text, Own, Reach);
    }
    // The grid's binary cell stream with its first cell at the stored cell, each cell asked of the
    // owner as a text's field is; Reach: as TStreamPaste takes it.
    TStreamPaste::TPasted PasteCellStream(TStoredCell ATopLeft, std::string_view Bytes, TPasteReach Reach)
    {
        return FStream.Paste(ATopLeft, Bytes, Reach);
    }
    // One cell's text asked of the owner as a text's field is.
    TCellPasted PasteIntoCell(TShownCol ACol, TShownRow ARow, std::string Value)
    {
        return PasteAsked(FHost, ACol, ARow, std::move(Value));
    }
    void PasteFromClipboard(const plat::IMimeSource& Source);
    void PasteSelectionFromClipboard(const plat::IMimeSource& Source);

    // ---- What the grid's virtual hooks do unless a descendant overrides them ----------------------
    void PasteCellText(TShownCol ACol, TShownRow ARow, const std::string& Value);
    void CellsPasted(const plat::TRect& Target);
    bool CanPasteCells() const;

    const TClipboardState& State() const { return FState; }
    // The grid's own clipboard, which the selection grip copies into and pastes from.
    TBlockClipboard& GripBlock() { return FGripBlock; }

private:
    // The range CopySelectionToClipboard renders, and whether only the selected lines of it.
    struct TCopiedRange {
        plat::TRect Rect;
        bool SelectedOnly = false;
    };
    TCopiedRange SelectionRange(const TClipboardSettings& Settings) const;
    plat::TRect SaveRange() const;
    // The rendering with the options' formats, all put on Target at once.
    void CopyRange(plat::IClipboard& Target, const TCopiedRange& Range);
    // The range rendered as text, its cells that the text does not give back remembered for
    // Target.
    std::string RenderText(const plat::IClipboard& Target, const TCopiedRange& Range,
                           const TClipboardSettings& Settings);
    // The cells of this grid's own copy behind Text on Source, or nullptr.
    const TFieldCells* OwnCells(const plat::IMimeSource& Source, const std::string& Text) const;
    std::optional<std::string> RtfFormat(TShownCol ACol, TShownRow ARow);
    std::string CellsFormat(const plat::TRect& DisplRect);
    // Pasted: the block's cells. Whether the grid lives.
    [[nodiscard]] bool PasteCells(const std::string& Bytes, TShownCol ACol, TShownRow ARow, int& Rows, int& Cols,
                                  int& Pasted, const TClipboardSettings& Settings);
    // Empties the editable cells of Range that the rendering took (any with AllowClipboardAlways).
    void ClearCopiedCells(const TCopiedRange& Range, const TClipboardSettings& Settings);
    // PasteFromClipboardAt's work, Pasted its count: whether the grid lives, an owner's handler
    // may free it on the way.
    [[nodiscard]] bool PasteAt(const plat::IMimeSource& Source, TShownCol ACol, TShownRow ARow, int& Rows, int& Cols,
                               int& Pasted);
    // Whether the grid lives.
    [[nodiscard]] bool SmartFill(const plat::TGridRect& Sel, int Pasted, int Rows, int Cols,
                                 const TClipboardSettings& Settings, const plat::IMimeSource& Source);

    TClipboardHost& FHost;
    TClipboardState FState;
    TRangeRenderer FRenderer;
    TTextPaste FText;
    TStreamPaste FStream;
    TSmartFill FFill;
    TBlockClipboard FGripBlock;
};

}  // namespace skelda::grid
