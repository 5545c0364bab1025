#include "grid/data/markup/XmlControlChars.h"

namespace skelda::grid {

namespace {

// U+E000 in UTF-8.
constexpr std::string_view Marker = "\xEE\x80\x80";

bool IsBarredControl(unsigned char C) { return C < 0x20 && C != '\t' && C != '\n' && C != '\r'; }

}  // namespace

std::string HideXmlControlChars(std::string_view Text)
{
    std::string Hidden;
    Hidden.reserve(Text.size());
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const auto C = static_cast<unsigned char>(Text[I]);
        if (IsBarredControl(C)) {
            Hidden += Marker;
            Hidden += static_cast<char>(C + 0x40);
        } else if (Text.substr(I).starts_with(Marker)) {
            Hidden += Marker;
            Hidden += Marker;
            I += Marker.size() - 1;
        } else {
            Hidden += Text[I];
        }
    }
    return Hidden;
}

std::string RestoreXmlControlChars(std::string_view Text)
{
    std::string Restored;
    Restored.reserve(Text.size());
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (!Text.substr(I).starts_with(Marker)) {
            Restored += Text[I];
            continue;
        }
        const std::string_view After = Text.substr(I + Marker.size());
        if (After.starts_with(Marker)) {
            Restored += Marker;
            I += 2 * Marker.size() - 1;
        } else if (!After.empty() && static_cast<unsigned char>(After[0]) >= 0x40 &&
                   IsBarredControl(static_cast<unsigned char>(After[0]) - 0x40)) {
            Restored += static_cast<char>(After[0] - 0x40);
            I += Marker.size();
        } else {
            Restored += Text[I];
        }
    }
    return Restored;
}

}  // namespace skelda::grid
