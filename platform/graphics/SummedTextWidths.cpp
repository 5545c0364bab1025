#include "platform/graphics/SummedTextWidths.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>

#include <cmath>

namespace plat {

namespace {

constexpr int kUnitsPerPx = 64;
constexpr int kUnknown = std::numeric_limits<int>::min() + 1;

int Units(qreal Px)
{
    return static_cast<int>(std::lround(Px * kUnitsPerPx));
}

bool Whole(int Units)
{
    return Units % kUnitsPerPx == 0;
}

// A text shaped as QFontMetrics shapes it: its glyphs' places and its advance, in 1/64 pixel.
// Glyphs drawn from more than one font leave the places empty.
struct TShaped {
    std::vector<int> Places;
    int WidthUnits = 0;
};

TShaped Shape(const QFont& Font, const QString& Text)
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
        shaped.Places.push_back(Units(at.x()));
    return shaped;
}

// Characters that stand alone in the scripts summed: combining marks attach to their neighbour.
bool StandsAlone(QChar Ch)
{
    const char16_t code = Ch.unicode();
    const bool inRange = (code >= 0x20 && code <= 0x7E) || (code >= 0xA0 && code <= 0x24F) ||
                         (code >= 0x370 && code <= 0x4FF);
    return inRange && Ch.isPrint() && !Ch.isMark();
}

}  // namespace

SummedTextWidths::SummedTextWidths(const QFont& Font) : FFont(Font), FChars(kCharsEnd, kUnknown) {}

int SummedTextWidths::WidthPx(const QString& Text)
{
    const TScript script = ScriptOf(Text);
    if (script == sNone)
        return kUnproven;
    int* const asciiPairs = AsciiPairsOf(script);
    const QChar* const chars = Text.constData();
    int units = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const int charUnits = CharUnits(chars[i]);
        if (charUnits == kUnproven)
            return kUnproven;
        units += charUnits;
        if (i == 0)
            continue;
        const char16_t first = chars[i - 1].unicode();
        const char16_t second = chars[i].unicode();
        int pairUnits = 0;
        if (first < 0x80 && second < 0x80) {
            int& known = asciiPairs[std::size_t(first - kAsciiFirst) * kAsciiCount + (second - kAsciiFirst)];
            if (known == kUnknown)
                known = ProvenPairUnits(script, chars[i - 1], chars[i]);
            pairUnits = known;
        } else {
            pairUnits = OtherPairUnits(script, chars[i - 1], chars[i]);
        }
        if (pairUnits == kUnproven)
            return kUnproven;
        units += pairUnits;
    }
    return units / kUnitsPerPx;
}

// Digits, signs and spaces are shaped in the script of the letters around them, and a font may
// kern them differently there ("-V" kerns after a Latin letter, not after a Greek one): the
// pairs of a text are proven in its script, and a text of several scripts is not summed. Nor is
// one holding "ff", which may begin a three-letter ligature ("ffi") that pairs cannot describe.
SummedTextWidths::TScript SummedTextWidths::ScriptOf(const QString& Text)
{
    TScript found = sCommon;
    char16_t previous = 0;
    for (const QChar ch : Text) {
        if (ch == u'f' && previous == u'f')
            return sNone;
        previous = ch.unicode();
        const TScript script = ScriptOf(ch);
        if (script == sCommon || script == found)
            continue;
        if (script == sNone || found != sCommon)
            return sNone;
        found = script;
    }
    return found;
}

SummedTextWidths::TScript SummedTextWidths::ScriptOf(QChar Ch)
{
    const char16_t code = Ch.unicode();
    if (code < 0x80)
        return ((code | 0x20) >= u'a' && (code | 0x20) <= u'z') ? sLatin : sCommon;
    switch (Ch.script()) {
    case QChar::Script_Common:
    case QChar::Script_Inherited: return sCommon;
    case QChar::Script_Latin: return sLatin;
    case QChar::Script_Greek: return sGreek;
    case QChar::Script_Cyrillic: return sCyrillic;
    default: return sNone;
    }
}

int SummedTextWidths::CharUnits(QChar Ch)
{
    if (Ch.unicode() >= kCharsEnd)
        return kUnproven;
    int& units = FChars[Ch.unicode()];
    if (units == kUnknown)
        units = ProvenCharUnits(Ch);
    return units;
}

int SummedTextWidths::ProvenCharUnits(QChar Ch) const
{
    if (!StandsAlone(Ch) || !QFontMetrics(FFont).inFont(Ch))
        return kUnproven;
    const TShaped shaped = Shape(FFont, QString(Ch));
    if (shaped.Places.size() != 1 || !Whole(shaped.WidthUnits))
        return kUnproven;
    return shaped.WidthUnits;
}

int* SummedTextWidths::AsciiPairsOf(TScript Script)
{
    std::vector<int>& pairs = FAsciiPairs[Script];
    if (pairs.empty())
        pairs.assign(kAsciiCount * kAsciiCount, kUnknown);
    return pairs.data();
}

// Both characters are proven already.
int SummedTextWidths::OtherPairUnits(TScript Script, QChar First, QChar Second)
{
    const std::uint64_t key = (std::uint64_t(Script) << 32) | (std::uint32_t(First.unicode()) << 16) | Second.unicode();
    const auto found = FOtherPairs.find(key);
    if (found != FOtherPairs.end())
        return found->second;
    const int units = ProvenPairUnits(Script, First, Second);
    FOtherPairs.emplace(key, units);
    return units;
}

// The pair is shaped after a letter of its script, so that digits and signs in it are shaped as
// in a text of that script; the letter is one that joins no neighbour in a ligature, and what it
// does to the first character's place does not count. A pair of the Common script stands alone,
// as a text of digits and signs does.
int SummedTextWidths::ProvenPairUnits(TScript Script, QChar First, QChar Second)
{
    static constexpr std::array<char16_t, sCount> anchors = {0, u'H', 0x0397, 0x041D};
    QString text;
    if (anchors[Script] != 0)
        text += QChar(anchors[Script]);
    const qsizetype first = text.size();
    text += First;
    text += Second;
    const TShaped shaped = Shape(FFont, text);
    if (shaped.Places.size() != std::size_t(first + 2))
        return kUnproven;
    const int secondAtUnits = shaped.Places[std::size_t(first + 1)];
    const int pairUnits = secondAtUnits - shaped.Places[std::size_t(first)];
    if (!Whole(secondAtUnits) || !Whole(pairUnits) || shaped.WidthUnits - secondAtUnits != CharUnits(Second))
        return kUnproven;
    return pairUnits - CharUnits(First);
}

}  // namespace plat
