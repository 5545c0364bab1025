#pragma once

#include "platform/core/Types.h"

#include <functional>
#include <string>

namespace plat {
class TCanvas;
class TObject;
}  // namespace plat

namespace skelda::dropdowns {

// Where the popup opens: below the edit when it fits on the screen, always below, always above.
enum TDropPosition { dpAuto, dpDown, dpUp };

// Where an attached label stands against its edit ("lpRighBottom" keeps its stored spelling).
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
    lpTopRight,
    lpBottomRight,
};

// What the edit of a drop-down accepts and how it formats numbers.
enum TDropDownEditType {
    etString,
    etNumeric,
    etFloat,
    etUppercase,
    etMixedCase,
    etLowerCase,
    etPassword,
    etMoney,
    etRange,
    etHex,
    etAlphaNumeric,
    etValidChars,
};

// The colours the list-like kinds draw their selected item in.
enum TSelectionColorStyle { scCustom, scOffice2007, scWindowsVista, scWindows7 };

// The drop button's look: an arrow, or a push button with caption and glyph.
enum TButtonStyle { bsButton, bsDropDown };

// Where a caption stands against its picture.
enum TItemLayout { ilCaptionLeft, ilCaptionRight, ilCaptionTop, ilCaptionBottom };

// The bar buttons: push or check buttons, and the state their face shows.
enum TVezButtonStyle { tasButton, tasCheck };
enum TVezButtonState { absUp, absDisabled, absDown, absDropDown, absExclusive };

using TDropDownEvent = std::function<void(plat::TObject* Sender, bool& AcceptDrop)>;
using TDropUpEvent = std::function<void(plat::TObject* Sender, bool Cancelled)>;
using TClipboardEvent = std::function<void(plat::TObject* Sender, const std::string& Value, bool& Allow)>;
// Sender is the drop-down; ButtonIndex the button's position in its collection.
using TDropDownButtonItemClick = std::function<void(plat::TObject* Sender, int ButtonIndex)>;
using TDrawBackGroundEvent = std::function<void(plat::TObject* Sender, plat::TCanvas& ACanvas, const plat::TRect& ARect)>;
// Draws an item in place of a list kind's own drawing: the selected one in the edit, or (the
// detail drop-down) each one of the list after the selector painted its background; R is the
// edit's or the item's rectangle.
using TOnDrawSelectedItem = std::function<void(plat::TObject* Sender, plat::TCanvas& Canvas, const plat::TRect& R)>;
using TGetTextEvent = std::function<void(plat::TObject* Sender, std::string& Text)>;

}  // namespace skelda::dropdowns
