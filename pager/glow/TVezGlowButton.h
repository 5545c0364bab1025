#pragma once

#include "foundation/TGDIPPicture.h"
#include "foundation/TVezHintInfo.h"
#include "pager/glow/TGlowButtonAppearance.h"
#include "pager/glow/TShortCutHintWindow.h"
#include "pager/glow/TVezCustomGlowButton.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/core/TStream.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TImageList.h"

namespace skelda::pager {

// The glow button as forms place it: everything of TVezCustomGlowButton, nothing more.
class TVezGlowButton : public TVezCustomGlowButton {
public:
    using TVezCustomGlowButton::TVezCustomGlowButton;

    std::string ClassName() const override { return "TVezGlowButton"; }
};

}  // namespace skelda::pager
