#pragma once

#include "platform/system/ClipboardService.h"

namespace plat {

// The desktop's clipboard through Qt's (see IClipboard): what is set is offered by Qt until
// another program takes the clipboard; on the offscreen platform it stays inside the process.
class QtClipboard : public IClipboard {
public:
    void SetContent(const TMimeData& Content) override;
    std::vector<std::string> Formats() const override;
    bool HasFormat(std::string_view MimeType) const override;
    std::optional<std::string> Data(std::string_view MimeType) const override;
};

}  // namespace plat
