/*
 * Builds windowed controls on Qt widgets. Each control gets a TWindowHost on first need, shaped by
 * CreateParams; its widget is put on the parent's widget, or made transient to an owner window
 * when there is no parent. Children are kept as windowless ones (FControls) and windowed ones
 * (FWinControls, also in the FTabList tab order) and laid out by anchors and alignment. Geometry
 * travels both ways, corrected by non-client insets derived from the styles: ApplyGeometryToHost
 * pushes bounds to the widget, and BoundsChangedByHost pulls them back. Messages enter through
 * Dispatch, and painting runs from PaintHandler through PaintClientArea, optionally via an
 * off-screen image, to the windowless children.
 */
#include "platform/controls/core/TWinControl.h"

#include "platform/controls/core/ControlCanvas.h"
#include "platform/controls/core/DragObjects.h"
#include "platform/controls/core/ExceptionBoundary.h"
#include "platform/controls/core/IFocusOwner.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/KeyboardFocus.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/controls/core/TPadding.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/core/WindowHost.h"
#include "platform/core/Exception.h"
#include "platform/core/RectOps.h"
#include "platform/core/ScopedRestore.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/QtConversions.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/system/SystemMetrics.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace plat {

namespace {

// The frame a window of these styles has, as the platform worked it out: thick or dialog frame
// (or a thin border), a client edge, and a caption on top.
TRect InsetsOfStyles(std::uint32_t Style, std::uint32_t ExStyle)
{
    // Only one outer frame counts: a thick frame wins over a dialog frame, which wins over a thin
    // border. The edge styles then add on top. Example: WS_THICKFRAME with WS_EX_CLIENTEDGE gives
    // SM_CXFRAME + SM_CXEDGE on every side.
    int border = 0;
    if (Style & WS_THICKFRAME)
        border += GetSystemMetrics(SM_CXFRAME);
    else if ((Style & WS_DLGFRAME) || (ExStyle & WS_EX_DLGMODALFRAME))
        border += GetSystemMetrics(SM_CXDLGFRAME);
    else if (Style & WS_BORDER)
        border += GetSystemMetrics(SM_CXBORDER);
    if (ExStyle & WS_EX_CLIENTEDGE)
        border += GetSystemMetrics(SM_CXEDGE);
    if (ExStyle & WS_EX_STATICEDGE)
        border += GetSystemMetrics(SM_CXBORDER);
    int caption = 0;
    // WS_CAPTION is compared whole, so every bit of it must be set; a style with only part of the
    // mask gets no caption height.
    if ((Style & WS_CAPTION) == WS_CAPTION)
        caption = GetSystemMetrics((ExStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
    // The caption height adds to the top inset only.
    return Rect(border, border + caption, border, border);
}

// The top-level window a control sits on when that keeps the focus of its controls (a form);
// a window is not its own owner.
TWinControl* FocusOwnerWindowOf(const TControl* Control)
{
    // The search starts at the parent, so a window without a parent gets nullptr. The root is
    // returned only if it implements IFocusOwner.
    TWinControl* top = Control->GetParent();
    if (!top)
        return nullptr;
    while (top->GetParent())
        top = top->GetParent();
    return dynamic_cast<IFocusOwner*>(top) ? top : nullptr;
}

// Unlike FocusOwnerWindowOf, this returns a control without a parent as its own top-level window.
TWinControl* TopLevelWindowOf(TWinControl* Control)
{
    while (Control->GetParent())
        Control = Control->GetParent();
    return Control;
}

IFocusOwner* FocusOwnerOf(const TControl* Control)
{
    return dynamic_cast<IFocusOwner*>(FocusOwnerWindowOf(Control));
}

// An owned popup is a tool tip to Qt: the one kind of window that every window system shows
// where it is put, above its owner (the transient parent), without activating it and without
// a task-bar entry (override-redirect on X11, an xdg_popup without a grab on Wayland).
Qt::WindowFlags TopLevelFlags(const TCreateParams& Params, bool OwnedPopup)
{
    const bool tool = Params.ExStyle & WS_EX_TOOLWINDOW;
    const bool captioned = (Params.Style & WS_CAPTION) == WS_CAPTION;
    Qt::WindowFlags flags;
    // A popup without a full caption is frameless. It is a tool tip when owned, or when it is a
    // non-activating tool window, and a plain window otherwise. Every other window gets a title
    // bar and only the buttons its styles ask for.
    if ((Params.Style & WS_POPUP) && !captioned)
        flags = (OwnedPopup || (tool && (Params.ExStyle & WS_EX_NOACTIVATE)) ? Qt::ToolTip : Qt::Window)
                | Qt::FramelessWindowHint;
    else
        flags = (tool ? Qt::Tool : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (Params.Style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (Params.Style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (Params.Style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    if (Params.ExStyle & WS_EX_TOPMOST)
        flags |= Qt::WindowStaysOnTopHint;
    // A disabled top-level window takes neither the focus nor the mouse.
    if (Params.Style & WS_DISABLED)
        flags |= Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput;
    return flags;
}

}  // namespace

void TWindowHost::NotifyBoundsChanged(TWinControl& Control, const TRect& WidgetRectOnScreen)
{
    // Both host callbacks only forward to private members of the control.
    Control.BoundsChangedByHost(WidgetRectOnScreen);
}

void TWindowHost::NotifyDestroyed(TWinControl& Control)
{
    Control.HostDestroyed();
}

// The padding realigns the children whenever one of its values changes.
TWinControl::TWinControl(TComponent* AOwner)
    : TControl(AOwner), FPadding(std::make_unique<TPadding>([this] { Realign(); }))
{
}

TWinControl::~TWinControl()
{
    ReleaseLayerReferences();
    // A parent frees the controls still on it, newest first.
    while (!FWinControls.empty() || !FControls.empty()) {
        TControl* child = !FWinControls.empty() ? static_cast<TControl*>(FWinControls.back()) : FControls.back();
        delete child;
    }
    // The host is released after every child is gone.
    if (FHost) {
        FHost->Release();
        FHost = nullptr;
    }
    // Here, while this is still a windowed control to the parent.
    if (GetParent())
        GetParent()->RemoveControl(this);
}

QWidget* TWinControl::Handle()
{
    // Creates the windows of the parents and of this control before handing out the widget.
    HandleNeeded();
    return FHost->Widget();
}

void TWinControl::HandleNeeded()
{
    if (FHost)
        return;
    // Parents come first. Creating the parent's tree also creates this control's window, which is
    // why FHost is tested again.
    if (GetParent())
        GetParent()->HandleNeeded();
    if (!FHost)
        CreateHandleTree();
}

void TWinControl::RecreateWnd()
{
    // The insets are forgotten even when there is no window, so the next query works them out from
    // the current CreateParams.
    FInsetsKnown = false;
    if (!FHost)
        return;
    // The whole subtree is destroyed and rebuilt, and the new widget gets the focus back if this
    // control had it.
    const bool focused = Focused();
    DestroyHandleTree();
    CreateHandleTree();
    if (focused && FHost)
        FHost->Widget()->setFocus(Qt::OtherFocusReason);
}

void TWinControl::CreateHandleTree()
{
    CreateWnd();
    // The loop runs over a copy because creating a child's window runs code that may change
    // FWinControls. Children that already have a window keep it.
    for (TWinControl* child : std::vector<TWinControl*>(FWinControls))
        if (!child->FHost)
            child->CreateHandleTree();
}

void TWinControl::DestroyHandleTree()
{
    // Children lose their windows before the parent does.
    for (TWinControl* child : FWinControls)
        if (child->FHost)
            child->DestroyHandleTree();
    if (FHost)
        DestroyWnd();
}

void TWinControl::CreateParams(TCreateParams& Params) const
{
    Params.Caption = GetText();
    // Children get a clipped child style and top-level windows a popup style. For a top-level
    // window, WndParent starts null; an override may set it to name an owner (see CreateWnd).
    Params.Style = GetParent() ? WS_CHILD | WS_CLIPSIBLINGS : WS_POPUP;
    if (FTabStop)
        Params.Style |= WS_TABSTOP;
    Params.X = GetLeft();
    Params.Y = GetTop();
    Params.Width = GetWidth();
    Params.Height = GetHeight();
    Params.WndParent = GetParent();
    Params.WindowClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    Params.WinClassName = ClassName();
}

TWindowHost* TWinControl::CreateHost(const TCreateParams&)
{
    return CreateDefaultWindowHost(*this);
}

void TWinControl::CreateWnd()
{
    TCreateParams params;
    CreateParams(params);
    // The insets come from the same params the host is built with, and are marked known once the
    // host exists.
    FInsets = InsetsOfStyles(params.Style, params.ExStyle);
    FStyle = params.Style;
    FExStyle = params.ExStyle;
    // csCreating marks the span from host creation until the widget has its font, enabled state,
    // geometry and visibility.
    SetControlState(GetControlState() + TControlState{csCreating});
    FHost = CreateHost(params);
    FInsetsKnown = true;
    QWidget* widget = FHost->Widget();
    if (GetParent()) {
        // The parent's window is already there, because HandleNeeded and CreateHandleTree always
        // create parents first.
        widget->setParent(GetParent()->FHost->Widget());
    } else {
        // The owner is the top-level window of WndParent. It is dropped when this window is it or
        // already owns it through the owner chain, which would make ownership circular.
        TWinControl* owner = params.WndParent ? TopLevelWindowOf(params.WndParent) : nullptr;
        if (owner && OwnsOrIs(*owner))
            owner = nullptr;
        FOwnerWindow = TControlRef<TWinControl>(owner);
        // An owned popup has an owner and a popup style without a full caption; TopLevelFlags
        // turns it into a tool tip.
        FOwnedPopup = owner && (params.Style & WS_POPUP) && (params.Style & WS_CAPTION) != WS_CAPTION;
        widget->setWindowFlags(TopLevelFlags(params, FOwnedPopup));
        widget->setWindowTitle(ToQString(params.Caption));
        if ((params.ExStyle & WS_EX_NOACTIVATE) || (params.Style & WS_DISABLED) || FOwnedPopup)
            widget->setAttribute(Qt::WA_ShowWithoutActivating);
        // Not a parent widget: Qt would take the owned window down with its owner's widget and
        // pass the owner's enabled state on to it.
        if (owner) {
            // winId makes both widgets native, because windowHandle returns null for a widget that
            // is not native and the transient parent is set on the window handles.
            QWidget* ownerWidget = owner->Handle();
            ownerWidget->winId();
            widget->winId();
            widget->windowHandle()->setTransientParent(ownerWidget->windowHandle());
        }
    }
    widget->setFont(ToQFont(Font()));
    widget->setEnabled(GetEnabled());
    // The geometry is applied before the widget is shown.
    ApplyGeometryToHost();
    widget->setVisible(GetVisible());
    SetControlState(GetControlState() - TControlState{csCreating});
}

TWinControl* TWinControl::OwnerWindow() const
{
    // An owner given to SetOwnerWindow comes before the one CreateWnd derived from WndParent. Both
    // are control references, which read null once that control is freed.
    if (TWinControl* assigned = FAssignedOwner.Get())
        return assigned;
    return FOwnerWindow.Get();
}

void TWinControl::SetOwnerWindow(TWinControl* Owner)
{
    // An owner that this window already owns, or this window itself, is refused and clears the
    // assignment.
    FAssignedOwner = TControlRef<TWinControl>(Owner && !OwnsOrIs(*Owner) ? Owner : nullptr);
}

bool TWinControl::OwnsOrIs(const TWinControl& Window) const
{
    // Walks from Window along its owners and is true when this window is met, Window itself
    // included.
    for (const TWinControl* w = &Window; w; w = w->OwnerWindow())
        if (w == this)
            return true;
    return false;
}

void TWinControl::DestroyWnd()
{
    // FHost is cleared before Release, so anything Release sets off finds no window on this
    // control.
    TWindowHost* host = FHost;
    FHost = nullptr;
    host->Release();
}

void TWinControl::HostDestroyed()
{
    // Called when the host goes away on its own, so nothing is released a second time.
    FHost = nullptr;
}

void TWinControl::KnowInsets() const
{
    // Kept while the window lives (RecreateWnd forgets them); before that, asked each time,
    // since a constructor may ask before the most derived CreateParams is in place.
    if (FInsetsKnown && FHost)
        return;
    TCreateParams params;
    CreateParams(params);
    FInsets = InsetsOfStyles(params.Style, params.ExStyle);
    FStyle = params.Style;
    FExStyle = params.ExStyle;
    FInsetsKnown = true;
}

TRect TWinControl::NonClientInsets() const
{
    KnowInsets();
    return FInsets;
}

TRect TWinControl::GetClientRect() const
{
    // The size minus the insets, never below 0. Example: width 100 with 4-pixel side frames gives
    // a client width of 92.
    const TRect insets = NonClientInsets();
    return Rect(0, 0, std::max(GetWidth() - insets.Left - insets.Right, 0),
                std::max(GetHeight() - insets.Top - insets.Bottom, 0));
}

// Sums position and insets up the parent chain; a top-level window's bounds are on the screen.
// Example: a child without insets at 10,10 in a window at 100,50 with insets 4 left and 26 top
// gives 114,86.
TPoint TWinControl::ClientOrigin() const
{
    const TRect insets = NonClientInsets();
    TPoint origin{GetLeft() + insets.Left, GetTop() + insets.Top};
    if (GetParent()) {
        const TPoint parentOrigin = GetParent()->ClientOrigin();
        origin.X += parentOrigin.X;
        origin.Y += parentOrigin.Y;
    }
    return origin;
}

bool TWinControl::WindowSystemDrawsFrame() const
{
    KnowInsets();
    // True only for a top-level window with a full caption: the window system draws that frame, so
    // the widget is just the client area.
    return !GetParent() && (FStyle & WS_CAPTION) == WS_CAPTION;
}

TPoint TWinControl::WidgetClientOffset() const
{
    // A captioned top-level widget is the client area itself; the window system draws the
    // frame. Every other widget covers the whole window, frame included.
    if (WindowSystemDrawsFrame())
        return {};
    const TRect insets = NonClientInsets();
    return {insets.Left, insets.Top};
}

void TWinControl::ApplyGeometryToHost()
{
    if (!FHost)
        return;
    QWidget* widget = FHost->Widget();
    // Child bounds are in the parent's client coordinates while the parent's widget may include
    // its frame, so that offset is added.
    TPoint origin{GetLeft(), GetTop()};
    if (GetParent()) {
        const TPoint offset = GetParent()->WidgetClientOffset();
        origin = {origin.X + offset.X, origin.Y + offset.Y};
    }
    if (!WindowSystemDrawsFrame()) {
        widget->setGeometry(origin.X, origin.Y, GetWidth(), GetHeight());
        return;
    }
    const TRect insets = NonClientInsets();
    const TRect client = GetClientRect();
    // A frame without a sizing border is fixed: a window manager knows that only from a minimum
    // size equal to the maximum (it would offer resize and maximise otherwise), and the two follow
    // every size given from code.
    if (!(FStyle & WS_THICKFRAME)) {
        // Minimum and maximum are set to the same size, so each size set from code also moves
        // these limits.
        widget->setMinimumSize(client.Width(), client.Height());
        widget->setMaximumSize(client.Width(), client.Height());
    }
    // Example: a frame at 100,50 sized 300x200 with insets 4,26,4,4 gives a widget at 104,76 sized
    // 292x170.
    widget->setGeometry(origin.X + insets.Left, origin.Y + insets.Top, client.Width(), client.Height());
}

void TWinControl::BoundsChangedByHost(const TRect& WidgetRectOnScreen)
{
    TRect frame = WidgetRectOnScreen;
    // The reverse of ApplyGeometryToHost. The client rectangle the window system reports is grown
    // by the insets back to the frame, and the bounds are set only when they differ.
    if (WindowSystemDrawsFrame()) {
        const TRect insets = NonClientInsets();
        frame = Rect(frame.Left - insets.Left, frame.Top - insets.Top, frame.Right + insets.Right,
                     frame.Bottom + insets.Bottom);
    }
    if (frame != GetBoundsRect())
        SetBoundsRect(frame);
}

bool TWinControl::Showing() const
{
    // A control shows only if every ancestor does; a top-level window counts its own Visible
    // alone.
    return GetVisible() && (!GetParent() || GetParent()->Showing());
}

TControl* TWinControl::Controls(int Index) const
{
    const auto windowless = static_cast<int>(FControls.size());
    if (Index < 0 || Index >= ControlCount())
        throw EListError("Control index out of bounds (%d)", {Index});
    // Windowless children come first in the index, then windowed ones. Example: with 2 windowless
    // and 3 windowed children, index 3 is FWinControls[1].
    return Index < windowless ? FControls[Index] : FWinControls[Index - windowless];
}

void TWinControl::InsertControl(TControl* AControl)
{
    AControl->FParent = this;
    if (auto* windowed = dynamic_cast<TWinControl*>(AControl)) {
        // A windowed child also joins the end of the tab order.
        FWinControls.push_back(windowed);
        FTabList.push_back(windowed);
    } else {
        FControls.push_back(AControl);
    }
    // The child picks up the parent's color, font, hint and bidi settings before its window is
    // placed.
    AControl->Perform(CM_PARENTCOLORCHANGED);
    AControl->Perform(CM_PARENTFONTCHANGED);
    AControl->Perform(CM_PARENTSHOWHINTCHANGED);
    AControl->Perform(CM_PARENTBIDIMODECHANGED);
    AControl->UpdateAnchorRules();
    if (auto* windowed = dynamic_cast<TWinControl*>(AControl)) {
        // A child that has a window is moved onto this widget. One without a window gets its tree
        // only if this control has a window; otherwise it is created along with this control's
        // tree.
        if (windowed->FHost && FHost) {
            QWidget* widget = windowed->FHost->Widget();
            widget->setParent(FHost->Widget());
            windowed->ApplyGeometryToHost();
            widget->setVisible(windowed->GetVisible());
            // A child that cannot take the focus here gives up any focus it had.
            if (!windowed->CanFocus())
                windowed->RemoveFocusFrom();
        } else if (FHost) {
            windowed->CreateHandleTree();
        }
    } else {
        AControl->Invalidate();
    }
    // An aligned child triggers a layout in which it counts as the control that asked.
    if (AControl->GetAlign() != alNone)
        AlignAll(AControl);
}

void TWinControl::RemoveControl(TControl* AControl)
{
    DetachControl(AControl, false);
}

void TWinControl::DetachControl(TControl* AControl, bool KeepWindow)
{
    if (AControl->FParent != this)
        return;
    // While either side is being destroyed, the focus and repaint work is skipped.
    const bool destroying = IsDestroying() || AControl->IsDestroying();
    if (auto* windowed = dynamic_cast<TWinControl*>(AControl)) {
        // With KeepWindow the child keeps its window tree and its focus.
        if (!destroying && !KeepWindow)
            windowed->RemoveFocusFrom();
        if (windowed->FHost && !KeepWindow)
            windowed->DestroyHandleTree();
    } else if (!destroying) {
        AControl->Invalidate();
    }
    // The child is erased from every list, whichever one holds it.
    std::erase(FControls, AControl);
    std::erase_if(FWinControls, [AControl](const TWinControl* c) { return c == AControl; });
    std::erase_if(FTabList, [AControl](const TWinControl* c) { return c == AControl; });
    AControl->FParent = nullptr;
    if (!destroying && AControl->GetAlign() != alNone)
        Realign();
}

bool TWinControl::ContainsControl(const TControl* Control) const
{
    // True for this control itself and for any descendant.
    for (const TControl* c = Control; c; c = c->GetParent())
        if (c == this)
            return true;
    return false;
}

TControl* TWinControl::ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWinControls) const
{
    // Pos is in this control's client coordinates. Hidden children never match, and disabled ones
    // match only with AllowDisabled.
    auto hit = [&](const TControl* c) {
        return c->GetVisible() && (AllowDisabled || c->GetEnabled()) && c->GetBoundsRect().Contains(Pos);
    };
    // Windowed children are tested before windowless ones, each list from its end, which is the
    // front of the z-order.
    if (AllowWinControls)
        for (auto it = FWinControls.rbegin(); it != FWinControls.rend(); ++it)
            if (hit(*it))
                return *it;
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
        if (hit(*it))
            return *it;
    return nullptr;
}

void TWinControl::ChangeZOrder(TControl* AControl, bool ToFront)
{
    auto move = [&](auto& list, auto* item) {
        // The list order is the z-order, with the end of the list in front. An item not in the
        // list is left alone.
        const auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end())
            return;
        list.erase(it);
        if (ToFront)
            list.push_back(item);
        else
            list.insert(list.begin(), item);
    };
    if (auto* windowed = dynamic_cast<TWinControl*>(AControl)) {
        move(FWinControls, windowed);
        // A windowed child is also raised or lowered in Qt; a windowless child is only repainted.
        if (windowed->FHost) {
            if (ToFront)
                windowed->FHost->Widget()->raise();
            else
                windowed->FHost->Widget()->lower();
        }
    } else {
        move(FControls, AControl);
        AControl->Invalidate();
    }
}

void TWinControl::DisableAlign()
{
    // Calls nest. Each DisableAlign needs one EnableAlign, and the last one runs any layout asked
    // for meanwhile.
    ++FAlignLevel;
}

void TWinControl::EnableAlign()
{
    // An EnableAlign at level 0 does nothing.
    if (FAlignLevel > 0 && --FAlignLevel == 0 && FAlignPending)
        Realign();
}

void TWinControl::Realign()
{
    AlignAll(nullptr);
}

void TWinControl::AlignAll(TControl* AControl)
{
    // A layout asked for while align is disabled, already running, destroying or loading is only
    // recorded in FAlignPending. It runs at the next EnableAlign or in the next pass below.
    if (FAlignLevel > 0 || FAligning || IsDestroying() || ComponentState().Contains(csLoading)) {
        FAlignPending = true;
        return;
    }
    // Handlers of the resized children may move siblings again; a few passes settle that
    // without letting two handlers push each other forever.
    constexpr int maxPasses = 3;
    // A child's OnResize may free this control: nothing of it is touched afterwards.
    const TControlRef<> alive(this);
    for (int pass = 0; pass < maxPasses; ++pass) {
        // The flag is cleared before each pass. A request made during AlignControls sets it again
        // and earns another pass, up to three in all.
        FAlignPending = false;
        TRect area = GetClientRect();
        AdjustClientRect(area);
        // The layout area is the client rectangle, narrowed first by the subclass and then by the
        // padding.
        area = FPadding->Inside(area);
        FAligning = true;
        try {
            AlignControls(AControl, area);
        } catch (...) {
            // FAligning is reset only if this control still exists; the exception then goes on.
            if (alive)
                FAligning = false;
            throw;
        }
        if (!alive)
            return;
        FAligning = false;
        if (!FAlignPending)
            break;
    }
}

void TWinControl::AdjustClientRect(TRect&) const {}

void TWinControl::AlignControls(TControl* AControl, TRect& Rect)
{
    // The handlers of a child's new size (OnResize) may free it, a sibling or this control.
    const TControlRef<> alive(this);
    // References are taken up front, so a child freed by a handler reads null and is skipped.
    std::vector<TControlRef<>> children;
    for (TControl* child : FControls)
        children.emplace_back(child);
    for (TControl* child : FWinControls)
        children.emplace_back(child);

    const TRect client = GetClientRect();
    for (const TControlRef<>& ref : children) {
        TControl* child = ref.Get();
        // Children anchored only left and top keep their bounds. Others are moved by
        // AnchoredBounds against the client size, not against the padded Rect.
        if (child && child->GetVisible() && child->GetAlign() == alNone &&
            !(child->GetAnchors() == TAnchors{akLeft, akTop}))
            child->SetBoundsRect(child->AnchoredBounds({client.Width(), client.Height()}));
        if (!alive)
            return;
    }

    // Aligned children are placed in this fixed order, each group eating into Rect for the next.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<TControl*> list;
        for (const TControlRef<>& ref : children)
            if (TControl* child = ref.Get(); child && child->GetVisible() && child->GetAlign() == align)
                list.push_back(child);
        // Earlier along the edge goes first; between equals the control that asked for the
        // alignment keeps its place in front.
        auto key = [align](const TControl* c) {
            switch (align) {
            case alTop:
                return c->GetTop();
            case alBottom:
                // Negated, so the lowest bottom edge sorts first. Example: bottoms at 300 and 250
                // give keys -300 and -250, so the control at 300 takes the bottom strip.
                return -(c->GetTop() + c->GetHeight());
            case alLeft:
                return c->GetLeft();
            case alRight:
                return -(c->GetLeft() + c->GetWidth());
            default:
                return 0;
            }
        };
        std::stable_sort(list.begin(), list.end(), [&](const TControl* a, const TControl* b) {
            if (key(a) != key(b))
                return key(a) < key(b);
            // For equal keys, only AControl sorts ahead; stable_sort keeps list order among the
            // rest.
            return a == AControl && b != AControl;
        });
        std::vector<TControlRef<>> placing;
        for (TControl* child : list)
            placing.emplace_back(child);
        for (const TControlRef<>& ref : placing) {
            TControl* child = ref.Get();
            if (!child)
                continue;
            const int w = child->GetWidth();
            const int h = child->GetHeight();
            // Example: Rect 0,0,400,300 and a top control 30 high. It gets 0,0 sized 400x30 and
            // Rect.Top becomes 30; a client control then fills 0,30 to 400,300.
            switch (align) {
            case alTop:
                child->SetBounds(Rect.Left, Rect.Top, Rect.Width(), h);
                Rect.Top += h;
                break;
            case alBottom:
                child->SetBounds(Rect.Left, Rect.Bottom - h, Rect.Width(), h);
                Rect.Bottom -= h;
                break;
            case alLeft:
                child->SetBounds(Rect.Left, Rect.Top, w, Rect.Height());
                Rect.Left += w;
                break;
            case alRight:
                child->SetBounds(Rect.Right - w, Rect.Top, w, Rect.Height());
                Rect.Right -= w;
                break;
            default:
                // Every client-aligned control gets the whole remaining area, and Rect does not
                // shrink for them.
                child->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
                break;
            }
            if (!alive)
                return;
        }
    }
}

void TWinControl::SetTabStop(bool Value)
{
    if (FTabStop == Value)
        return;
    FTabStop = Value;
    // CM_TABSTOPCHANGED is sent only on an actual change.
    Perform(CM_TABSTOPCHANGED);
}

int TWinControl::GetTabOrder() const
{
    // -1 without a parent. If this control is not in the parent's tab list, the answer equals the
    // list's size.
    if (!GetParent())
        return -1;
    const auto& list = GetParent()->FTabList;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int Value)
{
    if (!GetParent())
        return;
    auto& list = GetParent()->FTabList;
    std::erase(list, this);
    // Out-of-range values are clamped. Example: with 3 other controls, Value 10 inserts at 3 and
    // -2 inserts at 0.
    const int index = std::clamp(Value, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) const
{
    // Depth first: each child is followed by its own descendants, in their tab order.
    for (TWinControl* child : FTabList) {
        List.push_back(child);
        child->GetTabOrderList(List);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop) const
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    const int count = static_cast<int>(list.size());
    if (count == 0)
        return nullptr;
    const auto found = std::find(list.begin(), list.end(), CurControl);
    // When CurControl is not in the list, the search starts before the first control (forward) or
    // after the last (backward).
    int index = found == list.end() ? (GoForward ? -1 : count) : static_cast<int>(found - list.begin());
    for (int step = 0; step < count; ++step) {
        // Wraps around. Example: with 4 controls and the current one at index 3, going forward
        // tries 0 first, and going backward from 0 tries 3.
        index = GoForward ? (index + 1) % count : (index - 1 + count) % count;
        TWinControl* candidate = list[index];
        if (candidate == CurControl)
            continue;
        // CurControl itself is never returned. A candidate must be able to take the focus and,
        // with CheckTabStop, have TabStop set.
        if ((!CheckTabStop || candidate->FTabStop) && candidate->CanFocus())
            return candidate;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop)
{
    if (TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop))
        next->SetFocus();
}

bool TWinControl::CanFocus() const
{
    // Visible and enabled all the way up the parent chain; whether a window exists is not checked.
    for (const TControl* c = this; c; c = c->GetParent())
        if (!c->GetVisible() || !c->GetEnabled())
            return false;
    return true;
}

bool TWinControl::Focused() const
{
    const IFocusKeeper* keeper = GetFocusKeeper();
    return keeper && keeper->Focused() == this;
}

void TWinControl::SetFocus()
{
    // Inside a focus-owning top-level window, the owner is asked. Elsewhere a hidden or disabled
    // control throws EInvalidOperation.
    if (IFocusOwner* owner = FocusOwnerOf(this)) {
        owner->FocusControl(this);
        return;
    }
    if (!CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    if (IFocusKeeper* keeper = GetFocusKeeper())
        keeper->SetFocus(this);
}

void TWinControl::RemoveFocusFrom()
{
    if (IsDestroying())
        return;
    // The form is always told. The focus keeper is told only when its focused control is this one
    // or inside it.
    if (IFocusOwner* owner = FocusOwnerOf(this))
        owner->DefocusControl(this, false);
    if (IFocusKeeper* keeper = GetFocusKeeper(); keeper && ContainsControl(keeper->Focused()))
        keeper->RemoveFocus(this);
}

void TWinControl::Broadcast(TMessage& Message)
{
    // Windowless children come first, then windowed ones. References skip any child freed
    // meanwhile.
    std::vector<TControl*> children(FControls.begin(), FControls.end());
    children.insert(children.end(), FWinControls.begin(), FWinControls.end());
    std::vector<TControlRef<>> refs(children.size());
    std::transform(children.begin(), children.end(), refs.begin(), [](TControl* c) { return TControlRef<>(c); });
    for (const auto& ref : refs) {
        if (TControl* child = ref.Get()) {
            child->CallWindowProc(Message);
            // The first child that sets a nonzero Result ends the broadcast.
            if (Message.Result != 0)
                return;
        }
    }
}

void TWinControl::NotifyControls(unsigned Msg, WPARAM WParam, LPARAM LParam)
{
    std::vector<TControlRef<>> refs;
    for (TControl* c : FControls)
        refs.emplace_back(c);
    for (TControl* c : FWinControls)
        refs.emplace_back(c);
    for (const auto& ref : refs) {
        if (TControl* child = ref.Get()) {
            // Unlike Broadcast, each child gets a fresh message, and results are ignored.
            TMessage message{Msg, WParam, LParam, 0};
            child->CallWindowProc(message);
        }
    }
}

void TWinControl::Invalidate()
{
    // Without a window there is nothing to repaint; Qt's update queues a paint event.
    if (FHost)
        FHost->Widget()->update();
}

void TWinControl::InvalidateRect(const TRect& Rect)
{
    if (!FHost)
        return;
    // Rect is in client coordinates and is shifted by the frame that the widget includes.
    const TPoint offset = WidgetClientOffset();
    FHost->Widget()->update(ToQRect(MovedRect(Rect, offset)));
}

void TWinControl::Update()
{
    // repaint paints right away, and only a shown widget is repainted.
    if (FHost && FHost->Widget()->isVisible())
        FHost->Widget()->repaint();
}

int TWinControl::DockClientCount() const
{
    // Only clients that are still alive and still docked here count; the same filter sets the
    // index in DockClients.
    return static_cast<int>(std::count_if(FDockClients.begin(), FDockClients.end(),
                                          [this](const TControlRef<>& c) { return c && c->GetHostDockSite() == this; }));
}

TControl* TWinControl::DockClients(int Index) const
{
    int i = 0;
    for (const TControlRef<>& client : FDockClients)
        if (client && client->GetHostDockSite() == this && i++ == Index)
            return client.Get();
    // Reached when Index is negative or past the counted clients.
    throw EListError("Dock client index out of bounds (%d)", {Index});
}

void TWinControl::DockOver(TDragDockObject* Source, int X, int Y, TDragState State, bool& Accept)
{
    if (OnDockOver)
        OnDockOver(this, Source, X, Y, State, Accept);
}

void TWinControl::DoAddDockClient(TControl* Client, const TRect& ARect)
{
    Client->SetParent(this);
    // ARect is in screen coordinates; it is converted after the reparenting, so the bounds land in
    // this control's client area.
    const TPoint topLeft = ScreenToClient({ARect.Left, ARect.Top});
    Client->SetBounds(topLeft.X, topLeft.Y, ARect.Width(), ARect.Height());
}

void TWinControl::DoRemoveDockClient(TControl*) {}

void TWinControl::Dispatch(TMessage& Message)
{
    const TControlRef<> alive(this);
    switch (Message.Msg) {
    case WM_COMMAND:
        // A child's notification reaches its parent first; the child handles it as CN_COMMAND.
        if (auto* Sender = reinterpret_cast<TControl*>(Message.LParam); Sender && Sender != this)
            Message.Result = Sender->Perform(CN_COMMAND, Message.WParam, Message.LParam);
        return;
    case CM_DOCKCLIENT: {
        auto* dock = reinterpret_cast<TDragDockObject*>(Message.WParam);
        if (TControl* client = dock ? dock->Control() : nullptr)
            client->Dock(this, dock->DockRect);
        // Result 1 reports the dock as handled even when no control came with it.
        Message.Result = 1;
        return;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // The default handler runs only when the key was not consumed and this control outlived
        // the key handlers.
        if (!DoKeyDown(Message) && alive)
            DefaultHandler(Message);
        return;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (!DoKeyUp(Message) && alive)
            DefaultHandler(Message);
        return;
    case WM_CHAR:
        if (!DoKeyPress(Message) && alive)
            DefaultHandler(Message);
        return;
    case CM_ENTER:
        DoEnter();
        return;
    case CM_EXIT:
        DoExit();
        return;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
        Broadcast(Message);
        return;
    case CM_FOCUSCHANGED:
        NotifyControls(Message.Msg, Message.WParam, Message.LParam);
        return;
    case WM_PAINT:
        PaintHandler(Message);
        return;
    case WM_SIZE: {
        const TControlRef<> alive(this);
        // Children are laid out for the new size before the base class reports the resize.
        Realign();
        if (alive)
            TControl::Dispatch(Message);
        return;
    }
    case WM_WINDOWPOSCHANGED:
        ApplyGeometryToHost();
        return;
    case WM_SETCURSOR:
        WMSetCursor(Message);
        return;
    case WM_CONTEXTMENU:
        WMContextMenu(Message);
        return;
    case WM_NCPAINT:
        WMNCPaint(Message);
        return;
    case WM_ERASEBKGND:
        WMEraseBkgnd(Message);
        return;
    case WM_GETDLGCODE:
        Message.Result = 0;
        return;
    case CM_VISIBLECHANGED:
    case CM_ENABLEDCHANGED: {
        const bool visible = Message.Msg == CM_VISIBLECHANGED;
        // One case serves both messages. Showing takes visibility from WParam, while enabling
        // reapplies GetEnabled.
        if (FHost && visible)
            FHost->Widget()->setVisible(Message.WParam != 0);
        else if (FHost)
            FHost->Widget()->setEnabled(GetEnabled());
        // The focus leaves a control that hides or goes disabled: the owners of the controls it
        // leaves and reaches hear of it, and may free this one.
        const TControlRef<> alive(this);
        if (visible ? !Message.WParam : !GetEnabled())
            RemoveFocusFrom();
        if (alive)
            TControl::Dispatch(Message);
        return;
    }
    case CM_FONTCHANGED:
        if (FHost)
            FHost->Widget()->setFont(ToQFont(Font()));
        TControl::Dispatch(Message);
        // Every child hears of the new font through CM_PARENTFONTCHANGED after the base class has
        // handled the change.
        NotifyControls(CM_PARENTFONTCHANGED);
        if (FHost)
            UpdateNativeColors();
        return;
    case CM_COLORCHANGED:
        TControl::Dispatch(Message);
        NotifyControls(CM_PARENTCOLORCHANGED);
        if (FHost)
            UpdateNativeColors();
        return;
    case CM_SHOWHINTCHANGED:
        NotifyControls(CM_PARENTSHOWHINTCHANGED);
        return;
    case CM_BIDIMODECHANGED:
        TControl::Dispatch(Message);
        NotifyControls(CM_PARENTBIDIMODECHANGED);
        return;
    case CM_SYSCOLORCHANGE:
        Invalidate();
        NotifyControls(CM_SYSCOLORCHANGE);
        return;
    case CM_TEXTCHANGED:
        // Only a top-level window shows its text as the window title.
        if (FHost && !GetParent())
            FHost->Widget()->setWindowTitle(ToQString(GetText()));
        TControl::Dispatch(Message);
        return;
    default:
        TControl::Dispatch(Message);
    }
}

void TWinControl::DefaultHandler(TMessage& Message)
{
    const TControlRef<> alive(this);
    // The host handles the message first; if that frees this control, nothing more runs.
    if (FHost)
        FHost->DefaultMessage(Message);
    if (!alive)
        return;
    // A menu request that neither the control nor its window took goes on to the parent.
    if (Message.Msg == WM_CONTEXTMENU && Message.Result == 0 && FParent)
        Message.Result = FParent->Perform(WM_CONTEXTMENU, Message.WParam, Message.LParam);
    // As the platform's default window procedure did: Shift+F10 and the release of the menu key
    // ask for the context menu, at no point of the screen, once no handler took the key.
    const bool down = Message.Msg == WM_KEYDOWN || Message.Msg == WM_SYSKEYDOWN;
    const bool up = Message.Msg == WM_KEYUP || Message.Msg == WM_SYSKEYUP;
    // A negative GetKeyState means the key is down, so Shift+F10 counts only while Ctrl is up.
    const bool shiftF10 = down && Message.WParam == VK_F10 && GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0;
    if (shiftF10 || (up && Message.WParam == VK_APPS))
        Perform(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(this), MAKELPARAM(-1, -1));
}

void TWinControl::WMContextMenu(TMessage& Message)
{
    // A windowless child has no window of its own to be asked through: the one under the point
    // is asked first.
    const TPoint screen{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
    if (screen.X != -1 || screen.Y != -1) {
        // The hit test skips disabled children, and a zero answer from the child lets the base
        // handler try.
        if (TControl* child = ControlAtPos(ScreenToClient(screen), false)) {
            const TControlRef<> alive(this);
            Message.Result = child->Perform(WM_CONTEXTMENU, Message.WParam, Message.LParam);
            if (Message.Result != 0 || !alive)
                return;
        }
    }
    TControl::Dispatch(Message);
}

void TWinControl::WMSetCursor(TMessage& Message)
{
    if (!FHost)
        return;
    TCursor cursor = crDefault;
    const TPoint pos = ScreenToClient(GetCursorPos());
    const TControl* under = ControlAtPos(pos, false);
    // The cursor comes from the control under the mouse, or else from its nearest ancestor whose
    // cursor is not crDefault.
    for (const TControl* c = under ? under : this; c && cursor == crDefault; c = c->GetParent())
        cursor = c->GetCursor();
    FHost->SetCursor(cursor);
    Message.Result = 1;
}

void TWinControl::WMNCPaint(TMessage& Message)
{
    const TPaintContext* context = TWMPaint(Message).Context();
    KnowInsets();
    // Nothing is drawn without a painter or when there is no frame at all.
    if (!context || !context->Painter || FInsets == TRect{})
        return;
    TCanvas canvas(MakeContextCanvasBackend(*context));
    TRect frame = Bounds(0, 0, GetWidth(), GetHeight());
    // The one-pixel border line is drawn only when no thick or dialog frame replaces it.
    if ((FStyle & WS_BORDER) && !(FStyle & (WS_THICKFRAME | WS_DLGFRAME))) {
        canvas.Brush().SetColor(clWindowFrame);
        canvas.FrameRect(frame);
        frame = Rect(frame.Left + 1, frame.Top + 1, frame.Right - 1, frame.Bottom - 1);
    }
    // The edges go from the outside in: with BF_ADJUST each one shrinks frame for the next.
    if (FStyle & (WS_THICKFRAME | WS_DLGFRAME))
        canvas.DrawEdge(frame, EDGE_RAISED, BF_RECT | BF_ADJUST);
    if (FExStyle & WS_EX_CLIENTEDGE)
        canvas.DrawEdge(frame, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    if (FExStyle & WS_EX_STATICEDGE)
        canvas.DrawEdge(frame, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
}

void TWinControl::WMEraseBkgnd(TMessage& Message)
{
    auto* canvas = reinterpret_cast<TCanvas*>(Message.WParam);
    if (!canvas)
        return;
    // WParam carries the TCanvas to fill. Result 1 tells the sender the background is erased.
    canvas->Brush().SetColor(GetColor());
    canvas->Brush().SetStyle(bsSolid);
    canvas->FillRect(GetClientRect());
    Message.Result = 1;
}

void TWinControl::PaintHandler(TMessage& Message)
{
    // A WM_PAINT that carries a context paints into it directly. A bare one paints the widget, and
    // only inside Qt's paint event.
    if (TPaintContext* given = TWMPaint(Message).Context()) {
        PaintClientArea(*given);
        return;
    }
    if (!FHost)
        return;
    // Asked to paint outside Qt's paint event: nothing can be drawn now; the paint comes.
    if (!FHost->Painting()) {
        Invalidate();
        return;
    }
    const TControlRef<> alive(this);
    // The host's default handling runs first and may free this control or drop its window.
    DefaultHandler(Message);
    if (!alive || !FHost)
        return;
    QWidget* widget = FHost->Widget();
    const QRegion dirty = FHost->CurrentPaintRegion();
    QPainter painter(widget);
    const TSize device{widget->width(), widget->height()};
    // The frame is painted only when the widget includes it.
    if (!WindowSystemDrawsFrame() && NonClientInsets() != TRect{}) {
        TPaintContext frame{&painter, device, {}, Bounds(0, 0, GetWidth(), GetHeight())};
        Perform(WM_NCPAINT, reinterpret_cast<WPARAM>(&frame));
    }
    const TPoint offset = WidgetClientOffset();
    // The bounding box of the dirty region is moved into client coordinates and cut to the client
    // area. Example: offset 2,2 and dirty 0,0 to 50,50 give a clip of 0,0 to 48,48.
    TPaintContext context{&painter, device, offset,
                          IntersectedRect(MovedRect(FromQRect(dirty.boundingRect()), -offset.X, -offset.Y), GetClientRect())};
    PaintClientArea(context);
}

std::vector<TRect> TWinControl::PaintRegionParts() const
{
    std::vector<TRect> parts;
    if (!FHost || !FHost->Painting())
        return parts;
    const QRegion dirty = FHost->CurrentPaintRegion();
    // Empty outside a paint and when the dirty region is a single rectangle, which the context's
    // clip already covers. Otherwise the rectangles come in client coordinates.
    if (dirty.rectCount() < 2)
        return parts;
    const TPoint offset = WidgetClientOffset();
    for (const QRect& part : dirty)
        parts.push_back(MovedRect(FromQRect(part), -offset.X, -offset.Y));
    return parts;
}

void TWinControl::PaintClientArea(TPaintContext& Context)
{
    // A context with Pixels is already the off-screen image, so a buffered paint never buffers
    // again.
    if (FDoubleBuffered && !Context.Pixels) {
        PaintBuffered(Context);
        return;
    }
    const TControlRef<> alive(this);
    // A control that fails to paint itself must not keep its windowless children from painting.
    Guarded(this, [&] { PaintWindow(Context); });
    if (alive)
        PaintControls(Context);
}

void TWinControl::PaintBuffered(const TPaintContext& Target)
{
    const TRect client = GetClientRect();
    const TRect area = IntersectedRect(Target.ClipRect, client);
    if (area.IsEmpty() || !Target.Painter)
        return;
    // A paint of this control from inside its own paint gets an image of its own: one image
    // takes one painter at a time.
    if (!FPaintBuffer)
        FPaintBuffer = std::make_unique<QImage>();
    QImage nested;
    QImage& buffer = FPaintingBuffer ? nested : *FPaintBuffer;
    // The image has the client size. It is remade, transparent, whenever that size changes, and
    // otherwise keeps what earlier paints left outside area.
    if (buffer.width() != client.Width() || buffer.height() != client.Height()) {
        buffer = QImage(client.Width(), client.Height(), QImage::Format_ARGB32);
        buffer.fill(Qt::transparent);
    }
    {
        // FPaintingBuffer stays set while the image is painted and is restored afterwards, so only
        // a nested paint takes the separate image.
        const TScopedRestore busy(FPaintingBuffer, true);
        QPainter painter(&buffer);
        // What is repainted starts transparent, so that what the control leaves unpainted shows
        // what lies beneath; the rest keeps the last paint.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(ToQRect(area), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        TPaintContext context{&painter, {buffer.width(), buffer.height()}, {}, area, &buffer};
        PaintClientArea(context);
    }
    // The copy is clipped to area on the target, combined with any clip the painter already has;
    // save and restore leave the painter as it was.
    Target.Painter->save();
    const QRect onTarget = ToQRect(MovedRect(area, Target.Origin));
    Target.Painter->setClipRect(onTarget, Target.Painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    Target.Painter->drawImage(onTarget.topLeft(), buffer, ToQRect(area));
    Target.Painter->restore();
}

void TWinControl::SetDoubleBuffered(bool Value)
{
    if (FDoubleBuffered == Value)
        return;
    FDoubleBuffered = Value;
    // The kept image is dropped and the control repainted in the new mode.
    if (FPaintBuffer)
        *FPaintBuffer = QImage();
    Invalidate();
}

QImage* TWinControl::LastPaint() const
{
    // Null unless double buffered, and also null before the first buffered paint.
    return FDoubleBuffered ? FPaintBuffer.get() : nullptr;
}

bool TWinControl::PaintsNatively() const
{
    // A widget of a QWidget subclass counts as painting itself, so no background erase is sent for
    // it.
    return FHost && FHost->Widget()->metaObject() != &QWidget::staticMetaObject;
}

void TWinControl::PaintWindow(TPaintContext& Context)
{
    if (GetControlStyle().Contains(csOpaque) || PaintsNatively() || !Context.Painter)
        return;
    // The canvas is placed at the client origin and clipped to the dirty area before WM_ERASEBKGND
    // is sent to fill it.
    TCanvas canvas(MakeContextCanvasBackend(Context));
    canvas.SetViewportOrg(Context.Origin);
    canvas.IntersectClipRect(Context.ClipRect);
    Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&canvas));
}

void TWinControl::PaintControls(TPaintContext& Context)
{
    // Only windowless children are painted here, in list order, so later ones cover earlier ones.
    std::vector<TControlRef<>> refs;
    for (TControl* c : FControls)
        refs.emplace_back(c);
    for (const auto& ref : refs) {
        TControl* child = ref.Get();
        if (!child || !child->GetVisible())
            continue;
        const TRect bounds = child->GetBoundsRect();
        const TRect area = IntersectedRect(bounds, Context.ClipRect);
        if (area.IsEmpty())
            continue;
        // Example: a child at 10,20 sized 50x30 under a clip of 0,0 to 100,100 gets its origin
        // moved by 10,20 and a clip of 0,0 to 50,30 in its own coordinates.
        TPaintContext childContext{Context.Painter, Context.DeviceSize,
                                   {Context.Origin.X + bounds.Left, Context.Origin.Y + bounds.Top},
                                   MovedRect(area, -bounds.Left, -bounds.Top)};
        // One control that fails to paint must not keep its siblings from painting.
        Guarded(child, [&] { child->Perform(WM_PAINT, reinterpret_cast<WPARAM>(&childContext)); });
    }
}

std::optional<bool> TWinControl::PreviewKey(TMessage& Message, bool (TWinControl::*FormHandler)(TMessage&))
{
    const TControlRef<> alive(this);
    // The owner is never this control, because the search starts at the parent.
    TWinControl* owner = FocusOwnerWindowOf(this);
    // A key-previewing form runs the same handler first. If it takes the key, or this control is
    // freed, handling ends as handled.
    if (owner && dynamic_cast<IFocusOwner*>(owner)->PreviewsKeys() && (owner->*FormHandler)(Message))
        return true;
    if (!alive)
        return true;
    // csNoStdEvents skips the control's own key events, so the default handler runs; nullopt lets
    // the caller go on.
    if (GetControlStyle().Contains(csNoStdEvents))
        return false;
    return std::nullopt;
}

bool TWinControl::DoKeyDown(TMessage& Message)
{
    if (const std::optional<bool> ended = PreviewKey(Message, &TWinControl::DoKeyDown))
        return *ended;
    TWMKey key(Message);
    unsigned code = key.CharCode();
    // Handlers may change the key or set it to 0. The result is written back into the message, and
    // 0 counts as consumed.
    KeyDown(code, KeyDataToShiftState(key.KeyData()));
    key.SetCharCode(code);
    return code == 0;
}

bool TWinControl::DoKeyUp(TMessage& Message)
{
    if (const std::optional<bool> ended = PreviewKey(Message, &TWinControl::DoKeyUp))
        return *ended;
    TWMKey key(Message);
    unsigned code = key.CharCode();
    KeyUp(code, KeyDataToShiftState(key.KeyData()));
    key.SetCharCode(code);
    return code == 0;
}

bool TWinControl::DoKeyPress(TMessage& Message)
{
    if (const std::optional<bool> ended = PreviewKey(Message, &TWinControl::DoKeyPress))
        return *ended;
    TWMKey key(Message);
    auto ch = static_cast<char32_t>(key.CharCode());
    // The character goes back into the message the same way; a handler that sets it to 0 consumes
    // it.
    KeyPress(ch);
    key.SetCharCode(static_cast<unsigned>(ch));
    return ch == 0;
}

void TWinControl::KeyDown(unsigned& Key, TShiftState Shift)
{
    // Key and focus events are skipped while the control is being destroyed.
    if (OnKeyDown && !IsDestroying())
        OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(unsigned& Key, TShiftState Shift)
{
    if (OnKeyUp && !IsDestroying())
        OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char32_t& Key)
{
    if (OnKeyPress && !IsDestroying())
        OnKeyPress(this, Key);
}

void TWinControl::DoEnter()
{
    if (OnEnter && !IsDestroying())
        OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit && !IsDestroying())
        OnExit(this);
}

}  // namespace plat
