#pragma once

#include "platform/core/TCollectionItem.h"
#include "platform/graphics/Colors.h"
#include "platform/core/Types.h"

#include <memory>
#include <string>

namespace plat {
class TPicture;
}  // namespace plat

namespace skelda::dropdowns {

// One key of a button panel: what it shows (caption, own picture or image-list index), whether
// it can be used, the calculator key code it stands for (Tag) and its rectangle in panel
// coordinates. The rectangle is the panel's to set; nothing here moves or repaints a key.
class TButtonItem : public plat::TCollectionItem {
public:
    TButtonItem();
    ~TButtonItem() override;

    std::string ClassName() const override { return "TButtonItem"; }

    // From another button item: Caption, CaptionColor, Tag, ImageIndex, Image, Enabled and Name;
    // never the rectangle, nor Special. Other sources go the generic way.
    void Assign(const plat::TPersistent& Source) override;

    const std::string& GetCaption() const { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }
    int GetImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value) { FImageIndex = Value; }
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    // The key's own picture; it wins over the panel's image list when it holds a graphic.
    plat::TPicture& Image() { return *FImage; }
    const plat::TPicture& Image() const { return *FImage; }
    // Keeps a copy of Value.
    void SetImage(const plat::TPicture& Value);
    int GetTag() const { return FTag; }
    void SetTag(int Value) { FTag = Value; }
    const std::string& GetName() const { return FName; }
    void SetName(const std::string& Value) { FName = Value; }
    // Stored only: the panel takes its caption colours from its appearance.
    plat::TColor GetCaptionColor() const { return FCaptionColor; }
    void SetCaptionColor(plat::TColor Value) { FCaptionColor = Value; }
    // A special key's caption is drawn in the appearance's SpecialTextColor.
    bool GetSpecial() const { return FSpecial; }
    void SetSpecial(bool Value) { FSpecial = Value; }

    int GetLeft() const { return FLeft; }
    void SetLeft(int Value) { FLeft = Value; }
    int GetTop() const { return FTop; }
    void SetTop(int Value) { FTop = Value; }
    int GetWidth() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value; }
    int GetHeight() const { return FHeight; }
    void SetHeight(int Value) { FHeight = Value; }
    // Left, Top, Left + Width, Top + Height.
    plat::TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    void SetBoundsRect(int ALeft, int ATop, int AWidth, int AHeight);

private:
    std::string FCaption;
    int FImageIndex = -1;
    bool FEnabled = true;
    std::unique_ptr<plat::TPicture> FImage;
    int FTag = 0;
    int FHeight = 0;
    int FLeft = 0;
    int FWidth = 0;
    int FTop = 0;
    std::string FName;
    plat::TColor FCaptionColor = 0xFFFFFF;
    bool FSpecial = false;
};

}  // namespace skelda::dropdowns
