/*
 * Places and keeps a caption label beside an editor control. LabelPlace is a pure function turning
 * a position, the control's bounds, the label's size and the caption's measured width into the
 * label's corner; TEditorLabel holds the settings and feeds them to it. The label is made on the
 * first SetCaption, and the setters, the font's OnChange and FollowParent all end in Update, which
 * returns at once while no label exists. The control has to call FollowEnabled, FollowParent and
 * SetFocused itself when its own state changes.
 */
#include "grid/editing/controls/TEditorLabel.h"

#include "platform/controls/core/TWinControl.h"
#include "platform/core/ChangeValue.h"
#include "platform/core/ScopedRestore.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"

namespace skelda::grid {

plat::TPoint LabelPlace(TLabelPosition Position, const plat::TRect& ControlBounds, plat::TSize LabelSize,
                        int CaptionWidthPx, int MarginPx)
{
    const int left = ControlBounds.Left;
    const int top = ControlBounds.Top;
    const int width = ControlBounds.Width();
    const int height = ControlBounds.Height();
    // Integer halving goes towards zero, so a larger label moves out by the same half.
    const int middle = top + (height - LabelSize.cy) / 2;
    const int bottom = top + height - LabelSize.cy;
    const int above = top - LabelSize.cy - MarginPx;
    const int below = top + height + MarginPx;
    // Left-side places use the measured caption width, not the label's width, so the caption's
    // right end lands MarginPx before the control.
    const int before = left - CaptionWidthPx - MarginPx;
    const int after = left + width + MarginPx;
    switch (Position) {
    case lpLeftTop: return {before, top};
    case lpLeftCenter: return {before, middle};
    case lpLeftBottom: return {before, bottom};
    case lpTopLeft: return {left, above};
    case lpBottomLeft: return {left, below};
    case lpLeftTopLeft: return {left - MarginPx, top};
    case lpLeftCenterLeft: return {left - MarginPx, middle};
    case lpLeftBottomLeft: return {left - MarginPx, bottom};
    case lpTopCenter: return {left + (width - LabelSize.cx) / 2, above};
    case lpBottomCenter: return {left + (width - LabelSize.cx) / 2, below};
    case lpRightTop: return {after, top};
    case lpRightCenter: return {after, middle};
    case lpRighBottom: return {after, bottom};
    }
    // Reached only for a value outside the enumeration, which gets the lpLeftTop place.
    return {before, top};
}

TEditorLabel::TEditorLabel(plat::TWinControl& Control) : FControl(Control), FFont(std::make_unique<plat::TFont>())
{
    // Every change to Font, SetFont's Assign included, reaches OnFontChanged first and then moves
    // the label.
    FFont->OnChange = [this](plat::TObject*) {
        if (OnFontChanged)
            OnFontChanged();
        Update();
    };
}

TEditorLabel::~TEditorLabel()
{
    // Detaches and deletes only while the reference still reads a live label, so a label freed
    // elsewhere is not touched.
    if (plat::TLabel* label = FLabel.Get()) {
        label->SetParent(nullptr);
        delete label;
    }
}

plat::TLabel* TEditorLabel::Label() const
{
    return FLabel.Get();
}

std::string TEditorLabel::GetCaption() const
{
    const plat::TLabel* label = Label();
    return label ? label->GetText() : std::string();
}

void TEditorLabel::Make()
{
    // Owned by the control but parented to the control's parent, so it shares the coordinates
    // GetBoundsRect gives.
    auto* label = new plat::TLabel(&FControl);
    label->SetParent(FControl.GetParent());
    label->SetFocusControl(&FControl);
    label->Font().Assign(*FFont);
    label->SetParentFont(FControl.GetParentFont());
    FLabel = plat::TControlRef<plat::TLabel>(label);
}

void TEditorLabel::SetCaption(const std::string& Value)
{
    if (!Label())
        Make();
    Label()->SetText(Value);
    Update();
}

void TEditorLabel::SetPosition(TLabelPosition Value)
{
    FPosition = Value;
    Update();
}

void TEditorLabel::SetMargin(int Value)
{
    FMarginPx = Value;
    Update();
}

void TEditorLabel::SetTransparent(bool Value)
{
    FTransparent = Value;
    Update();
}

void TEditorLabel::SetAlwaysEnabled(bool Value)
{
    FAlwaysEnabled = Value;
    // Turning AlwaysEnabled off leaves the label enabled until the next FollowEnabled.
    if (plat::TLabel* label = Label(); label && Value)
        label->SetEnabled(true);
    Update();
}

void TEditorLabel::SetFont(const plat::TFont& Value)
{
    // While the control uses its parent's font the call is dropped entirely, Font included.
    if (FControl.GetParentFont())
        return;
    FFont->Assign(Value);
    Update();
}

int TEditorLabel::CaptionWidthPx() const
{
    plat::TBitmap scratch;
    scratch.SetSize(1, 1);
    // Measured on a 1x1 scratch bitmap with the label's font; DT_CALCRECT resizes the 1000-wide
    // box to the single line's extent. A label must exist: Update calls this only after its null
    // check.
    scratch.Canvas().Font().Assign(Label()->Font());
    plat::TRect box = plat::Rect(0, 0, 1000, 255);
    scratch.Canvas().DrawText(Label()->GetText(), box, plat::DT_CALCRECT | plat::DT_SINGLELINE | plat::DT_HIDEPREFIX);
    return box.Width();
}

void TEditorLabel::Update()
{
    plat::TLabel* label = Label();
    if (!label)
        return;
    label->SetTransparent(FTransparent);
    // The font is set before placing because CaptionWidthPx measures with the label's font.
    if (FUseControlFont)
        label->Font().Assign(FControl.Font());
    else if (!FControl.GetParentFont())
        label->Font().Assign(*FFont);
    const plat::TPoint at = LabelPlace(FPosition, FControl.GetBoundsRect(), {label->GetWidth(), label->GetHeight()},
                                       CaptionWidthPx(), FMarginPx);
    label->SetBounds(at.X, at.Y, label->GetWidth(), label->GetHeight());
    label->SetVisible(FControl.GetVisible());
}

void TEditorLabel::UpdateOnce(bool UseControlFont)
{
    // TScopedRestore puts FUseControlFont back when the scope ends, so the override lasts for this
    // Update only.
    const plat::TScopedRestore following(FUseControlFont, UseControlFont);
    Update();
}

void TEditorLabel::FollowEnabled()
{
    if (plat::TLabel* label = Label(); label && !FAlwaysEnabled)
        label->SetEnabled(FControl.GetEnabled());
}

void TEditorLabel::FollowParent()
{
    if (plat::TLabel* label = Label()) {
        label->SetParent(FControl.GetParent());
        Update();
    }
}

void TEditorLabel::SetFocused(bool Value)
{
    plat::TLabel* label = Label();
    if (!label || !FFocusLabel)
        return;
    const plat::TFontStyles style = label->Font().GetStyle();
    // Adds or removes bold only, keeping the label's other styles.
    label->Font().SetStyle(Value ? style + plat::TFontStyles{plat::fsBold} : style - plat::TFontStyles{plat::fsBold});
}

}  // namespace skelda::grid
