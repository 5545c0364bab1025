// The string grid's window: creation, loading and size, the scroll bars it asks for, the update
// lock, the window messages besides keyboard and mouse input, and the grid timer.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/controls/TFooterPanel.h"
#include "grid/data/dragdrop/TGridDragDrop.h"
#include "grid/data/persistence/TGridPersistence.h"
#include "grid/controls/TSearchPanel.h"
#include "foundation/drawing/ThemedParts.h"
#include "grid/editing/hints/TBalloonTips.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/calc/TCalculations.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/settings/TBackGround.h"
#include "grid/settings/TBalloonSettings.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TSearchFooter.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/forms/WindowTimers.h"
#include "platform/controls/standard/TScrollBar.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/ThemeServices.h"
#include "platform/system/SystemMetrics.h"
#include "platform/system/SystemParameters.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace skelda::grid {

using namespace foundation;

namespace {

// Expiry of the incremental search text, in ticks of the grid timer (about two seconds).
constexpr int SearchTextTicks = 4;

// The cheap search for '<' runs first, so only texts with a tag are upper-cased; the match ignores
// case, so "<blink>" and "<Blink" both count.
bool HasBlinkTag(const std::string& Text)
{
    return Text.find('<') != std::string::npos && plat::Utf8UpperCase(Text).find("<BLI") != std::string::npos;
}

}  // namespace

// ---- Creation, loading and size -------------------------------------------------------------

void TVezEzuzorEvad::CreateWnd()
{
    TBaseGrid::CreateWnd();
    // The base window must exist first; a grid being destroyed or without a parent gets none of
    // the setup below.
    if (IsDestroying() || !GetParent())
        return;
    const bool Designing = ComponentState().Contains(plat::csDesigning);
    // Outside design time both scroll bars become hidden vertical children of the grid, outside
    // the tab order, until something shows them.
    if (!Designing)
        for (plat::TScrollBar* Bar : {FState->ScrollBar, FState->PaintScrollBar}) {
            if (!Bar)
                continue;
            Bar->SetVisible(false);
            Bar->SetTabStop(false);
            Bar->SetKind(plat::sbVertical);
            Bar->SetParent(this);
        }
    if (FState->FooterPanel) {
        FState->FooterPanel->SetParent(this);
        // The panels follow their settings' visibility on every window creation, not only on the
        // first.
        FState->FooterPanel->SetVisible(FState->FloatingFooter->GetVisible());
    }
    if (FState->SearchPanel) {
        FState->SearchPanel->SetParent(this);
        FState->SearchPanel->SetVisible(FState->SearchFooter->GetVisible());
    }
    UpdateSearchPanel();
    // Custom scroll bars are set up only at run time and not during loading: ssMetro builds its
    // own controls and turns the native bars off, and any other non-normal type uses flat scroll
    // bars.
    if (!Designing && !IsLoading() && FState->ScrollType != ssNormal) {
        if (FState->ScrollType == ssMetro) {
            CreateScrollControls();
            SetScrollBars(plat::ssNone);
        } else {
            InitFlatScrollBars();
            UpdateFlatScrollBars();
        }
    }
    // The timer is started on each window creation and killed in DestroyWnd; its ticks drive
    // search-text expiry, mouse following and blinking in WMTimer.
    plat::SetTimer(this, GridTimerID, GridTimerMs);
    FState->WheelMsg = plat::WM_MOUSEWHEEL;
    FState->WheelScrl = plat::GetWheelScrollLines();
    // WindowCreatedBefore limits the Tahoma font to the first design-time creation, so a recreated
    // window keeps a font the designer chose.
    if (Designing && !IsLoading() && !FState->WindowCreatedBefore)
        Font().SetName("Tahoma");
    FState->WindowCreatedBefore = true;
    if (FState->Balloon->GetEnable() && !IsLoading())
        BalloonInit();
    // IsWinXP can only stay as it is or become false here, when themes are off.
    FState->IsWinXP = FState->IsWinXP && plat::ThemeServices().ThemesEnabled();
    FPersistence->LoadColSizesOnShowing();
}

void TVezEzuzorEvad::DestroyWnd()
{
    // The timer belongs to the window handle, so it is killed before the base class destroys that
    // handle.
    plat::KillTimer(this, GridTimerID);
    TBaseGrid::DestroyWnd();
}

void TVezEzuzorEvad::Loaded()
{
    TBaseGrid::Loaded();
    // After the streamed properties are in, their values become the reference values: the minimum
    // fixed rows and columns and the maximum row count.
    FState->RestoreCursor = GetCursor();
    ShowColumnHeaders();
    ShowRowHeaders();
    FState->MinFixedRows = GetFixedRows();
    FState->MinFixedCols = GetFixedCols();
    FState->MaxRowCount = GetRowCount();
    FState->GridLoaded = true;
    FDragDrop->Loaded();
    plat::TGridOptions Options = GetOptions();
    // goAlwaysShowEditor is moved into Navigation's AlwaysEdit and removed from the options, so
    // the base grid no longer acts on it.
    if (Options.Contains(plat::goAlwaysShowEditor)) {
        FState->Navigation->SetAlwaysEdit(true);
        Options.Exclude(plat::goAlwaysShowEditor);
        SetOptions(Options);
    }
    // At run time a themed style falls back to classic when themed controls cannot be drawn.
    if (!ComponentState().Contains(plat::csDesigning) && FState->ControlLook->GetControlStyle() == csTheme &&
        !ThemedControlsAvailable())
        FState->ControlLook->SetControlStyle(csClassic);
    FState->SearchFooter->SetAutoThemeAdapt(FState->AutoThemeAdapt);
    UpdateSearchPanel();
    UpdateScrollBarsAlways(false);
    if (FState->AutoThemeAdapt)
        UpdateOfficeTheme();
    // The snapshot of column widths and grid width taken here is the basis that
    // SynchColumnsWithWidth scales from.
    InitOrigColSizes();
    if (FState->Balloon->GetEnable())
        BalloonInit();
    FPersistence->LoadColSizesOnShowing();
}

void TVezEzuzorEvad::Resize()
{
    // OnResize may free the grid.
    if (!FireAlive([this] { TBaseGrid::Resize(); }))
        return;
    const TBackGroundDisplay Display = FState->BackGround->GetDisplay();
    // A gradient is stretched over the whole client area, so a size change repaints everything,
    // but only when a second colour is set.
    if ((Display == bdGradientHorz || Display == bdGradientVert) && FState->BackGround->GetColorTo() != plat::clNone)
        Invalidate();
    UpdateScrollBarsAlways(false);
    if (ComponentState().Contains(plat::csDesigning))
        Invalidate();
    // Sizes set while the grid is made come before its balloons.
    if (FBalloons)
        FBalloons->ToolRectChanged();
}

void TVezEzuzorEvad::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    const int RowHeight = GetDefaultRowHeight();
    // Updating() and a non-positive row height skip the rounding, which also keeps the % below
    // from dividing by zero.
    if (FState->IntegralHeight && !Updating() && RowHeight > 0) {
        const bool ColsFit = GetVisibleColCount() + GetFixedCols() >= GetColCount();
        const int ScrollBarHeight = ColsFit ? 0 : plat::GetSystemMetrics(plat::SM_CYHSCROLL);
        const int Border = GetBorderStyle() == plat::bsSingle ? 2 : 0;
        const int Content = AHeight - ScrollBarHeight - Border;
        // Example: RowHeight 20, AHeight 205, a horizontal bar of 17 and a single border: Content
        // = 205 - 17 - 2 = 186, rounded down to 180, giving 180 + 17 + 4 = 201.
        AHeight = Content - Content % RowHeight + ScrollBarHeight + 2 * Border;
    }
    TBaseGrid::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TVezEzuzorEvad::InitOrigColSizes()
{
    // One entry per current column; columns added later get no original size.
    FState->OrigColSizes.resize(static_cast<std::size_t>(GetColCount()));
    for (int C = 0; C < GetColCount(); ++C)
        FState->OrigColSizes[static_cast<std::size_t>(C)] = GetColWidths(C);
    FState->OrigWidth = GetWidth();
}

const std::vector<int>& TVezEzuzorEvad::OrigColSizes() const
{
    return FState->OrigColSizes;
}

int TVezEzuzorEvad::GetOrigWidth() const
{
    return FState->OrigWidth;
}

void TVezEzuzorEvad::UpdateScrollBarsAlways(bool Force)
{
    // Index 0 stands for the horizontal bar, whose fit depends on columns, and index 1 for the
    // vertical bar, which depends on rows.
    const bool Fits[2] = {GetVisibleColCount() + GetFixedCols() >= GetColCount(),
                          GetVisibleRowCount() + GetFixedRows() >= GetRowCount()};
    const bool Wanted[2] = {FState->ScrollBarAlways == saHorz || FState->ScrollBarAlways == saBoth,
                            FState->ScrollBarAlways == saVert || FState->ScrollBarAlways == saBoth};
    for (int Bar = 0; Bar < 2; ++Bar) {
        // Example with saVert: rows that fit give Shown true and Enabled false, so a disabled bar
        // is forced; rows that overflow give an enabled bar that shows anyway. With saNone and no
        // Force, the stored state stays as it is.
        if (FState->ScrollBarAlways != saNone) {
            FState->AlwaysBarShown[Bar] = !Fits[Bar] || Wanted[Bar];
            FState->AlwaysBarEnabled[Bar] = !Fits[Bar];
        } else if (Force) {
            FState->AlwaysBarShown[Bar] = !Fits[Bar];
            FState->AlwaysBarEnabled[Bar] = true;
        } else {
            continue;
        }
        // A bar the grid needs shows anyway; forcing covers the one it does not.
        SetScrollBarForced(Bar, FState->AlwaysBarShown[Bar] && Fits[Bar], FState->AlwaysBarEnabled[Bar]);
    }
}

bool TVezEzuzorEvad::ScrollBarAlwaysShown(int ABar) const
{
    // Any nonzero bar number maps to index 1, the vertical bar.
    return FState->AlwaysBarShown[ABar != 0];
}

bool TVezEzuzorEvad::ScrollBarAlwaysEnabled(int ABar) const
{
    return FState->AlwaysBarEnabled[ABar != 0];
}

// ---- Update lock and repaints ---------------------------------------------------------------

void TVezEzuzorEvad::BeginUpdate()
{
    // Only a visible grid counts a level, while the footer lock is taken every time.
    if (GetVisible())
        ++FState->UpdateCount;
    // The footer waits for the block's end also while the grid is hidden: rows added one by
    // one would each recalculate it.
    FCalc->Footer.BeginUpdate();
}

void TVezEzuzorEvad::EndUpdate()
{
    // The count comes down also when the grid was hidden meanwhile: a lock that could only be
    // released while visible would keep a hidden-then-shown grid blank for good.
    if (FState->UpdateCount > 0)
        --FState->UpdateCount;
    if (!IsDestroying())
        FCalc->Footer.EndUpdate();
    // The repaint waits until the last level is released, and it is skipped for a hidden or dying
    // grid.
    if (FState->UpdateCount == 0 && GetVisible() && !IsDestroying())
        Invalidate();
}

int TVezEzuzorEvad::GetUpdateCount() const
{
    return FState->UpdateCount;
}

void TVezEzuzorEvad::StartUpdate()
{
    // Unlike BeginUpdate, this counts even while hidden and does not lock the footer.
    ++FState->UpdateCount;
}

void TVezEzuzorEvad::ResetUpdate()
{
    // Drops every level at once, with no repaint.
    FState->UpdateCount = 0;
    FCalc->Footer.ResetUpdate();
}

void TVezEzuzorEvad::SetLockUpdate(bool Value)
{
    if (Value)
        BeginUpdate();
    else
        EndUpdate();
}

void TVezEzuzorEvad::Invalidate()
{
    // A set EditChange swallows exactly one Invalidate and is then cleared.
    if (FState->EditChange) {
        FState->EditChange = false;
        return;
    }
    TBaseGrid::Invalidate();
    // The footer is left alone during loading.
    if (!IsLoading())
        RepaintFooter();
}

void TVezEzuzorEvad::SetEditChange(bool Value)
{
    FState->EditChange = Value;
}

// ---- Messages and the grid timer ------------------------------------------------------------

void TVezEzuzorEvad::Dispatch(plat::TMessage& Message)
{
    // The window procedure's steps before the handlers: the wheel, panning and the editors'
    // notice (TVezEzuzorEvadWheel.cpp).
    if (WndProcSteps(Message))
        return;
    switch (Message.Msg) {
    case plat::WM_TIMER:
        WMTimer(Message);
        return;
    case plat::WM_PAINT:
        WMPaint(Message);
        return;
    case plat::WM_ERASEBKGND:
        // Every cell paints its own background.
        Message.Result = 0;
        return;
    case plat::WM_SIZE:
        WMSize(Message);
        return;
    case plat::CM_DIALOGCHAR:
        CMDialogChar(Message);
        return;
    case plat::WM_VSCROLL:
        WMVScroll(Message);
        return;
    case plat::WM_HSCROLL:
        WMHScroll(Message);
        return;
    case plat::WM_GETDLGCODE:
        WMGetDlgCode(Message);
        return;
    case plat::CM_ENABLEDCHANGED:
        // The base class handles the change first, so the repaint sees the new enabled state.
        TBaseGrid::Dispatch(Message);
        Invalidate();
        return;
    case plat::CM_COLORCHANGED:
        TBaseGrid::Dispatch(Message);
        RepaintFooter();
        return;
    case plat::WM_NCPAINT:
        WMNCPaint(Message);
        return;
    case plat::WM_NOTIFY:
        WMNotify(Message);
        return;
    case plat::CM_DESIGNHITTEST:
        CMDesignHitTest(Message);
        return;
    case plat::CM_MOUSELEAVE:
        CMMouseLeave(Message);
        return;
    case plat::CM_CURSORCHANGED:
        CMCursorChanged(Message);
        return;
    // The release, the right button and the double click.
    case plat::WM_LBUTTONUP:
        WMLButtonUp(Message);
        return;
    case plat::WM_RBUTTONDOWN:
        WMRButtonDown(Message);
        return;
    case plat::WM_RBUTTONUP:
        WMRButtonUp(Message);
        return;
    case plat::WM_LBUTTONDBLCLK:
        WMLButtonDblClk(Message);
        return;
    // The left button's press (TVezEzuzorEvadPress.cpp).
    case plat::WM_LBUTTONDOWN:
        WMLButtonDown(Message);
        return;
    // Focus and cursor (TVezEzuzorEvadSelection.cpp).
    case plat::WM_SETFOCUS:
        WMSetFocus(Message);
        return;
    case plat::WM_KILLFOCUS:
        WMKillFocus(Message);
        return;
    case plat::WM_SETCURSOR:
        WMSetCursor(Message);
        return;
    // The keys (TVezEzuzorEvadKeys.cpp); WM_KEYUP goes to the library unchanged.
    case plat::WM_KEYDOWN:
        WMKeyDown(Message);
        return;
    // Hints (TVezEzuzorEvadHints.cpp).
    case plat::CM_HINTSHOW:
        CMHintShow(Message);
        return;
    // Characters (TVezEzuzorEvadChars.cpp).
    case plat::WM_CHAR:
        WMChar(Message);
        return;
    // The child controls' notifications (TVezEzuzorEvadEngine.cpp).
    case plat::WM_COMMAND:
        WMCommand(Message);
        return;
    default:
        break;
    }
    TBaseGrid::Dispatch(Message);
}

void TVezEzuzorEvad::WMPaint(plat::TMessage& Message)
{
    // Any update lock suppresses painting entirely; the cells are repainted when EndUpdate
    // invalidates.
    if (FState->UpdateCount >= 1) {
        Message.Result = 0;
        return;
    }
    // OnPainted may free the grid.
    const bool Alive = FireAlive([&] { TBaseGrid::Dispatch(Message); });
    // A grid outside the tab order may never take the focus that sizes its thumbs.
    if (Alive && !GetTabStop() && FState->PaintCount == 0) {
        // PaintCount keeps this vertical-bar update to the first paint only.
        FState->PaintCount = 1;
        UpdateVScrollBar();
    }
}

void TVezEzuzorEvad::WMTimer(plat::TMessage& Message)
{
    // Other timers, such as the base grid's, go on to the base class.
    if (plat::TWMTimer(Message).TimerID() != GridTimerID) {
        TBaseGrid::Dispatch(Message);
        return;
    }
    ++FState->TimerTicks;
    // SearchTics advances only while incremental search is on, because of the short-circuit.
    // SetSearchInc resets it, so the text is cleared four ticks after the last keystroke.
    if (FState->Navigation->GetAutoGotoIncremental() && ++FState->SearchTics >= SearchTextTicks) {
        FState->SearchInc.clear();
        FState->SearchTics = 0;
    }
    // Hovering makes the current cell follow the mouse on every tick, except at design time.
    if (FState->Hovering && !IsDesigning())
        FollowMouse();
    if (FState->EnableBlink) {
        // GridBlink flips on each tick, so blinking cells change phase once per tick.
        FState->GridBlink = !FState->GridBlink;
        RepaintBlinkingCells();
    }
}

void TVezEzuzorEvad::FollowMouse()
{
    // Nothing changes when the pointer is outside the client area, over a child control or over a
    // fixed cell.
    if (!Showing())
        return;
    const plat::TPoint Pos = ScreenToClient(plat::GetCursorPos());
    const plat::TRect Client = GetClientRect();
    if (Pos.X < Client.Left || Pos.Y < Client.Top || Pos.X >= Client.Right || Pos.Y >= Client.Bottom)
        return;
    // A child window over the point (an editor, a panel) has the mouse, not the grid.
    if (ControlAtPos(Pos, true, true))
        return;
    const plat::TGridCoord Cell = MouseCoord(Pos.X, Pos.Y);
    if (Cell.X < GetFixedCols() || Cell.X >= GetColCount() || Cell.Y < GetFixedRows() || Cell.Y >= GetRowCount())
        return;
    SetFocus();
    // The row is set before the column.
    SetRow(Cell.Y);
    SetCol(Cell.X);
}

// A shown cell reads its text at its real column.
void TVezEzuzorEvad::RepaintIfBlinking(TShownCol ACol, TShownRow ARow)
{
    // The text is read at the real column, while the repaint uses the shown position.
    if (HasBlinkTag(GetCellText(FHidden->ToReal(ACol).Index(), ARow.Index())))
        RepaintCell(ACol.Index(), ARow.Index());
}

// The cells in view: the scrolled columns' in the visible rows and in the fixed rows, and the fixed
// columns' in the visible rows.
void TVezEzuzorEvad::RepaintBlinkingCells()
{
    const TShownRow FirstRow(GetTopRow());
    // The end bounds are clipped to the row and column counts, so a partly filled last page stays
    // in range.
    const TShownRow EndRow(std::min(GetTopRow() + GetVisibleRowCount(), GetRowCount()));
    const TShownCol FirstCol(GetLeftCol());
    const TShownCol EndCol(std::min(GetLeftCol() + GetVisibleColCount(), GetColCount()));
    for (TShownRow R = FirstRow; R < EndRow; ++R)
        for (TShownCol C = FirstCol; C < EndCol; ++C)
            RepaintIfBlinking(C, R);
    // The corner where fixed rows meet fixed columns is covered by none of the three loops.
    for (TShownRow R(0); R.Index() < GetFixedRows(); ++R)
        for (TShownCol C = FirstCol; C < EndCol; ++C)
            RepaintIfBlinking(C, R);
    for (TShownCol C(0); C.Index() < GetFixedCols(); ++C)
        for (TShownRow R = FirstRow; R < EndRow; ++R)
            RepaintIfBlinking(C, R);
}

bool TVezEzuzorEvad::GetEnableBlink() const
{
    return FState->EnableBlink;
}

void TVezEzuzorEvad::SetEnableBlink(bool Value)
{
    FState->EnableBlink = Value;
}

bool TVezEzuzorEvad::GetGridBlink() const
{
    return FState->GridBlink;
}

int TVezEzuzorEvad::GetTimerTicks() const
{
    return FState->TimerTicks;
}

const std::string& TVezEzuzorEvad::GetSearchInc() const
{
    return FState->SearchInc;
}

void TVezEzuzorEvad::SetSearchInc(const std::string& Value)
{
    FState->SearchInc = Value;
    FState->SearchTics = 0;
}

void TVezEzuzorEvad::WMSize(plat::TMessage& Message)
{
    // The search panel is laid out on every size message, even without column size settings.
    LayOutSearchPanel();
    if (!FState->ColumnSize) {
        TBaseGrid::Dispatch(Message);
        return;
    }
    const int ClientWidth = plat::TWMSize(Message).Width();
    SynchColumnsWithWidth(ClientWidth);
    bool Ended = false;
    // When Ended comes back true, the message stops here without reaching the base class.
    const bool Stretched = StretchOnResize(ClientWidth, Ended);
    if (Ended)
        return;
    // TakeOverScrollInfo runs only if the grid survived the base handling, was not stretched and
    // sizing is not disabled.
    if (FireAlive([&] { TBaseGrid::Dispatch(Message); }) && !Stretched && !FState->DisableSize)
        TakeOverScrollInfo();
}

void TVezEzuzorEvad::SynchColumnsWithWidth(int ClientWidth)
{
    // A zero OrigWidth would make the factor divide by zero, so the snapshot must exist and
    // synchronisation must be switched on.
    if (FState->OrigWidth <= 0 || !FState->ColumnSize->GetSynchWithGrid())
        return;
    HideEditor();
    // Example: OrigWidth 400, client width 598 and a single border give 600 / 400 = 1.5, so a
    // 33-pixel column becomes trunc(49.5) = 49.
    const double Factor = GetBorderStyle() == plat::bsSingle ? (ClientWidth + 2.0) / FState->OrigWidth
                                                               : static_cast<double>(ClientWidth) / FState->OrigWidth;
    const bool NormalOnly = FState->ColumnSize->GetSynchNormalCellsOnly();
    const int First = NormalOnly ? GetFixedCols() : 0;
    // With NormalOnly set, both the left fixed columns and the right fixed columns keep their
    // widths.
    const int Last = NormalOnly ? GetColCount() - GetFixedRightCols() - 1 : GetColCount() - 1;
    for (int C = First; C <= Last; ++C) {
        // Columns beyond the snapshot taken by InitOrigColSizes are left as they are.
        if (C >= static_cast<int>(FState->OrigColSizes.size()))
            break;
        SetColWidths(C, static_cast<int>(std::trunc(FState->OrigColSizes[static_cast<std::size_t>(C)] * Factor)));
    }
}

}  // namespace skelda::grid
