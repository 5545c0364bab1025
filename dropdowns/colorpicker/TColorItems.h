#pragma once

#include "dropdowns/base/TRemovalNotifiedItems.h"
#include "platform/core/TCollection.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

#include <string>

namespace skelda::dropdowns {

// One entry of a colour picker's list: a colour and its mini-HTML caption. The Caption and
// Color setters tell the collection (OnChange) when the value changes; Hint does not.
class TColorItem : public plat::TCollectionItem {
public:
    std::string ClassName() const override { return "TColorItem"; }

    // From another TColorItem: caption and colour through the setters, then Enabled and Hint.
    // Other sources go the generic way.
    void Assign(const plat::TPersistent& Source) override;

    const std::string& GetCaption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    plat::TColor GetColor() const { return FColor; }
    void SetColor(plat::TColor Value);
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    const std::string& GetHint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }
    // Kept for the item's users; the picker never reads it.
    const plat::TRect& GetRect() const { return FRect; }
    void SetRect(const plat::TRect& Value) { FRect = Value; }

private:
    std::string FCaption;
    plat::TColor FColor = plat::clNone;
    bool FEnabled = true;
    plat::TRect FRect{};
    std::string FHint;
};

// The colours of a picker. Besides OnChange it tells of every entry that goes (Delete, Clear,
// Assign) with the index it had, as every list kind does.
class TColorItems : public TRemovalNotifiedItems<TColorItem> {
public:
    explicit TColorItems(plat::TPersistent* AOwner = nullptr) : FOwner(AOwner) {}

    std::string ClassName() const override { return "TColorItems"; }
    plat::TPersistent* GetOwner() const { return FOwner; }

private:
    plat::TPersistent* FOwner;
};

}  // namespace skelda::dropdowns
