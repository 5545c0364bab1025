#pragma once

#include "dropdowns/base/TPictureItem.h"

#include <string>

namespace skelda::dropdowns {

// One entry of a detail list: a picture or an image-list image, a caption line and notes in
// mini-HTML drawn below it. The notes tell nobody when they change.
class TDetailItem : public TPictureItem {
public:
    std::string ClassName() const override { return "TDetailItem"; }

    // From another TDetailItem: caption and image index through the setters, the picture,
    // Enabled and the notes. Other sources go the generic way.
    void Assign(const plat::TPersistent& Source) override;

    const std::string& GetNotes() const { return FNotes; }
    void SetNotes(const std::string& Value) { FNotes = Value; }

private:
    std::string FNotes;
};

}  // namespace skelda::dropdowns
