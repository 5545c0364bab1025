// The grid's scroll bars: their look and thumbs, the scroll messages of the window bars and of
// the in-cell scroll bar, the thumb-drag hint, the metro bars and drag scrolling; the flat bars
// and drag scrolling forward to TGridScrolling (grid/model/scrolling).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/controls/THTMLHintWindow.h"
#include "grid/controls/TScrollControl.h"
#include "grid/model/hosts/TScrollControlHostAdapter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/scrolling/TGridScrolling.h"
#include "grid/settings/TBackGround.h"
#include "grid/settings/TSearchFooter.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/ScrollBarCodes.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/standard/TScrollBar.h"
#include "platform/graphics/TBitmap.h"

#include <cstdint>

namespace skelda::grid {

// These flat-bar and drag-scroll members only forward to the parts in FScrolling. This file keeps
// none of their state.
void TVezEzuzorEvad::InitFlatScrollBars() { FScrolling->Flat.Init(); }
void TVezEzuzorEvad::DoneFlatScrollBars() { FScrolling->Flat.Done(); }
bool TVezEzuzorEvad::GetFlatScrollBars() const { return FScrolling->Flat.IsFlat(); }
void TVezEzuzorEvad::SetFlatScrollInfo(int ABar, const plat::SCROLLINFO& AInfo, bool ARedraw)
{
    FScrolling->Flat.SetInfo(ABar, AInfo, ARedraw);
}
void TVezEzuzorEvad::SetFlatScrollProp(unsigned AIndex, std::intptr_t AValue, bool ARedraw)
{
    FScrolling->Flat.SetProp(AIndex, AValue, ARedraw);
}
void TVezEzuzorEvad::ApplyScrollStyle() { FScrolling->Flat.ApplyStyle(); }
void TVezEzuzorEvad::ApplyScrollColor() { FScrolling->Flat.ApplyColor(); }
void TVezEzuzorEvad::ApplyScrollWidth() { FScrolling->Flat.ApplyWidth(); }
void TVezEzuzorEvad::UpdateFlatScrollBars() { FScrolling->Flat.Update(); }
TDragScrollDirection TVezEzuzorEvad::GetDragScrollDirection() const { return FScrolling->DragScroll.Direction(); }
bool TVezEzuzorEvad::GetDragScrolling() const { return FScrolling->DragScroll.Scrolling(); }

namespace {

// Thickness of the metro bars.
constexpr int ScrollControlPx = 6;
// The thumb-drag hint wraps at this width and sits this far right of the mouse.
constexpr int ScrollHintMaxWidthPx = 100;
constexpr int ScrollHintOffsetPx = 10;

// This is true when hints are on for both bars or for the one asked about. For example, shVertical
// with AVertical false gives false, so the horizontal bar shows no hint.
bool HintsFor(TScrollHintType Hints, bool AVertical)
{
    return Hints == shBoth || Hints == (AVertical ? shVertical : shHorizontal);
}

}  // namespace

// ---- Properties -----------------------------------------------------------------------------

void TVezEzuzorEvad::SetScrollType(TScrollType Value)
{
    // Flat bars are set up only when the type actually changes. ssFlat and ssEncarta initialise
    // and update them, and every other type tears them down. ApplyScrollStyle still runs when
    // Value equals the current type.
    if (FState->ScrollType != Value) {
        FState->ScrollType = Value;
        if (Value == ssFlat || Value == ssEncarta) {
            InitFlatScrollBars();
            UpdateFlatScrollBars();
        } else {
            DoneFlatScrollBars();
        }
        // Both branches need a window handle. Switching to ssMetro before the handle exists builds
        // no metro bars here. Leaving metro, when a metro bar exists, frees both bars and gives
        // back both window bars.
        if (HandleAllocated() && Value == ssMetro) {
            CreateScrollControls();
            SetScrollBars(plat::ssNone);
        } else if (HandleAllocated() && (FState->ScrollControls[0] || FState->ScrollControls[1])) {
            FreeScrollControls();
            SetScrollBars(plat::ssBoth);
        }
    }
    ApplyScrollStyle();
}

void TVezEzuzorEvad::SetScrollColor(plat::TColor Value)
{
    FState->ScrollColor = Value;
    ApplyScrollColor();
}

void TVezEzuzorEvad::SetScrollWidth(int Value)
{
    FState->ScrollWidth = Value;
    ApplyScrollWidth();
}

// Turning the thumbs back to fixed ones gives both window bars their plain range again, also
// when the bars are not flat: a page left behind would keep the thumbs sized.
void TVezEzuzorEvad::SetScrollProportional(bool Value)
{
    FState->ScrollProportional = Value;
    // Turning proportional thumbs on recomputes both bars from the current sizes and returns
    // early, so the reset loop below runs only when turning them off.
    if (Value) {
        UpdateVScrollBar();
        UpdateHScrollBar();
        return;
    }
    // Flat bars are dropped here only under ssNormal. ssFlat and ssEncarta keep theirs.
    if (GetFlatScrollBars() && FState->ScrollType == ssNormal)
        DoneFlatScrollBars();
    for (int Bar : {plat::SB_HORZ, plat::SB_VERT}) {
        plat::TGridScrollInfo Info = GetScrollInfo(Bar);
        // A bar whose Page is already 0 has a fixed thumb and is left untouched.
        if (Info.Page == 0)
            continue;
        // A bar with a range is given ThumbPosMax as its maximum, and an empty bar stays at 0. For
        // example, Max 250 with Page 20 becomes Max ThumbPosMax with Page 0.
        Info.Max = Info.Max > 0 ? ThumbPosMax : 0;
        Info.Page = 0;
        SetScrollInfo(Bar, Info);
    }
}

// ---- The bars as sizing and zooming keep them up to date ------------------------------------

void TVezEzuzorEvad::UpdateVScrollBar()
{
    FScrolling->Proportional.UpdateVertical();
}

void TVezEzuzorEvad::UpdateHScrollBar()
{
    FScrolling->Proportional.UpdateHorizontal();
}

void TVezEzuzorEvad::ShowFlatScrollBar(int ABar, bool AShow)
{
    FScrolling->Flat.Show(ABar, AShow);
}

void TVezEzuzorEvad::SyncFlatVScrollBar()
{
    FScrolling->Flat.SyncVertical();
}

void TVezEzuzorEvad::SyncFlatHScrollBar()
{
    FScrolling->Flat.SyncHorizontal();
}

bool TVezEzuzorEvad::GetScrollLock() const
{
    return FState->ScrollLock;
}

void TVezEzuzorEvad::SetScrollLock(bool Value)
{
    FState->ScrollLock = Value;
}

// ---- The thumb-drag hint --------------------------------------------------------------------

THTMLHintWindow* TVezEzuzorEvad::ScrollHintWindow() const
{
    return FState->ScrollHintWindow;
}

bool TVezEzuzorEvad::GetScrollHintShown() const
{
    return FState->ScrollHintShown;
}

void TVezEzuzorEvad::ShowScrollHint(const std::string& APrefix, int ALine)
{
    // Without a hint window nothing is shown and ScrollHintShown is not set.
    THTMLHintWindow* Window = FState->ScrollHintWindow;
    if (!Window)
        return;
    std::string Text = APrefix + std::to_string(ALine);
    // If the owner's OnScrollHint frees the grid, the method returns before touching the window or
    // FState.
    if (OnScrollHint && !FireAlive([&] { OnScrollHint(this, ALine, Text); }))
        return;
    // The hint's size is measured at the fixed maximum width and then moved to the cursor. For
    // example, a rect of (0,0,60,18) with the cursor at (400,300) becomes (410,300,470,318).
    plat::TRect Rect = Window->CalcHintRect(ScrollHintMaxWidthPx, Text, nullptr);
    const plat::TPoint Cursor = plat::GetCursorPos();
    Rect = plat::Rect(Rect.Left + Cursor.X + ScrollHintOffsetPx, Rect.Top + Cursor.Y,
                      Rect.Right + Cursor.X + ScrollHintOffsetPx, Rect.Bottom + Cursor.Y);
    Window->SetColor(FState->HintColor);
    Window->ActivateHint(Rect, Text);
    // HideScrollHint reads this flag and releases the window handle only when it is set.
    FState->ScrollHintShown = true;
}

void TVezEzuzorEvad::HideScrollHint()
{
    // A hide without an earlier show does nothing, so ENDSCROLL messages with no preceding
    // THUMBTRACK leave the window alone.
    if (!FState->ScrollHintShown)
        return;
    FState->ScrollHintShown = false;
    if (FState->ScrollHintWindow)
        FState->ScrollHintWindow->ReleaseHandle();
}

// ---- Scroll messages ------------------------------------------------------------------------

plat::TGridRect TVezEzuzorEvad::BackgroundCells() const
{
    // This gives the cell range a fixed background picture covers, or all -1 when the display is
    // not bdFixed or there is no picture. The picture's two corners are mapped to cells. A far
    // corner that falls outside any cell maps to a negative value and is replaced by the last
    // column or row.
    const TBackGround& Back = *FState->BackGround;
    const plat::TBitmap& Picture = Back.Bitmap();
    if (Back.GetDisplay() != bdFixed || Picture.GetEmpty())
        return {-1, -1, -1, -1};
    const plat::TGridCoord From = MouseCoord(Back.GetLeft(), Back.GetTop());
    const plat::TGridCoord To =
        MouseCoord(Back.GetLeft() + Picture.GetWidth() - 1, Back.GetTop() + Picture.GetHeight() - 1);
    return {From.X, From.Y, To.X < 0 ? GetColCount() - 1 : To.X, To.Y < 0 ? GetRowCount() - 1 : To.Y};
}

void TVezEzuzorEvad::RepaintBackgroundCells(const plat::TGridRect& Before)
{
    const plat::TGridRect After = BackgroundCells();
    // When the covered cells did not change nothing is repainted. Otherwise both the old and the
    // new range are repainted, so the picture is cleared from the cells it left and drawn where it
    // now lies. A range with a negative left or top is skipped.
    if (After == Before)
        return;
    for (const plat::TGridRect& Cells : {Before, After})
        if (Cells.Left >= 0 && Cells.Top >= 0)
            RepaintRect(plat::Rect(Cells.Left, Cells.Top, Cells.Right, Cells.Bottom));
}

void TVezEzuzorEvad::HideEditorOverCheckBox()
{
    // After a scroll, the editor is closed when the current cell is one of the checkbox kinds.
    if (HasCellTypeIn(RealCol(), GetRow(), {ctCheckBox, ctDataCheckBox, ctVirtCheckBox, ctRowCheckBox,
                                            ctTriStateCheckBox}))
        HideEditor();
}

// The in-cell scroll bar tells the grid of its requests; the bar itself is moved in steps of
// 10 and 100, and the cell learns of it only when the position changed.
bool TVezEzuzorEvad::CellScrollBarMessage(plat::TMessage& Message)
{
    // False means the message is not from the in-cell bar: there is no bar, LParam is 0, or the
    // handle differs. The caller then goes on with its window-bar handling. Every other path
    // returns true and consumes the message.
    plat::TScrollBar* Bar = FState->ScrollBar;
    if (!Bar || Message.LParam == 0 || static_cast<plat::HWND>(Message.LParam) != plat::WindowHandleOf(*Bar))
        return false;
    // The bar handles the message first. If that frees the grid, or the bar is removed meanwhile,
    // the message counts as handled and nothing else is done.
    if (!FireAlive([&] { Bar->Dispatch(Message); }) || !FState->ScrollBar)
        return true;
    const int Position = Bar->GetPosition();
    // The thumb position in HIWORD is read as signed 16-bit. A target of nullopt, or one equal to
    // the current position, leaves the bar and the cell unchanged.
    const auto Target = CellScrollTarget(plat::LOWORD(Message.WParam), Position, Bar->GetMin(), Bar->GetMax(),
                                         static_cast<std::int16_t>(plat::HIWORD(Message.WParam)));
    if (!Target || *Target == Position)
        return true;
    Bar->SetPosition(*Target);
    Message.Result = 1;
    const int ACol = RealCol();
    const int ARow = GetRow();
    // The stored position and the OnScrollCell event use the real column. The repaint uses the
    // shown column.
    SetScrollPosition(ACol, ARow, Bar->GetPosition());
    RepaintCell(GetCol(), ARow);
    ScrollCell(ACol, ARow, Bar->GetPosition(), Bar->GetMin(), Bar->GetMax());
    return true;
}

void TVezEzuzorEvad::WMVScroll(plat::TMessage& Message)
{
    // At design time the base grid alone handles the message, with no hints, sync or footer
    // handling.
    if (IsDesigning()) {
        TBaseGrid::Dispatch(Message);
        return;
    }
    if (CellScrollBarMessage(Message))
        return;
    const unsigned Code = plat::LOWORD(Message.WParam);
    // The row under the thumb is worked out once, before anything else runs. The hint and the
    // synchronous SetTopRow both use it.
    const int Row = LineAtThumb(static_cast<std::int16_t>(plat::HIWORD(Message.WParam)), GetRowCount(),
                                GetVisibleRowCount(), GetFixedRows());
    // HintAlive is true without running anything when vertical hints are off. Otherwise
    // SB_ENDSCROLL hides the hint and SB_THUMBTRACK shows "Row : " with the row.
    const bool HintAlive = !HintsFor(FState->ScrollHints, true) || FireAlive([&] {
        if (Code == plat::SB_ENDSCROLL)
            HideScrollHint();
        else if (Code == plat::SB_THUMBTRACK)
            ShowScrollHint("Row : ", Row);
    });
    // Each scroll tells the owner, which may free the grid.
    if (!HintAlive || (Code == plat::SB_THUMBTRACK && FState->ScrollSynch && !FireAlive([&] { SetTopRow(Row); })))
        return;
    // The background range is captured before the base grid scrolls, so that
    // RepaintBackgroundCells can compare it with the range after the scroll.
    const plat::TGridRect Background = BackgroundCells();
    const bool SearchFooter = FState->SearchFooter->GetVisible();
    const bool Down = Code == plat::SB_LINEDOWN || Code == plat::SB_ENDSCROLL;
    // With the search footer showing, a line-down or end-scroll is swallowed when the last row
    // already sits above the footer. Result is set to 1 and the base grid never scrolls.
    if (SearchFooter && Down && LastRowAboveSearchFooter()) {
        Message.Result = 1;
        return;
    }
    if (!FireAlive([&] { TBaseGrid::Dispatch(Message); }))
        return;
    // Once the grid is scrolled to its bottom, a line-up moves one row further up and the down
    // codes call ScrollAboveSearchFooter. For example, with 100 rows and 20 visible, this happens
    // when TopRow is 80.
    if (SearchFooter && GetTopRow() == GetRowCount() - GetVisibleRowCount() && !FireAlive([&] {
            if (Code == plat::SB_LINEUP)
                SetTopRow(GetTopRow() - 1);
            else if (Down)
                ScrollAboveSearchFooter();
        }))
        return;
    // While the thumb is being dragged the background is not repainted. The next non-tracking
    // message repaints it.
    if (Code != plat::SB_THUMBTRACK)
        RepaintBackgroundCells(Background);
    SyncFlatVScrollBar();
    SyncFlatHScrollBar();
    HideEditorOverCheckBox();
}

void TVezEzuzorEvad::WMHScroll(plat::TMessage& Message)
{
    if (IsDesigning()) {
        TBaseGrid::Dispatch(Message);
        return;
    }
    // Unlike WMVScroll, there is no in-cell scroll bar check here, so every horizontal message
    // reaches the window-bar handling.
    const unsigned Code = plat::LOWORD(Message.WParam);
    int Position = static_cast<std::int16_t>(plat::HIWORD(Message.WParam));
    // The hint's column is taken from the raw thumb position, before the flat-bar rescale below.
    const bool HintAlive = !HintsFor(FState->ScrollHints, false) || FireAlive([&] {
        if (Code == plat::SB_ENDSCROLL)
            HideScrollHint();
        else if (Code == plat::SB_THUMBTRACK)
            ShowScrollHint("Col : ", LineAtThumb(Position, GetColCount(), GetVisibleColCount(), GetFixedCols()));
    });
    if (!HintAlive)
        return;
    // For flat bars the thumb position is rescaled and packed back into WParam, so the base grid's
    // own handling sees the rescaled value too.
    if (GetFlatScrollBars() && (Code == plat::SB_THUMBTRACK || Code == plat::SB_THUMBPOSITION)) {
        Position = RescaleFlatThumb(Position, GetVisibleColCount(), GetColCount());
        Message.WParam = plat::MAKEWPARAM(static_cast<int>(Code), Position);
    }
    // The column for the synchronous SetLeftCol comes from the rescaled position.
    const int Col = LineAtThumb(Position, GetColCount(), GetVisibleColCount(), GetFixedCols());
    // Each scroll tells the owner and the editor's text goes to the cell: either may free the grid.
    if (Code == plat::SB_THUMBTRACK && FState->ScrollSynch && !FireAlive([&] { SetLeftCol(Col); }))
        return;
    const plat::TGridRect Background = BackgroundCells();
    // With no fixed columns, scrolling to or past the current column closes the editor before the
    // base grid scrolls.
    if (GetFixedCols() == 0 && Col >= GetCol() && !FireAlive([this] { HideEditor(); }))
        return;
    if (!FireAlive([&] { TBaseGrid::Dispatch(Message); }))
        return;
    if (Code != plat::SB_THUMBTRACK)
        RepaintBackgroundCells(Background);
    // When scrolling ends, a right-to-left grid with merged cells is invalidated as a whole. A
    // single-column grid is repainted at once instead.
    if (Code == plat::SB_ENDSCROLL) {
        if (UseRightToLeftAlignment() && MergedCells().MergeCount() > 0)
            Invalidate();
        else if (GetColCount() == 1)
            Repaint();
    }
    SyncFlatVScrollBar();
    SyncFlatHScrollBar();
    HideEditorOverCheckBox();
    RepaintFooter();
}

// ---- Metro bars -----------------------------------------------------------------------------

void TVezEzuzorEvad::CreateScrollControls()
{
    // Slots are indexed by SB_VERT and SB_HORZ, the same indexes GetScrollControl uses. A slot
    // that is already filled is skipped, so a second call adds no bars. The vertical bar docks
    // right at 6 px wide and the horizontal bar docks bottom at 6 px high.
    for (int Bar : {plat::SB_VERT, plat::SB_HORZ}) {
        if (FState->ScrollControls[Bar])
            continue;
        auto* Control = new TScrollControl(this);
        const bool Vertical = Bar == plat::SB_VERT;
        Control->SetDirection(Vertical ? sdVertical : sdHorizontal);
        Control->SetGrid(FState->ScrollControlHost.get());
        Control->SetParent(this);
        Control->SetDoubleBuffered(true);
        if (Vertical) {
            Control->SetWidth(ScrollControlPx);
            Control->SetAlign(plat::alRight);
        } else {
            Control->SetHeight(ScrollControlPx);
            Control->SetAlign(plat::alBottom);
        }
        Control->SetVisible(true);
        FState->ScrollControls[Bar] = Control;
    }
}

void TVezEzuzorEvad::FreeScrollControls()
{
    // Each bar is deleted and its slot set to null. SetScrollType's check for existing bars then
    // sees none.
    for (TScrollControl*& Bar : FState->ScrollControls)
        delete std::exchange(Bar, nullptr);
}

TScrollControl* TVezEzuzorEvad::GetScrollControl(bool AVertical) const
{
    return FState->ScrollControls[AVertical ? plat::SB_VERT : plat::SB_HORZ];
}

// ---- Drag scrolling -------------------------------------------------------------------------

void TVezEzuzorEvad::DragOver(plat::TObject* Source, int X, int Y, plat::TDragState State, bool& Accept)
{
    // The base DragOver runs only if drag scrolling left the grid alive.
    if (FireAlive([&] { FScrolling->DragScroll.DragOver(X, Y, State); }))
        TBaseGrid::DragOver(Source, X, Y, State, Accept);
}

}  // namespace skelda::grid
