#pragma once

#include "platform/core/TCollectionItem.h"
#include "platform/core/Types.h"

#include <memory>
#include <string>

namespace plat {
class TPicture;
}  // namespace plat

namespace skelda::dropdowns {

// One entry of a detail list: a picture or an image-list image, a caption line and notes in
// mini-HTML drawn below it. The Caption and ImageIndex setters tell the collection (OnChange)
// when the value changes; the picture and the notes do not.
class TDetailItem : public plat::TCollectionItem {
public:
    TDetailItem();
    ~TDetailItem() override;

    std::string ClassName() const override { return "TDetailItem"; }

    // From another TDetailItem: caption and image index through the setters, the picture,
    // Enabled and the notes. Other sources go the generic way.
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
    const std::string& GetNotes() const { return FNotes; }
    void SetNotes(const std::string& Value) { FNotes = Value; }
    // Kept for the item's users; the drop-down never reads it.
    const plat::TRect& GetRect() const { return FRect; }
    void SetRect(const plat::TRect& Value) { FRect = Value; }

private:
    std::string FCaption;
    int FImageIndex = -1;
    bool FEnabled = true;
    std::unique_ptr<plat::TPicture> FImage;
    plat::TRect FRect{};
    std::string FNotes;
};

}  // namespace skelda::dropdowns
