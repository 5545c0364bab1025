#include "platform/graphics/TextWidthCache.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// The advances of one font's characters and the adjustments between neighbours (kerning), in
// 1/64 pixel, each shaped the first time a text needs it. A text is summed only where the sum is
// proven to be what shaping gives; anything not proven is answered with kUnproven, and shaped.
//
// What is proven, per character: it is drawn from the font itself (a fallback font shapes apart),
// as one glyph, and its advance is whole pixels, so no rounding is left to carry into the next.
// Per pair of neighbours, shaped together: two glyphs in one run, the second placed a whole
// number of pixels after the first, and the text ends exactly one advance of the second after
// it. Under full hinting a font may place a sub-pixel kerning adjustment that the total rounds
// away for two characters but not for three ("11" as wide as two "1", "111" a pixel less than
// three); such a pair fails the proof, and so do pair ligatures and adjustments spilling past
// the pair. Unproven characters and pairs are remembered as such, so each is shaped once per font.
class TCharAdvances {
public:
    static constexpr int kUnproven = std::numeric_limits<int>::min();

    int WidthPx(const QFont& Font, const QString& Text)
    {
        const QChar::Script script = ScriptOf(Text);
        if (script == QChar::Script_Unknown)
            return kUnproven;
        int units = 0;
        QChar previous;
        for (const QChar ch : Text) {
            const int charUnits = CharUnits(Font, ch);
            if (charUnits == kUnproven)
                return kUnproven;
            units += charUnits;
            if (!previous.isNull()) {
                const int pairUnits = PairUnits(Font, script, previous, ch);
                if (pairUnits == kUnproven)
                    return kUnproven;
                units += pairUnits;
            }
            previous = ch;
        }
        return units / kUnitsPerPx;
    }

private:
    static constexpr int kUnitsPerPx = 64;

    static int Units(qreal Px) { return static_cast<int>(std::lround(Px * kUnitsPerPx)); }
    static bool Whole(int Units) { return Units % kUnitsPerPx == 0; }

    // The one script of a text's letters (Common for a text of digits and signs), or Unknown for
    // a text of several or of others. Digits, signs and spaces are shaped in the script of the
    // letters around them, and a font may kern them differently there ("-V" kerns after a Latin
    // letter, not after a Greek one), so a text mixing scripts is not summed.
    static QChar::Script ScriptOf(const QString& Text)
    {
        QChar::Script found = QChar::Script_Common;
        for (const QChar ch : Text) {
            const QChar::Script script = ch.script();
            if (script == QChar::Script_Common || script == QChar::Script_Inherited || script == found)
                continue;
            const bool served = script == QChar::Script_Latin || script == QChar::Script_Greek || script == QChar::Script_Cyrillic;
            if (!served || found != QChar::Script_Common)
                return QChar::Script_Unknown;
            found = script;
        }
        return found;
    }

    // A letter the pairs of a script are shaped after, so that its digits and signs are shaped in
    // it as in a text; one that joins no neighbour in a ligature. Common has none: a text without
    // letters is shaped as such.
    static QString AnchorOf(QChar::Script Script)
    {
        switch (Script) {
        case QChar::Script_Latin: return QStringLiteral("H");
        case QChar::Script_Greek: return QString(QChar(char16_t(0x0397)));
        case QChar::Script_Cyrillic: return QString(QChar(char16_t(0x041D)));
        default: return {};
        }
    }

    // Scripts whose letters stand alone: printable ASCII, Latin with its accented letters, Greek
    // and Cyrillic. Combining marks attach to their neighbour and are never summed.
    static bool InServedScript(QChar Ch)
    {
        const char16_t code = Ch.unicode();
        const bool inRange = (code >= 0x20 && code <= 0x7E) || (code >= 0xA0 && code <= 0x24F) ||
                             (code >= 0x370 && code <= 0x4FF);
        return inRange && Ch.isPrint() && !Ch.isMark();
    }

    // A text shaped as QFontMetrics shapes it: its glyphs' positions and its advance, in units.
    // Glyphs drawn from more than one font leave the positions empty.
    struct TShaped {
        std::vector<int> Positions;
        int WidthUnits = 0;
    };

    static TShaped Shape(const QFont& Font, const QString& Text)
    {
        TShaped shaped;
        shaped.WidthUnits = Units(QFontMetricsF(Font).horizontalAdvance(Text));
        QTextLayout layout(Text, Font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.size() != 1)
            return shaped;
        for (const QPointF& at : runs.front().positions())
            shaped.Positions.push_back(Units(at.x()));
        return shaped;
    }

    int CharUnits(const QFont& Font, QChar Ch)
    {
        const auto found = FChars.find(Ch.unicode());
        if (found != FChars.end())
            return found->second;
        const int units = ProvenCharUnits(Font, Ch);
        FChars.emplace(Ch.unicode(), units);
        return units;
    }

    static int ProvenCharUnits(const QFont& Font, QChar Ch)
    {
        if (!InServedScript(Ch) || !QFontMetrics(Font).inFont(Ch))
            return kUnproven;
        const TShaped shaped = Shape(Font, QString(Ch));
        if (shaped.Positions.size() != 1 || !Whole(shaped.WidthUnits))
            return kUnproven;
        return shaped.WidthUnits;
    }

    int PairUnits(const QFont& Font, QChar::Script Script, QChar First, QChar Second)
    {
        const std::uint64_t key = (std::uint64_t(Script) << 32) | (std::uint32_t(First.unicode()) << 16) | Second.unicode();
        const auto found = FPairs.find(key);
        if (found != FPairs.end())
            return found->second;
        const int units = ProvenPairUnits(Font, Script, First, Second);
        FPairs.emplace(key, units);
        return units;
    }

    // Both characters are proven already. The pair is shaped after its script's anchor, and what
    // the anchor does to the first character's place does not count.
    int ProvenPairUnits(const QFont& Font, QChar::Script Script, QChar First, QChar Second)
    {
        const QString anchor = AnchorOf(Script);
        const TShaped shaped = Shape(Font, anchor + First + Second);
        const qsizetype first = anchor.size();
        if (shaped.Positions.size() != first + 2)
            return kUnproven;
        const int secondAtUnits = shaped.Positions[first + 1];
        const int pairUnits = secondAtUnits - shaped.Positions[first];
        if (!Whole(secondAtUnits) || !Whole(pairUnits) || shaped.WidthUnits - secondAtUnits != CharUnits(Font, Second))
            return kUnproven;
        return pairUnits - CharUnits(Font, First);
    }

    std::unordered_map<char16_t, int> FChars;
    std::unordered_map<std::uint64_t, int> FPairs;
};

// Whether a font draws its characters at their own advances: extra spacing and capitalisation
// change every text's width apart from its characters'.
bool SpacesAsDrawn(const QFont& Font)
{
    return Font.letterSpacing() == 0 && Font.wordSpacing() == 0 && Font.capitalization() == QFont::MixedCase;
}

// "ff" may begin a three-letter ligature ("ffi") that pairs cannot describe.
bool MayHoldLongLigature(const QString& Text)
{
    return Text.contains(QLatin1String("ff"));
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
    if (SpacesAsDrawn(Font) && !MayHoldLongLigature(Text)) {
        const int summedPx = AdvanceTables().Of(FontKey).WidthPx(Font, Text);
        if (summedPx != TCharAdvances::kUnproven)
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
