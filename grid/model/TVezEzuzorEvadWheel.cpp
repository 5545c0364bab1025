// The wheel, middle-button panning and the steps the grid takes before its message handlers.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/controls/TSearchPanel.h"
#include "grid/controls/TVezGridButton.h"
#include "foundation/drawing/TransparentBitmaps.h"
#include "grid/controls/AcceleratedButtons.h"
#include "grid/editing/wheel/TPanning.h"
#include "grid/editing/wheel/TWheelScrolling.h"
#include "grid/model/GridModuleIds.h"
#include "grid/model/hosts/TWheelHostAdapter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/support/OnExit.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/ScrollBarCodes.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/controls/forms/WindowTimers.h"

#include <cstdlib>
#include <string_view>

namespace skelda::grid {

using namespace foundation;

namespace {

// The theme notifier's message.
constexpr unsigned ThemeNotifierMessage = 0x0BB1;

std::string_view PanMarkResource(TPanMark Mark)
{
    switch (Mark) {
    case TPanMark::Both: return "INTLI1";
    case TPanMark::Horizontal: return "INTLI2";
    case TPanMark::Vertical: break;
    }
    return "INTLI3";
}

}  // namespace

void TVezEzuzorEvad::ClickCellAt(int ADisplCol, int ADisplRow)
{
    const plat::TRect R = CellRect(ADisplCol, ADisplRow);
    const plat::TControlRef<TVezEzuzorEvad> Alive(this);
    plat::TMouseEvent SavedDown = std::move(OnMouseDown);
    plat::TMouseEvent SavedUp = std::move(OnMouseUp);
    OnMouseDown = nullptr;
    OnMouseUp = nullptr;
    SetForceSel(true);
    // The owner's events and the selection check come back also when a handler raises; a grid
    // freed on the way has nothing left to restore.
    TOnExit Restore([&] {
        if (!Alive)
            return;
        OnMouseDown = std::move(SavedDown);
        OnMouseUp = std::move(SavedUp);
        SetForceSel(false);
    });
    TBaseGrid::MouseDown(plat::mbLeft, {}, R.Left + 2, R.Top + 2);
    if (Alive)
        TBaseGrid::MouseUp(plat::mbLeft, {}, R.Left + 2, R.Top + 2);
}

void TVezEzuzorEvad::Select()
{
    SelectCell(GetCol(), GetRow());
}

void TVezEzuzorEvad::DropDownHeaderButtonClick(plat::TObject* Sender, int ButtonIndex)
{
    if (OnDropDownHeaderButtonClick)
        OnDropDownHeaderButtonClick(Sender, GetCol(), GetRow(), ButtonIndex);
}

void TVezEzuzorEvad::DropDownFooterButtonClick(plat::TObject* Sender, int ButtonIndex)
{
    if (OnDropDownFooterButtonClick)
        OnDropDownFooterButtonClick(Sender, GetCol(), GetRow(), ButtonIndex);
}

bool TVezEzuzorEvad::GetPanning() const
{
    return FState->Pan.Active;
}

// ---- The window procedure's steps -------------------------------------------------------------

bool TVezEzuzorEvad::WndProcSteps(plat::TMessage& Message)
{
    const unsigned Msg = Message.Msg;
    if (Msg == plat::WM_DESTROY) {
        EndPanning();
        plat::KillTimer(this, GridTimerID);
    }
    if (IsDestroying()) {
        TBaseGrid::Dispatch(Message);
        return true;
    }
    const plat::TGridRect Remembered = GetSelection();
    if (Msg == GridModuleIds().GridEditDone) {
        WMEditCellDone(Message);
        return true;
    }
    if (Msg == plat::WM_CANCELMODE)
        CancelEnhancedMove();
    const bool Designing = IsDesigning();
    const bool FirstPaint = Msg == plat::WM_PAINT && FState->PaintCount == 0 && FState->ScrollProportional;
    const bool BarsAsked = Msg == plat::WM_SIZE || Msg == plat::WM_LBUTTONUP || Msg == plat::CM_UIACTIVATE;
    if (!Designing && (FirstPaint || BarsAsked)) {
        UpdateVScrollBar();
        UpdateHScrollBar();
    }
    // Counted here as well, so that a grid in the tab order does not size its bars on every paint.
    if (FirstPaint)
        FState->PaintCount = 1;
    if ((Msg == plat::WM_THEMECHANGED || Msg == ThemeNotifierMessage) && FState->AutoThemeAdapt)
        UpdateOfficeTheme();
    // Panning ends with whatever takes the grid's attention away: the text kept it scrolling,
    // hints off, after the grid had lost the focus, the capture or its window.
    if (Msg == plat::WM_KILLFOCUS || Msg == plat::WM_CAPTURECHANGED ||
        (Msg == plat::CM_VISIBLECHANGED && !Message.WParam))
        EndPanning();
    if (PanStep(Message, Remembered))
        return true;
    if (Msg == plat::WM_MOUSEWHEEL && !FState->Pan.Active && FState->WheelMsg != 0)
        return WheelStep(Message, Remembered);
    return false;
}

void TVezEzuzorEvad::CancelEnhancedMove()
{
    const plat::TGridState State = GetGridState();
    if (plat::TheScreen().GetCursor() != plat::crDrag || (State != plat::gsRowMoving && State != plat::gsColMoving) ||
        !FState->EnhRowColMove)
        return;
    plat::TheScreen().SetCursor(plat::crDefault);
    EndMoveButton();
    KillMoveTimer();
    SetGridState(plat::gsNormal);
}

bool TVezEzuzorEvad::PanStep(plat::TMessage& Message, const plat::TGridRect& Remembered)
{
    const unsigned Msg = Message.Msg;
    TPanning Pan(*FState->WheelHost, FState->Pan);
    if (FState->Pan.Active) {
        if (Msg == plat::WM_TIMER && plat::TWMTimer(Message).TimerID() == TVezEzuzorEvadState::PanTimerID) {
            (void)Pan.Tick(Remembered);
            return true;
        }
        // The release of the press that started panning: the capture stays with panning.
        if (Msg == plat::WM_MBUTTONUP)
            return true;
        // A quick second press arrives as a double click and ends panning as a press does.
        const bool Press = Msg == plat::WM_MBUTTONDOWN || Msg == plat::WM_LBUTTONDOWN || Msg == plat::WM_RBUTTONDOWN ||
                           Msg == plat::WM_MBUTTONDBLCLK || Msg == plat::WM_LBUTTONDBLCLK ||
                           Msg == plat::WM_RBUTTONDBLCLK;
        if (Press || Msg == plat::WM_KEYDOWN)
            Pan.End();
        return false;
    }
    // The press that starts panning belongs to it: the library would take the capture back at
    // the release.
    if (Msg == plat::WM_MBUTTONDOWN) {
        return Pan.Start(plat::TWMMouse(Message).Pos());
    }
    return false;
}

void TVezEzuzorEvad::EndPanning()
{
    TPanning(*FState->WheelHost, FState->Pan).End();
}

bool TVezEzuzorEvad::WheelStep(plat::TMessage& Message, const plat::TGridRect& Remembered)
{
    const plat::TWMMouseWheel Wheel(Message);
    // Touchpads and fine wheels send parts of a notch; each whole notch is one step.
    FState->WheelDeltaLeft += Wheel.WheelDelta();
    const int Notches = FState->WheelDeltaLeft / static_cast<int>(plat::WHEEL_DELTA);
    FState->WheelDeltaLeft -= Notches * static_cast<int>(plat::WHEEL_DELTA);
    const TWheelNotch Notch{Notches < 0, plat::KeysToShiftState(Wheel.Keys()), Wheel.Pos(), Message.WParam,
                            Message.LParam};
    const plat::TControlRef<TVezEzuzorEvad> Alive(this);
    // A part of a notch moves nothing: the library only counts it.
    bool RulesRan = Notches == 0;
    bool Told = false;
    for (int I = 0; I < std::abs(Notches); ++I) {
        const TWheelOutcome Out = TWheelScrolling(*FState->WheelHost).Turn(Notch, Remembered);
        if (!Out.Alive || !Alive)
            return true;
        if (Out.Ended) {
            Message.Result = Out.Result;
            return true;
        }
        RulesRan = RulesRan || Out.RulesRan;
        Told = Told || Out.Told;
    }
    if (Told) {
        Message.Result = 1;
        return true;
    }
    if (!RulesRan)
        return false;
    // One notch is one step: the library's hooks only tell the owner of this one.
    FState->WheelRulesRan = true;
    const TOnExit Clear([&] {
        if (Alive)
            FState->WheelRulesRan = false;
    });
    TBaseGrid::Dispatch(Message);
    return true;
}

bool TVezEzuzorEvad::DoMouseWheelDown(plat::TShiftState Shift, plat::TPoint MousePos)
{
    return TWheelScrolling(*FState->WheelHost).Hook(true, Shift, MousePos, FState->WheelRulesRan);
}

bool TVezEzuzorEvad::DoMouseWheelUp(plat::TShiftState Shift, plat::TPoint MousePos)
{
    return TWheelScrolling(*FState->WheelHost).Hook(false, Shift, MousePos, FState->WheelRulesRan);
}

void TVezEzuzorEvad::PaintPanMark()
{
    if (!FState->PanMarkShown)
        return;
    const plat::TPoint At = FState->Pan.Origin;
    const TPanMark Mark = FState->PanMark;
    constexpr int SidePx = TVezEzuzorEvadState::PanMarkPx;
    DrawResourceBitmapTransparent(Canvas(), plat::clWhite, plat::Bounds(At.X, At.Y, SidePx, SidePx),
                                  PanMarkResource(Mark));
}

// ---- Dialog characters and the size ------------------------------------------------------------

void TVezEzuzorEvad::CMDialogChar(plat::TMessage& Message)
{
    Message.Result = 0;
    TSearchPanel* Panel = FState->SearchPanel;
    if (!Panel || !FState->SearchFooter->GetVisible())
        return;
    // The highlight key applies the toggle's present state; it does not toggle it.
    const TAcceleratedButton Buttons[] = {{Panel->ForwardButton(), [this] { SearchFooterFindNext(); }},
                                          {Panel->BackwardButton(), [this] { SearchFooterFindPrevious(); }},
                                          {Panel->HiliteButton(), [this] { SearchFooterHighlight(); }}};
    if (RunAcceleratedButton(plat::TWMKey(Message).CharCode(), Buttons))
        Message.Result = 1;
    else
        TBaseGrid::Dispatch(Message);
}

bool TVezEzuzorEvad::StretchOnResize(int ClientWidth, bool& Ended)
{
    Ended = false;
    const TScrollBarAlways Always = FState->ScrollBarAlways;
    if (!FState->ColumnSize->GetStretch() || (Always != saNone && Always != saVert) || GetColCount() == 0)
        return false;
    int StretchCol = FState->ColumnSize->GetStretchColumn();
    if (StretchCol < 0 || StretchCol >= GetColCount())
        StretchCol = GetColCount() - 1;
    int Others = 0;
    for (int C = 0; C < GetColCount(); ++C)
        if (C != StretchCol)
            Others += GetColWidths(C);
    if (Others >= GetWidth())
        return false;
    if (!FireAlive([this] { ApplyColumnStretch(FState->ColumnSize->GetStretchColumn()); })) {
        Ended = true;
        return true;
    }
    const plat::TScrollStyle Bars = FState->ScrollBars;
    if ((Bars == plat::ssHorizontal || Bars == plat::ssBoth) && Always == saNone)
        SetScrollBarForced(plat::SB_HORZ, ClientWidth < Others + GetColWidths(StretchCol), true);
    if (Always == saNone) {
        Ended = true;
        if (OnResize)
            OnResize(this);
    }
    return true;
}

void TVezEzuzorEvad::TakeOverScrollInfo()
{
    FState->DisableSize = true;
    const TOnExit Release([this] { FState->DisableSize = false; });
    SyncFlatVScrollBar();
    SyncFlatHScrollBar();
    const plat::TScrollStyle Bars = FState->ScrollBars;
    const bool Horz = GetVisibleColCount() + GetFixedCols() < GetColCount();
    const bool Vert = GetVisibleRowCount() + GetFixedRows() < GetRowCount();
    ShowFlatScrollBar(plat::SB_HORZ, Horz && (Bars == plat::ssHorizontal || Bars == plat::ssBoth));
    ShowFlatScrollBar(plat::SB_VERT, Vert && (Bars == plat::ssVertical || Bars == plat::ssBoth));
}

}  // namespace skelda::grid
