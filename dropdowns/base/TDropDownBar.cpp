/*
 * Implements the bar shared by the popup's header and footer. It makes one TVezButton per item of
 * the host's collection, lines them up, paints its own face and reports button clicks to the host.
 * SetVezDropDown takes the host's images and settings, and BuildButtons then runs CreateButtons,
 * which clears, creates, sizes and arranges. A rebuild or clear asked for while a button is inside
 * its event is kept in FPending. The button's OnEventOver reaches ButtonEventOver, which posts a
 * message once, and Dispatch hands that message to RunPendingButtons.
 */
#include "dropdowns/base/TDropDownBar.h"

#include "dropdowns/base/DropDownDrawing.h"
#include "dropdowns/base/FreeNotifiedReference.h"
#include "dropdowns/base/TDropDownBarAppearance.h"
#include "dropdowns/base/TDropDownBarButton.h"
#include "dropdowns/base/TDropDownBarHost.h"
#include "dropdowns/base/TVezButton.h"
#include "foundation/drawing/DropDownGradient.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TImageList.h"

#include <algorithm>

namespace skelda::dropdowns {

namespace {

// Posted to the bar to run the button work a busy button put off.
constexpr unsigned kRunPendingButtons = plat::WM_USER + 0x110;
constexpr int kGradientBands = 80;
constexpr int kHighlightPercent = 20;

}  // namespace

TDropDownBar::TDropDownBar(plat::TComponent* AOwner) : plat::TCustomControl(AOwner)
{
    SetControlStyle(plat::TControlStyle{plat::csAcceptsControls, plat::csClickEvents, plat::csDoubleClicks});
    SetDoubleBuffered(true);
}

TDropDownBar::~TDropDownBar()
{
    // The buttons go with the bar's components, after this part of it is gone.
    for (int i = 0; i < FButtonList.Count(); ++i) {
        // The button handlers capture this, so both are cut before the bar goes. A button freed
        // later then cannot call into a half-destroyed bar.
        FButtonList.GetItem(i)->OnClick = nullptr;
        FButtonList.GetItem(i)->OnEventOver = nullptr;
    }
    // Drops the free notification held on the image list, so the list cannot notify a bar that is
    // gone.
    SetImages(nullptr);
}

void TDropDownBar::SetVezDropDown(TDropDownBarHost* Value)
{
    FVezDropDown = Value;
    if (!Value) {
        SetImages(nullptr);
        return;
    }
    SetImages(Value->GetImages());
    AssignFromHost(*Value);
}

void TDropDownBar::SetImages(plat::TImageList* Value)
{
    SetFreeNotified(*this, FImages, Value);
}

void TDropDownBar::Notification(plat::TComponent* AComponent, plat::TOperation Operation)
{
    plat::TCustomControl::Notification(AComponent, Operation);
    if (Operation == plat::opRemove && AComponent == FImages)
        FImages = nullptr;
}

void TDropDownBar::BuildButtons()
{
    if (FVezDropDown)
        CreateButtons();
}

bool TDropDownBar::AnyButtonBusy() const
{
    for (int i = 0; i < FButtonList.Count(); ++i)
        if (FButtonList.GetItem(i)->InEvent())
            return true;
    return false;
}

// Example: CreateButtons while a button is busy stores pbBuild and returns true. A ClearButtons
// call before that event ends replaces it with pbClear, so the last request wins.
bool TDropDownBar::DeferWhileButtonBusy(TPendingButtons Work)
{
    // What runs now replaces whatever waited.
    FPending = AnyButtonBusy() ? Work : pbNone;
    return FPending != pbNone;
}

void TDropDownBar::ButtonEventOver()
{
    // Only the last busy button to finish posts, and only once, because FPendingPosted stays set
    // until the message is handled.
    if (FPending == pbNone || FPendingPosted || AnyButtonBusy())
        return;
    FPendingPosted = true;
    plat::PostMessage(this, kRunPendingButtons);
}

void TDropDownBar::RunPendingButtons()
{
    // Both flags are reset before the work runs. If a button is busy again by then, the deferral
    // inside BuildButtons or ClearButtons can store and post its work anew.
    FPendingPosted = false;
    const TPendingButtons work = FPending;
    FPending = pbNone;
    if (work == pbBuild)
        BuildButtons();
    else if (work == pbClear)
        ClearButtons();
}

void TDropDownBar::CreateButtons()
{
    if (!FVezDropDown || DeferWhileButtonBusy(pbBuild))
        return;
    ClearButtons();
    const int areaHeightPx = GetButtonArea().Height();
    for (int i = 0; i < ButtonItemCount(); ++i) {
        const TDropDownBarButton& item = ButtonItem(i);
        auto* button = new TVezButton(this);
        button->SetParent(this);
        button->SetAppearance(&FVezDropDown->GetButtonAppearance());
        button->SetCaption(item.GetCaption());
        button->SetImages(FImages);
        button->SetImageIndex(item.GetImageIndex());
        button->SetEnabled(item.GetEnabled());
        PrepareButton(*button, i);
        SizeButton(*button, item, areaHeightPx);
        // The tag is the item index that ButtonClick reports.
        button->SetTag(i);
        button->OnClick = [this](plat::TObject* Sender) { ButtonClick(Sender); };
        button->OnEventOver = [this](plat::TObject*) { ButtonEventOver(); };
        FButtonList.Add(button);
    }
    ArrangeButtons();
}

// Example: content of 60 by 30 in a 22-pixel area, with item width and height 0, gives a 60 by 22
// button; an item width of 80 makes it 80 wide. The clamp comes last, so an explicit item height
// cannot exceed the area either.
void TDropDownBar::SizeButton(TVezButton& Button, const TDropDownBarButton& Item, int AreaHeightPx)
{
    Button.SizeToContent();
    if (Item.GetWidth() > 0)
        Button.SetWidth(Item.GetWidth());
    if (Item.GetHeight() > 0)
        Button.SetHeight(Item.GetHeight());
    if (Button.GetHeight() > AreaHeightPx)
        Button.SetHeight(AreaHeightPx);
}

void TDropDownBar::ClearButtons()
{
    if (DeferWhileButtonBusy(pbClear))
        return;
    for (int i = FButtonList.Count() - 1; i >= 0; --i)
        delete FButtonList.GetItem(i);
    FButtonList.Clear();
}

void TDropDownBar::ArrangeButtons()
{
    const plat::TRect area = GetButtonArea();
    for (int i = 0; i < FButtonList.Count(); ++i) {
        TVezButton* button = FButtonList.GetItem(i);
        // Example: area Top 2, area Bottom 22 and a 16-pixel button give max(2, (22 - 16) / 2) =
        // 3.
        button->SetTop(std::max(area.Top, (area.Bottom - button->GetHeight()) / 2));
    }
    // Under baRight the first button is the rightmost and each next one goes to its left: Right
    // 200 with widths 50 and 40 gives lefts 150 and 110.
    const bool fromRight = BarAppearance().GetButtonAlignment() == baRight;
    int x = fromRight ? area.Right : area.Left;
    for (int i = 0; i < FButtonList.Count(); ++i) {
        TVezButton* button = FButtonList.GetItem(i);
        if (fromRight) {
            x -= button->GetWidth();
            button->SetLeft(x);
        } else {
            button->SetLeft(x);
            x += button->GetWidth();
        }
    }
}

void TDropDownBar::UpdateButtons()
{
    if (!FVezDropDown)
        return;
    const int areaHeightPx = GetButtonArea().Height();
    for (int i = 0; i < FButtonList.Count(); ++i) {
        TVezButton* button = FButtonList.GetItem(i);
        button->SetAppearance(&FVezDropDown->GetButtonAppearance());
        button->SetImages(FImages);
        // Buttons past the item count keep their old caption, image and state and are only
        // resized. No button is added or removed here, so a changed count needs CreateButtons.
        if (i >= ButtonItemCount()) {
            button->SizeToContent();
            continue;
        }
        const TDropDownBarButton& item = ButtonItem(i);
        button->SetCaption(item.GetCaption());
        button->SetImageIndex(item.GetImageIndex());
        button->SetEnabled(item.GetEnabled());
        SizeButton(*button, item, areaHeightPx);
    }
    ArrangeButtons();
}

plat::TRect TDropDownBar::GetCaptionRect() const
{
    if (FButtonList.Count() == 0)
        return plat::Rect(-1, -1, -1, -1);
    plat::TRect area = GetButtonArea();
    // Under baRight the last button is the leftmost, so a button at Left 110 gives a Right of 108.
    area.Right = FButtonList.GetItem(FButtonList.Count() - 1)->GetLeft() - 2;
    return area;
}

void TDropDownBar::AppearanceChanged()
{
    SetVisible(BarAppearance().GetVisible());
    SetHeight(BarAppearance().GetHeight());
}

void TDropDownBar::ButtonClick(plat::TObject* Sender)
{
    // A sender that is not a TVezButton, or a bar without a host, reports nothing.
    if (const auto* button = dynamic_cast<const TVezButton*>(Sender); button && FVezDropDown)
        ReportClick(*FVezDropDown, static_cast<int>(button->GetTag()));
}

void TDropDownBar::Resize()
{
    plat::TCustomControl::Resize();
    ArrangeButtons();
}

void TDropDownBar::Dispatch(plat::TMessage& Message)
{
    if (Message.Msg == kRunPendingButtons) {
        RunPendingButtons();
        return;
    }
    plat::TCustomControl::Dispatch(Message);
}

void TDropDownBar::Paint()
{
    plat::TCanvas& canvas = Canvas();
    const plat::TRect bounds = GetClientRect();
    // A handler replaces all painting: no border, image, caption or PaintOver follows.
    if (OnDrawBackGround) {
        OnDrawBackGround(this, canvas, bounds);
        return;
    }
    PaintBackground(canvas, bounds);
    PaintBorder(canvas, bounds);
    const int borderPx = BarAppearance().GetBorderWidth();
    plat::TRect content = plat::Rect(bounds.Left + borderPx, bounds.Top + borderPx, bounds.Right - borderPx,
                                     bounds.Bottom - borderPx);
    const int imageIndex = BarAppearance().GetImageIndex();
    if (imageIndex >= 0 && FImages) {
        // The image stands 4 pixels in and is centred vertically. The caption starts past it with
        // a 4-pixel gap, hence the image width plus 8.
        FImages->Draw(canvas, content.Left + 4, content.Top + (content.Height() - FImages->GetHeight()) / 2, imageIndex,
                      true);
        content.Left += FImages->GetWidth() + 8;
    }
    PaintCaption(canvas, content);
    PaintOver(canvas, bounds);
}

void TDropDownBar::PaintBackground(plat::TCanvas& Canvas, const plat::TRect& Rect)
{
    const TDropDownBarAppearance& look = BarAppearance();
    // With no gradient end the bar gets a solid fill in Color, or nothing when Color is clNone
    // too.
    if (look.GetColorTo() == plat::clNone) {
        if (look.GetColor() == plat::clNone)
            return;
        Canvas.Brush().SetStyle(plat::bsSolid);
        Canvas.Brush().SetColor(look.GetColor());
        Canvas.FillRect(Rect);
        return;
    }
    foundation::DrawDropDownGradient(Canvas, look.GetColor(), look.GetColorTo(),
                               look.GetGradientDirection() == gdHorizontal, Rect, kGradientBands);
}

void TDropDownBar::PaintBorder(plat::TCanvas& Canvas, const plat::TRect& Rect)
{
    const TDropDownBarAppearance& look = BarAppearance();
    const int borderPx = look.GetBorderWidth();
    if (look.GetBorderColor() == plat::clNone || borderPx <= 0)
        return;
    const bool framed = FVezDropDown && FVezDropDown->GetDropDownBorderWidth() > 0 &&
                        FVezDropDown->GetDropDownBorderColor() != plat::clNone;
    Canvas.Pen().SetStyle(plat::psSolid);
    Canvas.Pen().SetWidth(borderPx);
    Canvas.Pen().SetColor(look.GetBorderColor());
    DrawBorderLines(Canvas, Rect, framed);
    // The highlight frame is one pixel wide whatever the border width. The clear brush makes
    // Rectangle draw an outline without filling.
    Canvas.Pen().SetWidth(1);
    Canvas.Pen().SetColor(BlendColor(look.GetBorderColor(), plat::clWhite, kHighlightPercent));
    Canvas.Brush().SetStyle(plat::bsClear);
    Canvas.Rectangle(HighlightRect(Rect, borderPx));
    Canvas.Brush().SetStyle(plat::bsSolid);
}

void TDropDownBar::PaintCaption(plat::TCanvas& Canvas, plat::TRect Content)
{
    std::string text = BarAppearance().GetCaption();
    if (OnGetText)
        OnGetText(this, text);
    if (text.empty())
        return;
    if (FButtonList.Count() > 0)
        Content.Right = GetCaptionRect().Right;
    Canvas.Font().Assign(BarAppearance().Font());
    Canvas.Brush().SetStyle(plat::bsClear);
    const plat::HWND window = plat::WindowHandleOf(*this);
    // The first pass, with false, gives the size used to centre the text, and the second, with
    // true, draws it. Example: in content 20 high, text 14 high moves down 3.
    const plat::TSize measured = DrawHtmlText(Canvas, text, Content, FImages, false, window);
    if (measured.cy < Content.Height())
        Content.Top += (Content.Height() - measured.cy) / 2;
    DrawHtmlText(Canvas, text, Content, FImages, true, window);
    Canvas.Brush().SetStyle(plat::bsSolid);
}

}  // namespace skelda::dropdowns
