/*
 * Lays out, paints and steers a palette of colour boxes held in a TColorBoxItems collection.
 * ArrangeBoxes gives each box its rectangle, which BoxAtPos, InvalidateBox and DrawBox read
 * afterwards; the four layout setters arrange at once, while other changes to the boxes wait for
 * the next arrange. The hot index follows the mouse and the selected index follows clicks and
 * keys, and each change repaints only the old and the new box. DrawBox lets the selected frame win
 * over the hot one and gives unframed boxes borders by strip position.
 */
#include "dropdowns/colorpicker/TCustomColorSelector.h"

#include "dropdowns/colorpicker/TColorBoxAppearance.h"
#include "dropdowns/colorpicker/TColorBoxItems.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

namespace skelda::dropdowns {

namespace {

// Size taken when there are no boxes; PaletteColumns is the default palette's row width, not the
// Columns setting.
constexpr int EmptyWidthPx = 100;
constexpr int EmptyHeightPx = 50;
constexpr int PaletteColumns = 10;

struct TPaletteRow {
    TItemPos Pos;
    std::array<plat::TColor, PaletteColumns> Colors;
};

// Ten theme colours, then a strip of five tints and shades below each of them.
constexpr std::array<TPaletteRow, 6> DefaultPalette{{
    {ipStandAlone,
     {0xFFFFFF, 0x000000, 0xE1ECEE, 0x7D491F, 0xBD814F, 0x4D50C0, 0x59BB9B, 0xA26480, 0xC6AC4B, 0x4696F7}},
    {ipTop, {0xF2F2F2, 0x7F7F7F, 0xC3D9DD, 0xDACEC2, 0xF1E5DB, 0xDBDCF2, 0xDDF1EB, 0xECE0E5, 0xF3EEDB, 0xDAEAFD}},
    {ipMiddle,
     {0xD8D8D8, 0x595959, 0x97BDC4, 0xE2B38D, 0xE4CCB8, 0xB7B9E5, 0xBCE3D7, 0xD9C1CC, 0xE8DDB7, 0xB5D5FB}},
    {ipMiddle,
     {0xBFBFBF, 0x3F3F3F, 0x538993, 0xD48D54, 0xD7B395, 0x9496D9, 0x9BD6C3, 0xC7A2B2, 0xDCCD92, 0x8FC0FA}},
    {ipMiddle,
     {0xA5A5A5, 0x262626, 0x294449, 0x5D3617, 0x926036, 0x343795, 0x3C9276, 0x7A495F, 0x9B8531, 0x096CE3}},
    {ipBottom, {0x7F7F7F, 0x0C0C0C, 0x101B1D, 0x3E240F, 0x614024, 0x232463, 0x28614F, 0x51313F, 0x675820, 0x064897}},
}};

}  // namespace

TCustomColorSelector::TCustomColorSelector(plat::TComponent* AOwner)
    : TVezCustomColorSelectorPanel(AOwner),
      FColorBoxAppearance(std::make_unique<TColorBoxAppearance>()),
      FItems(std::make_unique<TColorBoxItems>(this))
{
    SetDoubleBuffered(true);
    SetParentColor(true);
}

TCustomColorSelector::~TCustomColorSelector() = default;

void TCustomColorSelector::SetItems(const TColorBoxItems& Value)
{
    FItems->Assign(Value);
}

void TCustomColorSelector::SetColorBoxAppearance(const TColorBoxAppearance& Value)
{
    FColorBoxAppearance->Assign(Value);
}

// An equal value does nothing; any other is stored and the boxes are laid out again at once.
void TCustomColorSelector::StoreAndArrange(int& Field, int Value)
{
    if (Value == Field)
        return;
    Field = Value;
    ArrangeBoxes();
}

void TCustomColorSelector::SetColumns(int Value)
{
    StoreAndArrange(FColumns, Value);
}

void TCustomColorSelector::SetColumnGap(int Value)
{
    StoreAndArrange(FColumnGap, Value);
}

void TCustomColorSelector::SetColorBoxWidth(int Value)
{
    StoreAndArrange(FColorBoxWidth, Value);
}

void TCustomColorSelector::SetColorBoxHeight(int Value)
{
    StoreAndArrange(FColorBoxHeight, Value);
}

bool TCustomColorSelector::IsBox(int Index) const
{
    return Index >= 0 && Index < FItems->Count();
}

bool TCustomColorSelector::IsEnabledBox(int Index) const
{
    return IsBox(Index) && FItems->GetItem(Index).GetEnabled();
}

// Example: with box 7 selected, SetItemIndex(3) repaints box 7, stores 3, copies box 3's colour
// into the selected colour, repaints box 3 and fires OnItemSelect. Values below -1 pass the checks
// and become -1.
void TCustomColorSelector::SetItemIndex(int Value)
{
    if (Value >= FItems->Count() || (Value >= 0 && !IsEnabledBox(Value)))
        return;
    Value = std::max(Value, -1);
    if (FItemIndex >= 0 && FItemIndex != Value) {
        const int old = FItemIndex;
        // The old box is invalidated while no index is selected, so nothing reading FItemIndex
        // during that call still takes it as selected.
        FItemIndex = -1;
        InvalidateBox(old);
    }
    FItemIndex = Value;
    // Clearing keeps the selected colour and fires nothing.
    if (Value < 0)
        return;
    FSelectedColor = FItems->GetItem(Value).GetColor();
    InvalidateBox(Value);
    if (OnItemSelect)
        OnItemSelect(this);
}

void TCustomColorSelector::SetItemHot(int Index)
{
    if (!IsBox(Index))
        Index = -1;
    if (Index == FItemHot || (Index >= 0 && !IsEnabledBox(Index)))
        return;
    const int old = FItemHot;
    FItemHot = Index;
    // InvalidateBox ignores -1, so a move from no hot box, or to none, repaints a single box.
    InvalidateBox(old);
    InvalidateBox(Index);
}

void TCustomColorSelector::SetSelectedColor(plat::TColor Value)
{
    if (Value == FSelectedColor)
        return;
    FSelectedColor = Value;
    if (Value == plat::clNone)
        SetItemIndex(-1);
    // A disabled box cannot take the selection; it would stay on a box of another colour.
    for (int i = 0; i < FItems->Count(); ++i)
        if (IsEnabledBox(i) && FItems->GetItem(i).GetColor() == Value) {
            SetItemIndex(i);
            return;
        }
    // No enabled box has the colour: the selection goes, but the new colour stays, since
    // SetItemIndex(-1) leaves FSelectedColor alone.
    SetItemIndex(-1);
}

void TCustomColorSelector::SetItemColorStyle(TSelectionColorStyle Value)
{
    if (Value == FItemColorStyle)
        return;
    FItemColorStyle = Value;
    // Only the appearance colours change; nothing is repainted here.
    if (Value != scCustom)
        FColorBoxAppearance->SetDefaults();
}

void TCustomColorSelector::LoadDefaultPalette()
{
    // Boxes go in row by row, each taking its row's strip position; no arrange follows here, so
    // their rectangles wait for the next ArrangeBoxes.
    FItems->Clear();
    for (const TPaletteRow& row : DefaultPalette)
        for (const plat::TColor colour : row.Colors) {
            TColorBoxItem& box = FItems->Add();
            box.SetColor(colour);
            box.SetColorBoxPos(row.Pos);
        }
}

void TCustomColorSelector::SelectFirst()
{
    if (FItems->Count() > 0)
        SetItemIndex(0);
}

void TCustomColorSelector::SelectLast()
{
    if (FItems->Count() > 0)
        SetItemIndex(FItems->Count() - 1);
}

// SetItemIndex refuses a disabled box, so a disabled neighbour stops the move instead of being
// stepped over.
void TCustomColorSelector::SelectNext()
{
    if (FItemIndex + 1 < FItems->Count())
        SetItemIndex(FItemIndex + 1);
}

void TCustomColorSelector::SelectPrevious()
{
    if (FItemIndex - 1 >= 0)
        SetItemIndex(FItemIndex - 1);
}

void TCustomColorSelector::HotNext()
{
    // From no hot box (-1), HotNext makes box 0 hot; HotPrevious does nothing there.
    if (FItemHot + 1 < FItems->Count())
        SetItemHot(FItemHot + 1);
}

void TCustomColorSelector::HotPrevious()
{
    if (FItemHot - 1 >= 0)
        SetItemHot(FItemHot - 1);
}

void TCustomColorSelector::HandleKey(unsigned Key, bool EditorEnabled, bool DroppedDown)
{
    if (!GetEnabled())
        return;
    // With the editor enabled and the popup closed, Left and Right belong to the edit.
    const bool arrowsToEdit = EditorEnabled && !DroppedDown;
    const auto moveByRow = [this](int Rows) {
        // No selection lands on box 0; otherwise the move is by Columns and is dropped past either
        // end. Example with 10 columns: Down from 13 selects 23, Up from 5 aims at -5 and nothing
        // happens.
        const int target = FItemIndex < 0 ? 0 : FItemIndex + Rows * FColumns;
        if (IsBox(target))
            SetItemIndex(target);
    };
    switch (Key) {
    case plat::VK_PRIOR:
    case plat::VK_HOME:
        SelectFirst();
        break;
    case plat::VK_NEXT:
    case plat::VK_END:
        SelectLast();
        break;
    case plat::VK_LEFT:
        if (!arrowsToEdit)
            SelectPrevious();
        break;
    case plat::VK_RIGHT:
        if (!arrowsToEdit)
            SelectNext();
        break;
    case plat::VK_UP:
        if (DroppedDown)
            moveByRow(-1);
        else
            SelectPrevious();
        break;
    case plat::VK_DOWN:
        if (DroppedDown)
            moveByRow(1);
        else
            SelectNext();
        break;
    default:
        break;
    }
}

plat::TRect TCustomColorSelector::GetBoxRect(int Index) const
{
    if (!IsBox(Index))
        return {-1, -1, -1, -1};
    return FItems->GetItem(Index).GetRect();
}

int TCustomColorSelector::BoxAtPos(int X, int Y) const
{
    // Rectangles are those of the last ArrangeBoxes; disabled boxes are returned too, and the
    // mouse handlers filter them.
    for (int i = 0; i < FItems->Count(); ++i)
        if (FItems->GetItem(i).GetRect().Contains({X, Y}))
            return i;
    return -1;
}

plat::TRect TCustomColorSelector::GetBoxArea() const
{
    plat::TRect r = GetClientRect();
    r.Left += FOffSetX;
    r.Top += FOffSetY;
    r.Right -= FOffSetX;
    r.Bottom -= FOffSetY;
    return r;
}

plat::TSize TCustomColorSelector::GetBoxSize() const
{
    return {FColorBoxWidth, FColorBoxHeight};
}

void TCustomColorSelector::ArrangeBoxes()
{
    const int count = FItems->Count();
    if (count == 0) {
        SetPanelSize(EmptyWidthPx, EmptyHeightPx);
        return;
    }
    // The boxes may move under the mouse, so the hot box is dropped; the final Invalidate repaints
    // it.
    FItemHot = -1;
    const plat::TSize size = GetBoxSize();
    const plat::TRect area = GetBoxArea();
    int x = area.Left;
    int y = area.Top;
    int inRow = 0;
    // Rows holding a stand-alone box keep the gap to the next row; strips of shades touch.
    bool gapRow = false;
    int maxX = 0;
    for (int i = 0; i < count; ++i) {
        TColorBoxItem& box = FItems->GetItem(i);
        box.SetRect(plat::Bounds(x, y, size.cx, size.cy));
        ++inRow;
        // The last box leaves x and y at its own corner, which the size below is measured from.
        if (i == count - 1)
            break;
        // One stand-alone box in a row gives that row the gap below it.
        if (box.GetColorBoxPos() == ipStandAlone)
            gapRow = true;
        if (inRow < FColumns) {
            x += size.cx + FColumnGap;
        } else {
            maxX = std::max(maxX, x);
            x = area.Left;
            y += size.cy + (gapRow ? FColumnGap : 0);
            inRow = 0;
            gapRow = false;
        }
    }
    maxX = std::max(maxX, x);
    // Example, default palette, 10 columns, 12 × 12 boxes, gap 4, area from (4, 4): the last
    // column starts at 4 + 9 × 16 = 148, so width is 148 + 12 + 4 + 1 = 165; the stand-alone row
    // puts row two at 20, the strips follow at 32, 44, 56 and 68, so height is 68 + 12 + 4 = 84.
    SetPanelSize(maxX + size.cx + area.Left + 1, y + size.cy + area.Top);
    Invalidate();
}

void TCustomColorSelector::InvalidateBox(int Index)
{
    if (!IsBox(Index))
        return;
    const plat::TRect r = FItems->GetItem(Index).GetRect();
    // The lines of a box's border lie on its right and bottom edges, one pixel outside the fill.
    InvalidateRect({r.Left, r.Top, r.Right + 1, r.Bottom + 1});
}

void TCustomColorSelector::DrawBoxes(plat::TCanvas& Canvas)
{
    for (int i = 0; i < FItems->Count(); ++i)
        DrawBox(i, Canvas);
}

void TCustomColorSelector::DrawBox(int Index, plat::TCanvas& Canvas)
{
    if (!IsBox(Index))
        return;
    const TColorBoxItem& box = FItems->GetItem(Index);
    plat::TRect r = box.GetRect();
    // A box wholly left of the client origin is skipped.
    if (r.Left < 0 && r.Right < 0)
        return;
    const TColorBoxAppearance& look = *FColorBoxAppearance;
    plat::TColor outer = look.GetBorderColor();
    plat::TColor inner = plat::clNone;
    bool framed = false;
    if (Index == FItemHot) {
        outer = look.GetOuterBorderColorHot();
        inner = look.GetInnerBorderColorHot();
        framed = true;
    }
    // Tested after the hot case, so a box both hot and selected takes the selected colours.
    if (Index == FItemIndex) {
        outer = look.GetOuterBorderColorSelected();
        inner = look.GetInnerBorderColorSelected();
        framed = true;
    }
    // A clNone box is left unfilled; the pen matches the fill so the outline merges into it.
    if (box.GetColor() != plat::clNone) {
        Canvas.Pen().SetColor(box.GetColor());
        Canvas.Brush().SetStyle(plat::bsSolid);
        Canvas.Brush().SetColor(box.GetColor());
        Canvas.Rectangle(r);
    }
    if (framed) {
        Canvas.Brush().SetStyle(plat::bsClear);
        if (outer != plat::clNone) {
            Canvas.Pen().SetColor(outer);
            Canvas.Rectangle(r);
            // The inner frame sits one pixel inside the outer one, or on the box's edge when the
            // outer colour is clNone.
            r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
        }
        if (inner != plat::clNone) {
            Canvas.Pen().SetColor(inner);
            Canvas.Rectangle(r);
        }
        return;
    }
    Canvas.Pen().SetColor(look.GetBorderColor());
    const int l = r.Left;
    const int t = r.Top;
    const int rt = r.Right;
    const int b = r.Bottom;
    const auto line = [&Canvas](plat::TPoint From, std::initializer_list<plat::TPoint> To) {
        Canvas.MoveTo(From.X, From.Y);
        for (const plat::TPoint p : To)
            Canvas.LineTo(p.X, p.Y);
    };
    // Unframed borders follow strip position: stand-alone gets all four sides, top all but the
    // bottom, middle only the sides, bottom all but the top, so a strip outlines as one column.
    switch (box.GetColorBoxPos()) {
    case ipStandAlone:
        line({l, b}, {{l, t}, {rt, t}, {rt, b}, {l, b}});
        break;
    case ipTop:
        line({l, b}, {{l, t}, {rt, t}, {rt, b}});
        break;
    case ipMiddle:
        line({l, t}, {{l, b}});
        line({rt, t}, {{rt, b}});
        break;
    case ipBottom:
        line({l, t}, {{l, b}, {rt, b}});
        // Runs one past b so the line also covers (rt, b), where the first path ends.
        line({rt, t}, {{rt, b + 1}});
        break;
    }
}

void TCustomColorSelector::Paint()
{
    DrawBoxes(Canvas());
}

// Clicking the selected box fires OnItemSelect again, as SetItemIndex does for any valid box.
void TCustomColorSelector::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    TVezCustomColorSelectorPanel::MouseDown(Button, Shift, X, Y);
    const int index = BoxAtPos(X, Y);
    if (IsEnabledBox(index))
        SetItemIndex(index);
}

void TCustomColorSelector::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    TVezCustomColorSelectorPanel::MouseMove(Shift, X, Y);
    const int index = BoxAtPos(X, Y);
    SetItemHot(IsEnabledBox(index) ? index : -1);
}

void TCustomColorSelector::Dispatch(plat::TMessage& Message)
{
    // alive is taken before the base dispatch and tested after it, so nothing below runs unless it
    // still tests true; a mouse-leave with no control attached then clears the hot box.
    const plat::TControlRef<> alive(this);
    TVezCustomColorSelectorPanel::Dispatch(Message);
    if (alive && Message.Msg == plat::CM_MOUSELEAVE && plat::TCMMouseEnterLeave(Message).Control() == nullptr)
        SetItemHot(-1);
}

}  // namespace skelda::dropdowns
