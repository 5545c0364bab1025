#pragma once

#include "platform/controls/core/TWinControl.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/controls/standard/TListControlItems.h"

#include <memory>
#include <optional>
#include <vector>

class QAbstractItemDelegate;
class QListView;
class QPainter;

namespace plat {

class TCanvas;
class TControlCanvas;
class TListBoxModel;
class TStrings;

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed };

// A list of lines on Qt's list view. ItemIndex is the current line (-1 for none, also once the
// current line is deleted). A change of the selection by the user (mouse or keys), and a click
// on a line, run OnClick once; a change by code runs nothing; a double click on a line runs
// OnDblClick. MultiSelect lets the user select several lines with Shift and Ctrl. With
// lbOwnerDrawFixed every line is ItemHeight pixels high and drawn by DrawItem: OnDrawItem on
// Canvas, which comes with the selection's colours set (else the line's text).
// Cost: the view reads a line from the items only to paint it, every line is as high as the
// first, and lines added at the end reach the view together (TListBoxModel), so a line costs
// its text and nothing in the window: 100,000 lines fill and show at once.
class TListBox : public TWinControl, private IListItemsView {
public:
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;

    std::string ClassName() const override { return "TListBox"; }

    TStrings& Items();
    void Clear() { Items().Clear(); }
    int GetItemIndex() const;
    // Values outside the items select nothing.
    void SetItemIndex(int Value);
    bool GetMultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value);
    bool GetSelected(int Index) const;
    void SetSelected(int Index, bool Value);
    int SelCount() const;
    bool GetSorted() const { return FItems.GetSorted(); }
    void SetSorted(bool Value) { FItems.SetSorted(Value); }
    TListBoxStyle GetStyle() const { return FStyle; }
    void SetStyle(TListBoxStyle Value);
    int GetItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value);
    // The line at Pos (client coordinates); past the last line, -1 when Existing, else Count.
    int ItemAtPos(TPoint Pos, bool Existing) const;

    TCanvas& Canvas();

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

    TDrawItemEvent OnDrawItem;

protected:
    void UpdateNativeColors() override;
    TWindowHost* CreateHost(const TCreateParams& Params) override;
    void CreateParams(TCreateParams& Params) const override;
    void CreateWnd() override;
    void DestroyWnd() override;
    virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
    // The delegate that paints the lines: Lines paints them as Style says. A list that puts more
    // on each line returns its own delegate, which takes Lines over and paints through it.
    virtual QAbstractItemDelegate* WrapLineDelegate(QAbstractItemDelegate* Lines) { return Lines; }

    QListView* List() const;
    TListControlItems& LineItems() { return FItems; }
    const TListControlItems& LineItems() const { return FItems; }
    // Line Index's rectangle in client coordinates (scrolled with the view); empty without a
    // window or outside the lines.
    TRect ItemRect(int Index) const;
    // Paints line Index again after a change the items do not announce.
    void RepaintItem(int Index);

private:
    void ItemInserted(int Index) override;
    void ItemDeleted(int Index) override;
    void ItemChanged(int Index) override;
    void ItemsReset() override;

    // The window's model; nullptr without a window.
    TListBoxModel* Model() const;
    // The view once it has been told of every line.
    QListView* SettledList() const;
    void ApplyStyle();
    void PaintItem(QPainter& Painter, TSize DeviceSize, int Index, const TRect& Rect, TOwnerDrawState State);
    int RowAt(TPoint ClientPos) const;

    TListControlItems FItems;
    std::unique_ptr<TControlCanvas> FCanvas;
    // The style the installed delegate paints, none before the first.
    std::optional<TListBoxStyle> FDelegateStyle;
    // Set while code changes the items or the selection: the view's selection signals then tell
    // the user's changes apart from ours.
    bool FChangingByCode = false;
    // The state while there is no window.
    int FItemIndex = -1;
    std::vector<bool> FSelected;
    bool FMultiSelect = false;
    TListBoxStyle FStyle = lbStandard;
    int FItemHeight = 16;
    // A click on the line that is already current changes nothing, yet counts as a click.
    int FPressedRow = -1;
    bool FChangedSincePress = false;
};

}  // namespace plat
