#pragma once

#include "dropdowns/base/TRemovalNotifiedItems.h"
#include "dropdowns/base/TPictureItem.h"

#include <string>

namespace skelda::dropdowns {

// One entry of an image picker: a picture of its own or an image of the picker's image list,
// and a mini-HTML caption. Hint tells nobody when it changes.
class TImageItem : public TPictureItem {
public:
    std::string ClassName() const override { return "TImageItem"; }

    // From another TImageItem: caption and image index through the setters, the picture, Enabled
    // and Hint. Other sources go the generic way.
    void Assign(const plat::TPersistent& Source) override;

    const std::string& GetHint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }

private:
    std::string FHint;
};

class TImageItems : public TRemovalNotifiedItems<TImageItem> {
public:
    explicit TImageItems(plat::TPersistent* AOwner = nullptr) : FOwner(AOwner) {}

    std::string ClassName() const override { return "TImageItems"; }
    plat::TPersistent* GetOwner() const { return FOwner; }

private:
    plat::TPersistent* FOwner;
};

}  // namespace skelda::dropdowns
