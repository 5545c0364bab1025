#pragma once

#include "platform/core/TCollection.h"
#include "platform/core/TCollectionItem.h"
#include "platform/core/Types.h"

#include <memory>
#include <string>

namespace plat {
class TPicture;
}  // namespace plat

namespace skelda::dropdowns {

// One entry of an image picker: a picture of its own or an image of the picker's image list,
// and a mini-HTML caption. The Caption and ImageIndex setters tell the collection (OnChange);
// the picture and Hint do not.
class TImageItem : public plat::TCollectionItem {
public:
    TImageItem();
    ~TImageItem() override;

    std::string ClassName() const override { return "TImageItem"; }

    // From another TImageItem: caption and image index through the setters, the picture, Enabled
    // and Hint. Other sources go the generic way.
    void Assign(const plat::TPersistent& Source) override;

    const std::string& GetCaption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    int GetImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    plat::TPicture& GetImage() const { return *FImage; }
    // Copies Value's picture.
    void SetImage(const plat::TPicture& Value);
    const std::string& GetHint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }
    // Kept for the item's users; the picker itself never reads it.
    const plat::TRect& GetRect() const { return FRect; }
    void SetRect(const plat::TRect& Value) { FRect = Value; }

private:
    std::string FCaption;
    int FImageIndex = -1;
    bool FEnabled = true;
    std::unique_ptr<plat::TPicture> FImage;
    plat::TRect FRect{};
    std::string FHint;
};

class TImageItems : public plat::TCollectionOf<TImageItem> {
public:
    explicit TImageItems(plat::TPersistent* AOwner = nullptr) : FOwner(AOwner) {}

    std::string ClassName() const override { return "TImageItems"; }
    plat::TPersistent* GetOwner() const { return FOwner; }

private:
    plat::TPersistent* FOwner;
};

}  // namespace skelda::dropdowns
