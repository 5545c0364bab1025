/*
 * Implements the base drop-down's construction, property setters, attached label, window hooks,
 * geometry, borders and focus painting. Construction has two steps: the constructor wires the
 * header, footer and label-font notices back to this object. AfterConstruction then sizes the edit
 * and makes the popup form (at run time only) and the drop button; SetParent and CreateWnd refuse
 * to run before that. ResizeEdit places the button, fixes the edit rectangle and enforces the
 * minimum height whenever a window is made or the button width changes. Border and focus changes
 * only invalidate, and PaintWindow draws them.
 */
#include "dropdowns/base/TVezCustomDropDown.h"

#include "dropdowns/base/TDropDownEditButton.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TRemovalNotifiedItems.h"
#include "dropdowns/base/TVezButtonAppearance.h"
#include "platform/controls/core/ControlCanvas.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/controls/standard/TLabel.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/RectOps.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TImageList.h"

#include <algorithm>

namespace skelda::dropdowns {

namespace {

// The one frame colour DrawBorder uses for a disabled, themed edit with DisabledBorder on.
constexpr plat::TColor DisabledBorderColor = 0xC0C0C0;

// A drop-down the second construction step never reached would sit on its form without a drop
// button and open nothing; it is stopped where it would first be seen.
void RequireConstructed(bool Constructed, const std::string& Class)
{
    // Both %s slots are filled with the class name.
    if (!Constructed)
        throw plat::EInvalidOperation("%s was made without its second construction step: make it with "
                                      "CreateDropDown<%s>(Owner), not with new alone",
                                      {Class, Class});
}

int TextHeightPx(const plat::TFont& Font)
{
    // A 1x1 off-screen bitmap gives a canvas to measure with, so no window handle is needed.
    plat::TBitmap probe;
    probe.SetSize(1, 1);
    probe.Canvas().Font().Assign(Font);
    return probe.Canvas().TextHeight("0");
}

}  // namespace

TEntryFollowing TVezCustomDropDown::EntryFollowing()
{
    // A default-constructed value, with nothing filled in.
    return {};
}

TVezCustomDropDown::TVezCustomDropDown(plat::TComponent* AOwner)
    : plat::TCustomMaskEdit(AOwner),
      FDropDownHeader(std::make_unique<THeaderAppearance>()),
      FButtonAppearance(std::make_unique<TVezButtonAppearance>()),
      FDropDownFooter(std::make_unique<TFooterAppearance>()),
      FLabelFont(std::make_unique<plat::TFont>())
{
    FDropDownHeader->OnChange = [this](plat::TObject* Sender) { HeaderChanged(Sender); };
    // Button changes on a bar take the same path as its other changes, so HeaderChanged and
    // FooterChanged see both.
    FDropDownHeader->OnButtonsChanged = FDropDownHeader->OnChange;
    FDropDownFooter->OnChange = [this](plat::TObject* Sender) { FooterChanged(Sender); };
    FDropDownFooter->OnButtonsChanged = FDropDownFooter->OnChange;
    FLabelFont->OnChange = [this](plat::TObject* Sender) { LabelFontChanged(Sender); };
    // Themes are always there on this platform.
    FIsWinXP = true;
    FIsThemed = true;
    plat::TControlStyle style = GetControlStyle();
    // Typed text does not become a caption, and double clicks reach the edit; SetEditorEnabled
    // later toggles the double clicks again.
    SetControlStyle(style.Exclude(plat::csSetCaption).Include(plat::csDoubleClicks));
}

TVezCustomDropDown::~TVezCustomDropDown()
{
    // The label font goes first: its change notice must not reach a half-destroyed label.
    FLabelFont->OnChange = nullptr;
    // The button and popup form are deleted only when their pointers are still set. Notification
    // nulls them when those objects go first.
    delete FButton;
    FButton = nullptr;
    delete FDropDownForm;
    FDropDownForm = nullptr;
    // These callbacks capture this; clearing them before the members are destroyed keeps a late
    // notice from calling into a drop-down whose destructor body has finished.
    FDropDownHeader->OnChange = nullptr;
    FDropDownHeader->OnButtonsChanged = nullptr;
    FDropDownFooter->OnChange = nullptr;
    FDropDownFooter->OnButtonsChanged = nullptr;
}

void TVezCustomDropDown::AfterConstruction()
{
    // Set first, because the steps below may give the edit a parent or window, and those paths
    // check this flag.
    FConstructed = true;
    // Keeps the position and sets the default size of 200 by 21.
    SetBounds(GetLeft(), GetTop(), 200, 21);
    FButtonWidth = 17;
    // At design time no popup form is made, so the operations that need it do nothing.
    if (!ComponentState().Contains(plat::csDesigning))
        CreateDropDownForm();
    CreateDropDownButton();
    SetReadOnly(false);
    FDropPosition = dpAuto;
    SetText("");
    // Runs after SetText, so SetText's bookkeeping does not leave the empty start text behind as
    // an old value.
    FOldText.clear();
    FUserDropDownWidth = -1;
    FUserDropDownHeight = -1;
    FDropDownEnabled = false;
    SetSelectionColorStyle(scOffice2007);
    SetComponentStyle(foundation::tsOffice2007Luna);
}

void TVezCustomDropDown::Assign(const plat::TPersistent& Source)
{
    // Any other source is ignored silently, without falling back to the base Assign.
    const auto* other = dynamic_cast<const TVezCustomDropDown*>(&Source);
    if (!other)
        return;
    FFocusDraw = other->FFocusDraw;
    FForceShadow = other->FForceShadow;
    FDropDownEnabled = other->FDropDownEnabled;
    FDropDownColor = other->FDropDownColor;
    FDropDownColorTo = other->FDropDownColorTo;
    FDropDownGradient = other->FDropDownGradient;
    FDropDownBorderColor = other->FDropDownBorderColor;
    FDropDownBorderWidth = other->FDropDownBorderWidth;
    FDropDownShadow = other->FDropDownShadow;
    // These go through the setters, so a changed size also drops the user's last popup size.
    SetDropDownWidth(other->FDropDownWidth);
    SetDropDownHeight(other->FDropDownHeight);
    FDropDownSizeable = other->FDropDownSizeable;
    FEditType = other->FEditType;
    FReturnIsTab = other->FReturnIsTab;
    FLengthLimit = other->FLengthLimit;
    FPrecision = other->FPrecision;
    SetPrefix(other->FPrefix);
    SetSuffix(other->FSuffix);
    FDefaultHandling = other->FDefaultHandling;
    FCanUndo = other->FCanUndo;
    FExcelStyleDecimalSeparator = other->FExcelStyleDecimalSeparator;
    FValidChars = other->FValidChars;
    FSigned = other->FSigned;
    FAutoThousandSeparator = other->FAutoThousandSeparator;
    FButtonAppearance->Assign(*other->FButtonAppearance);
    FDropDownHeader->Assign(*other->FDropDownHeader);
    FDropDownFooter->Assign(*other->FDropDownFooter);
    FDropPosition = other->FDropPosition;
    FFlat = other->FFlat;
    // Through the setter, so the width is copied only when this drop-down has a button.
    SetDropDownButtonWidth(other->FButtonWidth);
    SetDropDownButtonHint(other->FButtonHint);
    FEditorEnabled = other->FEditorEnabled;
    // Glyph and caption are copied only when both sides have a button.
    if (FButton && other->FButton) {
        FButton->SetGlyph(other->FButton->Glyph());
        FButton->SetButtonCaption(other->FButton->GetButtonCaption());
    }
    FEtched = other->FEtched;
    FImages = other->FImages;
    FSelectionColorStyle = other->FSelectionColorStyle;
    FSelectionColor = other->FSelectionColor;
    FSelectionColorTo = other->FSelectionColorTo;
}

void TVezCustomDropDown::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    plat::TCustomMaskEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
    // The label moves with the edit, but only once it sits on a parent.
    if (FLabel && FLabel->GetParent())
        UpdateLabel();
}

void TVezCustomDropDown::SetParent(plat::TWinControl* AParent)
{
    // Only giving a parent is checked; removing one is allowed even for an object that was never
    // fully constructed.
    if (AParent)
        RequireConstructed(FConstructed, ClassName());
    plat::TCustomMaskEdit::SetParent(AParent);
}

// --- properties ---

void TVezCustomDropDown::SetBorderColor(plat::TColor Value)
{
    if (Value == FBorderColor)
        return;
    FBorderColor = Value;
    Invalidate();
    // The button is repainted along with the edit, since GetBorderColor is also what the button's
    // host is asked.
    if (FButton)
        FButton->Invalidate();
}

void TVezCustomDropDown::SetDisabledBorder(bool Value)
{
    if (Value == FDisabledBorder)
        return;
    FDisabledBorder = Value;
    Invalidate();
}

void TVezCustomDropDown::SetDropDownWidth(int Value)
{
    if (Value == FDropDownWidth)
        return;
    FDropDownWidth = Value;
    // A new width makes the next opening ignore the size the user dragged the popup to. Setting
    // the same width keeps that size.
    FUserDropDownWidth = -1;
}

void TVezCustomDropDown::SetDropDownHeight(int Value)
{
    if (Value == FDropDownHeight)
        return;
    FDropDownHeight = Value;
    FUserDropDownHeight = -1;
}

void TVezCustomDropDown::SetDropDownButtonWidth(int Value)
{
    // Without a button the value is not even stored.
    if (!FButton || Value == FButtonWidth)
        return;
    FButtonWidth = Value;
    FButton->SetBWidth(Value);
    // The layout is only redone when the button has a window to place.
    if (FButton->HandleAllocated())
        ResizeEdit();
}

void TVezCustomDropDown::SetDropDownButtonHint(const std::string& Value)
{
    if (Value == FButtonHint)
        return;
    FButtonHint = Value;
    if (FButton) {
        FButton->SetHint(Value);
        // Hints show only for a non-empty text, so clearing the hint also switches hints off.
        FButton->SetShowHint(!Value.empty());
    }
}

plat::TBitmap* TVezCustomDropDown::GetDropDownButtonGlyph() const
{
    return FButton ? &FButton->Glyph() : nullptr;
}

void TVezCustomDropDown::SetDropDownButtonGlyph(const plat::TBitmap& Value)
{
    if (FButton)
        FButton->SetGlyph(Value);
}

void TVezCustomDropDown::SetImages(plat::TImageList* Value)
{
    // The list may go before the drop-down: its removal notice clears the field.
    if (Value)
        Value->FreeNotification(this);
    FImages = Value;
}

void TVezCustomDropDown::SetButtonAppearance(const TVezButtonAppearance& Value)
{
    FButtonAppearance->Assign(Value);
}

void TVezCustomDropDown::SetDropDownHeader(const THeaderAppearance& Value)
{
    FDropDownHeader->Assign(Value);
}

void TVezCustomDropDown::SetDropDownFooter(const TFooterAppearance& Value)
{
    FDropDownFooter->Assign(Value);
}

void TVezCustomDropDown::SetEditorEnabled(bool Value)
{
    FEditorEnabled = Value;
    plat::TControlStyle style = GetControlStyle();
    SetControlStyle(Value ? style.Include(plat::csDoubleClicks) : style.Exclude(plat::csDoubleClicks));
}

std::string TVezCustomDropDown::GetVersion() const
{
    const auto nr = static_cast<unsigned>(GetVersionNr());
    return plat::Format("%d.%d.%d.%d", {static_cast<int>(nr >> 24), static_cast<int>((nr >> 16) & 0xFF),
                                        static_cast<int>((nr >> 8) & 0xFF), static_cast<int>(nr & 0xFF)});
}

// --- label ---

std::string TVezCustomDropDown::GetLabelCaption() const
{
    return FLabel ? FLabel->GetCaption() : std::string();
}

void TVezCustomDropDown::SetLabelCaption(const std::string& Value)
{
    // The label is made on first use, so a drop-down that never gets a caption has no label.
    if (!FLabel)
        CreateLabel();
    FLabel->SetCaption(Value);
    UpdateLabel();
}

void TVezCustomDropDown::SetLabelPosition(TLabelPosition Value)
{
    FLabelPosition = Value;
    if (FLabel)
        UpdateLabel();
}

void TVezCustomDropDown::SetLabelMargin(int Value)
{
    FLabelMargin = Value;
    if (FLabel)
        UpdateLabel();
}

void TVezCustomDropDown::SetLabelTransparent(bool Value)
{
    FLabelTransparent = Value;
    if (FLabel)
        UpdateLabel();
}

void TVezCustomDropDown::SetLabelFont(const plat::TFont& Value)
{
    // With ParentFont on, the value is dropped, but the label is still re-laid out.
    if (!GetParentFont())
        FLabelFont->Assign(Value);
    if (FLabel)
        UpdateLabel();
}

void TVezCustomDropDown::CreateLabel()
{
    // Owned by this drop-down as a component, but placed on the drop-down's parent as a sibling,
    // so it can sit outside the edit's bounds.
    FLabel = new plat::TLabel(this);
    FLabel->SetParent(GetParent());
    FLabel->SetFocusControl(this);
    FLabel->Font().Assign(*FLabelFont);
    FLabel->OnClick = [this](plat::TObject*) { LabelClick(); };
    FLabel->OnDblClick = [this](plat::TObject*) { LabelDblClick(); };
    // The label follows the drop-down's own ParentFont setting.
    FLabel->SetParentFont(GetParentFont());
}

void TVezCustomDropDown::LabelFontChanged(plat::TObject*)
{
    const plat::TComponentState state = ComponentState();
    // At design time outside loading, editing the label font turns ParentFont off on the
    // drop-down, so the edited font is the one kept.
    if (state.Contains(plat::csDesigning) && !state.Contains(plat::csLoading))
        SetParentFont(false);
    if (FLabel)
        UpdateLabel();
}

void TVezCustomDropDown::UpdateLabel()
{
    if (!FLabel)
        return;
    if (FLabel->GetParent() != GetParent())
        FLabel->SetParent(GetParent());
    FLabel->SetTransparent(FLabelTransparent);
    // FParentFnt is set in Loaded, so before that the label takes FLabelFont.
    FLabel->Font().Assign(FParentFnt ? Font() : *FLabelFont);

    plat::TBitmap probe;
    probe.SetSize(1, 1);
    probe.Canvas().Font().Assign(FLabel->Font());
    plat::TRect measured = plat::Rect(0, 0, 1000, 255);
    // DT_CALCRECT only measures: measured gets the caption's width. Left-side positions use this
    // width, while centred and right-aligned positions use the label's current width lw.
    probe.Canvas().DrawText(FLabel->GetCaption(), measured, plat::DT_CALCRECT | plat::DT_HIDEPREFIX);
    const int w = measured.Width();

    const int L = GetLeft();
    const int T = GetTop();
    const int W = GetWidth();
    const int H = GetHeight();
    const int lw = FLabel->GetWidth();
    const int lh = FLabel->GetHeight();
    const int m = FLabelMargin;
    // Centres the label on the edit even when the label is taller. For example, T=10, H=21, lh=13
    // gives 14, and lh=25 gives 8.
    const int centredTop = lh < H ? T + (H - lh) / 2 : T - (lh - H) / 2;
    const int centredLeft = W > lw ? L + (W - lw) / 2 : L - (lw - W) / 2;
    int top = T;
    int left = L;
    switch (FLabelPosition) {
    // For example, L=100, w=40, m=4 gives left 56, so the caption ends one margin before the edit.
    case lpLeftTop: top = T; left = L - w - m; break;
    case lpLeftCenter: top = centredTop; left = L - w - m; break;
    case lpLeftBottom: top = T + H - lh; left = L - w - m; break;
    case lpTopLeft: top = T - lh - m; left = L; break;
    case lpBottomLeft: top = T + H + m; left = L; break;
    case lpLeftTopLeft: top = T; left = L - m; break;
    case lpLeftCenterLeft: top = centredTop; left = L - m; break;
    case lpLeftBottomLeft: top = T + H - lh; left = L - m; break;
    case lpTopCenter: top = T - lh - m; left = centredLeft; break;
    case lpBottomCenter: top = T + H + m; left = centredLeft; break;
    case lpRightTop: top = T; left = L + W + m; break;
    case lpRightCenter: top = centredTop; left = L + W + m; break;
    case lpRighBottom: top = T + H - lh; left = L + W + m; break;
    case lpTopRight: top = T - lh - m; left = L + W - lw; break;
    case lpBottomRight: top = T + H + m; left = L + W - lw; break;
    }
    // Only the position changes; the label keeps its own size.
    FLabel->SetBounds(left, top, FLabel->GetWidth(), FLabel->GetHeight());
    FLabel->SetVisible(GetVisible());
}

void TVezCustomDropDown::LabelClick()
{
    if (OnLabelClick)
        OnLabelClick(this);
}

void TVezCustomDropDown::LabelDblClick()
{
    if (OnLabelDblClick)
        OnLabelDblClick(this);
}

// --- library operations ---

void TVezCustomDropDown::Loaded()
{
    plat::TCustomMaskEdit::Loaded();
    // Read once loading is done, since ParentFont may arrive only with the loaded properties.
    FParentFnt = GetParentFont();
    SetEditRect();
    ResizeEdit();
    if (FButton)
        FButton->SetEnabled(GetEnabled());
    // LabelAlwaysEnabled keeps the label enabled while the edit is disabled.
    if (FLabel && !FLabelAlwaysEnabled)
        FLabel->SetEnabled(GetEnabled());
    if (FLabel) {
        UpdateLabel();
        if (GetParentFont())
            FLabel->Font().Assign(Font());
    }
}

void TVezCustomDropDown::Notification(plat::TComponent* AComponent, plat::TOperation Operation)
{
    plat::TCustomMaskEdit::Notification(AComponent, Operation);
    // During this drop-down's own destruction nothing is cleared; the destructor handles its
    // members.
    if (Operation != plat::opRemove || IsDestroying())
        return;
    if (FImages && AComponent == FImages) {
        FImages = nullptr;
        Invalidate();
    }
    if (FControl && AComponent == FControl)
        SetControl(nullptr);
    if (FFocusControl && AComponent == FFocusControl)
        FFocusControl = nullptr;
    if (AComponent == FLabel)
        FLabel = nullptr;
    if (AComponent == FButton)
        FButton = nullptr;
    // Clearing these keeps the destructor from deleting an object that is already gone.
    if (AComponent == FDropDownForm)
        FDropDownForm = nullptr;
}

void TVezCustomDropDown::CreateParams(plat::TCreateParams& Params) const
{
    plat::TCustomMaskEdit::CreateParams(Params);
    // The drop button is a child window over the edit: the edit must not paint over it.
    Params.Style |= plat::WS_CLIPCHILDREN;
}

void TVezCustomDropDown::CreateWnd()
{
    RequireConstructed(FConstructed, ClassName());
    plat::TCustomMaskEdit::CreateWnd();
    // A new window brings no size message here: the button is placed now, and the edit
    // rectangle with it.
    ResizeEdit();
}

void TVezCustomDropDown::DestroyWnd()
{
    plat::TCustomMaskEdit::DestroyWnd();
}

// --- geometry ---

void TVezCustomDropDown::SetEditRect()
{
    if (!HandleAllocated())
        return;
    plat::TRect r;
    // The rectangle is read first and then fully rewritten from the client size, button width and
    // border style.
    Perform(plat::EM_GETRECT, 0, reinterpret_cast<plat::LPARAM>(&r));
    r.Bottom = GetClientHeight() + 1;
    // Leaves room for the button plus 3 pixels. For example, a client width of 196 with a 17-pixel
    // button gives a right edge of 176.
    r.Right = GetClientWidth() - (FButton ? FButton->GetWidth() : 0) - 3;
    const bool bordered = GetBorderStyle() == plat::bsSingle;
    r.Left = bordered ? 1 : 2;
    r.Top = bordered ? 1 : 3;
    FEditRect = r;
    // EM_SETRECTNP sets the rectangle without redrawing; FEditRect keeps a copy for GetEditRect.
    Perform(plat::EM_SETRECTNP, 0, reinterpret_cast<plat::LPARAM>(&r));
}

int TVezCustomDropDown::GetMinHeight() const
{
    const int fontHeight = TextHeightPx(Font());
    const int stockHeight = TextHeightPx(plat::TFont());
    // Adds a quarter of the smaller of the edit font's and a default font's text heights. For
    // example, 13 and 13 give 16, and 30 and 13 give 33.
    return fontHeight + std::min(stockHeight, fontHeight) / 4;
}

void TVezCustomDropDown::ResizeEdit()
{
    const int minHeight = GetMinHeight();
    if (GetHeight() < minHeight) {
        // A too-short edit only grows here, and the button is not placed in this call.
        SetHeight(minHeight);
    } else if (FButton) {
        const int bWidth = FButton->GetBWidth();
        if (GetBorderStyle() == plat::bsSingle) {
            const int b = FFlat ? 3 : 4;
            // For example, W=200, H=21 and a 17-pixel button, not flat, give bounds (179, 0, 17,
            // 17); flat gives (180, 2, 17, 18).
            FButton->SetBounds(GetWidth() - bWidth - b, FFlat ? 2 : 0, bWidth, GetHeight() - b);
        } else {
            // Without a single border, the button fills the right edge except for a 1-pixel margin
            // at top and bottom.
            FButton->SetBounds(GetWidth() - bWidth, 1, bWidth, GetHeight() - 2);
        }
        SetEditRect();
    }
    Invalidate();
}

// --- focus, painting and mouse ---

void TVezCustomDropDown::DoEnter()
{
    plat::TCustomMaskEdit::DoEnter();
    // The edit's own entry selects its whole text: the selection goes back to the value alone.
    if (GetAutoSelect() && plat::GetKeyState(plat::VK_LBUTTON) >= 0 && (!FPrefix.empty() || !FSuffix.empty()))
        SelectAll();
    SetEditRect();
}

bool TVezCustomDropDown::DoMouseWheel(plat::TShiftState Shift, int WheelDelta, plat::TPoint MousePos)
{
    // The base handler may run code that destroys this control, so the wheel hooks run only while
    // it is alive.
    const plat::TControlRef<> alive(this);
    const bool handled = plat::TCustomMaskEdit::DoMouseWheel(Shift, WheelDelta, MousePos);
    if (!alive)
        return handled;
    // A zero delta calls neither hook.
    if (WheelDelta < 0)
        WheelDown();
    else if (WheelDelta > 0)
        WheelUp();
    return handled;
}

bool TVezCustomDropDown::GetHot() const
{
    if (ComponentState().Contains(plat::csDesigning))
        return false;
    return FMouseInControl || plat::TheScreen().ActiveControl() == this;
}

bool TVezCustomDropDown::GetButtonFocused() const
{
    // At design time the button shows as focused exactly when it is enabled.
    if (ComponentState().Contains(plat::csDesigning))
        return GetEnabled();
    return FMouseInControl || plat::TheScreen().ActiveControl() == this;
}

void TVezCustomDropDown::UpdateButtonFocus()
{
    if (FButton)
        FButton->SpeedButton().SetFocused(GetButtonFocused());
}

void TVezCustomDropDown::DrawBorders()
{
    // An enabled, non-flat edit with neither border colour set has nothing of its own to draw. A
    // disabled edit always repaints here.
    if (GetEnabled() && !FFlat && FBorderColor == plat::clNone && FFocusBorderColor == plat::clNone)
        return;
    // Drawing happens in the next paint (the frame in WM_NCPAINT, the rest in PaintWindow).
    Invalidate();
    UpdateButtonFocus();
}

void TVezCustomDropDown::DrawBorder(plat::TCanvas& Canvas)
{
    if (ComponentState().Contains(plat::csDesigning))
        return;
    plat::TRect r = plat::Rect(0, 0, GetWidth(), GetHeight());
    const bool focused = Focused();
    Canvas.Brush().SetStyle(plat::bsSolid);
    // Priority order: disabled frame, then border colour (unless focused with a focus colour),
    // then focus colour, then the default look. The focus-colour case draws nothing while the edit
    // is unfocused.
    if (!GetEnabled() && FIsThemed && FDisabledBorder) {
        Canvas.Brush().SetColor(DisabledBorderColor);
        Canvas.FrameRect(r);
    } else if (FBorderColor != plat::clNone && (!focused || FFocusBorderColor == plat::clNone)) {
        Canvas.Brush().SetColor(FBorderColor);
        Canvas.FrameRect(r);
    } else if (FFocusBorderColor != plat::clNone) {
        if (focused) {
            Canvas.Brush().SetColor(FFocusBorderColor);
            Canvas.FrameRect(r);
        }
    } else {
        const bool hot = GetHot();
        // A hot edit is framed in button face; otherwise it is framed in the parent's colour,
        // which blends it into its surroundings.
        const plat::TColor c = hot ? plat::clBtnFace : (GetParent() ? GetParent()->GetColor() : plat::clBtnFace);
        Canvas.Brush().SetColor(c);
        if (hot) {
            Canvas.DrawEdge(r, plat::BDR_SUNKENOUTER, plat::BF_RECT | plat::BF_ADJUST);
            Canvas.Brush().SetColor(c);
            Canvas.FrameRect(r);
        } else {
            Canvas.FrameRect(r);
            // A second frame one pixel inside covers both pixels of the native edge.
            r = plat::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
            Canvas.FrameRect(r);
        }
    }
}

void TVezCustomDropDown::PaintWindow(plat::TPaintContext& Context)
{
    plat::TCustomMaskEdit::PaintWindow(Context);
    // Without a painter only the native paint is done.
    if (!Context.Painter)
        return;
    plat::TCanvas canvas(plat::MakeContextCanvasBackend(Context));
    // The highlight of a focused selector goes over the natively painted text. Its rectangle is
    // in window coordinates, inside the frame; the canvas has the client area's (0, 0) at the
    // context's origin.
    if (!FEditorEnabled && Focused() && FFocusDraw && !ComponentState().Contains(plat::csDesigning)) {
        const plat::TRect insets = NonClientInsets();
        // For example, W=200, H=21 and FButtonWidth=17 give (2, 2, 182, 19) before the move; the
        // text then goes in (4, 2, 179, 19).
        plat::TRect r = plat::MovedRect(plat::Rect(2, 2, GetWidth() - FButtonWidth - 1, GetHeight() - 2),
                                        Context.Origin.X - insets.Left, Context.Origin.Y - insets.Top);
        canvas.Pen().SetColor(plat::clBlack);
        canvas.Brush().SetColor(plat::clHighlight);
        canvas.Brush().SetStyle(plat::bsSolid);
        canvas.Rectangle(r);
        r.Left += 2;
        r.Right -= 3;
        canvas.Font().Assign(Font());
        canvas.Font().SetColor(plat::clHighlightText);
        canvas.Brush().SetStyle(plat::bsClear);
        canvas.DrawText(GetText(), r, plat::DT_SINGLELINE | plat::DT_VCENTER | plat::DT_LEFT);
    }
    // Without a frame the window is the client area, and the border goes here.
    if (NonClientInsets() == plat::TRect{} && WantsBorder())
        DrawBorder(canvas);
}

bool TVezCustomDropDown::WantsBorder() const
{
    // These are the same cases in which DrawBorder can draw something other than the default look.
    return FBorderColor != plat::clNone || FFocusBorderColor != plat::clNone || FFlat ||
           (!GetEnabled() && FDisabledBorder);
}

void TVezCustomDropDown::DrawFocus()
{
    // The highlight belongs to the paint: a focused selector repaints to show it.
    if (!FEditorEnabled && FFocusDraw)
        Invalidate();
}

}  // namespace skelda::dropdowns
