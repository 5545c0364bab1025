#pragma once

#include "dropdowns/base/DropDownTypes.h"
#include "dropdowns/base/TDropDownBarAppearance.h"
#include "dropdowns/base/TDropDownBarHost.h"
#include "dropdowns/base/TDropDownEditButton.h"
#include "dropdowns/base/TDropDownEditButtonHost.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TVezButtonAppearance.h"
#include "dropdowns/base/TVezFooter.h"
#include "dropdowns/base/TVezHeader.h"
#include "foundation/ZORStyle.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/controls/standard/TLabel.h"
#include "platform/controls/standard/TMaskEdit.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TImageList.h"

#include <memory>
#include <string>
#include <utility>

namespace plat {
class TCanvas;
class TControl;
class TFont;
}  // namespace plat

namespace skelda::dropdowns {

class TEntryFollowing;
class TItemAppearance;

// The base of every drop-down: a one-line edit with a drop button at its right edge that opens a
// borderless popup form (TDropDownForm) holding one content control between an optional header
// bar and footer bar. The base keeps the popup protocol (create, size, lay out, show, place,
// hide, relay the popup's keys to the edit), the drop button, the edit rectangle and the minimum
// height, the borders, an attached label, the keys that open and close the popup, the edit
// types that filter keys and format numbers, and the colour styles.
//
// Value model: the edit's window holds Prefix + value + Suffix; Text is the value. SetText
// formats by the edit type and remembers the value as the one a cancelled popup puts back;
// SetTextUnformatted writes the raw text as it stands.
//
// Construction has a second step: the constructor sets fields only, and AfterConstruction runs
// the overridable operations (bounds, popup form, drop button, text, selection colours, style),
// so a kind's overrides run on a whole object. CreateDropDown below runs both. One made with new
// alone would have no drop button and no popup: giving it a parent or a window raises
// EInvalidOperation naming CreateDropDown.
//
// User-interface thread only. Operations that need the popup form, the drop button or the label
// do nothing without it; no other operation raises on its own.
class TVezCustomDropDown : public plat::TCustomMaskEdit,
                           public TDropDownBarHost,
                           public TDropDownEditButtonHost,
                           public foundation::IZORStyle,
                           public foundation::IZORTones {
public:
    explicit TVezCustomDropDown(plat::TComponent* AOwner);
    ~TVezCustomDropDown() override;

    std::string ClassName() const override { return "TVezCustomDropDown"; }

    // The overridable steps of construction; run once, right after the most derived constructor.
    virtual void AfterConstruction();

    void Assign(const plat::TPersistent& Source) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetParent(plat::TWinControl* AParent) override;

    void ShowDropDown() { DoShowDropDown(); }
    void HideDropDown(bool CancelChanges) { DoHideDropDown(CancelChanges); }
    bool GetDroppedDown() const { return FDroppedDown; }
    TDropDownEditButton* GetButton() const { return FButton; }
    TDropDownForm* GetDropDownForm() const { return FDropDownForm; }

    // Selection: the whole value (never the prefix or suffix), right before or right after the
    // decimal separator.
    void SelectAll();
    void SelectBeforeDecimal();
    void SelectAfterDecimal();

    // --- properties ---
    plat::TColor GetBorderColor() const override { return FBorderColor; }
    void SetBorderColor(plat::TColor Value);
    plat::TColor GetFocusBorderColor() const { return FFocusBorderColor; }
    void SetFocusBorderColor(plat::TColor Value) { FFocusBorderColor = Value; }
    bool GetDisabledBorder() const { return FDisabledBorder; }
    void SetDisabledBorder(bool Value);
    plat::TColor GetDropDownColor() const { return FDropDownColor; }
    void SetDropDownColor(plat::TColor Value) { FDropDownColor = Value; }
    plat::TColor GetDropDownColorTo() const { return FDropDownColorTo; }
    void SetDropDownColorTo(plat::TColor Value) { FDropDownColorTo = Value; }
    TGradientDirection GetDropDownGradient() const { return FDropDownGradient; }
    void SetDropDownGradient(TGradientDirection Value) { FDropDownGradient = Value; }
    plat::TColor GetDropDownBorderColor() const override { return FDropDownBorderColor; }
    void SetDropDownBorderColor(plat::TColor Value) { FDropDownBorderColor = Value; }
    int GetDropDownBorderWidth() const override { return FDropDownBorderWidth; }
    void SetDropDownBorderWidth(int Value) { FDropDownBorderWidth = Value; }
    bool GetDropDownShadow() const { return FDropDownShadow; }
    void SetDropDownShadow(bool Value) { FDropDownShadow = Value; }
    int GetDropDownWidth() const { return FDropDownWidth; }
    void SetDropDownWidth(int Value);
    int GetDropDownHeight() const { return FDropDownHeight; }
    void SetDropDownHeight(int Value);
    // The size the user left the popup at when it last closed; -1 for none.
    int GetUserDropDownWidth() const { return FUserDropDownWidth; }
    int GetUserDropDownHeight() const { return FUserDropDownHeight; }
    TDropPosition GetDropPosition() const { return FDropPosition; }
    void SetDropPosition(TDropPosition Value) { FDropPosition = Value; }
    bool GetDropDownSizeable() const override { return FDropDownSizeable; }
    void SetDropDownSizeable(bool Value) { FDropDownSizeable = Value; }
    int GetDropDownButtonWidth() const { return FButtonWidth; }
    void SetDropDownButtonWidth(int Value);
    const std::string& GetDropDownButtonHint() const { return FButtonHint; }
    void SetDropDownButtonHint(const std::string& Value);
    // The drop button's glyph; nullptr without a button.
    plat::TBitmap* GetDropDownButtonGlyph() const;
    void SetDropDownButtonGlyph(const plat::TBitmap& Value);
    plat::TImageList* GetImages() const override { return FImages; }
    virtual void SetImages(plat::TImageList* Value);
    TVezButtonAppearance& GetButtonAppearance() override { return *FButtonAppearance; }
    void SetButtonAppearance(const TVezButtonAppearance& Value);
    THeaderAppearance& GetDropDownHeader() override { return *FDropDownHeader; }
    void SetDropDownHeader(const THeaderAppearance& Value);
    TFooterAppearance& GetDropDownFooter() override { return *FDropDownFooter; }
    void SetDropDownFooter(const TFooterAppearance& Value);
    bool GetEditorEnabled() const { return FEditorEnabled; }
    virtual void SetEditorEnabled(bool Value);
    bool GetDropDownEnabled() const { return FDropDownEnabled; }
    void SetDropDownEnabled(bool Value) { FDropDownEnabled = Value; }
    bool GetFlat() const { return FFlat; }
    bool GetEtched() const { return FEtched; }
    bool GetFocusDraw() const { return FFocusDraw; }
    void SetFocusDraw(bool Value) { FFocusDraw = Value; }
    bool GetForceShadow() const { return FForceShadow; }
    void SetForceShadow(bool Value) { FForceShadow = Value; }
    plat::TWinControl* GetFocusControl() const { return FFocusControl; }
    void SetFocusControl(plat::TWinControl* Value) { FFocusControl = Value; }

    std::string GetLabelCaption() const;
    void SetLabelCaption(const std::string& Value);
    TLabelPosition GetLabelPosition() const { return FLabelPosition; }
    void SetLabelPosition(TLabelPosition Value);
    int GetLabelMargin() const { return FLabelMargin; }
    void SetLabelMargin(int Value);
    bool GetLabelTransparent() const { return FLabelTransparent; }
    void SetLabelTransparent(bool Value);
    plat::TFont& LabelFont() { return *FLabelFont; }
    void SetLabelFont(const plat::TFont& Value);
    bool GetLabelAlwaysEnabled() const { return FLabelAlwaysEnabled; }
    void SetLabelAlwaysEnabled(bool Value) { FLabelAlwaysEnabled = Value; }
    // The attached label; nullptr until LabelCaption is first written.
    plat::TLabel* GetLabel() const { return FLabel; }

    plat::TColor GetSelectionColor() const { return FSelectionColor; }
    void SetSelectionColor(plat::TColor Value) { FSelectionColor = Value; }
    plat::TColor GetSelectionColorTo() const { return FSelectionColorTo; }
    void SetSelectionColorTo(plat::TColor Value) { FSelectionColorTo = Value; }
    TSelectionColorStyle GetSelectionColorStyle() const { return FSelectionColorStyle; }

    // "1.2.1.1": the four bytes of GetVersionNr, most significant first.
    std::string GetVersion() const;

    std::string GetText() const override;
    void SetText(const std::string& Value) override;
    // Writes the edit's whole text as it stands: no formatting, no prefix or suffix, the value a
    // cancel puts back and the modified flags untouched.
    void SetTextUnformatted(const std::string& Value);

    bool GetReturnIsTab() const { return FReturnIsTab; }
    void SetReturnIsTab(bool Value) { FReturnIsTab = Value; }
    int GetPrecision() const { return FPrecision; }
    void SetPrecision(int Value);
    const std::string& GetPrefix() const { return FPrefix; }
    void SetPrefix(const std::string& Value);
    const std::string& GetSuffix() const { return FSuffix; }
    void SetSuffix(const std::string& Value);
    bool GetSigned() const { return FSigned; }
    void SetSigned(bool Value) { FSigned = Value; }
    TDropDownEditType GetEditType() const { return FEditType; }
    void SetEditType(TDropDownEditType Value);
    int GetLengthLimit() const { return FLengthLimit; }
    void SetLengthLimit(int Value) { FLengthLimit = Value; }
    const std::string& GetValidChars() const { return FValidChars; }
    void SetValidChars(const std::string& Value) { FValidChars = Value; }
    bool GetAllowNumericNullValue() const { return FAllowNumericNullValue; }
    void SetAllowNumericNullValue(bool Value) { FAllowNumericNullValue = Value; }
    bool GetDefaultHandling() const { return FDefaultHandling; }
    void SetDefaultHandling(bool Value) { FDefaultHandling = Value; }
    bool GetCanUndo() const { return FCanUndo; }
    void SetCanUndo(bool Value) { FCanUndo = Value; }
    bool GetExcelStyleDecimalSeparator() const { return FExcelStyleDecimalSeparator; }
    void SetExcelStyleDecimalSeparator(bool Value) { FExcelStyleDecimalSeparator = Value; }
    bool GetAutoThousandSeparator() const { return FAutoThousandSeparator; }
    void SetAutoThousandSeparator(bool Value) { FAutoThousandSeparator = Value; }
    bool GetIsModified() const;
    void SetIsModified(bool Value);

    // --- styles ---
    foundation::TZORStyle GetComponentStyle() const { return FZORStyle; }
    void SetComponentStyle(foundation::TZORStyle AStyle) override;
    void SetColorTones(const foundation::TColorTones& ATones) override;
    virtual void SetSelectionColorStyle(TSelectionColorStyle Value);
    virtual void DrawSelectionBackground(plat::TCanvas& Canvas, const plat::TRect& Rect, plat::TColor CornerColor,
                                         int Kind);
    // Loads Style's preset into Appearance (nothing for tsCustom).
    void SetItemAppearanceStyle(TItemAppearance* Appearance, foundation::TZORStyle Style);

    // --- what the bars ask (TDropDownBarHost) ---
    void HeaderButtonClicked(int ButtonIndex) override;
    void FooterButtonClicked(int ButtonIndex) override;
    // Closes the popup (nothing when it is not open); Cancelled puts back the value last written
    // through SetText.
    void DoHideDropDown(bool Cancelled) override;

    // --- what the drop button's face asks (TDropDownEditButtonHost) ---
    bool GetDropButtonEnabled() const override { return GetEnabled() && !GetReadOnly(); }
    const plat::TFont& DropButtonFont() const override { return Font(); }

    void Dispatch(plat::TMessage& Message) override;
    void DefaultHandler(plat::TMessage& Message) override;
    void WndProc(plat::TMessage& Message) override;

    // Events.
    TDropDownEvent OnDropDown;
    TDropUpEvent OnDropUp;
    plat::TNotifyEvent OnBeforeDropDown;
    plat::TNotifyEvent OnBeforeDropUp;
    TDropDownButtonItemClick OnDropDownHeaderButtonClick;
    TDropDownButtonItemClick OnDropDownFooterButtonClick;
    TDrawBackGroundEvent OnDrawHeader;
    TDrawBackGroundEvent OnDrawFooter;
    TGetTextEvent OnGetHeaderText;
    TGetTextEvent OnGetFooterText;
    TClipboardEvent OnClipboardCopy;
    TClipboardEvent OnClipboardCut;
    TClipboardEvent OnClipboardPaste;
    plat::TNotifyEvent OnLabelClick;
    plat::TNotifyEvent OnLabelDblClick;

protected:
    // What a kind's list asks for before it lets the kind follow its entries (FollowEntries).
    static TEntryFollowing EntryFollowing();

    // --- overridden library operations ---
    void Loaded() override;
    void Notification(plat::TComponent* AComponent, plat::TOperation Operation) override;
    void CreateParams(plat::TCreateParams& Params) const override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void DoEnter() override;
    bool DoMouseWheel(plat::TShiftState Shift, int WheelDelta, plat::TPoint MousePos) override;
    void PaintWindow(plat::TPaintContext& Context) override;

    // --- introduced operations, in the order the kinds know them ---
    virtual void LabelClick();
    virtual void LabelDblClick();
    virtual int GetVersionNr() const { return 0x01020101; }
    virtual void CreateDropDownForm();
    virtual void CreateDropDownButton();
    virtual void UpdateDropDownButton();
    virtual void BeforeDropDown();
    virtual void FocusDropDownControl();
    virtual void DoShowDropDown();
    virtual void LayoutDropDownControl();
    virtual void UpdateDropDownSize();
    virtual void AfterDropUp();
    virtual void DropDownDestroyed() {}
    virtual void DropDownMouseWheelDown();
    virtual void DropDownMouseWheelUp();
    virtual void DropDownKeyPress(char32_t& Key);
    virtual void DropDownKeyDown(unsigned& Key, plat::TShiftState Shift);
    virtual void DropDownKeyUp(unsigned& Key, plat::TShiftState Shift);
    virtual void ControlKeyDown(unsigned& Key, plat::TShiftState Shift);
    virtual void ControlKeyUp(unsigned& Key, plat::TShiftState Shift);
    virtual void ControlKeyPress(char32_t& Key);
    virtual void DropDownSizing() {}
    virtual void WheelDown() {}
    virtual void WheelUp() {}
    virtual void DrawFocus();
    virtual void SetEditRect();
    virtual void ResizeEdit();
    virtual void DrawBackgroundGradient(plat::TCanvas& Canvas, plat::TColor FromColor, plat::TColor ToColor,
                                        int Steps, const plat::TRect& Rect, TGradientDirection Direction);

    // --- what the kinds use ---
    void SetControl(plat::TControl* Control);
    plat::TControl* GetControl() const { return FControl; }
    const plat::TRect& GetEditRect() const { return FEditRect; }
    void UpdateLabel();
    double GetFloatValue() const;
    void SetFloatValue(double Value);
    void SetIntValue(int Value);
    // The number a text stands for, thousand separators ignored; 0 when it stands for none.
    long double TextToFloat(const std::string& Text) const;
    // Regroups a money value's integer digits and keeps the caret on the digit it was at.
    void FormatMoneyText();
    // Writes the value anew in its edit type's format: SetFloatValue(GetFloatValue()), but a
    // decimal value is rounded as text, so that no digit beyond a float's precision is lost.
    void ReformatNumber();
    // The smallest height the edit's font fits in.
    int GetMinHeight() const;
    // Drops the size the user left the popup at, so that the next opening sizes it afresh.
    void ForgetUserDropDownSize()
    {
        FUserDropDownWidth = -1;
        FUserDropDownHeight = -1;
    }
    // The drop button was clicked: open the popup, unless it closed less than 250 ms ago.
    void ClickDropDown();
    void HeaderChanged(plat::TObject* Sender);
    void FooterChanged(plat::TObject* Sender);

    TDropDownForm* FDropDownForm = nullptr;
    plat::TControl* FControl = nullptr;
    TDropDownEditButton* FButton = nullptr;
    plat::TWinControl* FFocusControl = nullptr;
    bool FForceShadow = false;
    TDropDownEditType FEditType = etString;
    int FPrecision = 0;
    bool FReturnIsTab = false;

private:
    // Edit-type helpers (positions are 0-based caret positions in the raw text unless named).
    int IntegerDigitsEnd(const std::string& Value) const;
    int DecimalSeparatorPos() const;
    bool IsSignedMinus(char32_t Ch) const;
    bool DecimalsFull(const std::string& Value, int Caret) const;
    bool ThousandGroupBlocked(const std::string& Value, int Caret) const;
    int CharFromPos(plat::TPoint Point);

    // Message handlers.
    void WMKeyDown(plat::TMessage& Message);
    void WMChar(plat::TMessage& Message);
    void FilterChar(plat::TMessage& Message);
    void CMWantSpecialKey(plat::TMessage& Message);
    void WMSetFocus(plat::TMessage& Message);
    void WMKillFocus(plat::TMessage& Message);
    void WMLButtonDown(plat::TMessage& Message);
    void WMLButtonUp(plat::TMessage& Message);
    void WMCopy(plat::TMessage& Message);
    void WMCut(plat::TMessage& Message);
    void WMPaste(plat::TMessage& Message);
    void CNCommand(plat::TMessage& Message);

    // The caret rules of a key-down around prefix and suffix; true when the key is consumed.
    bool ConsumedByCaretRules(unsigned Key, plat::TShiftState Shift);
    // Sign toggling of a typed "-".
    void ToggleSign();
    // The decimal editing of etFloat and etMoney; true when Ch is to be typed.
    bool AcceptDecimalChar(char32_t& Ch);
    // Types Ch over the selection as the edit would (Backspace deletes), reporting the change
    // before returning, so that the rules that follow a typed character see its result.
    void TypeChar(char32_t Ch);
    // The value with the selection replaced by Clip, or Clip inserted at the caret.
    std::string PastedText(const std::string& Clip) const;
    // The selected part of the value.
    std::string SelectedValue() const;
    // Writes the raw text with Precision 0 meanwhile and the block flag raised when it changes.
    void RewriteRaw(const std::string& Raw);
    // Keeps the selection inside the value, so that typing never reaches prefix or suffix.
    void KeepSelectionInValue();
    int PrefixLength() const;
    int ValueLength() const;
    bool IsNumberType() const { return FEditType == etNumeric || FEditType == etFloat || FEditType == etMoney; }

    void DrawBorders();
    void DrawBorder(plat::TCanvas& Canvas);
    // A border colour is set, the look is flat, or the edit is disabled with DisabledBorder.
    bool WantsBorder() const;
    bool GetHot() const;
    bool GetButtonFocused() const;
    void UpdateButtonFocus();
    void CreateLabel();
    void LabelFontChanged(plat::TObject* Sender);
    void DropDownButtonClick(plat::TObject* Sender);

    plat::TLabel* FLabel = nullptr;
    bool FParentFnt = false;
    int FDropDownWidth = 0;
    int FDropDownHeight = 0;
    int FUserDropDownWidth = -1;
    int FUserDropDownHeight = -1;
    // The size the popup was to open at and the size it got, cut to the work area.
    plat::TSize FWantedDropDownSize;
    plat::TSize FPlacedDropDownSize;
    bool FEditorEnabled = true;
    TDropPosition FDropPosition = dpAuto;
    bool FFlat = false;
    plat::TImageList* FImages = nullptr;
    bool FDropDownShadow = true;
    int FDropDownBorderWidth = 1;
    std::string FButtonHint;
    plat::TColor FDropDownColorTo = plat::clNone;
    plat::TColor FDropDownColor = 0xFFFFFF;
    plat::TColor FDropDownBorderColor = 0;
    int FButtonWidth = 17;
    bool FMouseInControl = false;
    bool FEtched = false;
    std::unique_ptr<THeaderAppearance> FDropDownHeader;
    std::unique_ptr<TVezButtonAppearance> FButtonAppearance;
    std::unique_ptr<TFooterAppearance> FDropDownFooter;
    TGradientDirection FDropDownGradient = gdHorizontal;
    bool FDropDownSizeable = true;
    plat::TColor FSelectionColor = plat::clNone;
    plat::TColor FSelectionColorTo = plat::clNone;
    TSelectionColorStyle FSelectionColorStyle = scOffice2007;
    int FLengthLimit = 0;
    std::string FPrefix;
    std::string FSuffix;
    std::string FOldString;
    bool FSigned = false;
    bool FIsWinXP = false;
    bool FIsThemed = false;
    bool FBlockChange = false;
    bool FAllowNumericNullValue = false;
    bool FDefaultHandling = true;
    bool FCanUndo = true;
    bool FExcelStyleDecimalSeparator = false;
    std::string FValidChars;
    bool FBlockCopy = false;
    bool FButtonDown = false;
    bool FAutoThousandSeparator = true;
    bool FIsModified = false;
    plat::TRect FEditRect;
    bool FDropDownEnabled = false;
    bool FDroppedDown = false;
    bool FFocusDraw = true;
    foundation::TZORStyle FZORStyle = foundation::tsOffice2007Luna;
    int FLabelMargin = 0;
    TLabelPosition FLabelPosition = lpLeftTop;
    bool FLabelAlwaysEnabled = false;
    bool FLabelTransparent = false;
    std::unique_ptr<plat::TFont> FLabelFont;
    plat::TColor FBorderColor = plat::clNone;
    plat::TColor FFocusBorderColor = plat::clNone;
    bool FDisabledBorder = true;
    // AfterConstruction has run.
    bool FConstructed = false;
    std::string FOldText;
    // A key-down of Alt+Up/Down has toggled the popup; its dispatcher must not toggle it back.
    bool FAltToggled = false;
    // The block flag swallowed a change notification of the key being typed.
    bool FChangeSwallowed = false;
    // The value and the edit's whole text when the popup last opened: a cancel that finds
    // FOldText still at that value puts back the text exactly as it stood, unformatted as it was.
    std::string FValueAtDropDown;
    std::string FRawTextAtDropDown;
    // The content control's size when it came into the popup: aligned there, it takes the
    // popup's size, so the popup is sized from this one.
    plat::TSize FControlSize;

    friend class TDropDownForm;
};

// Makes a drop-down of class T for AOwner and runs its second construction step.
template <typename T, typename... Args>
T* CreateDropDown(plat::TComponent* AOwner, Args&&... args)
{
    T* dropDown = new T(AOwner, std::forward<Args>(args)...);
    dropDown->AfterConstruction();
    return dropDown;
}

}  // namespace skelda::dropdowns
