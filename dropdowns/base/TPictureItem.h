#pragma once

#include "platform/core/TCollectionItem.h"
#include "platform/core/Types.h"

#include <memory>
#include <string>

namespace plat {
class TPicture;
}  // namespace plat

namespace skelda::dropdowns {

// What the entries of the list kinds share: a picture of their own or an image of the list's
// image list, and a caption. The Caption and ImageIndex setters tell the collection (OnChange)
// when the value changes; the picture does not.
class TPictureItem : public plat::TCollectionItem {
public:
    TPictureItem();
    ~TPictureItem() override;

    const std::string& GetCaption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    int GetImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    plat::TPicture& GetImage() const { return *FImage; }
    // Copies Value's picture.
    void SetImage(const plat::TPicture& Value);
    // Kept for the item's users; the drop-downs never read it.
    const plat::TRect& GetRect() const { return FRect; }
    void SetRect(const plat::TRect& Value) { FRect = Value; }

protected:
    // Caption and image index through the setters, the picture and Enabled: the part of an
    // Assign between two items of one kind that every kind shares.
    void AssignPicturePart(const TPictureItem& Source);

private:
    std::string FCaption;
    int FImageIndex = -1;
    bool FEnabled = true;
    std::unique_ptr<plat::TPicture> FImage;
    plat::TRect FRect{};
};

}  // namespace skelda::dropdowns
