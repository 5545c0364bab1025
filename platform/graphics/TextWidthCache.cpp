#include "platform/graphics/TextWidthCache.h"

#include "platform/graphics/SummedTextWidths.h"

#include <QFontMetrics>
#include <QHash>

#include <algorithm>
#include <memory>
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

// Whether a font draws its characters at their own advances: extra spacing and capitalisation
// change every text's width apart from its characters'.
bool SpacesAsDrawn(const QFont& Font)
{
    return Font.letterSpacing() == 0 && Font.wordSpacing() == 0 && Font.capitalization() == QFont::MixedCase;
}

// The summed widths of this thread's fonts, by font key.
class TAdvanceTables {
public:
    static constexpr std::size_t kMaxFonts = 64;

    SummedTextWidths& Of(const QFont& Font, const QString& FontKey)
    {
        // Texts come in runs of one font: the last one asked for is the likeliest.
        if (FLast < FTables.size() && FTables[FLast].first == FontKey)
            return *FTables[FLast].second;
        const auto found = std::find_if(FTables.begin(), FTables.end(),
                                        [&FontKey](const auto& Entry) { return Entry.first == FontKey; });
        if (found != FTables.end()) {
            FLast = static_cast<std::size_t>(found - FTables.begin());
            return *found->second;
        }
        if (FTables.size() >= kMaxFonts)
            FTables.clear();
        FTables.emplace_back(FontKey, std::make_unique<SummedTextWidths>(Font));
        FLast = FTables.size() - 1;
        return *FTables.back().second;
    }

private:
    std::vector<std::pair<QString, std::unique_ptr<SummedTextWidths>>> FTables;
    std::size_t FLast = 0;
};

TAdvanceTables& AdvanceTables()
{
    thread_local TAdvanceTables tables;
    return tables;
}

}  // namespace

int TextWidthCache::Advance(const QFont& Font, const QString& FontKey, const QString& Text)
{
    if (SpacesAsDrawn(Font)) {
        const int summedPx = AdvanceTables().Of(Font, FontKey).WidthPx(Text);
        if (summedPx != SummedTextWidths::kUnproven)
            return summedPx;
    }
    if (Text.size() > kMaxKeptLength)
        return QFontMetrics(Font).horizontalAdvance(Text);
    TWidthTable& table = Table();
    TKey key(table.FontIndex(FontKey), Text);
    if (const auto found = table.Widths.find(key); found != table.Widths.end())
        return found->second;
    if (table.Widths.size() >= kMaxEntries) {
        table.Clear();
        key = TKey(table.FontIndex(FontKey), Text);
    }
    const int widthPx = QFontMetrics(Font).horizontalAdvance(Text);
    table.Widths.emplace(std::move(key), widthPx);
    return widthPx;
}

std::size_t TextWidthCache::Count()
{
    return Table().Widths.size();
}

}  // namespace plat
