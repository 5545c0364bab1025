#pragma once

#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "foundation/drawing/TCheckLook.h"
#include "grid/settings/TFixedGradientHost.h"
#include "grid/settings/TNotifyingSettings.h"
#include "platform/graphics/Colors.h"

#include <memory>

namespace plat {
class TBitmap;
}  // namespace plat

namespace skelda::grid {

using namespace foundation;

// The drop-down editors' bars are the drop-downs' own settings; the control look keeps a pair.
using dropdowns::TFooterAppearance;
using dropdowns::THeaderAppearance;

// How the controls inside cells look: check boxes, radio buttons, buttons, progress bars, comment
// corners, editor buttons, the drop-down editors' bars and the fixed cells' gradients.
//
// The settings that change how cells look report every write through OnChange, which the grid
// answers with a repaint; the rest are read when the grid next acts on them. The fixed-gradient
// settings pass their colours on to the grid they were made for (none for a stand-alone look).
class TControlLook : public TNotifyingSettings, public TCheckLook {
public:
    explicit TControlLook(TFixedGradientHost* AGrid = nullptr);
    ~TControlLook() override;

    std::string ClassName() const override { return "TControlLook"; }

    // From another TControlLook: every setting except FlatButton, ProgressXP,
    // NoDisabledCheckRadioLook, NoDisabledButtonLook and FixedDropDownButton; the glyphs by content
    // and the bars through their Assign. The fixed gradients are stored without passing them on
    // to the grid. One OnChange follows. Other sources are ignored.
    void Assign(const plat::TPersistent& Source) override;
    // Color, CommentColor, ProgressBorderColor and the fixed gradients back to their defaults,
    // stored without a notice; only the four hover and pressed mirror colours go through their
    // setters, so the grid's stored mirrors are cleared too.
    void Init();

    // Sizes in pixels.
    int GetCheckSize() const override { return FCheckSize; }
    void SetCheckSize(int Value) { Store(FCheckSize, Value); }
    int GetRadioSize() const override { return FRadioSize; }
    void SetRadioSize(int Value) { Store(FRadioSize, Value); }
    // The tick of csBorland check boxes and the mark of csBorland radio buttons.
    plat::TColor GetColor() const override { return FColor; }
    void SetColor(plat::TColor Value) { Store(FColor, Value); }
    TControlStyle GetControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { Store(FControlStyle, Value); }
    // The comment corners; clNone hides them.
    plat::TColor GetCommentColor() const { return FCommentColor; }
    void SetCommentColor(plat::TColor Value) { Store(FCommentColor, Value); }
    bool GetFlatButton() const { return FFlatButton; }
    void SetFlatButton(bool Value) { Store(FFlatButton, Value); }
    int GetProgressMarginX() const { return FProgressMarginX; }
    void SetProgressMarginX(int Value) { Store(FProgressMarginX, Value); }
    int GetProgressMarginY() const { return FProgressMarginY; }
    void SetProgressMarginY(int Value) { Store(FProgressMarginY, Value); }
    // Themed progress bars.
    bool GetProgressXP() const { return FProgressXP; }
    void SetProgressXP(bool Value) { Store(FProgressXP, Value); }
    plat::TColor GetProgressBorderColor() const { return FProgressBorderColor; }
    void SetProgressBorderColor(plat::TColor Value) { FProgressBorderColor = Value; }
    bool GetDropDownAlwaysVisible() const { return FDropDownAlwaysVisible; }
    void SetDropDownAlwaysVisible(bool Value) { Store(FDropDownAlwaysVisible, Value); }
    bool GetSpinButtonsAlwaysVisible() const { return FSpinButtonsAlwaysVisible; }
    void SetSpinButtonsAlwaysVisible(bool Value) { Store(FSpinButtonsAlwaysVisible, Value); }
    bool GetNoDisabledCheckRadioLook() const override { return FNoDisabledCheckRadioLook; }
    void SetNoDisabledCheckRadioLook(bool Value) { Store(FNoDisabledCheckRadioLook, Value); }
    bool GetNoDisabledButtonLook() const { return FNoDisabledButtonLook; }
    void SetNoDisabledButtonLook(bool Value) { Store(FNoDisabledButtonLook, Value); }
    bool GetCheckAlwaysActive() const override { return FCheckAlwaysActive; }
    void SetCheckAlwaysActive(bool Value) { FCheckAlwaysActive = Value; }
    bool GetRadioAlwaysActive() const override { return FRadioAlwaysActive; }
    void SetRadioAlwaysActive(bool Value) { FRadioAlwaysActive = Value; }
    bool GetFixedDropDownButton() const { return FFixedDropDownButton; }
    void SetFixedDropDownButton(bool Value) { FFixedDropDownButton = Value; }
    // Lines a drop-down editor's list shows.
    int GetDropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int Value) { FDropDownCount = Value; }
    // The fixed cells' gradients; clNone for none. Passed on to the grid: From and To, and the
    // hover and pressed From, To and Border, only when not clNone; the mirror colours always.
    plat::TColor GetFixedGradientFrom() const { return FFixedGradientFrom; }
    void SetFixedGradientFrom(plat::TColor Value);
    plat::TColor GetFixedGradientTo() const { return FFixedGradientTo; }
    void SetFixedGradientTo(plat::TColor Value);
    plat::TColor GetFixedGradientMirrorFrom() const { return FFixedGradientMirrorFrom; }
    void SetFixedGradientMirrorFrom(plat::TColor Value);
    plat::TColor GetFixedGradientMirrorTo() const { return FFixedGradientMirrorTo; }
    void SetFixedGradientMirrorTo(plat::TColor Value);
    plat::TColor GetFixedGradientHoverFrom() const { return FFixedGradientHover.From; }
    void SetFixedGradientHoverFrom(plat::TColor Value) { SetHover(&TFixedCellGradient::From, Value); }
    plat::TColor GetFixedGradientHoverTo() const { return FFixedGradientHover.To; }
    void SetFixedGradientHoverTo(plat::TColor Value) { SetHover(&TFixedCellGradient::To, Value); }
    plat::TColor GetFixedGradientHoverMirrorFrom() const { return FFixedGradientHover.MirrorFrom; }
    void SetFixedGradientHoverMirrorFrom(plat::TColor Value) { SetHover(&TFixedCellGradient::MirrorFrom, Value); }
    plat::TColor GetFixedGradientHoverMirrorTo() const { return FFixedGradientHover.MirrorTo; }
    void SetFixedGradientHoverMirrorTo(plat::TColor Value) { SetHover(&TFixedCellGradient::MirrorTo, Value); }
    plat::TColor GetFixedGradientHoverBorder() const { return FFixedGradientHover.Border; }
    void SetFixedGradientHoverBorder(plat::TColor Value) { SetHover(&TFixedCellGradient::Border, Value); }
    plat::TColor GetFixedGradientDownFrom() const { return FFixedGradientDown.From; }
    void SetFixedGradientDownFrom(plat::TColor Value) { SetDown(&TFixedCellGradient::From, Value); }
    plat::TColor GetFixedGradientDownTo() const { return FFixedGradientDown.To; }
    void SetFixedGradientDownTo(plat::TColor Value) { SetDown(&TFixedCellGradient::To, Value); }
    plat::TColor GetFixedGradientDownMirrorFrom() const { return FFixedGradientDown.MirrorFrom; }
    void SetFixedGradientDownMirrorFrom(plat::TColor Value) { SetDown(&TFixedCellGradient::MirrorFrom, Value); }
    plat::TColor GetFixedGradientDownMirrorTo() const { return FFixedGradientDown.MirrorTo; }
    void SetFixedGradientDownMirrorTo(plat::TColor Value) { SetDown(&TFixedCellGradient::MirrorTo, Value); }
    plat::TColor GetFixedGradientDownBorder() const { return FFixedGradientDown.Border; }
    void SetFixedGradientDownBorder(plat::TColor Value) { SetDown(&TFixedCellGradient::Border, Value); }
    // The glyphs of csGlyph.
    plat::TBitmap& CheckedGlyph() { return *FCheckedGlyph; }
    const plat::TBitmap& CheckedGlyph() const override { return *FCheckedGlyph; }
    void SetCheckedGlyph(const plat::TBitmap& Value);
    plat::TBitmap& UnCheckedGlyph() { return *FUnCheckedGlyph; }
    const plat::TBitmap& UnCheckedGlyph() const override { return *FUnCheckedGlyph; }
    void SetUnCheckedGlyph(const plat::TBitmap& Value);
    plat::TBitmap& RadioOnGlyph() { return *FRadioOnGlyph; }
    const plat::TBitmap& RadioOnGlyph() const override { return *FRadioOnGlyph; }
    void SetRadioOnGlyph(const plat::TBitmap& Value);
    plat::TBitmap& RadioOffGlyph() { return *FRadioOffGlyph; }
    const plat::TBitmap& RadioOffGlyph() const override { return *FRadioOffGlyph; }
    void SetRadioOffGlyph(const plat::TBitmap& Value);
    // The bars of the drop-down editors, copied into each before it is shown.
    THeaderAppearance& DropDownHeader() { return *FDropDownHeader; }
    const THeaderAppearance& DropDownHeader() const { return *FDropDownHeader; }
    void SetDropDownHeader(const THeaderAppearance& Value);
    TFooterAppearance& DropDownFooter() { return *FDropDownFooter; }
    const TFooterAppearance& DropDownFooter() const { return *FDropDownFooter; }
    void SetDropDownFooter(const TFooterAppearance& Value);

private:
    template <typename T>
    void Store(T& Field, T Value)
    {
        Field = Value;
        Changed();
    }
    using TGradientColor = plat::TColor TFixedCellGradient::*;
    void SetHover(TGradientColor Color, plat::TColor Value);
    void SetDown(TGradientColor Color, plat::TColor Value);

    TFixedGradientHost* FGrid;
    int FCheckSize = 15;
    int FRadioSize = 10;
    plat::TColor FColor = plat::clBlack;
    TControlStyle FControlStyle = csTheme;
    plat::TColor FCommentColor = plat::clRed;
    bool FFlatButton = false;
    int FProgressMarginX = 2;
    int FProgressMarginY = 2;
    bool FProgressXP = false;
    plat::TColor FProgressBorderColor = plat::clGray;
    bool FDropDownAlwaysVisible = false;
    bool FSpinButtonsAlwaysVisible = false;
    bool FNoDisabledCheckRadioLook = false;
    bool FNoDisabledButtonLook = false;
    bool FCheckAlwaysActive = false;
    bool FRadioAlwaysActive = false;
    bool FFixedDropDownButton = false;
    int FDropDownCount = 8;
    plat::TColor FFixedGradientFrom = plat::clNone;
    plat::TColor FFixedGradientTo = plat::clNone;
    plat::TColor FFixedGradientMirrorFrom = plat::clNone;
    plat::TColor FFixedGradientMirrorTo = plat::clNone;
    TFixedCellGradient FFixedGradientHover = DefaultHoverGradient;
    TFixedCellGradient FFixedGradientDown = DefaultDownGradient;
    std::unique_ptr<plat::TBitmap> FCheckedGlyph;
    std::unique_ptr<plat::TBitmap> FUnCheckedGlyph;
    std::unique_ptr<plat::TBitmap> FRadioOnGlyph;
    std::unique_ptr<plat::TBitmap> FRadioOffGlyph;
    std::unique_ptr<THeaderAppearance> FDropDownHeader;
    std::unique_ptr<TFooterAppearance> FDropDownFooter;
};

}  // namespace skelda::grid
