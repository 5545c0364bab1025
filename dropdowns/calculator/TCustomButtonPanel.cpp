/*
 * A custom control that lays out, paints and hit-tests a panel of keys held in a TButtonItems
 * collection. CreateDefaultButtons fills an empty collection from the KeypadKeys table for
 * plCalculator. ArrangeButtons then gives each item a rectangle by its index in that table, so the
 * collection's first 28 items must follow the table's order. Mouse handlers move FButtonHot and
 * FButtonDown through MoveMark, which invalidates the old key with its halo margin and paints the
 * new one at once. A click reaches OnButtonClick only when the button is released over the key it
 * went down on. Paint draws every other key first and the hot key last.
 */
#include "dropdowns/calculator/TCustomButtonPanel.h"

#include "dropdowns/calculator/GlossyKeyFace.h"
#include "dropdowns/calculator/TButtonAppearance.h"
#include "dropdowns/calculator/TButtonItems.h"
#include "platform/controls/core/Messages.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TGraphic.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPicture.h"

#include <algorithm>
#include <array>

namespace skelda::dropdowns {

namespace {

// Every key's inner frame uses this colour, whatever its state.
constexpr plat::TColor InnerLineColor = 0xE7E0C7;
// Stored as the special keys' CaptionColor; drawing takes the caption colour from the appearance
// instead.
constexpr plat::TColor SpecialCaptionColor = 0x000080;
// Between the keypad's groups: the memory column, the digits, the operators and the top row.
constexpr int GroupGapPx = 4;

// Row and Column index into the grid that ArrangeButtons builds; Tag becomes the item's key code.
struct TKeypadKey {
    const char* Caption;
    const char* Name;
    int Tag;
    bool Special;
    int Row;
    int Column;
};

// Row 0 holds the blank key at column 0 and three wide keys placed apart from the grid.
constexpr std::array<TKeypadKey, 28> KeypadKeys{{
    {"", "BTN_ON", 30, false, 0, 0},     {"Back", "BTN_BACK", 31, true, 0, 1}, {"CE", "BTN_CE", 32, true, 0, 2},
    {"C", "BTN_C", 16, true, 0, 3},      {"MC", "BTN_MC", 33, true, 1, 0},     {"MR", "BTN_MR", 34, true, 2, 0},
    {"MS", "BTN_MS", 35, true, 3, 0},    {"M+", "BTN_M+", 36, true, 4, 0},     {"0", "BTN_0", 0, false, 4, 1},
    {"1", "BTN_1", 1, false, 3, 1},      {"4", "BTN_4", 4, false, 2, 1},       {"7", "BTN_7", 7, false, 1, 1},
    {"8", "BTN_8", 8, false, 1, 2},      {"5", "BTN_5", 5, false, 2, 2},       {"2", "BTN_2", 2, false, 3, 2},
    {"+/-", "BTN_+/-", 14, false, 4, 2}, {".", "BTN_.", 15, false, 4, 3},      {"3", "BTN_3", 3, false, 3, 3},
    {"6", "BTN_6", 6, false, 2, 3},      {"9", "BTN_9", 9, false, 1, 3},       {"/", "BTN_/", 13, true, 1, 4},
    {"*", "BTN_*", 12, true, 2, 4},      {"-", "BTN_-", 11, true, 3, 4},       {"+", "BTN_+", 10, true, 4, 4},
    {"=", "BTN_=", 17, true, 4, 5},      {"1/x", "BTN_1/x", 38, false, 3, 5},  {"%", "BTN_%", 18, false, 2, 5},
    {"sqrt", "BTN_sqrt", 37, true, 1, 5},
}};
// Indices into KeypadKeys of the three wide top-row keys (Back, CE, C), which ArrangeButtons lays
// out again after the grid pass.
constexpr int BackKey = 1;
constexpr int ClearKey = 3;

}  // namespace

TCustomButtonPanel::TCustomButtonPanel(plat::TComponent* AOwner)
    : plat::TCustomControl(AOwner),
      FButtons(std::make_unique<TButtonItems>(this)),
      FButtonAppearance(std::make_unique<TButtonAppearance>())
{
    // Painting goes through an off-screen buffer, so the background fill and key faces reach the
    // screen together.
    SetDoubleBuffered(true);
}

TCustomButtonPanel::~TCustomButtonPanel() = default;

void TCustomButtonPanel::SetButtons(const TButtonItems& Value)
{
    // Copies the items; their rectangles come along as stored, with no new layout.
    FButtons->Assign(Value);
}

void TCustomButtonPanel::SetButtonAppearance(const TButtonAppearance& Value)
{
    FButtonAppearance->Assign(Value);
}

void TCustomButtonPanel::SetImages(plat::TImageList* Value)
{
    // FreeNotification makes Notification clear FImages when the list is destroyed, so the panel
    // never keeps a dangling pointer.
    FImages = Value;
    if (Value)
        Value->FreeNotification(this);
    ArrangeButtons();
}

void TCustomButtonPanel::SetButtonPanelType(TButtonPanelType Value)
{
    // An unchanged type skips the relayout.
    if (Value == FButtonPanelType)
        return;
    FButtonPanelType = Value;
    ArrangeButtons();
}

void TCustomButtonPanel::SetEdit(plat::TControl* Value)
{
    FEdit = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TCustomButtonPanel::Loaded()
{
    plat::TCustomControl::Loaded();
    // Default keys are created after streaming unless FVezDropDown is set; a streamed collection
    // that already has items is left unchanged.
    if (!FVezDropDown)
        CreateDefaultButtons();
}

void TCustomButtonPanel::Notification(plat::TComponent* AComponent, plat::TOperation Operation)
{
    plat::TCustomControl::Notification(AComponent, Operation);
    // Only removals matter; each stored reference is cleared if it names the removed component.
    if (Operation != plat::opRemove)
        return;
    if (AComponent == FImages)
        FImages = nullptr;
    if (AComponent == FEdit)
        FEdit = nullptr;
}

bool TCustomButtonPanel::IsButtonEnabled(int Index) const
{
    // Any out-of-range index, including -1 from ButtonAtPos, reads as disabled, so callers need no
    // separate range check.
    return Index >= 0 && Index < FButtons->Count() && FButtons->GetItem(Index).GetEnabled();
}

plat::TRect TCustomButtonPanel::GetButtonRect(int Index) const
{
    if (Index < 0 || Index >= FButtons->Count())
        return {-1, -1, -1, -1};
    return FButtons->GetItem(Index).BoundsRect();
}

int TCustomButtonPanel::ButtonAtPos(int X, int Y) const
{
    for (int i = 0; i < FButtons->Count(); ++i) {
        const plat::TRect r = FButtons->GetItem(i).BoundsRect();
        // Right and Bottom are excluded; neighbours within a group overlap on a shared border
        // pixel, and there the item earlier in the collection wins.
        if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom)
            return i;
    }
    return -1;
}

// The key area is the client rectangle inset by FOffSetX on both sides and FOffSetY on top and
// bottom.
plat::TRect TCustomButtonPanel::GetButtonArea() const
{
    plat::TRect r = GetClientRect();
    r.Left += FOffSetX;
    r.Top += FOffSetY;
    r.Right -= FOffSetX;
    r.Bottom -= FOffSetY;
    return r;
}

plat::TSize TCustomButtonPanel::GetButtonSize()
{
    int pictureWidth = 0;
    int pictureHeight = 0;
    int captionWidth = 0;
    int captionHeight = 0;
    plat::TCanvas& canvas = Canvas();
    // Captions are measured in the control's Font, while DrawButton draws them in the appearance's
    // font.
    canvas.Font().Assign(Font());
    for (int i = 0; i < FButtons->Count(); ++i) {
        const TButtonItem& item = FButtons->GetItem(i);
        const plat::TGraphic* own = item.Image().GetGraphic();
        if (own && !own->GetEmpty()) {
            pictureWidth = std::max(pictureWidth, own->GetWidth());
            pictureHeight = std::max(pictureHeight, own->GetHeight());
        } else if (FImages && item.GetImageIndex() >= 0) {
            pictureWidth = std::max(pictureWidth, FImages->GetWidth());
            pictureHeight = std::max(pictureHeight, FImages->GetHeight());
        }
        if (!item.GetCaption().empty()) {
            const plat::TSize extent = canvas.TextExtent(item.GetCaption());
            captionWidth = std::max(captionWidth, extent.cx);
            captionHeight = std::max(captionHeight, extent.cy);
        }
    }
    // The caption gap counts only if some key has a picture and some key has a caption. For
    // example, with offsets of 2, a gap of 4, a 16x16 picture and a widest caption of 30x13,
    // ilCaptionRight gives 4+16+4+30 = 54 by 4+16 = 20.
    const bool both = pictureWidth > 0 && captionWidth > 0;
    const int gap = both ? FCaptionGap : 0;
    if (FButtonLayout == ilCaptionLeft || FButtonLayout == ilCaptionRight)
        return {2 * FButtonOffSetX + pictureWidth + gap + captionWidth,
                2 * FButtonOffSetY + std::max(pictureHeight, captionHeight)};
    return {2 * FButtonOffSetX + std::max(pictureWidth, captionWidth),
            2 * FButtonOffSetY + pictureHeight + gap + captionHeight};
}

void TCustomButtonPanel::ClearButtons()
{
    // The marks are cleared before the items go, so no index points past the emptied collection.
    FButtonHot = -1;
    FButtonDown = -1;
    FButtons->Clear();
}

void TCustomButtonPanel::ResetButtons()
{
    ClearButtons();
    CreateDefaultButtons();
}

void TCustomButtonPanel::CreateDefaultButtons()
{
    // Only an empty collection is filled; ResetButtons clears first to force a rebuild.
    if (FButtons->Count() > 0)
        return;
    if (FButtonPanelType == plCalculator) {
        for (const TKeypadKey& key : KeypadKeys) {
            TButtonItem& item = FButtons->Add();
            item.SetCaption(key.Caption);
            item.SetName(key.Name);
            item.SetTag(key.Tag);
            item.SetSpecial(key.Special);
            if (key.Special)
                item.SetCaptionColor(SpecialCaptionColor);
        }
    }
    // Layout runs even for non-calculator types; ArrangeButtons itself returns for plCustom.
    ArrangeButtons();
}

void TCustomButtonPanel::ArrangeButtons()
{
    if (FButtons->Count() == 0 || FButtonPanelType == plCustom)
        return;
    const plat::TRect area = GetButtonArea();
    const int g = GroupGapPx;
    // Six key widths plus two group gaps fill the width, and five key heights plus one gap fill
    // the height; for a 200x150 area with g = 4, w = 32 and h = 29.
    const int w = (area.Width() - 2 * g) / 6;
    const int h = (area.Height() - g) / 5;
    // Keys inside a group share their border line; groups stand a gap apart.
    std::array<int, 6> columns{};
    columns[0] = area.Left;
    // The memory column and the digit block are a gap apart; digit columns overlap by one pixel so
    // they share a border. With w = 32 from x 0, the columns are 0, 36, 67, 98, 134, 165 and the
    // rows are 0, 33, 61, 89, 117.
    columns[1] = columns[0] + w + g;
    columns[2] = columns[1] + w - 1;
    columns[3] = columns[2] + w - 1;
    columns[4] = columns[3] + w + g;
    columns[5] = columns[4] + w - 1;
    std::array<int, 5> rows{};
    rows[0] = area.Top;
    rows[1] = rows[0] + h + g;
    rows[2] = rows[1] + h - 1;
    rows[3] = rows[2] + h - 1;
    rows[4] = rows[3] + h - 1;
    // Table entry i places collection item i, so the two must stay in step.
    for (int i = 0; i < static_cast<int>(KeypadKeys.size()); ++i) {
        const TKeypadKey& key = KeypadKeys[static_cast<std::size_t>(i)];
        FButtons->GetItem(i).SetBoundsRect(columns[static_cast<std::size_t>(key.Column)],
                                           rows[static_cast<std::size_t>(key.Row)], w, h);
    }
    // Continuing the example: right = 197, x = 36, wide = (197 - 36 - 8) / 3 = 51. Back starts at
    // 36 and CE at 91, while C starts at 146 and stretches to 197, taking up any rounding
    // remainder.
    const int right = columns[5] + w;
    const int x = columns[0] + w + g;
    const int wide = (right - x - 2 * g) / 3;
    for (int i = BackKey; i <= ClearKey; ++i) {
        const int left = x + (i - BackKey) * (wide + g);
        FButtons->GetItem(i).SetBoundsRect(left, rows[0], i == ClearKey ? right - left : wide, h);
    }
}

void TCustomButtonPanel::InvalidateButton(int Index)
{
    if (Index < 0 || Index >= FButtons->Count())
        return;
    plat::TRect r = FButtons->GetItem(Index).BoundsRect();
    // The rectangle grows by KeyHaloPx on every side so that the old halo is repainted away too.
    r.Left -= KeyHaloPx;
    r.Top -= KeyHaloPx;
    r.Right += KeyHaloPx;
    r.Bottom += KeyHaloPx;
    InvalidateRect(r);
}

void TCustomButtonPanel::ButtonClick(int Index)
{
    if (OnButtonClick)
        OnButtonClick(this, Index);
}

void TCustomButtonPanel::MoveMark(int& Current, int Index)
{
    // An out-of-range index clears the mark.
    if (Index < 0 || Index >= FButtons->Count())
        Index = -1;
    // A disabled key can't take the mark; keeping the same index costs nothing.
    if (Index == Current || (Index >= 0 && !IsButtonEnabled(Index)))
        return;
    const int old = Current;
    Current = -1;
    if (old >= 0)
        InvalidateButton(old);
    Current = Index;
    // The new key is painted straight onto the control's canvas rather than waiting for the next
    // Paint.
    if (Index >= 0)
        DrawButton(Index, Canvas());
}

void TCustomButtonPanel::SetButtonHot(int Index)
{
    MoveMark(FButtonHot, Index);
}

void TCustomButtonPanel::SetButtonDown(int Index)
{
    MoveMark(FButtonDown, Index);
}

void TCustomButtonPanel::DrawButtons(plat::TCanvas& Canvas, bool IncludeHot)
{
    for (int i = 0; i < FButtons->Count(); ++i)
        if (IncludeHot || i != FButtonHot)
            DrawButton(i, Canvas);
}

void TCustomButtonPanel::DrawButton(int Index, plat::TCanvas& Canvas)
{
    if (Index < 0 || Index >= FButtons->Count())
        return;
    const TButtonItem& item = FButtons->GetItem(Index);
    const plat::TRect r = item.BoundsRect();
    // A rectangle lying wholly left of x 0, such as the -1 sentinel, is not drawn.
    if (r.Left < 0 && r.Right < 0)
        return;
    const TButtonAppearance& look = *FButtonAppearance;
    // Normal keys have no halo; the pressed state wins over hot when a key is both.
    TGlossyKeyColors colors{look.GetColor(),       look.GetColorTo(),    look.GetBorderColor(),
                            plat::clNone,          look.GetShineColor(), InnerLineColor};
    if (Index == FButtonDown)
        colors = {look.GetColorDown(), look.GetColorDownTo(), look.GetBorderColorDown(),
                  look.GetGlowColorDown(), look.GetShineColor(), InnerLineColor};
    else if (Index == FButtonHot)
        colors = {look.GetColorHot(), look.GetColorHotTo(), look.GetBorderColorHot(),
                  look.GetGlowColorHot(), look.GetShineColor(), InnerLineColor};
    DrawGlowButton(Canvas, r, colors);

    const plat::TGraphic* own = item.Image().GetGraphic();
    const bool ownPicture = own && !own->GetEmpty();
    // The key's own non-empty picture wins; the image list is used only for a non-negative index
    // and draws in the item's enabled state.
    const bool listPicture = !ownPicture && FImages && item.GetImageIndex() >= 0;
    const int pictureWidth = ownPicture ? own->GetWidth() : listPicture ? FImages->GetWidth() : 0;
    const int pictureHeight = ownPicture ? own->GetHeight() : listPicture ? FImages->GetHeight() : 0;
    const bool picture = ownPicture || listPicture;
    const auto drawPicture = [&](int X, int Y) {
        if (ownPicture)
            Canvas.Draw(X, Y, own);
        else if (listPicture)
            FImages->Draw(Canvas, X, Y, item.GetImageIndex(), item.GetEnabled());
    };

    plat::TRect content = r;
    content.Left += FButtonOffSetX;
    content.Top += FButtonOffSetY;
    content.Right -= FButtonOffSetX;
    content.Bottom -= FButtonOffSetY;
    Canvas.Font().Assign(look.Font());
    // Special keys take SpecialTextColor; the item's own CaptionColor is not used here.
    Canvas.Font().SetColor(item.GetSpecial() ? look.GetSpecialTextColor() : look.GetTextColor());
    // A clear brush lets the caption lie over the gloss without a background box.
    Canvas.Brush().SetStyle(plat::bsClear);
    const std::string& caption = item.GetCaption();
    const unsigned line = plat::DT_SINGLELINE | plat::DT_VCENTER;
    // A caption with no picture is also centred horizontally; next to a picture it stays
    // left-aligned.
    const unsigned centred = line | plat::DT_CENTER;

    switch (FButtonLayout) {
    case ilCaptionRight: {
        // The picture sits at the content's left edge, centred vertically, and the caption starts
        // after it plus FCaptionGap.
        if (picture)
            drawPicture(content.Left, content.Top + (content.Height() - pictureHeight) / 2);
        plat::TRect text = content;
        if (picture)
            text.Left += pictureWidth + FCaptionGap;
        Canvas.DrawText(caption, text, picture ? line : centred);
        break;
    }
    case ilCaptionLeft: {
        plat::TRect text = content;
        // The caption is drawn in the area left of the picture's width, and the picture follows
        // the measured text width plus the gap.
        text.Right -= pictureWidth;
        Canvas.DrawText(caption, text, picture ? line : centred);
        if (picture)
            drawPicture(content.Left + Canvas.TextWidth(caption) + FCaptionGap,
                        content.Top + (content.Height() - pictureHeight) / 2);
        break;
    }
    case ilCaptionTop: {
        plat::TRect text = content;
        text.Bottom -= pictureHeight;
        Canvas.DrawText(caption, text, centred);
        // The picture goes below the caption's measured height plus the gap, at the content's left
        // edge.
        if (picture)
            drawPicture(content.Left, content.Top + Canvas.TextHeight(caption) + FCaptionGap);
        break;
    }
    case ilCaptionBottom: {
        int top = content.Top;
        // Without a caption the picture is centred vertically; otherwise it sits at the top with
        // the caption below it.
        if (caption.empty())
            top += (content.Height() - pictureHeight) / 2;
        if (picture)
            drawPicture(content.Left, top);
        plat::TRect text = content;
        text.Top += pictureHeight + FCaptionGap;
        Canvas.DrawText(caption, text, centred);
        break;
    }
    }
}

void TCustomButtonPanel::Paint()
{
    plat::TCanvas& canvas = Canvas();
    const plat::TRect client = GetClientRect();
    canvas.Brush().SetStyle(plat::bsSolid);
    canvas.Brush().SetColor(GetColor());
    canvas.FillRect(client);
    // The black frame is drawn only when FVezDropDown is not set.
    if (!FVezDropDown) {
        canvas.Brush().SetColor(plat::clBlack);
        canvas.FrameRect(client);
    }
    // The hot key comes last, so that its halo lies over its neighbours.
    DrawButtons(canvas, false);
    // With no hot key this is -1, and DrawButton returns at once.
    DrawButton(FButtonHot, canvas);
}

void TCustomButtonPanel::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    plat::TCustomControl::MouseDown(Button, Shift, X, Y);
    const int index = ButtonAtPos(X, Y);
    // A press on a disabled key or on empty space sets no down mark.
    if (IsButtonEnabled(index))
        SetButtonDown(index);
}

void TCustomButtonPanel::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    plat::TCustomControl::MouseMove(Shift, X, Y);
    const int index = ButtonAtPos(X, Y);
    // Moving onto a disabled key or empty space clears the hot mark.
    SetButtonHot(IsButtonEnabled(index) ? index : -1);
}

void TCustomButtonPanel::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    plat::TCustomControl::MouseUp(Button, Shift, X, Y);
    if (FButtonDown < 0)
        return;
    const int pressed = FButtonDown;
    const bool counts = ButtonAtPos(X, Y) == pressed;
    // The key is repainted as released before OnButtonClick runs; a release away from the pressed
    // key only cancels the press.
    SetButtonDown(-1);
    if (counts)
        ButtonClick(pressed);
}

void TCustomButtonPanel::Dispatch(plat::TMessage& Message)
{
    // Members are touched only while alive still reports the control after the base class has
    // handled the message.
    const plat::TControlRef<> alive(this);
    plat::TCustomControl::Dispatch(Message);
    if (!alive)
        return;
    if (Message.Msg == plat::WM_SIZE)
        ArrangeButtons();
    else if (Message.Msg == plat::CM_MOUSELEAVE && plat::TCMMouseEnterLeave(Message).Control() == nullptr)
        SetButtonHot(-1);
}

}  // namespace skelda::dropdowns
