#pragma once

#include "dropdowns/base/DropDownTypes.h"
#include "dropdowns/colorpicker/TVezCustomColorSelectorPanel.h"
#include "platform/graphics/Colors.h"

#include <memory>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::dropdowns {

class TColorBoxAppearance;
class TColorBoxItems;

// A palette of colour boxes in rows of Columns, with one box under the mouse (hot) and one
// selected. Stand-alone boxes are framed on every side and their rows stand ColumnGap apart;
// strips of shades (top, middle, bottom boxes) share their borders and touch. The palette sizes
// itself to its boxes (ArrangeBoxes). Coordinates are client pixels.
//
// Cost: a change of the hot or selected box repaints only the boxes concerned.
// Errors: none; indices outside the boxes (at or past their count included) are ignored.
class TCustomColorSelector : public TVezCustomColorSelectorPanel {
public:
    explicit TCustomColorSelector(plat::TComponent* AOwner);
    ~TCustomColorSelector() override;

    std::string ClassName() const override { return "TCustomColorSelector"; }

    TColorBoxItems& Items() { return *FItems; }
    const TColorBoxItems& Items() const { return *FItems; }
    // Replaces the boxes by copies of Value's.
    void SetItems(const TColorBoxItems& Value);
    TColorBoxAppearance& ColorBoxAppearance() { return *FColorBoxAppearance; }
    const TColorBoxAppearance& ColorBoxAppearance() const { return *FColorBoxAppearance; }
    void SetColorBoxAppearance(const TColorBoxAppearance& Value);

    // A change of the four below arranges the boxes anew.
    int GetColumns() const { return FColumns; }
    void SetColumns(int Value);
    int GetColumnGap() const { return FColumnGap; }
    void SetColumnGap(int Value);
    int GetColorBoxWidth() const { return FColorBoxWidth; }
    void SetColorBoxWidth(int Value);
    int GetColorBoxHeight() const { return FColorBoxHeight; }
    void SetColorBoxHeight(int Value);

    // The selected box; -1 for none. Setting a box selects it, draws it and fires OnItemSelect,
    // also when it was selected already; -1 clears the selection silently. A disabled box and an
    // index at or past the count are ignored.
    int GetItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    int GetItemHot() const { return FItemHot; }
    // Nothing when unchanged or for a disabled box; an index outside the boxes clears it.
    void SetItemHot(int Index);
    plat::TColor GetSelectedColor() const { return FSelectedColor; }
    // Selects the first enabled box of that colour (firing OnItemSelect); with none, no box is
    // selected but the colour is kept.
    void SetSelectedColor(plat::TColor Value);
    TSelectionColorStyle GetItemColorStyle() const { return FItemColorStyle; }
    // The preset styles put the box appearance back to its defaults; scCustom leaves it.
    void SetItemColorStyle(TSelectionColorStyle Value);

    // Clears the boxes and adds the 60 of the default palette: ten theme colours standing alone
    // above five rows of their tints and shades.
    void LoadDefaultPalette();

    void SelectFirst();
    void SelectLast();
    // From no selection, the first box.
    void SelectNext();
    // Nothing while nothing is selected.
    void SelectPrevious();
    void HotNext();
    void HotPrevious();
    // The palette's keys as the drop-down relays them (Home, End, Page Up/Down, the arrows);
    // nothing when disabled or for another key. Up and Down move by a row while DroppedDown,
    // else by one box; Left and Right do nothing while the editor is enabled and the popup
    // closed.
    void HandleKey(unsigned Key, bool EditorEnabled, bool DroppedDown);

    // The box's rectangle; (-1, -1, -1, -1) for an index outside the boxes.
    plat::TRect GetBoxRect(int Index) const;
    // The first box, in collection order, whose rectangle holds the point (right and bottom
    // edges outside); -1 for none.
    int BoxAtPos(int X, int Y) const;
    void DrawBoxes(plat::TCanvas& Canvas);

    virtual void DrawBox(int Index, plat::TCanvas& Canvas);
    // The client rectangle inset by 4 pixels on every side.
    virtual plat::TRect GetBoxArea() const;
    virtual plat::TSize GetBoxSize() const;
    // Lays the boxes out in rows and sizes the palette to them (100 × 50 when empty).
    virtual void ArrangeBoxes();
    virtual void InvalidateBox(int Index);

    plat::TNotifyEvent OnItemSelect;

    void Dispatch(plat::TMessage& Message) override;

protected:
    void Paint() override;
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseMove(plat::TShiftState Shift, int X, int Y) override;

private:
    bool IsBox(int Index) const;
    bool IsEnabledBox(int Index) const;
    void StoreAndArrange(int& Field, int Value);

    int FItemIndex = -1;
    int FItemHot = -1;
    int FOffSetX = 4;
    int FOffSetY = 4;
    int FColumns = 10;
    int FColumnGap = 4;
    int FColorBoxHeight = 12;
    int FColorBoxWidth = 12;
    std::unique_ptr<TColorBoxAppearance> FColorBoxAppearance;
    std::unique_ptr<TColorBoxItems> FItems;
    TSelectionColorStyle FItemColorStyle = scOffice2007;
    plat::TColor FSelectedColor = plat::clNone;
};

}  // namespace skelda::dropdowns
