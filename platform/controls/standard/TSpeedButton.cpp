/*
 * A windowless button painted by itself that works alone (GroupIndex 0) or with peers sharing a
 * GroupIndex under the same parent. FDown is whether it stays pressed; FState is the face drawn
 * now, following a mouse drag until the release. Pressing a grouped button down broadcasts
 * CM_BUTTONPRESSED to the parent's children, where each peer that is down goes up and every peer
 * copies AllowAllUp. State() folds in the parent chain being disabled, and Paint draws the frame,
 * a checkered fill for a down button, and the glyph.
 */
#include "platform/controls/standard/TSpeedButton.h"

#include "platform/controls/core/TWinControl.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

namespace plat {

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner)
{
    // Default 23 x 22; mouse capture keeps messages coming while a press is dragged outside.
    SetBounds(0, 0, 23, 22);
    SetControlStyle(TControlStyle{csCaptureMouse, csDoubleClicks});
    SetColor(clBtnFace);
    FGlyph.OnChange = [this] { Invalidate(); };
}

TSpeedButton::~TSpeedButton()
{
    // The glyph's handler calls back into this object, so it is cut before the members are
    // destroyed.
    FGlyph.OnChange = nullptr;
}

void TSpeedButton::SetGroupIndex(int Value)
{
    if (Value == FGroupIndex)
        return;
    FGroupIndex = Value;
    // Group 0 forces the value passed to SetDown to false.
    if (FGroupIndex == 0)
        SetDown(false);
    UpdateExclusive();
}

void TSpeedButton::SetDown(bool Value)
{
    // An ungrouped button never stays down.
    if (FGroupIndex == 0)
        Value = false;
    if (Value == FDown)
        return;
    // A down button whose group forbids all up cannot be raised here; a peer going down raises it
    // through ButtonPressed.
    if (FDown && !FAllowAllUp)
        return;
    FDown = Value;
    FState = Value ? bsExclusive : bsUp;
    Invalidate();
    if (Value)
        UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool Value)
{
    if (Value == FAllowAllUp)
        return;
    FAllowAllUp = Value;
    // The broadcast lets every peer copy the new AllowAllUp.
    UpdateExclusive();
}

void TSpeedButton::SetFlat(bool Value)
{
    FFlat = Value;
    Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout Value)
{
    FLayout = Value;
    Invalidate();
}

void TSpeedButton::SetMargin(int Value)
{
    // Anything below -1 is stored as -1.
    FMargin = Value < -1 ? -1 : Value;
    Invalidate();
}

void TSpeedButton::SetSpacing(int Value)
{
    FSpacing = Value < -1 ? -1 : Value;
    Invalidate();
}

void TSpeedButton::UpdateExclusive()
{
    if (FGroupIndex == 0 || !GetParent())
        return;
    // WParam carries the group, LParam the sender; every child of the parent gets it, the sender
    // included.
    TMessage message{CM_BUTTONPRESSED, static_cast<WPARAM>(FGroupIndex),
                     reinterpret_cast<LPARAM>(static_cast<TControl*>(this)), 0};
    GetParent()->Broadcast(message);
}

void TSpeedButton::ButtonPressed(TMessage& Message)
{
    // Other kinds of buttons broadcast the same notice; only speed buttons are peers.
    auto* sender = dynamic_cast<TSpeedButton*>(reinterpret_cast<TControl*>(Message.LParam));
    if (!sender || static_cast<int>(Message.WParam) != FGroupIndex || sender == this)
        return;
    // Only a down sender raises a down peer, so a broadcast from a button that is up merely copies
    // AllowAllUp.
    if (sender->FDown && FDown) {
        FDown = false;
        FState = bsUp;
        Invalidate();
    }
    FAllowAllUp = sender->FAllowAllUp;
}

TButtonState TSpeedButton::State() const
{
    if (!IsEnabledInParents())
        return bsDisabled;
    // A stored bsDisabled maps back to down or up.
    if (FState == bsDisabled)
        return FDown ? bsExclusive : bsUp;
    return FState;
}

void TSpeedButton::Click()
{
    TGraphicControl::Click();
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !GetEnabled())
        return;
    // A button already down keeps its exclusive face.
    if (!FDown) {
        FState = bsDown;
        Invalidate();
    }
    FDragging = true;
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y)
{
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!FDragging)
        return;
    const bool inside = GetClientRect().Contains({X, Y});
    // During the drag the face sinks only while the pointer is inside; a down button stays
    // exclusive.
    const TButtonState state = FDown ? bsExclusive : inside ? bsDown : bsUp;
    if (state != FState) {
        FState = state;
        Invalidate();
    }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // The base's MouseUp runs handlers that may free the button.
    const TControlRef<> alive(this);
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!alive || !FDragging || Button != mbLeft)
        return;
    FDragging = false;
    const bool inside = GetClientRect().Contains({X, Y});
    // Grouped and released inside toggles FDown, which SetDown may refuse; released outside leaves
    // it.
    if (FGroupIndex == 0) {
        FState = bsUp;
    } else if (inside) {
        SetDown(!FDown);
    }
    FState = FDown ? bsExclusive : bsUp;
    Invalidate();
    // Click only when released over the button.
    if (inside)
        Click();
}

void TSpeedButton::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_BUTTONPRESSED:
        ButtonPressed(Message);
        return;
    case CM_DIALOGCHAR:
        // Result 1 tells the sender the accelerator was taken.
        if (IsAccel(static_cast<char32_t>(Message.WParam), GetText()) && IsEnabledInParents() && Showing()) {
            Click();
            Message.Result = 1;
        }
        return;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        FMouseInControl = Message.Msg == CM_MOUSEENTER;
        // Only a flat button draws hovering, so only it repaints.
        if (FFlat)
            Invalidate();
        break;
    case CM_TEXTCHANGED:
        Invalidate();
        break;
    default:
        break;
    }
    TGraphicControl::Dispatch(Message);
}

const TBitmap& TSpeedButton::ExclusivePattern()
{
    // Built once, an 8 x 8 checkerboard, and kept.
    if (!FPattern) {
        FPattern = std::make_unique<TBitmap>();
        FPattern->SetSize(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                FPattern->Canvas().SetPixels(x, y, (x + y) % 2 == 0 ? clBtnFace : clBtnHighlight);
    }
    return *FPattern;
}

void TSpeedButton::Paint()
{
    TCanvas& canvas = Canvas();
    const TButtonState state = State();
    const bool pushed = state == bsDown || state == bsExclusive;
    TRect face = GetClientRect();
    if (!FFlat) {
        // DFCS_ADJUSTRECT shrinks face to inside the frame.
        canvas.DrawFrameControl(face, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (pushed ? DFCS_PUSHED : 0u));
    } else {
        canvas.FillRect(face);
        // A flat button shows an edge only when pushed, or hovered while enabled.
        if (pushed || (FMouseInControl && state != bsDisabled))
            canvas.DrawEdge(face, pushed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        face = Rect(face.Left + 1, face.Top + 1, face.Right - 1, face.Bottom - 1);
    }
    if (state == bsExclusive) {
        canvas.Brush().SetBitmap(&ExclusivePattern());
        canvas.FillRect(face);
        canvas.Brush().SetBitmap(nullptr);
    }
    // The glyph shifts by one pixel while pushed.
    FGlyph.Draw(canvas, face, pushed ? TPoint{1, 1} : TPoint{}, GetText(), FLayout, FMargin, FSpacing, state);
}

}  // namespace plat
