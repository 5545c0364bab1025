/*
 * Builds and runs the grid's search bar. The edit, the close, forward, backward and highlight
 * buttons and the match-case box are created with the first window and laid out again on every
 * window creation by Place, which mirrors them for a right-to-left bar. Their clicks and the
 * edit's Enter keys reach the owner only through the panel's events, via Fire. Captions and hints
 * live in the panel's fields and are pushed to the children when a setter changes them and when
 * the children are created. Paint draws a gradient from Color to ColorTo with a top line in the
 * grid's line colour.
 */
#include "grid/controls/TSearchPanel.h"

#include "grid/cells/TBaseGrid.h"
#include "grid/controls/TVezCheckBox.h"
#include "grid/controls/TVezGridButton.h"
#include "foundation/drawing/GradientDrawing.h"
#include "platform/core/ChangeValue.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"

namespace skelda::grid {

using namespace foundation;

namespace {

// The bar's places, in pixels from the left of a panel read left to right.
constexpr int kEditLeftPx = 25, kEditTopPx = 6, kEditWidthPx = 110;
constexpr int kCloseLeftPx = 5, kCloseTopPx = 7, kCloseSizePx = 14;
constexpr int kButtonTopPx = 5, kButtonWidthPx = 90, kButtonHeightPx = 23;
constexpr int kForwardLeftPx = 140, kBackwardLeftPx = 235, kHiliteLeftPx = 330;
constexpr int kMatchCaseTopPx = 8, kMatchCaseBesideHiliteLeftPx = 425;
constexpr int kGradientBands = 32;

void SetHintOf(plat::TControl* Control, const std::string& Hint)
{
    if (!Control)
        return;
    Control->SetHint(Hint);
    // An empty hint also switches hint display off.
    Control->SetShowHint(!Hint.empty());
}

}  // namespace

TSearchPanel::TSearchPanel(plat::TComponent* AOwner)
    : plat::TPanel(AOwner), FGrid(dynamic_cast<TBaseGrid*>(AOwner))
{
}

void TSearchPanel::CreateWnd()
{
    plat::TPanel::CreateWnd();
    // A recreated window keeps its children; only the layout and OnChildrenCreated run again.
    if (!FEdit)
        CreateChildren();
    LayOutChildren();
    Fire(OnChildrenCreated);
}

void TSearchPanel::CreateChildren()
{
    FEdit = new TRetEdit(this);
    FEdit->SetParent(this);
    FEdit->OnChange = [this](plat::TObject*) { EditChanged(); };
    // Enter searches forward and Ctrl+Enter backward, just as the buttons do.
    FEdit->OnReturn = [this](plat::TObject*) { Fire(OnForwardClick); };
    FEdit->OnCtrlReturn = [this](plat::TObject*) { Fire(OnBackwardClick); };

    const auto MakeButton = [this](const plat::TNotifyEvent& Event) {
        auto* Button = new TVezGridButton(this);
        Button->SetParent(this);
        // Event is the panel's own event member, held by reference, so a handler assigned after
        // creation is still the one fired.
        Button->OnClick = [this, &Event](plat::TObject*) { Fire(Event); };
        return Button;
    };
    FExitButton = MakeButton(OnExitClick);
    FExitButton->Glyph().LoadFromResourceName("VEECLOSE");
    FExitButton->GlyphHot().LoadFromResourceName("VEECLOSEH");
    FExitButton->GlyphDown().LoadFromResourceName("VEECLOSED");

    FForwardButton = MakeButton(OnForwardClick);
    FForwardButton->Glyph().LoadFromResourceName("VEEARDOWN");
    FForwardButton->GlyphDisabled().LoadFromResourceName("VEEARDOWND");
    FBackwardButton = MakeButton(OnBackwardClick);
    FBackwardButton->Glyph().LoadFromResourceName("VEEARUP");
    FBackwardButton->GlyphDisabled().LoadFromResourceName("VEEARUPD");
    FHiliteButton = MakeButton(OnHighlightClick);
    FHiliteButton->SetStyle(tasCheck);
    FHiliteButton->Glyph().LoadFromResourceName("VEEHI");
    FHiliteButton->GlyphDisabled().LoadFromResourceName("VEEHID");
    FHiliteButton->Font().SetStyle({});
    for (TVezGridButton* Button : {FForwardButton, FBackwardButton, FHiliteButton})
        Button->SetEnabled(false);

    FMatchCase = new TVezCheckBox(this);
    FMatchCase->SetParent(this);
    // Pushes the captions and hints that were set before the children existed.
    ApplyCaptions();
    ApplyHints();
}

void TSearchPanel::LayOutChildren()
{
    Place(*FEdit, kEditLeftPx, kEditTopPx, kEditWidthPx, FEdit->GetHeight());
    Place(*FExitButton, kCloseLeftPx, kCloseTopPx, kCloseSizePx, kCloseSizePx);
    Place(*FForwardButton, kForwardLeftPx, kButtonTopPx, kButtonWidthPx, kButtonHeightPx);
    Place(*FBackwardButton, kBackwardLeftPx, kButtonTopPx, kButtonWidthPx, kButtonHeightPx);
    Place(*FHiliteButton, kHiliteLeftPx, kButtonTopPx, kButtonWidthPx, kButtonHeightPx);
    PlaceMatchCase();
}

void TSearchPanel::PlaceMatchCase()
{
    if (!FMatchCase)
        return;
    // Without the highlight button, the box moves into that button's place.
    const int LeftPx = FHiliteButton->GetVisible() ? kMatchCaseBesideHiliteLeftPx : kHiliteLeftPx;
    Place(*FMatchCase, LeftPx, kMatchCaseTopPx, FMatchCase->GetWidth(), FMatchCase->GetHeight());
}

// Read right to left, the controls also keep their distance from the right edge when the
// bar's width changes with the grid's.
void TSearchPanel::Place(plat::TControl& Control, int LeftPx, int TopPx, int WidthPx, int HeightPx)
{
    // For example, on a 600-pixel bar read right to left, the 110-pixel edit at 25 goes to 600 −
    // 110 − 25 = 465.
    const bool RightToLeft = UseRightToLeftAlignment();
    if (RightToLeft)
        LeftPx = GetWidth() - WidthPx - LeftPx;
    Control.SetAnchors(RightToLeft ? plat::TAnchors{plat::akTop, plat::akRight}
                                   : plat::TAnchors{plat::akLeft, plat::akTop});
    Control.SetBounds(LeftPx, TopPx, WidthPx, HeightPx);
}

// ---- State of the children ------------------------------------------------------------------

bool TSearchPanel::HighlightDown() const
{
    // Like the other readers, this gives its empty answer until the children exist.
    return FHiliteButton && FHiliteButton->GetDown();
}

bool TSearchPanel::MatchCaseChecked() const
{
    return FMatchCase && FMatchCase->GetChecked();
}

std::string TSearchPanel::SearchText() const
{
    return FEdit ? FEdit->GetText() : std::string();
}

void TSearchPanel::SetEditColor(plat::TColor Value)
{
    // Before the children exist, the colour is not kept.
    if (!FEdit)
        return;
    FEdit->SetColor(Value);
    FEdit->Invalidate();
}

void TSearchPanel::EditChanged()
{
    // This is called only from the edit's OnChange, so the children exist.
    const bool HasText = !FEdit->GetText().empty();
    for (TVezGridButton* Button : {FForwardButton, FBackwardButton, FHiliteButton})
        Button->SetEnabled(HasText);
    Fire(OnEditChange);
}

void TSearchPanel::Fire(const plat::TNotifyEvent& Event)
{
    if (Event)
        Event(this);
}

// ---- Captions and hints ---------------------------------------------------------------------

void TSearchPanel::ApplyCaptions()
{
    // The children are created together, so FEdit stands for all of them; until then the fields
    // just keep the captions for CreateChildren.
    if (!FEdit)
        return;
    FForwardButton->SetCaption(FFindNextCaption);
    FBackwardButton->SetCaption(FFindPrevCaption);
    FHiliteButton->SetCaption(FHighLightCaption);
    FMatchCase->SetCaption(FMatchCaseCaption);
}

void TSearchPanel::ApplyHints()
{
    // SetHintOf skips a child that is not yet created.
    SetHintOf(FExitButton, FHintClose);
    SetHintOf(FForwardButton, FHintFindNext);
    SetHintOf(FBackwardButton, FHintFindPrev);
    SetHintOf(FHiliteButton, FHintHighlight);
}

void TSearchPanel::SetFindNextCaption(const std::string& Value)
{
    // Each setter stores the value first, so it lasts until the children exist, and then pushes it
    // to them.
    FFindNextCaption = Value;
    ApplyCaptions();
}

void TSearchPanel::SetFindPrevCaption(const std::string& Value)
{
    FFindPrevCaption = Value;
    ApplyCaptions();
}

void TSearchPanel::SetMatchCaseCaption(const std::string& Value)
{
    FMatchCaseCaption = Value;
    ApplyCaptions();
}

void TSearchPanel::SetHighLightCaption(const std::string& Value)
{
    FHighLightCaption = Value;
    ApplyCaptions();
}

void TSearchPanel::SetHintFindPrev(const std::string& Value)
{
    FHintFindPrev = Value;
    ApplyHints();
}

void TSearchPanel::SetHintClose(const std::string& Value)
{
    FHintClose = Value;
    ApplyHints();
}

void TSearchPanel::SetHintFindNext(const std::string& Value)
{
    FHintFindNext = Value;
    ApplyHints();
}

void TSearchPanel::SetHintHighlight(const std::string& Value)
{
    FHintHighlight = Value;
    ApplyHints();
}

// ---- Painting -------------------------------------------------------------------------------

void TSearchPanel::SetColorTo(plat::TColor Value)
{
    // Repaints only when ChangeValue reports a new value.
    if (plat::ChangeValue(FColorTo, Value))
        Invalidate();
}

void TSearchPanel::Paint()
{
    // The base panel paints first; the gradient then covers the whole client area over it.
    plat::TPanel::Paint();
    plat::TCanvas& C = Canvas();
    const plat::TRect Client = GetClientRect();
    // DrawGradient paints its last band in the end colour: 31 steps make 32 bands.
    DrawGradient(C, GetColor(), FColorTo, false, Client, kGradientBands - 1);
    // Without a grid there is no line colour to use, so only the gradient shows.
    if (!FGrid)
        return;
    C.Pen().SetStyle(plat::psSolid);
    C.Pen().SetWidth(1);
    C.Pen().SetColor(FGrid->GetGridLineColor());
    C.MoveTo(Client.Left, Client.Top);
    C.LineTo(Client.Right, Client.Top);
}

}  // namespace skelda::grid
