#pragma once

#include "platform/system/MimeSource.h"

#include <string>
#include <utility>
#include <vector>

namespace plat {

// The formats of one copy or one drag, held in memory: what a program puts on the clipboard
// (IClipboard::SetContent) or offers in a drag (TDragRequest), and what tests offer as another
// program would.
class TMimeData : public IMimeSource {
public:
    // A format set again keeps its place in the order and takes the new bytes.
    void SetData(std::string_view MimeType, std::string Bytes);
    void Clear() { FFormats.clear(); }
    bool Empty() const { return FFormats.empty(); }

    std::vector<std::string> Formats() const override;
    bool HasFormat(std::string_view MimeType) const override;
    std::optional<std::string> Data(std::string_view MimeType) const override;

private:
    std::vector<std::pair<std::string, std::string>> FFormats;
};

}  // namespace plat
