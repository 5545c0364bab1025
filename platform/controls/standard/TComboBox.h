#pragma once

#include "platform/controls/core/TWinControl.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/controls/standard/TCustomEdit.h"
#include "platform/controls/standard/TListControlItems.h"

#include <memory>

class QComboBox;
class QPainter;

namespace plat {

class TBalloonToolTip;
class TCanvas;
class TEditBalloon;
class TControlCanvas;
class TStrings;

// csDropDown: an edit field with a drop-down list; csSimple: the same (the list is not kept
// open); csDropDownList: a choice from the list only; csOwnerDrawFixed: like csDropDownList,
// the list's lines ItemHeight high and drawn by DrawItem (OnDrawItem on Canvas).
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed };

// A combo box on Qt's combo box. ItemIndex is the chosen line (-1 for none); Text is the edit
// field's text, or the chosen line's without one.
//
// Events: choosing a line (from the list or with the arrow keys) runs OnClick, then OnSelect
// (OnChange when OnSelect is not assigned); typing in the edit field runs OnChange; opening
// and closing the list run OnDropDown (before the list shows, so it may fill the items) and
// OnCloseUp. Changes by code run none of them.
class TComboBox : public TWinControl, private IListItemsView {
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    std::string ClassName() const override { return "TComboBox"; }

    TStrings& Items();
    void Clear();
    int GetItemIndex() const;
    // Values outside the items choose nothing (and empty the text).
    void SetItemIndex(int Value);
    TComboBoxStyle GetStyle() const { return FStyle; }
    void SetStyle(TComboBoxStyle Value);
    bool GetSorted() const { return FItems.GetSorted(); }
    void SetSorted(bool Value) { FItems.SetSorted(Value); }
    // Lines the open list shows before it scrolls.
    int GetDropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int Value);
    int GetItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value);
    bool GetDroppedDown() const;
    void SetDroppedDown(bool Value);
    // The open list is at least this wide (0: as wide as the combo box).
    int GetDroppedWidth() const { return FDroppedWidth; }
    void SetDroppedWidth(int Value);
    // The height of the edit or selection field (CB_SETITEMHEIGHT for item -1): the combo box
    // is that high with its frame.
    int GetFieldHeight() const { return GetHeight() - kFieldFramePx; }
    void SetFieldHeight(int Value);
    // Typing at the end of the edit field completes the text to the first item that starts
    // with it (in any case), the added part selected; deleting completes nothing.
    bool GetAutoComplete() const { return FAutoComplete; }
    void SetAutoComplete(bool Value);
    // Characters the edit field takes at most (0: no limit); typing past it is refused.
    int GetMaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value);
    // Typed characters are converted to this case.
    TEditCharCase GetCharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase Value) { FCharCase = Value; }

    // The edit field's caret and selection, in code points (0 without an edit field or a window).
    int GetSelStart() const;
    void SetSelStart(int Value);
    int GetSelLength() const;
    void SetSelLength(int Value);
    std::string GetSelText() const;
    // The character of the edit field at Pos (client coordinates): its index, or the text's
    // length past its end; -1 without an edit field.
    int CharAtPos(TPoint Pos) const;

    std::string GetText() const override;
    // Without an edit field, chooses the line of that text (when there is one).
    void SetText(const std::string& Value) override;

    TCanvas& Canvas();

    // EM_SHOWBALLOONTIP and EM_HIDEBALLOONTIP reach the edit field (EditBalloon.h); without one
    // they answer 0.
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    // The window of the balloon the edit field showed, else nullptr.
    TBalloonToolTip* GetBalloonWindow() const;

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    TDrawItemEvent OnDrawItem;

protected:
    void UpdateNativeColors() override;
    TWindowHost* CreateHost(const TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    virtual void Change();
    virtual void Select();
    virtual void DropDown();
    virtual void CloseUp();
    virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);

private:
    void ItemInserted(int Index) override;
    void ItemDeleted(int Index) override;
    void ItemChanged(int Index) override;
    void ItemsReset() override;

    QComboBox* Combo() const;
    bool HasEdit() const { return FStyle == csDropDown || FStyle == csSimple; }
    void Fill();
    void ApplyStyle();
    void ShowIndex(int Index);
    void ApplyEditLimits();
    void Complete();
    // The edit field's selection in code points.
    void EditSelection(int& Start, int& End) const;
    void SetEditSelection(int Start, int End);
    void PaintItem(QPainter& Painter, TSize DeviceSize, int Index, const TRect& Rect, TOwnerDrawState State);

    TListControlItems FItems;
    std::unique_ptr<TControlCanvas> FCanvas;
    std::unique_ptr<TEditBalloon> FBalloon;
    TComboBoxStyle FStyle = csDropDown;
    // The choice while there is no window.
    int FItemIndex = -1;
    int FDropDownCount = 8;
    int FItemHeight = 16;
    int FDroppedWidth = 0;
    bool FAutoComplete = true;
    // The last key deleted text, so the edit change it makes completes nothing.
    bool FDeleting = false;
    int FMaxLength = 0;
    TEditCharCase FCharCase = ecNormal;
    // The frame around the edit or selection field.
    static constexpr int kFieldFramePx = 6;
};

}  // namespace plat
