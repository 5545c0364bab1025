#include "platform/graphics/TextWidthCache.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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

// The advances of one font's printable ASCII characters and the adjustments between neighbours
// (kerning, pair ligatures), in 1/64 pixel as the shaper adds them up; each is shaped the first
// time a text needs it.
class TCharAdvances {
public:
    static constexpr char16_t kFirst = 0x20;
    static constexpr char16_t kLast = 0x7E;
    static constexpr int kCount = kLast - kFirst + 1;

    int WidthPx(const QFont& Font, const QString& Text)
    {
        int units = 0;
        int previous = -1;
        for (const QChar ch : Text) {
            const int index = ch.unicode() - kFirst;
            units += CharUnits(Font, index);
            if (previous >= 0)
                units += PairUnits(Font, previous, index);
            previous = index;
        }
        // As the shaper rounds its total to whole pixels.
        return (units + 32) >> 6;
    }

private:
    static constexpr int kUnknown = std::numeric_limits<int>::min();

    static int Units(const QFont& Font, const QString& Text)
    {
        return static_cast<int>(std::lround(QFontMetricsF(Font).horizontalAdvance(Text) * 64));
    }

    int CharUnits(const QFont& Font, int Index)
    {
        int& units = FChars[static_cast<std::size_t>(Index)];
        if (units == kUnknown)
            units = Units(Font, QString(QChar(char16_t(kFirst + Index))));
        return units;
    }

    int PairUnits(const QFont& Font, int First, int Second)
    {
        int& units = FPairs[static_cast<std::size_t>(First * kCount + Second)];
        if (units == kUnknown) {
            const QChar pair[] = {QChar(char16_t(kFirst + First)), QChar(char16_t(kFirst + Second))};
            units = Units(Font, QString(pair, 2)) - CharUnits(Font, First) - CharUnits(Font, Second);
        }
        return units;
    }

    std::array<int, kCount> FChars = Filled<kCount>();
    std::array<int, kCount * kCount> FPairs = Filled<kCount * kCount>();

    template <std::size_t N>
    static std::array<int, N> Filled()
    {
        std::array<int, N> values;
        values.fill(kUnknown);
        return values;
    }
};

// Whether the width of Text in Font is the sum of its characters and pairs (see the header).
bool IsSimple(const QFont& Font, const QString& Text)
{
    if (Font.letterSpacing() != 0 || Font.wordSpacing() != 0 || Font.capitalization() != QFont::MixedCase)
        return false;
    QChar previous;
    for (const QChar ch : Text) {
        if (ch.unicode() < TCharAdvances::kFirst || ch.unicode() > TCharAdvances::kLast)
            return false;
        if (ch == u'f' && previous == u'f')
            return false;
        previous = ch;
    }
    return true;
}

// The character tables of this thread's fonts, by font key.
class TAdvanceTables {
public:
    static constexpr std::size_t kMaxFonts = 64;

    TCharAdvances& Of(const QString& FontKey)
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
        FTables.emplace_back(FontKey, std::make_unique<TCharAdvances>());
        FLast = FTables.size() - 1;
        return *FTables.back().second;
    }

private:
    std::vector<std::pair<QString, std::unique_ptr<TCharAdvances>>> FTables;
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
    if (IsSimple(Font, Text))
        return AdvanceTables().Of(FontKey).WidthPx(Font, Text);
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
