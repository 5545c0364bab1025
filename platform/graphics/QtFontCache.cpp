/*
 * FontOf scans a per-thread list for an entry with the same name, height, style, pitch and
 * stretch, and returns its copy. On a miss it builds the QFont with ToQFont, takes its key and
 * line height, and appends the entry. A full list is emptied first.
 */
#include "platform/graphics/QtFontCache.h"

#include "platform/graphics/QtConversions.h"
#include "platform/graphics/TFont.h"

#include <QFontMetrics>

#include <string>
#include <vector>

namespace plat {

namespace {

// What ToQFont reads of a font.
struct TLook {
    std::string Name;
    int HeightPx = 0;
    TFontStyles Style;
    TFontPitch Pitch = fpDefault;
    int StretchPercent = 0;
    friend bool operator==(const TLook&, const TLook&) = default;
};

struct TEntry {
    TLook Look;
    TQtFont Font;
};

}  // namespace

TQtFont QtFontCache::FontOf(const TFont& Font)
{
    // Each thread has its own list, so lookups need no locking.
    thread_local std::vector<TEntry> entries;
    const auto matches = [&](const TLook& Look) {
        // The numbers are compared first and the name string last.
        return Look.HeightPx == Font.GetHeight() && Look.Style == Font.GetStyle() && Look.Pitch == Font.GetPitch() &&
               Look.StretchPercent == Font.GetStretch() && Look.Name == Font.GetName();
    };
    for (const TEntry& entry : entries)
        if (matches(entry.Look))
            return entry.Font;
    // When full, the whole list is dropped rather than the oldest entry.
    if (static_cast<int>(entries.size()) >= kMaxFonts)
        entries.clear();
    QFont qtFont = ToQFont(Font);
    QString key = qtFont.key();
    const int lineHeightPx = QFontMetrics(qtFont).height();
    entries.push_back({{Font.GetName(), Font.GetHeight(), Font.GetStyle(), Font.GetPitch(), Font.GetStretch()},
                       {qtFont, key, lineHeightPx}});
    // Returned by value, so the result outlives a later clear of the list.
    return entries.back().Font;
}

}  // namespace plat
