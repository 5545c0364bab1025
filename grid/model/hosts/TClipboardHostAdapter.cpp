/*
 * Answers the clipboard code's questions from the grid. It gathers the grid's clipboard options
 * into one settings value, forwards cell, selection, check box, undo and paste calls, and moves
 * cell data in and out of the grid's binary cell stream. Calls that run grid code go through
 * FireAlive and return its result, and the paste events skip that call when no handler is set.
 * Stream bytes arrive as a string_view: they are parsed with TCellStreamReader, or copied into a
 * memory stream for the grid's own loader. The HTML export turns image export off for the duration
 * of the call.
 */
#include "grid/model/hosts/TClipboardHostAdapter.h"

#include "grid/cells/TVezGridUndoRedo.h"
#include "grid/data/cellstream/CellStreamContent.h"
#include "grid/data/cellstream/TCellStream.h"
#include "grid/data/cellstream/TCellStreamReader.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/THTMLSettings.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TShowModified.h"
#include "grid/support/OnExit.h"
#include "platform/core/TStream.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string>

namespace skelda::grid {

// Returns a value copy of the options as they are at the moment of the call, drawn from
// navigation, mouse actions, the floating footer and the grid. A later change on the grid is not
// seen through a copy taken earlier.
TClipboardSettings TClipboardHostAdapter::ClipboardSettings() const
{
    const TNavigation& Nav = FGrid.Navigation();
    const TMouseActions& Mouse = FGrid.MouseActions();
    const TFloatingFooter& Footer = FGrid.FloatingFooter();
    TClipboardSettings S;
    S.AllowSmartClipboard = Nav.GetAllowSmartClipboard();
    S.AllowRTFClipboard = Nav.GetAllowRTFClipboard();
    S.AllowFmtClipboard = Nav.GetAllowFmtClipboard();
    S.AllowClipboardAlways = Nav.GetAllowClipboardAlways();
    S.AllowClipboardRowGrow = Nav.GetAllowClipboardRowGrow();
    S.AllowClipboardColGrow = Nav.GetAllowClipboardColGrow();
    S.ClipboardPasteAction = Nav.GetClipboardPasteAction();
    S.CopyHTMLTagsToClipboard = Nav.GetCopyHTMLTagsToClipboard();
    S.DisjunctRowSelect = Mouse.GetDisjunctRowSelect();
    S.DisjunctColSelect = Mouse.GetDisjunctColSelect();
    S.RowSelectPersistent = Mouse.GetRowSelectPersistent();
    S.RangeSelectAndEdit = Mouse.GetRangeSelectAndEdit();
    S.ExcelClipboardFormat = FGrid.GetExcelClipboardFormat();
    S.Multilinecells = FGrid.GetMultilinecells();
    S.Editing = FGrid.GetOptions().Contains(plat::goEditing);
    S.RowSelect = FGrid.GetOptions().Contains(plat::goRowSelect);
    S.ShowModified = FGrid.ShowModified().GetEnabled();
    // The footer counts as a fixed last row only when it is visible and styled fsFixedLastRow. A
    // hidden footer gives false whatever its style.
    S.FixedLastRowFooter = Footer.GetVisible() && Footer.GetFooterStyle() == fsFixedLastRow;
    S.CheckTrue = FGrid.GetCheckTrue();
    S.CheckFalse = FGrid.GetCheckFalse();
    S.FloatFormat = FGrid.GetFloatFormat();
    return S;
}

bool TClipboardHostAdapter::SetColCount(int ACount)
{
    return FGrid.FireAlive([&] { FGrid.SetColCount(ACount); });
}

bool TClipboardHostAdapter::SetRowCount(int Value)
{
    return FGrid.FireAlive([&] { FGrid.SetRowCount(Value); });
}

bool TClipboardHostAdapter::InsertRows(TShownRow ARow, int RCount, bool UpdateCellControls)
{
    return FGrid.FireAlive([&] { FGrid.InsertRows(ARow.Index(), RCount, UpdateCellControls); });
}

void TClipboardHostAdapter::SetRowModified(TShownRow ARow, bool State) { FGrid.SetRowModified(ARow.Index(), State); }
TShownCol TClipboardHostAdapter::SaveStartCol() const { return TShownCol(FGrid.GetSaveStartCol()); }
TShownCol TClipboardHostAdapter::SaveEndCol() const { return TShownCol(FGrid.GetSaveEndCol()); }
TShownRow TClipboardHostAdapter::SaveStartRow() const { return TShownRow(FGrid.GetSaveStartRow()); }
TShownRow TClipboardHostAdapter::SaveEndRow() const { return TShownRow(FGrid.GetSaveEndRow()); }
void TClipboardHostAdapter::SetSelection(const plat::TGridRect& ARect) { FGrid.SetSelection(ARect); }

// Row selection is asked of the selection object by shown row, while column selection is asked of
// the grid by index.
bool TClipboardHostAdapter::RowSelected(TShownRow ARow) const { return FGrid.FSelection->ShownRowPicked(ARow); }

bool TClipboardHostAdapter::ColSelected(TShownCol ACol) const { return FGrid.GetColSelect(ACol.Index()); }
bool TClipboardHostAdapter::SetCurrentRow(TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.SetRow(ARow.Index()); });
}
bool TClipboardHostAdapter::SetCurrentCol(TShownCol ACol)
{
    return FGrid.FireAlive([&] { FGrid.SetCol(ACol.Index()); });
}
void TClipboardHostAdapter::Repaint() { FGrid.Repaint(); }

std::string TClipboardHostAdapter::CellDisplayText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellText(ACol.Index(), ARow.Index());
}

std::string TClipboardHostAdapter::CellPlainText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellPlainText(ACol.Index(), ARow.Index());
}

void TClipboardHostAdapter::SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value)
{
    FGrid.SetCellText(ACol.Index(), ARow.Index(), Value);
}

// The grid's SaveCell is virtual: a descendant may give the clipboard texts of its own.
void TClipboardHostAdapter::SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value)
{
    FGrid.SaveCell(ACol.Index(), ARow.Index(), Value);
}

bool TClipboardHostAdapter::HasCheckBox(TRealCol ACol, TShownRow ARow)
{
    return FGrid.HasCheckBox(ACol.Index(), ARow.Index());
}

// Unlike the other cell calls here, this one takes a real row.
bool TClipboardHostAdapter::GetCheckBoxState(TRealCol ACol, TRealRow ARow, bool& State)
{
    return FGrid.GetCheckBoxState(ACol.Index(), ARow.Index(), State);
}

bool TClipboardHostAdapter::ApplyCheckBoxState(TRealCol ACol, TShownRow ARow, bool State)
{
    return FGrid.FireAlive([&] { FGrid.ApplyCheckBoxState(ACol.Index(), ARow.Index(), State); });
}

void TClipboardHostAdapter::FreeCellProperties(TRealCol ACol, TShownRow ARow)
{
    // The same column and row are passed as both corners, so the properties of exactly one cell
    // are freed.
    FGrid.FreeCellProperties(ACol.Index(), ARow.Index(), ACol.Index(), ARow.Index());
}

void TClipboardHostAdapter::RepaintCell(TShownCol ACol, TShownRow ARow)
{
    FGrid.RepaintCell(ACol.Index(), ARow.Index());
}

void TClipboardHostAdapter::StartUndoSequence()
{
    // A grid without an undo/redo object makes this call do nothing.
    if (TVezGridUndoRedo* Undo = FGrid.GetUndoRedo())
        Undo->StartSequence();
}

void TClipboardHostAdapter::StopUndoSequence()
{
    // Like StartUndoSequence, this does nothing when the grid has no undo/redo object.
    if (TVezGridUndoRedo* Undo = FGrid.GetUndoRedo())
        Undo->StopSequence();
}

void TClipboardHostAdapter::RecordTextChange(TRealCol ACol, TShownRow ARow, const std::string& OldText,
                                             const std::string& NewText)
{
    FGrid.RecordTextChange(ACol, ARow, OldText, NewText);
}

// The grid's hooks are virtual: a descendant may paste, and follow pastes, its own way.
bool TClipboardHostAdapter::PasteCellText(TShownCol ACol, TShownRow ARow, const std::string& Value)
{
    return FGrid.FireAlive([&] { FGrid.PasteCellText(ACol.Index(), ARow.Index(), Value); });
}

void TClipboardHostAdapter::CellsPasted(const plat::TPoint& SourceTopLeft, const plat::TRect& Target,
                                        TClipOperation Op)
{
    FGrid.CellsPasted(SourceTopLeft, Target, Op);
}

void TClipboardHostAdapter::PasteBegin() { FGrid.PasteBegin(); }
void TClipboardHostAdapter::PasteEnd() { FGrid.PasteEnd(); }
bool TClipboardHostAdapter::CanPasteCells() { return FGrid.CanPasteCells(); }

void TClipboardHostAdapter::ExportNotification(TGridExportState AState, int ARow)
{
    FGrid.ExportNotification(AState, ARow);
}

void TClipboardHostAdapter::ImportNotification(TGridImportState AState, int ARow)
{
    FGrid.ImportNotification(AState, ARow);
}

bool TClipboardHostAdapter::BeforePasteCell(TShownCol ACol, TShownRow ARow, std::string& Value, bool& Allow)
{
    // With no handler assigned, the paste goes on and true is returned without calling FireAlive.
    // With a handler, it may rewrite Value or clear Allow, and the result is FireAlive's.
    return !FGrid.OnClipboardBeforePasteCell ||
           FGrid.FireAlive([&] { FGrid.OnClipboardBeforePasteCell(&FGrid, ACol.Index(), ARow.Index(), Value, Allow); });
}

bool TClipboardHostAdapter::BeforePasteWideCell(TShownCol ACol, TShownRow ARow, std::u16string& Value, bool& Allow)
{
    // Works the same way as BeforePasteCell, but for UTF-16 text.
    return !FGrid.OnClipboardBeforePasteWideCell || FGrid.FireAlive([&] {
        FGrid.OnClipboardBeforePasteWideCell(&FGrid, ACol.Index(), ARow.Index(), Value, Allow);
    });
}

bool TClipboardHostAdapter::AfterPasteCell(TShownCol ACol, TShownRow ARow, const std::string& Value)
{
    // The after-paste events are optional too: no handler means true and no call is made.
    return !FGrid.OnClipboardAfterPasteCell ||
           FGrid.FireAlive([&] { FGrid.OnClipboardAfterPasteCell(&FGrid, ACol.Index(), ARow.Index(), Value); });
}

bool TClipboardHostAdapter::AfterPasteWideCell(TShownCol ACol, TShownRow ARow, const std::u16string& Value)
{
    // The UTF-16 form of AfterPasteCell, with the same rule for a missing handler.
    return !FGrid.OnClipboardAfterPasteWideCell ||
           FGrid.FireAlive([&] { FGrid.OnClipboardAfterPasteWideCell(&FGrid, ACol.Index(), ARow.Index(), Value); });
}

void TClipboardHostAdapter::SaveRectToBinStream(TStoredCell ATopLeft, TStoredCell ABottomRight, plat::TStream& Stream)
{
    // The two stored cells become one rectangle of left, top, right and bottom indexes.
    FGrid.SaveRectToBinStream(
        {ATopLeft.Col.Index(), ATopLeft.Row.Index(), ABottomRight.Col.Index(), ABottomRight.Row.Index()}, Stream);
}

namespace {

std::span<const std::uint8_t> StreamBytes(std::string_view Bytes)
{
    // Views the same bytes as unsigned without copying them, so the span is valid only while the
    // caller's buffer lives.
    return {reinterpret_cast<const std::uint8_t*>(Bytes.data()), Bytes.size()};
}

}  // namespace

std::vector<TStreamCellText> TClipboardHostAdapter::CellStreamTexts(std::string_view Bytes)
{
    std::size_t Consumed = 0;
    const TCellStreamContent Content = TCellStreamReader::Read(StreamBytes(Bytes), Consumed);
    std::vector<TStreamCellText> Cells;
    // A stream with no cells gives an empty list.
    if (Content.Cells.empty())
        return Cells;
    // Positions become offsets from the first cell read. For example, if the first cell is at
    // column 3, row 7, a cell at 5, 9 becomes 2, 2, and one at 2, 8 gets column -1 and is dropped
    // below.
    const std::int64_t Left = Content.Cells.front().Col;
    const std::int64_t Top = Content.Cells.front().Row;
    for (const TStreamCell& Cell : Content.Cells) {
        // A place no grid holds is beyond any paste's reach.
        const std::int64_t Col = Cell.Col - Left;
        const std::int64_t Row = Cell.Row - Top;
        // Besides negative offsets, offsets too large for an int are skipped, so every kept
        // position fits the cast.
        if (Col < 0 || Row < 0 || Col > std::numeric_limits<int>::max() || Row > std::numeric_limits<int>::max())
            continue;
        Cells.push_back({static_cast<int>(Col), static_cast<int>(Row), std::string(Cell.Text)});
    }
    return Cells;
}

void TClipboardHostAdapter::LoadPickedFromBinStream(TStoredCell ATopLeft, std::string_view Bytes,
                                                    const TPastedStreamCells& Picked)
{
    plat::TMemoryStream Stream;
    Stream.Write(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    // Write leaves the position at the end of the data, so it is set back to 0 before the loader
    // reads.
    Stream.SetPosition(0);
    FGrid.FCellStream->LoadPickedAtPoint(ATopLeft, Stream, Picked);
}

void TClipboardHostAdapter::ReadCellStreamHeader(std::string_view Bytes, int& ColCount, int& RowCount,
                                                 std::int64_t& ID)
{
    std::size_t Consumed = 0;
    // The whole stream is parsed, even though only the header's column count, row count and ID are
    // handed back.
    const TCellStreamContent Content = TCellStreamReader::Read(StreamBytes(Bytes), Consumed);
    ColCount = Content.Header.ColCount;
    RowCount = Content.Header.RowCount;
    ID = Content.Header.ID;
}

std::int64_t TClipboardHostAdapter::GridID() const
{
    // Computed the same way as TCellStreamHostAdapter::GridID, so both adapters over one grid
    // report the same number.
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&FGrid));
}

std::string TClipboardHostAdapter::HTMLTableWithoutPictures()
{
    // Picture files would land in the working folder, where nobody asked for them.
    THTMLSettings& Settings = FGrid.HTMLSettings();
    // The caller's setting is saved before it is switched off, and Restore puts it back when the
    // function is left.
    const bool ExportImages = Settings.GetExportImages();
    Settings.SetExportImages(false);
    const TOnExit Restore([&] { Settings.SetExportImages(ExportImages); });
    return FGrid.SaveToHTMLString("");
}

bool TClipboardHostAdapter::CellsChanged(const plat::TRect& R)
{
    // Changed cells are reported through FireAlive, like the other calls here that can run grid
    // code.
    return FGrid.FireAlive([&] { FGrid.CellsChanged(R); });
}
// -1 names every column.
void TClipboardHostAdapter::CalcFooterColumns() { FGrid.CalcFooterColumn(-1); }

}  // namespace skelda::grid
