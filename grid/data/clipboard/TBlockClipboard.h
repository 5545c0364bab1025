#pragma once

#include "platform/system/ClipboardService.h"
#include "platform/system/TMimeData.h"

namespace skelda::grid {

// A clipboard of the grid's own: what the selection grip copies at the press and pastes at the
// release, so that dragging the grip leaves the user's clipboard as it was.
class TBlockClipboard : public plat::IClipboard {
public:
    void SetContent(const plat::TMimeData& Content) override { FContent = Content; }
    std::vector<std::string> Formats() const override { return FContent.Formats(); }
    bool HasFormat(std::string_view MimeType) const override { return FContent.HasFormat(MimeType); }
    std::optional<std::string> Data(std::string_view MimeType) const override { return FContent.Data(MimeType); }
    void Clear() { FContent.Clear(); }
    bool Empty() const { return FContent.Empty(); }

private:
    plat::TMimeData FContent;
};

}  // namespace skelda::grid
