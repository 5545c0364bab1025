/*
 * Answers the drag-and-drop code's questions by sending them to the grid and its parts: mouse
 * state, clipboard, cell stream, structure, selection and the drag visuals held in the shared
 * state. Each call that can run owner code or change rows goes through FireAlive and returns its
 * bool, so the drag code can stop once that is false. Drops go in through the grid's clipboard
 * paste, with the reach taken from DropReach. A text drop forces the replace paste action only for
 * the duration of that call. Owner events run only when a handler is assigned.
 */
#include "grid/model/hosts/TDragDropHostAdapter.h"

#include "grid/controls/THeaderDragButton.h"
#include "grid/data/cellstream/TCellStream.h"
#include "grid/data/cellstream/TCellStreamReader.h"
#include "grid/data/clipboard/PasteReach.h"
#include "grid/data/clipboard/PastedText.h"
#include "grid/data/clipboard/TGridClipboard.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/editing/selection/TGridSelecting.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/structure/TGridStructure.h"
#include "grid/settings/TDragDropSettings.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/support/OnExit.h"
#include "grid/support/TIntList.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TImage.h"
#include "platform/graphics/TPicture.h"

#include <string>

namespace skelda::grid {

namespace {

// A drop stores only into cells the user sees and edits; whole rows bring their labels too.
TPasteReach DropReach(bool WholeRows)
{
    // Without whole rows, the drop reach is used, which stores only into shown, editable cells.
    return WholeRows ? TPasteReach::WholeRows : TPasteReach::Drop;
}

}  // namespace

// Each row, column and scroll change runs inside FireAlive and returns its result, so the caller
// can tell whether the grid came through the change.
bool TDragDropHostAdapter::SetRowCount(int Value)
{
    return FGrid.FireAlive([&] { FGrid.SetRowCount(Value); });
}
bool TDragDropHostAdapter::SetColCount(int Value)
{
    return FGrid.FireAlive([&] { FGrid.SetColCount(Value); });
}
bool TDragDropHostAdapter::FixedRowAlways() const { return FState.FixedRowAlways; }
bool TDragDropHostAdapter::SetTopRow(TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.SetTopRow(ARow.Index()); });
}

bool TDragDropHostAdapter::SetLeftCol(TShownCol ACol)
{
    return FGrid.FireAlive([&] { FGrid.SetLeftCol(ACol.Index()); });
}
bool TDragDropHostAdapter::RowSelectGrid() const { return FGrid.GetOptions().Contains(plat::goRowSelect); }
bool TDragDropHostAdapter::DisjunctRowSelect() const { return FState.MouseActions->GetDisjunctRowSelect(); }

plat::TGridCoord TDragDropHostAdapter::CellAtClient(plat::TPoint ClientPt)
{
    plat::TGridCoord Cell;
    // MouseToCell writes the column and row through its out parameters into a default-constructed
    // coordinate.
    FGrid.MouseToCell(ClientPt.X, ClientPt.Y, Cell.X, Cell.Y);
    return Cell;
}

plat::TPoint TDragDropHostAdapter::ScreenToClient(plat::TPoint ScreenPt) const
{
    return FGrid.ScreenToClient(ScreenPt);
}

plat::TPoint TDragDropHostAdapter::ClientToScreen(plat::TPoint ClientPt) const
{
    return FGrid.ClientToScreen(ClientPt);
}

plat::TRect TDragDropHostAdapter::CellRect(TShownCol ACol, TShownRow ARow)
{
    return FGrid.CellRect(ACol.Index(), ARow.Index());
}

int TDragDropHostAdapter::TimerTicks() const { return FGrid.GetTimerTicks(); }

void TDragDropHostAdapter::SetTimerTicks(int Value)
{
    // Reads go through the grid's GetTimerTicks, while this write goes straight to the shared
    // state.
    FState.TimerTicks = Value;
}

const TDragDropSettings& TDragDropHostAdapter::DragDropSettings() const { return *FState.DragDropSettings; }
bool TDragDropHostAdapter::Designing() const { return FGrid.ComponentState().Contains(plat::csDesigning); }

plat::HWND TDragDropHostAdapter::GridWindowHandle()
{
    return plat::WindowHandleOf(FGrid);
}

void TDragDropHostAdapter::SetSelection(const plat::TGridRect& ARect) { FGrid.SetSelection(ARect); }

plat::TGridRect TDragDropHostAdapter::DropSelection() const
{
    return FGrid.FMouse->DropSelection;
}

void TDragDropHostAdapter::SetDropSelection(const plat::TGridRect& ARect)
{
    FGrid.FMouse->DropSelection = ARect;
}

bool TDragDropHostAdapter::InsertRows(TShownRow ARow, int RCount, bool UpdateCellControls)
{
    return FGrid.FireAlive([&] { FGrid.InsertRows(ARow.Index(), RCount, UpdateCellControls); });
}

bool TDragDropHostAdapter::RemoveRows(TShownRow ARow, int RCount)
{
    return FGrid.FireAlive([&] { FGrid.RemoveRows(ARow.Index(), RCount); });
}

bool TDragDropHostAdapter::RemoveRowsAt(const std::vector<TShownRow>& ASortedRows)
{
    // The rows must already be sorted, as the parameter name demands. The extra true is passed on
    // to the structure's RemoveRowsAt.
    return FGrid.FireAlive([&] { FGrid.FStructure->Lines.RemoveRowsAt(ASortedRows, true); });
}

std::vector<int> TDragDropHostAdapter::LineFields(std::string_view Text)
{
    // The result holds one entry per line that SplitPastedText yields, each entry being the number
    // of fields in that line.
    std::vector<int> Fields;
    for (const TPastedLine& Line : SplitPastedText(Text))
        Fields.push_back(static_cast<int>(Line.Fields.size()));
    return Fields;
}

// The column-order list holds, for each real column, the column it was before any move.
TRealCol TDragDropHostAdapter::ColumnOrderPosition(int AOriginalCol) const
{
    const TIntList* Order = FState.ColumnOrder.get();
    // With no list or an empty one, no column has moved, so the original index is its position.
    if (!Order || Order->Count() == 0)
        return TRealCol(AOriginalCol);
    // This is a linear search for the position that holds the original column. For example, with
    // the list [2, 0, 1] the original column 0 is found at position 1.
    for (int Position = 0; Position < Order->Count(); ++Position)
        if (Order->GetValue(Position) == AOriginalCol)
            return TRealCol(Position);
    // An original column absent from the list falls back to position 0.
    return TRealCol(0);
}

void TDragDropHostAdapter::UnHideColumn(TRealCol ACol) { FGrid.UnHideColumn(ACol.Index()); }

bool TDragDropHostAdapter::TakesEdits() const
{
    // The rule the grid's paste refuses by, so that a drag shows no-drop where a paste stores nothing.
    return FGrid.GetOptions().Contains(plat::goEditing) || FGrid.Navigation().GetAllowClipboardAlways() ||
           FGrid.MouseActions().GetRangeSelectAndEdit();
}

bool TDragDropHostAdapter::PasteStoresAt(TShownCol ACol, TShownRow ARow, bool WholeRows)
{
    // The rule the grid's paste stores a dropped field by.
    return grid::PasteStoresAt(*this, ACol, ARow, DropReach(WholeRows), FGrid.Navigation().GetAllowClipboardAlways());
}

// The grid's editors, and the library grid's own, which ranges selected with RangeSelectAndEdit
// open.
bool TDragDropHostAdapter::CloseEditor()
{
    // The in-place editor is hidden first, and editor mode is switched off only if it is still on.
    return FGrid.FireAlive([this] {
        FGrid.HideInplaceEdit();
        if (FGrid.GetEditorMode())
            FGrid.SetEditorMode(false);
    });
}

bool TDragDropHostAdapter::PasteInsertsRows() const
{
    return FGrid.Navigation().GetClipboardPasteAction() == paInsert;
}

TDropPasted TDragDropHostAdapter::PasteTextAt(TShownCol ACol, TShownRow ARow, std::string_view Text,
                                              const TDraggedCells* Own, bool WholeRows)
{
    TNavigation& Navigation = FGrid.Navigation();
    const TClipboardPasteAction Action = Navigation.GetClipboardPasteAction();
    // The replace action is forced so that the paste overwrites cells at the drop point whatever
    // the owner has configured; Restore puts the configured action back when this call ends.
    Navigation.SetClipboardPasteAction(paReplace);
    TOnExit Restore([&Navigation, Action] { Navigation.SetClipboardPasteAction(Action); });
    TTextPaste::TPasted Pasted = FGrid.FClipboard->PasteText(ACol, ARow, Text, Own, DropReach(WholeRows));
    // When the paste reports the grid not alive, the restore is dismissed, so Navigation is not
    // written after that point.
    if (!Pasted.Alive)
        Restore.Dismiss();
    // Field count, stored count, liveness and stored positions are handed over unchanged; StoredAt
    // is moved, not copied.
    return {Pasted.Fields, Pasted.Stored, Pasted.Alive, std::move(Pasted.StoredAt)};
}

bool TDragDropHostAdapter::RowPicked(TShownRow ARow) const { return FGrid.FSelection->ShownRowPicked(ARow); }

std::string TDragDropHostAdapter::DragFieldText(TShownCol ACol, TShownRow ARow)
{
    return FGrid.FSelecting->Queries.ClipboardCellText(ACol, ARow);
}

std::string TDragDropHostAdapter::FieldValue(std::string_view Field)
{
    return PastedFieldText(Field, FGrid.GetExcelClipboardFormat());
}

std::string TDragDropHostAdapter::HeldText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetRawCell(ACol.Index(), ARow.Index());
}

std::string TDragDropHostAdapter::ShownText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellText(ACol.Index(), ARow.Index());
}

std::string TDragDropHostAdapter::SavedText(TRealCol ACol, TShownRow ARow)
{
    std::string Saved;
    FGrid.SaveCell(ACol.Index(), ARow.Index(), Saved);
    return Saved;
}

bool TDragDropHostAdapter::HasRecord(TRealCol ACol, TShownRow ARow) const
{
    return FGrid.FindCellProperties(ACol.Index(), ARow.Index()) != nullptr;
}

void TDragDropHostAdapter::WriteCellStream(const TDragCells& Cells, plat::TMemoryStream& Stream)
{
    FGrid.FCellStream->SaveLinesToBinStream(Cells.Cols, Cells.Rows, Stream);
}

// The grid's own clearing empties each run of neighbouring real columns of a row, records first,
// and tells the owner; it takes shown columns while SaveHiddenCells, and a hidden column's cell is
// emptied here then.
bool TDragDropHostAdapter::ClearCells(const std::vector<TStoredCell>& ACells)
{
    const bool ShownCols = FGrid.GetSaveHiddenCells();
    // Without SaveHiddenCells, neighbouring real columns in one row are joined into runs. For
    // example, cells at columns 3, 4, 5 and 7 of one row give the run 3 to 5 and the run 7, which
    // means two ClearRect calls. With SaveHiddenCells, each cell is cleared on its own.
    for (std::size_t First = 0; First < ACells.size();) {
        const TStoredCell Start = ACells[First];
        std::size_t Last = First;
        while (!ShownCols && Last + 1 < ACells.size() && ACells[Last + 1].Row == Start.Row &&
               ACells[Last + 1].Col == ACells[Last].Col + 1)
            ++Last;
        const int Row = Start.Row.Index();
        const bool Alive = FGrid.FireAlive([&] {
            if (!ShownCols) {
                FGrid.ClearRect(Start.Col.Index(), Row, ACells[Last].Col.Index(), Row);
            } else if (!IsHidden(Start.Col)) {
                // A shown cell is cleared through the grid's ClearRect at its shown column.
                const int Col = ToShown(Start.Col).Index();
                FGrid.ClearRect(Col, Row, Col, Row);
            } else {
                // A hidden column has no shown index for ClearRect, so its record is freed, its
                // text emptied and the change reported, all at the real column.
                FGrid.FreeCellProperties(Start.Col.Index(), Row, Start.Col.Index(), Row);
                FGrid.SetCellText(Start.Col.Index(), Row, "");
                FGrid.CellsChanged({Start.Col.Index(), Row, Start.Col.Index(), Row});
            }
        });
        // The loop stops at the first call FireAlive reports false for, and later cells stay
        // uncleared.
        if (!Alive)
            return false;
        First = Last + 1;
    }
    return true;
}

TStreamBlock TDragDropHostAdapter::CellStreamBlock(const plat::TMemoryStream& Stream)
{
    std::size_t Consumed = 0;
    // Only the header and the first cell are used; Consumed is discarded.
    const TCellStreamContent Content = TCellStreamReader::Read(Stream.Bytes(), Consumed);
    // An empty stream gives a first column of 0.
    const int FirstCol = Content.Cells.empty() ? 0 : Content.Cells.front().Col;
    return {Content.Header.ColCount, Content.Header.RowCount, TRealCol(FirstCol)};
}

TDropPasted TDragDropHostAdapter::PasteCellsAt(TStoredCell ATopLeft, const plat::TMemoryStream& Stream,
                                               bool WholeRows, bool Opened)
{
    const std::vector<std::uint8_t>& Bytes = Stream.Bytes();
    // Opened counts only when whole rows are dropped, where it selects the opened-rows reach.
    const TPasteReach Reach = WholeRows && Opened ? TPasteReach::OpenedRows : DropReach(WholeRows);
    TStreamPaste::TPasted Pasted = FGrid.FClipboard->PasteCellStream(
        ATopLeft, {reinterpret_cast<const char*>(Bytes.data()), Bytes.size()}, Reach);
    return {Pasted.Cells, Pasted.Stored, Pasted.Alive, std::move(Pasted.StoredAt)};
}

TDropPasted TDragDropHostAdapter::PasteCellAt(TShownCol ACol, TShownRow ARow, const std::string& Value)
{
    // A check box would take the text as its state: the text would arrive nowhere.
    if (FGrid.HasCheckBox(ToReal(ACol).Index(), ARow.Index()))
        return {1, 0, true};
    const TCellPasted Pasted = FGrid.FClipboard->PasteIntoCell(ACol, ARow, Value);
    // One field is always counted. It is stored only when Taken, and the grid is reported not
    // alive only when Freed.
    return {1, Pasted == TCellPasted::Taken ? 1 : 0, Pasted != TCellPasted::Freed};
}

void TDragDropHostAdapter::LoadFromCSV(const std::string& FileName, int MaxRows)
{
    FGrid.LoadFromCSV(FileName, MaxRows);
}

void TDragDropHostAdapter::LoadFromXLS(const std::string& FileName) { FGrid.LoadFromXLS(FileName); }

void TDragDropHostAdapter::MoveColumnEnhanced(TShownCol AFrom, TShownCol ATo)
{
    // Enhanced moving is forced on for this one move, and the previous setting is put back on both
    // a normal return and an exception.
    const bool Enhanced = FGrid.GetEnhRowColMove();
    FGrid.SetEnhRowColMove(true);
    try {
        FGrid.MoveColumn(AFrom.Index(), ATo.Index());
    } catch (...) {
        FGrid.SetEnhRowColMove(Enhanced);
        throw;
    }
    FGrid.SetEnhRowColMove(Enhanced);
}

void TDragDropHostAdapter::PlaceArrow(TArrowDirection Dir, plat::TPoint ScreenPt) { FGrid.PlaceArrow(Dir, ScreenPt); }
void TDragDropHostAdapter::HideArrow(TArrowDirection Dir) { FGrid.HideArrow(Dir); }

void TDragDropHostAdapter::HideMoveButton()
{
    if (THeaderDragButton* Button = FState.MoveButton)
        Button->SetVisible(false);
}

plat::TPoint TDragDropHostAdapter::CursorPos() const
{
    return plat::GetCursorPos();
}

void TDragDropHostAdapter::PlaceDragImage(plat::TPoint ScreenPt)
{
    if (plat::TCustomForm* Form = FState.MoveForm)
        Form->SetBounds(ScreenPt.X, ScreenPt.Y, Form->GetWidth(), Form->GetHeight());
}

void TDragDropHostAdapter::PlaceHeaderButton(plat::TPoint ScreenPt)
{
    THeaderDragButton* Button = FState.MoveButton;
    if (!Button)
        return;
    const plat::TPoint P = FGrid.ScreenToClient(ScreenPt);
    // The button is placed so that its bottom edge sits at the given point, in grid client
    // coordinates.
    Button->SetBounds(P.X, P.Y - Button->GetHeight(), Button->GetWidth(), Button->GetHeight());
}

void TDragDropHostAdapter::FreeDragImage()
{
    // The state is set to null before the delete, so it never holds the deleted form.
    delete std::exchange(FState.MoveForm, nullptr);
}

const plat::TBitmap* TDragDropHostAdapter::TakeDragPicture()
{
    plat::TCustomForm* Form = FState.MoveForm;
    if (!Form)
        return nullptr;
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        // The first TImage among the form's components supplies the picture, and the form is
        // hidden before that picture is returned.
        if (auto* Image = dynamic_cast<plat::TImage*>(Form->Components(I))) {
            Form->Hide();
            return &Image->Picture().Bitmap();
        }
    }
    // Returns null when there is no form or the form has no image.
    return nullptr;
}

bool TDragDropHostAdapter::OleDragOver(int ARow, int ACol, bool& Allow)
{
    // As with the other OLE events, an unassigned handler counts as true without a call, and Allow
    // lets the handler refuse the drop.
    return !FGrid.OnOleDragOver || FGrid.FireAlive([&] { FGrid.OnOleDragOver(&FGrid, ARow, ACol, Allow); });
}

bool TDragDropHostAdapter::OleDrop(int ARow, int ACol, const std::string& Data, bool& Allow)
{
    return !FGrid.OnOleDrop || FGrid.FireAlive([&] { FGrid.OnOleDrop(&FGrid, ARow, ACol, Data, Allow); });
}

bool TDragDropHostAdapter::OleDropped(const plat::TGridRect& ARect)
{
    return !FGrid.OnOleDropped || FGrid.FireAlive([&] { FGrid.OnOleDropped(&FGrid, ARect); });
}

bool TDragDropHostAdapter::OleDropCol(int ARow, int ACol, int DropCol)
{
    return !FGrid.OnOleDropCol || FGrid.FireAlive([&] { FGrid.OnOleDropCol(&FGrid, ARow, ACol, DropCol); });
}

bool TDragDropHostAdapter::OleDropFile(int ARow, int ACol, const std::string& FileName, bool& Allow)
{
    return !FGrid.OnOleDropFile || FGrid.FireAlive([&] { FGrid.OnOleDropFile(&FGrid, ARow, ACol, FileName, Allow); });
}

bool TDragDropHostAdapter::OleDropURL(int ARow, int ACol, const std::string& URL, bool& Allow)
{
    return !FGrid.OnOleDropURL || FGrid.FireAlive([&] { FGrid.OnOleDropURL(&FGrid, ARow, ACol, URL, Allow); });
}

}  // namespace skelda::grid
