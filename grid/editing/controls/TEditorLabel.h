#pragma once

#include "platform/controls/standard/TLabel.h"
#include "platform/core/Types.h"

#include <functional>
#include <memory>
#include <string>

namespace plat {
class TFont;
}

namespace skelda::grid {

// Where a caption label sits beside its editor control (the last value is spelled so).
enum TLabelPosition {
    lpLeftTop,
    lpLeftCenter,
    lpLeftBottom,
    lpTopLeft,
    lpBottomLeft,
    lpLeftTopLeft,
    lpLeftCenterLeft,
    lpLeftBottomLeft,
    lpTopCenter,
    lpBottomCenter,
    lpRightTop,
    lpRightCenter,
    lpRighBottom,
};

// The top-left corner of a label LabelSize big whose caption is CaptionWidthPx wide, placed at
// Position beside a control at ControlBounds (parent coordinates), MarginPx away. A centred
// label moves by half the difference of the sizes, towards zero, in or out.
plat::TPoint LabelPlace(TLabelPosition Position, const plat::TRect& ControlBounds, plat::TSize LabelSize,
                        int CaptionWidthPx, int MarginPx);

// The caption label an editor control carries beside it: made on the first caption, owned by
// the control, on the control's parent, focusing the control by its accelerator. It follows the
// control's place, visibility and (unless AlwaysEnabled) enabled state when the control tells it.
class TEditorLabel {
public:
    explicit TEditorLabel(plat::TWinControl& Control);
    ~TEditorLabel();
    TEditorLabel(const TEditorLabel&) = delete;
    TEditorLabel& operator=(const TEditorLabel&) = delete;

    // nullptr until a caption was set.
    plat::TLabel* Label() const;
    std::string GetCaption() const;
    // Makes the label when there is none.
    void SetCaption(const std::string& Value);

    TLabelPosition GetPosition() const { return FPosition; }
    void SetPosition(TLabelPosition Value);
    int GetMargin() const { return FMarginPx; }
    void SetMargin(int Value);
    bool GetTransparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool GetAlwaysEnabled() const { return FAlwaysEnabled; }
    void SetAlwaysEnabled(bool Value);
    // Bold while the control has the focus.
    bool GetFocusLabel() const { return FFocusLabel; }
    void SetFocusLabel(bool Value) { FFocusLabel = Value; }

    plat::TFont& Font() { return *FFont; }
    // Taken only while the control does not use its parent's font.
    void SetFont(const plat::TFont& Value);
    // The label's font follows the control's instead of Font (the control's ParentFont).
    void SetUseControlFont(bool Value) { FUseControlFont = Value; }

    // Runs when Font changed, before the label takes it.
    std::function<void()> OnFontChanged;

    // Transparency, font, place and visibility from the settings and the control.
    void Update();
    // One Update with the font as SetUseControlFont(UseControlFont) gives, then Font's again.
    void UpdateOnce(bool UseControlFont);
    void FollowEnabled();
    void FollowParent();
    void SetFocused(bool Value);

private:
    void Make();
    int CaptionWidthPx() const;

    plat::TWinControl& FControl;
    // The label is the control's component; the reference reads nullptr once something freed it.
    plat::TControlRef<plat::TLabel> FLabel;
    std::unique_ptr<plat::TFont> FFont;
    TLabelPosition FPosition = lpLeftTop;
    int FMarginPx = 4;
    bool FTransparent = false;
    bool FAlwaysEnabled = false;
    bool FFocusLabel = false;
    bool FUseControlFont = false;
};

}  // namespace skelda::grid
