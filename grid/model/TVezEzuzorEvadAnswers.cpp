// The answers of more than a line that several of the parts' host adapters (grid/model/hosts/)
// give alike, written once.

#include "grid/model/TVezEzuzorEvad.h"

#include "foundation/text/NumberTexts.h"
#include "grid/cells/TVezGridUndoRedo.h"
#include "grid/data/textformat/TCellExchange.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hidden/THiddenLines.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/standard/TScrollBar.h"
#include "platform/core/TStrings.h"
#include "platform/grids/TGridCellStore.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

// Moves the grid named in the sync settings to the given shown column and row, each axis only when
// its selection flag is on and the index is below that grid's count. A column of 7 against a grid
// of 5 columns leaves its column alone while its row may still move. A sync target that is not a
// TVezEzuzorEvad, or none at all, does nothing.
void TVezEzuzorEvad::SyncGridTo(TShownCol ACol, TShownRow ARow)
{
    const TSyncGrid& Sync = *FState->SyncGrid;
    auto* Other = dynamic_cast<TVezEzuzorEvad*>(Sync.GetGrid());
    if (!Other)
        return;
    if (Sync.GetSelectionColumn() && ACol.Index() < Other->GetColCount())
        Other->SetCol(ACol.Index());
    if (Sync.GetSelectionRow() && ARow.Index() < Other->GetRowCount())
        Other->SetRow(ARow.Index());
}

plat::TAlignment TVezEzuzorEvad::CellHAlignment(TRealCol ACol, TShownRow ARow)
{
    // Left and top are the answers when the alignment call leaves the values as they are; only the
    // horizontal one is returned and the vertical one is dropped.
    plat::TAlignment HAlign = plat::taLeftJustify;
    TVAlignment VAlign = vtaTop;
    GetCellAlignment(ACol.Index(), ARow.Index(), HAlign, VAlign);
    return HAlign;
}

int TVezEzuzorEvad::CellIntValue(TRealCol ACol, TShownRow ARow)
{
    int Value = 0;
    // Text the conversion rejects reads as 0, so an empty or non-numeric cell and a cell holding 0
    // give the same answer.
    return TryCellTextToInt(GetCellText(ACol.Index(), ARow.Index()), Value) ? Value : 0;
}

double TVezEzuzorEvad::CellFloatValue(TRealCol ACol, TShownRow ARow)
{
    double Value = 0;
    // An explicit 0 is returned on failure, so whatever the conversion left in Value is not used.
    return TryCellTextToFloat(GetCellText(ACol.Index(), ARow.Index()), Value) ? Value : 0;
}

plat::TRect TVezEzuzorEvad::CellScrollBarBounds() const
{
    const plat::TScrollBar* Bar = FState->ScrollBar;
    // Without a scroll bar the answer is an empty rectangle, and the visibility check below
    // answers false, so callers need no null test.
    return Bar ? Bar->GetBoundsRect() : plat::TRect{};
}

bool TVezEzuzorEvad::CellScrollBarVisible() const
{
    const plat::TScrollBar* Bar = FState->ScrollBar;
    return Bar && Bar->GetVisible();
}

// Radio buttons lie at the shown row, check boxes are kept by real row: a hidden row's box is
// reached in its parked row.
bool TVezEzuzorEvad::CheckBoxState(TShownCol ACol, TShownRow ARow)
{
    // The column is mapped once and used for both lookups. A radio button in the cell answers true
    // whatever its own checked state, and only otherwise is the check box read. The lookup's
    // result is not tested, so State starts false for a cell whose lookup leaves it untouched.
    const int RealCol = RealColIndex(ACol.Index());
    if (HasRadioButton(RealCol, ARow.Index()))
        return true;
    bool State = false;
    GetCheckBoxState(RealCol, RealRowIndex(ARow.Index()), State);
    return State;
}

TImageChangeEvent TVezEzuzorEvad::ImageChangeHandler()
{
    // The handler captures this, so it must not be called once the grid is gone.
    return [this](plat::TObject* List, int ACol, int ARow) { MultiImageChanged(List, ACol, ARow); };
}

void TVezEzuzorEvad::FocusIfPossible()
{
    if (CanFocus())
        SetFocus();
}

TGridHtmlRoles TVezEzuzorEvad::HtmlRoles(TShownCol ACol, TShownRow ARow)
{
    const TShownCell Cell{ACol, ARow};
    TGridHtmlRoles Roles;
    Roles.BiDiMode = static_cast<std::uint8_t>(GetBiDiMode());
    Roles.Window = plat::WindowHandleOf(*this);
    Roles.Container = GetPictureContainer();
    Roles.Cache = &ImageCache();
    // Only the cell under the mouse carries the hovered link; every other cell gets -1.
    Roles.HoverAnchor = FState->HoverCell == Cell ? FState->HoverLink : -1;
    Roles.UnderlineOnHover = GetURLUnderlineOnHover();
    Roles.BlinkVisible = GetGridBlink();
    // The held point is set only while Ctrl is down over this very cell, as the cursor position
    // converted to client coordinates.
    if (FMouse->CtrlDown && FMouse->CtrlXY == plat::TPoint{ACol.Index(), ARow.Index()})
        Roles.HeldAt = ScreenToClient(plat::GetCursorPos());
    Roles.Layouts = &HtmlLayouts();
    return Roles;
}

TGridHtmlRoles TVezEzuzorEvad::PrintHtmlRoles()
{
    // Print roles leave hover, held point and blink at their defaults and add the image list and
    // link colour instead.
    TGridHtmlRoles Roles;
    Roles.BiDiMode = static_cast<std::uint8_t>(GetBiDiMode());
    Roles.Window = plat::WindowHandleOf(*this);
    Roles.Container = GetPictureContainer();
    Roles.Cache = &ImageCache();
    Roles.Images = GetGridImages();
    Roles.LinkColor = GetURLColor();
    return Roles;
}

void TVezEzuzorEvad::PlaceArrow(TArrowDirection ADirection, plat::TPoint AScreenPt)
{
    TArrowWindow* Arrow = FState->Arrows[ADirection];
    // An arrow that was never made is skipped; placing keeps the window's own size and only moves
    // it to the screen point before showing it.
    if (!Arrow)
        return;
    Arrow->SetBounds(AScreenPt.X, AScreenPt.Y, Arrow->GetWidth(), Arrow->GetHeight());
    Arrow->SetVisible(true);
}

void TVezEzuzorEvad::HideArrow(TArrowDirection ADirection)
{
    if (TArrowWindow* Arrow = FState->Arrows[ADirection])
        Arrow->SetVisible(false);
}

std::string TVezEzuzorEvad::CheckTrueText(TRealCol ACol, TShownRow ARow)
{
    std::string Value = FState->CheckTrue;
    GetCheckTrue(ACol.Index(), ARow.Index(), Value);
    return Value;
}

std::string TVezEzuzorEvad::CheckFalseText(TRealCol ACol, TShownRow ARow)
{
    std::string Value = FState->CheckFalse;
    GetCheckFalse(ACol.Index(), ARow.Index(), Value);
    return Value;
}

void TVezEzuzorEvad::InvalidateShownCells(const plat::TGridRect& AShownCells)
{
    const int LastCol = GetLeftCol() + GetVisibleColCount();
    const int LastRow = GetTopRow() + GetVisibleRowCount();
    // Cells below the fixed count keep their own start, scrolled cells are clipped to the first
    // scrolled one, and the far edges to the last visible and last existing index. With LeftCol 5,
    // one fixed column and 4 visible, columns 3 to 12 of a grid of 20 become 5 to 9.
    const int Left = std::max(AShownCells.Left, AShownCells.Left < GetFixedCols() ? 0 : GetLeftCol());
    const int Top = std::max(AShownCells.Top, AShownCells.Top < GetFixedRows() ? 0 : GetTopRow());
    const int Right = std::min({AShownCells.Right, LastCol, GetColCount() - 1});
    const int Bottom = std::min({AShownCells.Bottom, LastRow, GetRowCount() - 1});
    if (Left > Right || Top > Bottom)
        return;
    const plat::TRect First = CellRect(Left, Top);
    const plat::TRect Last = CellRect(Right, Bottom);
    // The selection rectangle is drawn over the cells' edges.
    constexpr int EdgePx = 2;
    // Taking min and max over both corner cells keeps the rectangle right whichever of them lies
    // to the left or above.
    InvalidateRect({std::min(First.Left, Last.Left) - EdgePx, std::min(First.Top, Last.Top) - EdgePx,
                    std::max(First.Right, Last.Right) + EdgePx, std::max(First.Bottom, Last.Bottom) + EdgePx});
}

std::string TVezEzuzorEvad::HiddenRowSaveText(TRealCol ACol, TRealRow ARow) const
{
    // A hidden row without stored strings, or a column past its count, yields empty text, which
    // still goes through the save-kind conversion with the grid's HTML and RTF flags.
    const plat::TStrings* Cells = GetHiddenRowStrings(ARow.Index());
    std::string Text = Cells && ACol.Index() < Cells->Count() ? Cells->GetStrings(ACol.Index()) : std::string();
    return SavedTextOfKind(std::move(Text), GetSaveWithHTML(), GetSaveWithRTF());
}

namespace {

// The two overloads let one template walk shown or real columns: a shown column goes through the
// hidden-line map, a real one is used as given.
TRealCol StoredCol(const THiddenLines& AHidden, TShownCol ACol) { return AHidden.ToReal(ACol); }
TRealCol StoredCol(const THiddenLines&, TRealCol ACol) { return ACol; }

}  // namespace

// Only what the store holds is visited: rows it never reached and columns beyond its extent hold
// nothing to empty. The real columns of either space ascend with it.
template <class TCol>
void TVezEzuzorEvad::ClearStoredTextsOf(TCol AFirst, TCol ALast, TShownRow ATop, TShownRow ABottom)
{
    const plat::TGridCellStore& Store = CellStore();
    // Rows are clamped to 0 and to the last row the store reaches: with ATop -3, ABottom 10 and a
    // row extent of 6, rows 0 to 5 are visited.
    const int LastRow = std::min(ABottom.Index(), Store.RowExtent() - 1);
    for (int R = std::max(ATop.Index(), 0); R <= LastRow; ++R) {
        const plat::TGridRow* Row = Store.FindRow(R);
        if (!Row)
            continue;
        for (TCol RangeCol(std::max(AFirst.Index(), 0)); RangeCol <= ALast; ++RangeCol) {
            const TRealCol Col = StoredCol(*FHidden, RangeCol);
            // As the real columns ascend, the first one past the store's column extent ends the
            // row.
            if (Col.Index() >= Store.ColExtent())
                break;
            if (const plat::TGridCell* Cell = Store.FindCell(*Row, Col.Index()); Cell && !Cell->Text.empty()) {
                // The old text is kept before the cell is emptied; only cells holding non-empty
                // text are touched.
                KeepStoredText(Col, TShownRow(R));
                SetRawCell(Col.Index(), R, std::string());
                // The row is looked up again so the next cells are read from the store as it
                // stands after the write, not through the pointer taken before it.
                Row = Store.FindRow(R);
            }
        }
    }
}

void TVezEzuzorEvad::ClearStoredTexts(TShownCol AFirst, TShownCol ALast, TShownRow ATop, TShownRow ABottom)
{
    ClearStoredTextsOf(AFirst, ALast, ATop, ABottom);
}

void TVezEzuzorEvad::ClearStoredTexts(TRealCol AFirst, TRealCol ALast, TShownRow ATop, TShownRow ABottom)
{
    ClearStoredTextsOf(AFirst, ALast, ATop, ABottom);
}

void TVezEzuzorEvad::RecordTextChange(TRealCol ACol, TShownRow ARow, const std::string& AOldText,
                                      const std::string& ANewText)
{
    // Without an undo/redo object nothing is recorded; the column passed on is real and the row
    // shown.
    if (TVezGridUndoRedo* Undo = GetUndoRedo())
        Undo->RegisterChange(ACol.Index(), ARow.Index(), AOldText, ANewText);
}

}  // namespace skelda::grid
