/*
 * Keeps formats as an ordered list of type and bytes pairs. Every lookup walks the list in order
 * and matches types through SameMimeType, so types it calls equal share one entry.
 */
#include "platform/system/TMimeData.h"

#include <algorithm>

namespace plat {

void TMimeData::SetData(std::string_view MimeType, std::string Bytes)
{
    for (auto& [type, bytes] : FFormats)
        if (SameMimeType(type, MimeType)) {
            // The bytes are replaced in place, so the format keeps its position and Formats never
            // lists a type twice.
            bytes = std::move(Bytes);
            return;
        }
    FFormats.emplace_back(std::string(MimeType), std::move(Bytes));
}

std::vector<std::string> TMimeData::Formats() const
{
    std::vector<std::string> types;
    types.reserve(FFormats.size());
    for (const auto& entry : FFormats)
        types.push_back(entry.first);
    return types;
}

bool TMimeData::HasFormat(std::string_view MimeType) const
{
    return std::ranges::any_of(FFormats, [&](const auto& Entry) { return SameMimeType(Entry.first, MimeType); });
}

std::optional<std::string> TMimeData::Data(std::string_view MimeType) const
{
    for (const auto& [type, bytes] : FFormats)
        if (SameMimeType(type, MimeType))
            return bytes;
    return std::nullopt;
}

}  // namespace plat
