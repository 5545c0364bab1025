/*
 * Copies and cuts ranges of the grid's shown cells onto whichever clipboard the caller hands in,
 * and pastes binary cells, rich text or text back. Every operation reads the clipboard settings
 * from the host afresh. Copies go through TRangeRenderer, which also collects the cells whose text
 * would not read back; TClipboardState keeps these per clipboard, together with the last copied
 * top-left corner and the last operation. Pastes pick a format in a fixed order, delegate to the
 * stream, text or fill helpers, and report through their result whether an owner's handler freed
 * the grid. Once the grid has been freed, the code touches nothing more of it.
 */
#include "grid/data/clipboard/TGridClipboard.h"

#include "grid/data/clipboard/TClipboardHost.h"
#include "grid/support/OnExit.h"
#include "platform/core/TStream.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/MimeTypes.h"
#include "platform/system/TMimeData.h"

#include <algorithm>

namespace skelda::grid {

namespace {

// Target's formats with one more (replacing one of the same type), offered again together.
void AddFormat(plat::IClipboard& Target, std::string_view MimeType, std::string Bytes)
{
    // SetContent replaces everything Target offers, so each format it already holds is read back
    // first and offered again; SetData with an existing MimeType overwrites that format's bytes.
    plat::TMimeData Content;
    for (const std::string& Format : Target.Formats())
        if (std::optional<std::string> Held = Target.Data(Format))
            Content.SetData(Format, std::move(*Held));
    Content.SetData(MimeType, std::move(Bytes));
    Target.SetContent(Content);
}

int Cells(const plat::TGridRect& R)
{
    // Both bounds are inclusive: Left 2, Right 4, Top 1, Bottom 1 gives 3 × 1 = 3 cells.
    return (R.Right - R.Left + 1) * (R.Bottom - R.Top + 1);
}

}  // namespace

// ---- Copying and cutting ------------------------------------------------------------------------

plat::TRect TGridClipboard::SaveRange() const
{
    // The save range's corners go in Left, Top, Right, Bottom order, as shown indices.
    return {FHost.SaveStartCol().Index(), FHost.SaveStartRow().Index(), FHost.SaveEndCol().Index(),
            FHost.SaveEndRow().Index()};
}

void TGridClipboard::CopyRange(plat::IClipboard& Target, const TCopiedRange& Range)
{
    const TClipboardSettings Settings = FHost.ClipboardSettings();
    const plat::TRect& Rect = Range.Rect;
    // This corner is reported as the source when this grid's own binary block is pasted later, so
    // it must be set before the copy.
    FState.ClipTopLeft = {Rect.Left, Rect.Top};
    // The renderer sends its per-row notices, so the start notice has to come before rendering and
    // the done notice after it.
    FHost.ExportNotification(esExportStart, -1);
    plat::TMimeData Content;
    Content.SetData(plat::kMimeText, RenderText(Target, Range, Settings));
    if (Settings.AllowRTFClipboard)
        if (std::optional<std::string> Rtf = RtfFormat(TShownCol(Rect.Left), TShownRow(Rect.Top)))
            Content.SetData(plat::kMimeRtf, std::move(*Rtf));
    if (Settings.AllowFmtClipboard)
        Content.SetData(plat::kMimeGridCells, CellsFormat(Rect));
    // All formats go on in one call, so the text, rich text and binary cells replace the
    // clipboard's old content together.
    Target.SetContent(Content);
    FHost.ExportNotification(esExportDone, -1);
}

std::string TGridClipboard::RenderText(const plat::IClipboard& Target, const TCopiedRange& Range,
                                       const TClipboardSettings& Settings)
{
    TOwnCopy Copy;
    Copy.Text = FRenderer.Render(Range.Rect, Range.SelectedOnly, Settings, &Copy.Cells);
    const plat::IMimeSource* Key = &Target;
    // When no cell needs keeping, any earlier entry for this clipboard is dropped, so a later
    // paste of identical text cannot take stale cells.
    if (Copy.Cells.empty()) {
        FState.OwnCopies.erase(Key);
        return Copy.Text;
    }
    // The text is copied out before Copy is moved into the map.
    std::string Text = Copy.Text;
    FState.OwnCopies[Key] = std::move(Copy);
    return Text;
}

const TFieldCells* TGridClipboard::OwnCells(const plat::IMimeSource& Source, const std::string& Text) const
{
    const auto Copy = FState.OwnCopies.find(&Source);
    // A match needs both the same clipboard object and exactly the same text; any change to the
    // text makes the paste fall back to the text's own rules.
    return Copy != FState.OwnCopies.end() && Copy->second.Text == Text ? &Copy->second.Cells : nullptr;
}

void TGridClipboard::CopyRectToClipboard(plat::IClipboard& Target, const plat::TRect& Rect, bool SelectedOnly)
{
    CopyRange(Target, {Rect, SelectedOnly});
}

std::optional<std::string> TGridClipboard::RtfFormat(TShownCol ACol, TShownRow ARow)
{
    // Only the top-left cell is taken, read at its real column with its display text.
    std::string Text = FHost.CellDisplayText(FHost.ToReal(ACol), ARow);
    // A text without "{\" is not offered as rich text at all.
    if (Text.find("{\\") == std::string::npos)
        return std::nullopt;
    return Text;
}

std::string TGridClipboard::CellsFormat(const plat::TRect& DisplRect)
{
    // The cell stream numbers the store's columns: the shown corners are turned into real ones.
    const TStoredCell TopLeft{FHost.ToReal(TShownCol(DisplRect.Left)), TShownRow(DisplRect.Top)};
    const TStoredCell BottomRight{FHost.ToReal(TShownCol(DisplRect.Right)), TShownRow(DisplRect.Bottom)};
    plat::TMemoryStream Stream;
    FHost.SaveRectToBinStream(TopLeft, BottomRight, Stream);
    const std::vector<std::uint8_t>& Bytes = Stream.Bytes();
    // The stream's bytes are carried unchanged inside a std::string.
    return {Bytes.begin(), Bytes.end()};
}

void TGridClipboard::CopyRTFToClipboard(plat::IClipboard& Target, TShownCol ACol, TShownRow ARow)
{
    // A cell that holds no rich text adds nothing, so Target's content stays as it was.
    if (std::optional<std::string> Rtf = RtfFormat(ACol, ARow))
        AddFormat(Target, plat::kMimeRtf, std::move(*Rtf));
}

void TGridClipboard::CopyCellsToClipboard(plat::IClipboard& Target, const plat::TRect& Rect)
{
    AddFormat(Target, plat::kMimeGridCells, CellsFormat(Rect));
}

void TGridClipboard::CopyToClipBoard(plat::IClipboard& Target)
{
    // The whole save range is copied and SelectedOnly is off.
    CopyRange(Target, {SaveRange(), false});
    FState.LastOperation = coCopy;
}

void TGridClipboard::ExpandSelectionToMergedCells()
{
    plat::TGridRect Sel = FHost.Selection();
    bool Widened = false;
    // A block counts in real columns, hidden ones among them; the selection takes its shown ones.
    if (const TStoredCell TopLeft{FHost.ToReal(TShownCol(Sel.Left)), TShownRow(Sel.Top)};
        FHost.IsMergedCell(TopLeft.Col, TopLeft.Row)) {
        // A merged cell may lie anywhere inside its block; the block's base cell gives its
        // top-left corner.
        const TStoredCell Base = FHost.BaseCell(TopLeft.Col, TopLeft.Row);
        Sel.Left = FHost.ToShown(Base.Col).Index();
        Sel.Top = Base.Row.Index();
        Widened = true;
    }
    if (const TStoredCell BottomRight{FHost.ToReal(TShownCol(Sel.Right)), TShownRow(Sel.Bottom)};
        FHost.IsMergedCell(BottomRight.Col, BottomRight.Row)) {
        const TStoredCell Base = FHost.BaseCell(BottomRight.Col, BottomRight.Row);
        const plat::TPoint Span = FHost.CellSpan(Base.Col, Base.Row);
        // Base.Col + Span.X + 1 is the real column just past the block; its shown index minus one
        // is the block's last shown column. For a base at real column 3 with Span.X 2 and nothing
        // hidden, that is ToShown(6) − 1 = 5.
        Sel.Right = (FHost.ToShown(Base.Col + (Span.X + 1)) - 1).Index();
        Sel.Bottom = (Base.Row + Span.Y).Index();
        Widened = true;
    }
    // The selection is set only when a corner actually moved.
    if (Widened)
        FHost.SetSelection(Sel);
}

TGridClipboard::TCopiedRange TGridClipboard::SelectionRange(const TClipboardSettings& Settings) const
{
    // A binary block cannot skip lines, so with AllowFmtClipboard the plain selection rectangle is
    // always used.
    if (!Settings.AllowFmtClipboard) {
        if (Settings.DisjunctRowSelect)
            return {{FHost.FixedCols(), FHost.SaveStartRow().Index(), FHost.ColCount() - FHost.FixedRightCols() - 1,
                     FHost.SaveEndRow().Index()},
                    true};
        if (Settings.DisjunctColSelect)
            return {SaveRange(), true};
    }
    const plat::TGridRect Sel = FHost.Selection();
    return {{Sel.Left, Sel.Top, Sel.Right, Sel.Bottom}, false};
}

void TGridClipboard::CopySelectionToClipboard(plat::IClipboard& Target)
{
    // Expanding first makes the range read below cover merged blocks whole.
    ExpandSelectionToMergedCells();
    CopyRange(Target, SelectionRange(FHost.ClipboardSettings()));
    FState.LastOperation = coCopy;
}

void TGridClipboard::CutToClipboard(plat::IClipboard& Target)
{
    const TCopiedRange Range{SaveRange(), false};
    // The copy runs first, so the clipboard holds the text before any cell is emptied.
    CopyRange(Target, Range);
    const TClipboardSettings Settings = FHost.ClipboardSettings();
    const plat::TRect& R = Range.Rect;
    // Cells are emptied without undo records; non-editable cells are kept unless
    // AllowClipboardAlways is set.
    for (TShownRow Row(R.Top); Row.Index() <= R.Bottom; ++Row)
        for (TShownCol Col(R.Left); Col.Index() <= R.Right; ++Col)
            if (Settings.AllowClipboardAlways || FHost.IsEditable(Col, Row))
                FHost.SetCellText(FHost.ToReal(Col), Row, "");
    // Every row of the range is marked, including rows where no cell was emptied.
    if (Settings.ShowModified)
        for (TShownRow Row(R.Top); Row.Index() <= R.Bottom; ++Row)
            FHost.SetRowModified(Row, true);
    FState.LastOperation = coCut;
}

void TGridClipboard::ClearCopiedCells(const TCopiedRange& Range, const TClipboardSettings& Settings)
{
    const plat::TRect& R = Range.Rect;
    FHost.StartUndoSequence();
    // The undo sequence closes even when an owner's handler raises mid-loop.
    const TOnExit StopUndo([this] { FHost.StopUndoSequence(); });
    for (TShownCol Col(R.Left); Col.Index() <= R.Right; ++Col) {
        // The same lines the renderer skipped are skipped here, so the cut empties exactly the
        // cells the copy took.
        if (FRenderer.ColLeftOut(Col, Range.SelectedOnly, Settings))
            continue;
        const TRealCol RealCol = FHost.ToReal(Col);
        for (TShownRow Row(R.Top); Row.Index() <= R.Bottom; ++Row) {
            if (FRenderer.RowLeftOut(Row, Range.SelectedOnly, Settings))
                continue;
            if (!Settings.AllowClipboardAlways && !FHost.IsEditable(Col, Row))
                continue;
            // The old text is recorded before the cell changes, so undo can restore it.
            FHost.RecordTextChange(RealCol, Row, FHost.CellDisplayText(RealCol, Row), "");
            FHost.SetCellText(RealCol, Row, "");
            // The binary copy took the cells' looks and objects along, so the cut takes them too.
            if (Settings.AllowFmtClipboard)
                FHost.FreeCellProperties(RealCol, Row);
            if (Settings.ShowModified)
                FHost.SetRowModified(Row, true);
        }
    }
}

void TGridClipboard::CutSelectionToClipboard(plat::IClipboard& Target)
{
    // Taken before the copy widens the selection over merged blocks; CellsChanged is told of this
    // earlier rectangle.
    const plat::TGridRect Remembered = FHost.Selection();
    CopySelectionToClipboard(Target);
    const TClipboardSettings Settings = FHost.ClipboardSettings();
    // Exactly the cells the copy took: in a disjunct selection only its lines within the range.
    ClearCopiedCells(SelectionRange(Settings), Settings);
    FState.LastOperation = coCut;
    // When CellsChanged returns false, nothing more is done.
    if (!FHost.CellsChanged({Remembered.Left, Remembered.Top, Remembered.Right, Remembered.Bottom}))
        return;
    if (FHost.NumHiddenColumns() > 0)
        FHost.Repaint();
}

void TGridClipboard::CopyToClipBoardAsHTML(plat::IClipboard& Target)
{
    const TClipboardSettings Settings = FHost.ClipboardSettings();
    const plat::TRect Rect = SaveRange();
    FState.ClipTopLeft = {Rect.Left, Rect.Top};
    plat::TMimeData Content;
    // The HTML is taken before the start notice; only the text rendering falls between start and
    // done.
    Content.SetData(plat::kMimeHtml, FHost.HTMLTableWithoutPictures());
    FHost.ExportNotification(esExportStart, -1);
    Content.SetData(plat::kMimeText, RenderText(Target, {Rect, false}, Settings));
    FHost.ExportNotification(esExportDone, -1);
    Target.SetContent(Content);
}

// ---- Pasting ------------------------------------------------------------------------------------

bool TGridClipboard::PasteCells(const std::string& Bytes, TShownCol ACol, TShownRow ARow, int& Rows, int& Cols,
                                int& Pasted, const TClipboardSettings& Settings)
{
    FHost.PasteBegin();
    // PasteBegin and PasteEnd stay paired even when the stream raises on a damaged block.
    TOnExit End([this] { FHost.PasteEnd(); });
    int BlockCols = 0;
    int BlockRows = 0;
    std::int64_t ID = 0;
    // The header gives the block's size and the ID of the grid that wrote it.
    FHost.ReadCellStreamHeader(Bytes, BlockCols, BlockRows, ID);
    const bool Insert = Settings.ClipboardPasteAction == paInsert;
    // An owner's handler that freed the grid as it grew ends the paste there.
    const auto Freed = [&End] {
        // Dismissing End keeps PasteEnd from running on a grid that a handler has freed.
        End.Dismiss();
        return false;
    };
    if (Settings.AllowClipboardRowGrow || Settings.AllowClipboardColGrow || Insert) {
        // The grid grows only when the block reaches its last column: ACol 5 with 4 columns
        // against ColCount 8 gives 9 ≥ 8, so ColCount becomes 9 and holds columns 5 to 8.
        if (Settings.AllowClipboardColGrow && ACol.Index() + BlockCols >= FHost.ColCount() &&
            !FHost.SetColCount(ACol.Index() + BlockCols))
            return Freed();
        if (Settings.AllowClipboardRowGrow && ARow.Index() + BlockRows >= FHost.RowCount() &&
            !FHost.SetRowCount(ARow.Index() + BlockRows))
            return Freed();
        // In this branch, Rows and Cols report the grid's counts after any growth, not the
        // block's.
        Cols = FHost.ColCount();
        Rows = FHost.RowCount();
        // paInsert opens BlockRows new rows at ARow before the block is written over them.
        if (Insert && ARow.Index() <= FHost.RowCount() && !FHost.InsertRows(ARow, BlockRows, true))
            return Freed();
    } else {
        // Without growth or insertion, the block's own size is reported.
        Cols = BlockCols;
        Rows = BlockRows;
    }
    // No editability test applies to binary cells: a binary paste overwrites read-only cells.
    if (!FStream.Paste({FHost.ToReal(ACol), ARow}, Bytes, TPasteReach::Clipboard).Alive)
        return Freed();
    // The full block's cell count is reported, because binary cells skip the editability test.
    Pasted = BlockCols * BlockRows;
    // Only a block whose ID matches this grid gets the remembered corner as its source; any other
    // block gets (-1, -1).
    const plat::TPoint Source = ID == FHost.GridID() ? FState.ClipTopLeft : plat::TPoint{-1, -1};
    // The target rectangle is inclusive: a 3 × 2 block at (5, 1) covers (5, 1) to (7, 2).
    FHost.CellsPasted(Source, {ACol.Index(), ARow.Index(), ACol.Index() + BlockCols - 1, ARow.Index() + BlockRows - 1},
                      FState.LastOperation);
    return true;
}

int TGridClipboard::PasteFromClipboardAt(const plat::IMimeSource& Source, TShownCol ACol, TShownRow ARow, int& Rows,
                                         int& Cols)
{
    int Pasted = 0;
    // The count stands also when an owner's handler freed the grid: nothing of it is touched.
    (void)PasteAt(Source, ACol, ARow, Rows, Cols, Pasted);
    return Pasted;
}

bool TGridClipboard::PasteAt(const plat::IMimeSource& Source, TShownCol ACol, TShownRow ARow, int& Rows, int& Cols,
                             int& Pasted)
{
    // Outputs start at zero, so a source with none of the formats reports nothing pasted.
    Rows = 0;
    Cols = 0;
    Pasted = 0;
    const TClipboardSettings Settings = FHost.ClipboardSettings();
    // Binary cells take precedence over rich text, and rich text over plain text.
    if (FHost.CanPasteCells() && Source.HasFormat(plat::kMimeGridCells)) {
        const std::optional<std::string> Bytes = Source.Data(plat::kMimeGridCells);
        // Missing bytes count as a paste of nothing on a living grid.
        return !Bytes || PasteCells(*Bytes, ACol, ARow, Rows, Cols, Pasted, Settings);
    }
    if (Settings.AllowRTFClipboard && Source.HasFormat(plat::kMimeRtf)) {
        const std::optional<std::string> Bytes = Source.Data(plat::kMimeRtf);
        if (!Bytes)
            return true;
        // Other programs may end the text with a zero, as the design's 16-bit block did.
        const std::string Text = Bytes->substr(0, Bytes->find('\0'));
        Rows = 1;
        Cols = 1;
        // A target outside the grid or not editable is skipped, with the grid still alive;
        // otherwise the owner is asked, and only a freed grid yields false.
        return !(ACol.Index() >= 0 && ARow.Index() >= 0 && ACol.Index() < FHost.ColCount() &&
                 ARow.Index() < FHost.RowCount() && FHost.IsEditable(ACol, ARow)) ||
               PasteAsked(FHost, ACol, ARow, Text) != TCellPasted::Freed;
    }
    if (const std::optional<std::string> Text = Source.Data(plat::kMimeText)) {
        // The remembered cells are passed only when this exact text was this grid's own copy on
        // Source.
        const TTextPaste::TPasted Done = FText.PasteTextAt(ACol, ARow, Rows, Cols, *Text, OwnCells(Source, *Text));
        Pasted = Done.Fields;
        return Done.Alive;
    }
    return true;
}

void TGridClipboard::PasteFromClipboard(const plat::IMimeSource& Source)
{
    FHost.ImportNotification(isImportStart, -1);
    // While PasteAll is set, the pasted rows count as new rows rather than the selection's.
    FState.PasteAll = true;
    {
        TOnExit Done([this] { FState.PasteAll = false; });
        int Rows = 0;
        int Cols = 0;
        int Pasted = 0;
        if (!PasteAt(Source, FHost.SaveStartCol(), FHost.SaveStartRow(), Rows, Cols, Pasted)) {
            // A freed grid must not be touched, so the flag is not reset and no notices follow.
            Done.Dismiss();
            return;
        }
    }
    FHost.ImportNotification(isImportDone, -1);
    FHost.CalcFooterColumns();
}

void TGridClipboard::PasteSelectionFromClipboard(const plat::IMimeSource& Source)
{
    FHost.ImportNotification(isImportStart, -1);
    FState.PasteAll = false;
    // The paste starts at the top-left corner of the widened selection.
    ExpandSelectionToMergedCells();
    const plat::TGridRect Sel = FHost.Selection();
    const TClipboardSettings Settings = FHost.ClipboardSettings();
    int Rows = 0;
    int Cols = 0;
    int Pasted = 0;
    // With RowSelect, pasting starts at the first non-fixed column, whatever the selection's left
    // edge.
    if (!PasteAt(Source, TShownCol(Settings.RowSelect ? FHost.FixedCols() : Sel.Left), TShownRow(Sel.Top), Rows, Cols,
                 Pasted))
        return;
    // A false result means the grid was freed during the fill, so nothing more is done.
    if (Settings.AllowSmartClipboard && !SmartFill(Sel, Pasted, Rows, Cols, Settings, Source))
        return;
    FHost.ImportNotification(isImportDone, -1);
    if (!FHost.CellsChanged({Sel.Left, Sel.Top, Sel.Right, Sel.Bottom}))
        return;
    FHost.CalcFooterColumns();
}

bool TGridClipboard::SmartFill(const plat::TGridRect& Sel, int Pasted, int Rows, int Cols,
                               const TClipboardSettings& Settings, const plat::IMimeSource& Source)
{
    // Pasted counts the cells of the text, without the empty rest after its last line break. A
    // single cell has nothing to fill: a series would only rewrite the pasted value.
    if (Pasted == Cells(Sel) || Cells(Sel) <= 1)
        return true;
    const bool SingleLine = Sel.Left == Sel.Right || Sel.Top == Sel.Bottom;
    // One pasted value is copied into every selected cell.
    if (Pasted == 1 && Cells(Sel) > 1)
        return FFill.FillValue(Sel, Settings);
    // Several values on a single line become the start of a series along it.
    if (Pasted > 1 && SingleLine)
        return FFill.FillSeries(Sel, Pasted, Settings);
    if (!SingleLine && (Rows == 1 || Cols == 1)) {
        // One pasted row (column) repeated down (across) the selection.
        int R = 0;
        int C = 0;
        int Each = 0;
        const TShownCol Left(Sel.Left);
        const TShownRow Top(Sel.Top);
        // The owner may shrink the grid as the current cell moves: the repeat ends at its edge.
        if (Rows == 1) {
            // RowCount is read again on each pass, because moving the current row may let the
            // owner shrink the grid.
            for (TShownRow Row = Top + 1; Row.Index() <= Sel.Bottom && Row.Index() < FHost.RowCount(); ++Row) {
                // A failed row move or paste means the grid has been freed, so the loop stops at
                // once.
                if (!FHost.SetCurrentRow(Row) || !PasteAt(Source, Left, Row, R, C, Each))
                    return false;
            }
        } else {
            for (TShownCol Col = Left + 1; Col.Index() <= Sel.Right && Col.Index() < FHost.ColCount(); ++Col) {
                if (!FHost.SetCurrentCol(Col) || !PasteAt(Source, Col, Top, R, C, Each))
                    return false;
            }
        }
        // The selection is clipped to the grid: for rows 2 to 5 and a RowCount that shrank to 4,
        // Bottom becomes 3.
        FHost.SetSelection({Sel.Left, Sel.Top, std::min(Sel.Right, FHost.ColCount() - 1),
                            std::min(Sel.Bottom, FHost.RowCount() - 1)});
    }
    return true;
}

// ---- The grid's hooks ---------------------------------------------------------------------------

void TGridClipboard::PasteCellText(TShownCol ACol, TShownRow ARow, const std::string& Value)
{
    const TRealCol RealCol = FHost.ToReal(ACol);
    // The change is recorded before the write, so undo holds the cell's earlier display text.
    FHost.RecordTextChange(RealCol, ARow, FHost.CellDisplayText(RealCol, ARow), Value);
    if (!FHost.HasCheckBox(RealCol, ARow))
        FHost.SetCellText(RealCol, ARow, Value);
    else if (!FHost.ApplyCheckBoxState(RealCol, ARow, Value == FHost.ClipboardSettings().CheckTrue))
        return;
    // The cell's own repaint lands at the shown column of its real column's index, which is
    // another cell where a column before it is hidden.
    if (RealCol.Index() != ACol.Index())
        FHost.RepaintCell(ACol, ARow);
}

void TGridClipboard::CellsPasted(const plat::TRect& Target)
{
    // Rows are marked only when ShowModified is set, and every row of Target is marked.
    if (!FHost.ClipboardSettings().ShowModified)
        return;
    for (TShownRow Row(Target.Top); Row.Index() <= Target.Bottom; ++Row)
        FHost.SetRowModified(Row, true);
}

bool TGridClipboard::CanPasteCells() const
{
    // Binary cells are pasted only when AllowFmtClipboard is set.
    return FHost.ClipboardSettings().AllowFmtClipboard;
}

}  // namespace skelda::grid
