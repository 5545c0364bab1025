#include "platform/graphics/TextWidthCache.h"

#include <QHash>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plat {

namespace {

// The font is named by its place in the table's list of font keys, so that a look-up hashes the
// text alone and not the long key with it; the hash is taken once and kept for finding and storing.
struct TKey {
    int fontIndex;
    QString text;
    std::size_t hash;

    TKey(int FontIndex, const QString& Text) : fontIndex(FontIndex), text(Text), hash(qHash(Text, std::size_t(FontIndex))) {}
    bool operator==(const TKey& Other) const
    {
        return hash == Other.hash && fontIndex == Other.fontIndex && text == Other.text;
    }
};

struct TKeyHash {
    std::size_t operator()(const TKey& Key) const { return Key.hash; }
};

// The widths of this thread with the fonts they were measured in.
class TWidthTable {
public:
    static constexpr std::size_t kMaxFonts = 64;

    int FontIndex(const QString& FontKey)
    {
        // Texts come in runs of one font: the last one asked for is the likeliest.
        if (FLastFont >= 0 && FFontKeys[static_cast<std::size_t>(FLastFont)] == FontKey)
            return FLastFont;
        const auto found = std::find(FFontKeys.begin(), FFontKeys.end(), FontKey);
        if (found != FFontKeys.end()) {
            FLastFont = static_cast<int>(found - FFontKeys.begin());
            return FLastFont;
        }
        // Each font asked for is searched through: past a few the table starts anew, as a full
        // one does.
        if (FFontKeys.size() >= kMaxFonts)
            Clear();
        FFontKeys.push_back(FontKey);
        FLastFont = static_cast<int>(FFontKeys.size()) - 1;
        return FLastFont;
    }

    void Clear()
    {
        Widths.clear();
        FFontKeys.clear();
        FLastFont = -1;
    }

    std::unordered_map<TKey, int, TKeyHash> Widths;

private:
    std::vector<QString> FFontKeys;
    int FLastFont = -1;
};

TWidthTable& Table()
{
    thread_local TWidthTable table;
    return table;
}

}  // namespace

int TextWidthCache::Advance(const QFontMetrics& Metrics, const QString& FontKey, const QString& Text)
{
    if (Text.size() > kMaxKeptLength)
        return Metrics.horizontalAdvance(Text);
    TWidthTable& table = Table();
    TKey key(table.FontIndex(FontKey), Text);
    if (const auto found = table.Widths.find(key); found != table.Widths.end())
        return found->second;
    if (table.Widths.size() >= kMaxEntries) {
        table.Clear();
        key = TKey(table.FontIndex(FontKey), Text);
    }
    const int widthPx = Metrics.horizontalAdvance(Text);
    table.Widths.emplace(std::move(key), widthPx);
    return widthPx;
}

std::size_t TextWidthCache::Count()
{
    return Table().Widths.size();
}

}  // namespace plat
