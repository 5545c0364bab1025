/*
 * Keeps mini-HTML layouts in a most-recent-first list indexed by a hash map of list iterators. Run
 * keys a call by the canvas font and the request, moves a hit to the front and draws from it, or
 * on a miss lays the text out, draws and hands the layout to Keep. Keep prices each entry and
 * drops entries from the back until the new one fits.
 */
#include "grid/painting/TGridHtmlLayoutCache.h"

#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"

#include <functional>
#include <utility>

namespace skelda::grid {

namespace {

// What one kept layout costs beyond its own bytes and its key's strings: the index's node and
// bucket, the list's node.
constexpr std::size_t kEntryOverhead = 6 * sizeof(void*);

// Heap bytes of a string: a capacity that fits inside the string object counts 0, a longer one its
// capacity plus the terminator; with a 32-byte object, capacity 15 counts 0 and capacity 40 counts
// 41.
std::size_t StringBytes(const std::string& Text)
{
    return Text.capacity() > sizeof(std::string) - 1 ? Text.capacity() + 1 : 0;
}

// Folds Value into Seed together with shifted copies of Seed, so the same values in another order
// give another hash.
void Mix(std::size_t& Seed, std::size_t Value)
{
    Seed ^= Value + 0x9E3779B97F4A7C15ULL + (Seed << 6) + (Seed >> 2);
}

}  // namespace

std::size_t TGridHtmlLayoutCache::TKeyHash::operator()(const TKey& Key) const
{
    std::size_t seed = std::hash<std::string>()(Key.Text);
    Mix(seed, std::hash<std::string>()(Key.FontName));
    for (const int value : {Key.FontHeightPx, Key.FontPitch, Key.FontCharset, Key.FontOrientation, Key.FontStretch, Key.PixelsPerInch,
                            Key.WidthPx, Key.HoverLinkIndex, static_cast<int>(Key.ReadingOrder)})
        Mix(seed, static_cast<std::size_t>(value));
    // Three small fields share one value: style 10, HoverOnlyLinks off and WrapWords on give
    // 10*4+0+1 = 41.
    Mix(seed, static_cast<std::size_t>(Key.FontStyle) * 4 + (Key.HoverOnlyLinks ? 2 : 0) + (Key.WrapWords ? 1 : 0));
    return seed;
}

TGridHtmlLayoutCache::TKey TGridHtmlLayoutCache::KeyOf(const plat::TCanvas& Canvas,
                                                        const foundation::TMiniHtmlRequest& Request)
{
    const plat::TFont& font = Canvas.Font();
    TKey key;
    key.Text = Request.Text;
    key.FontName = font.GetName();
    key.FontHeightPx = font.GetHeight();
    // Bold lands in bit 3 and strike-out in bit 0: bold with underline steps 1, 2, 5, 10.
    for (const plat::TFontStyle style : {plat::fsBold, plat::fsItalic, plat::fsUnderline, plat::fsStrikeOut})
        key.FontStyle = key.FontStyle * 2 + (font.GetStyle().Contains(style) ? 1 : 0);
    key.FontPitch = font.GetPitch();
    key.FontCharset = font.GetCharset();
    key.FontOrientation = font.GetOrientation();
    key.FontStretch = font.GetStretch();
    key.PixelsPerInch = font.GetPixelsPerInch();
    key.WidthPx = Request.Bounds.Width();
    key.HoverLinkIndex = Request.HoverLinkIndex;
    key.HoverOnlyLinks = Request.HoverOnlyLinks;
    key.WrapWords = Request.WrapWords;
    key.ReadingOrder = Request.ReadingOrder;
    return key;
}

void TGridHtmlLayoutCache::Run(plat::TCanvas& Canvas, const foundation::TMiniHtmlRequest& Request,
                               foundation::TMiniHtmlResult& Result)
{
    const foundation::TMiniHtmlVariant grid = foundation::TMiniHtmlVariant::Grid();
    TKey key = KeyOf(Canvas, Request);
    if (const auto found = FIndex.find(key); found != FIndex.end()) {
        // Moving a hit to the front leaves the least recently drawn entry at the back, where Keep
        // evicts.
        FEntries.splice(FEntries.begin(), FEntries, found->second);
        const foundation::TMiniHtmlLayout& layout = found->second->Layout;
        if (layout.Reusable) {
            foundation::RunMiniHtml(grid, Canvas, Request, layout, Result);
        } else {
            ++FLayoutsMade;
            foundation::RunMiniHtml(grid, Canvas, Request, Result);
        }
        return;
    }
    foundation::TMiniHtmlLayout layout;
    foundation::TMiniHtmlResult laid;
    // laid only takes the measuring pass's result; Result comes from the drawing run below.
    foundation::LayOutMiniHtml(grid, Canvas, Request, layout, laid);
    ++FLayoutsMade;
    foundation::RunMiniHtml(grid, Canvas, Request, layout, Result);
    if (!layout.Reusable) {
        // Only that it is laid out at every paint is kept.
        layout = {};
        // Set again after the reset so that the mark does not rest on the layout's default.
        layout.Reusable = false;
    }
    Keep(std::move(key), std::move(layout));
}

void TGridHtmlLayoutCache::Keep(TKey Key, foundation::TMiniHtmlLayout Layout)
{
    const std::size_t bytes =
        Layout.MemoryBytes() + sizeof(TKey) + StringBytes(Key.Text) + StringBytes(Key.FontName) + kEntryOverhead;
    if (bytes > FCapacityBytes)
        return;
    // Ends at the latest when the list is empty, because bytes alone fits the capacity.
    while (FMemoryBytes + bytes > FCapacityBytes) {
        const TEntry& oldest = FEntries.back();
        FMemoryBytes -= oldest.Bytes;
        // Erased before pop_back, while oldest.Key still points at the map's key.
        FIndex.erase(*oldest.Key);
        FEntries.pop_back();
    }
    FEntries.push_front({nullptr, std::move(Layout), bytes});
    // Keep is only reached after a miss, so the key is new; map nodes stay put on rehash, so the
    // pointer kept below holds until eviction.
    const auto [kept, inserted] = FIndex.emplace(std::move(Key), FEntries.begin());
    FEntries.front().Key = &kept->first;
    FMemoryBytes += bytes;
}

void TGridHtmlLayoutCache::Clear()
{
    // FLayoutsMade is not reset.
    FIndex.clear();
    FEntries.clear();
    FMemoryBytes = 0;
}

}  // namespace skelda::grid
