// How the detail drop-down draws an item of its list.
#include "dropdowns/detail/TVezDetailDropDown.h"

#include "dropdowns/base/DropDownDrawing.h"
#include "dropdowns/base/TItemAppearance.h"
#include "dropdowns/base/TVezCustomItemSelector.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPicture.h"

namespace skelda::dropdowns {

namespace {

// Pictures and images keep this much room to the caption, captions this much to the edges.
constexpr int PictureGapPx = 4;
constexpr int TextInsetPx = 4;
constexpr int TextTopPx = 2;

}  // namespace

// With OnDrawSelectedImage set, that handler paints every item of the list, gets no index, and
// nothing else is drawn.
void TVezDetailDropDown::DrawDetailItem(plat::TObject*, plat::TCanvas& Canvas, const plat::TRect& R, int Index)
{
    if (OnDrawSelectedImage) {
        OnDrawSelectedImage(this, Canvas, R);
        return;
    }
    // An index outside the items draws nothing.
    if (Index < 0 || Index >= FItems->Count())
        return;
    const TDetailItem& item = FItems->GetItem(Index);
    const std::string& caption = item.GetCaption();
    plat::TRect r = R;
    // Without a caption the picture stands in the middle of the item.
    const auto pictureLeft = [&](int WidthPx) {
        // For example, a 16 px picture in an item 100 px wide stands at r.Left + 42 when the
        // caption is empty, and at r.Left + 2 otherwise.
        return caption.empty() ? r.Left + (r.Width() - WidthPx) / 2 : r.Left + 2;
    };
    plat::TGraphic* graphic = item.GetImage().GetGraphic();
    plat::TImageList* images = GetImages();
    if (graphic && !graphic->GetEmpty()) {
        // A bitmap without its own alpha leaves out its background colour.
        auto* bitmap = dynamic_cast<plat::TBitmap*>(graphic);
        // This changes the item's own bitmap, so it stays transparent after the item is drawn.
        if (bitmap && bitmap->GetAlphaFormat() != plat::afDefined) {
            bitmap->SetTransparentMode(plat::tmAuto);
            bitmap->SetTransparent(true);
        }
        Canvas.Draw(pictureLeft(graphic->GetWidth()), r.Top + (r.Height() - graphic->GetHeight()) / 2, graphic);
        // The caption then starts past the picture: a 16 px picture at r.Left + 2 puts the caption
        // at r.Left + 24 once the inset is added.
        r.Left += graphic->GetWidth() + PictureGapPx;
    } else if (images && item.GetImageIndex() >= 0 && item.GetImageIndex() < images->GetCount()) {
        images->Draw(Canvas, pictureLeft(images->GetWidth()), r.Top + (r.Height() - images->GetHeight()) / 2,
                     item.GetImageIndex(), true);
        r.Left += images->GetWidth() + PictureGapPx;
    }

    const TVezCustomItemSelector* selector = FItemSelector.Get();
    const bool hot = selector && Index == selector->GetItemHot();
    // Selected takes precedence over hot when both hold.
    const bool selected = Index == FItemIndex;
    // Used for the notes too, so both lines follow the same colour rule.
    const auto useFont = [&](const plat::TFont& Font) {
        Canvas.Font().Assign(Font);
        if (selected)
            Canvas.Font().SetColor(FItemAppearance->GetColorSelectedText());
        else if (hot)
            Canvas.Font().SetColor(FItemAppearance->GetColorHotText());
    };
    useFont(*FCaptionFont);
    // A clear brush leaves the item's background, including the selection colour, under the text.
    Canvas.Brush().SetStyle(plat::bsClear);

    r.Left += TextInsetPx;
    r.Top += TextTopPx;
    r.Right -= TextInsetPx;
    plat::TRect captionRect = r;
    // The caption takes one line, cut short with an ellipsis, and '&' is drawn as it stands.
    Canvas.DrawText(caption, captionRect,
                    plat::DT_LEFT | plat::DT_TOP | plat::DT_SINGLELINE | plat::DT_END_ELLIPSIS | plat::DT_NOPREFIX);

    const std::string& notes = item.GetNotes();
    if (notes.empty())
        return;
    // Measured while the caption font is still set, so the notes begin one caption line below it.
    r.Top += Canvas.TextHeight("gh");
    useFont(*FNotesFont);
    // An empty handle is passed when there is no selector or panel.
    plat::HWND window = selector && selector->ItemSelectorPanel()
                            ? plat::WindowHandleOf(*selector->ItemSelectorPanel())
                            : plat::HWND{};
    // The notes fill what is left of the item below the caption, within the same side insets.
    DrawHtmlText(Canvas, notes, r, images, true, window);
}

}  // namespace skelda::dropdowns
