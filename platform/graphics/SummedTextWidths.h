#pragma once

#include <QFont>
#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace plat {

// The widths of texts in one font as sums of their characters' advances and of the adjustments
// (kerning) between neighbours, each shaped once, the first time a text needs it. A text is
// summed only where the sum is proven to be what shaping gives (QFontMetrics::horizontalAdvance);
// for any other, Width answers kUnproven and the caller shapes it.
//
// What is proven, per character: it stands alone (printable ASCII, accented Latin, Greek or
// Cyrillic, no combining mark), is drawn from the font itself (a fallback font shapes apart), as
// one glyph, and its advance is whole pixels, so no rounding is left to carry into the next.
// Per pair of neighbours, shaped together in the script of the text: two glyphs in one run, the
// second placed a whole number of pixels after the first, and the text ending exactly one
// advance of the second after it. Under full hinting a font may place a sub-pixel kerning
// adjustment that the total rounds away for two characters but not for three ("11" as wide as
// two "1", "111" a pixel less than three): such a pair fails, as do pair ligatures and
// adjustments that spill past the pair. A text mixing scripts, or holding "ff" (which may begin
// a three-letter ligature), is never summed.
//
// Cost: a text costs a look-up per character and per pair; a character or pair seen for the
// first time in a font costs one shaping, failed ones included, so none is shaped twice.
// Memory: per font 1,280 characters and four scripts' 9,216 ASCII pairs (150 KB at most, each
// script's allocated on its first text), and a hash of the other pairs met.
class SummedTextWidths {
public:
    static constexpr int kUnproven = std::numeric_limits<int>::min();

    // Font is the font every call on this object measures in.
    explicit SummedTextWidths(const QFont& Font);

    int WidthPx(const QString& Text);

private:
    // The scripts a summed text may be in; Common is a text of digits, signs and spaces.
    enum TScript : std::uint8_t { sCommon, sLatin, sGreek, sCyrillic, sCount, sNone = sCount };

    static constexpr char16_t kAsciiFirst = 0x20;
    static constexpr int kAsciiCount = 0x80 - kAsciiFirst;
    static constexpr char16_t kCharsEnd = 0x500;

    static TScript ScriptOf(const QString& Text);
    static TScript ScriptOf(QChar Ch);
    int CharUnits(QChar Ch);
    int* AsciiPairsOf(TScript Script);
    int OtherPairUnits(TScript Script, QChar First, QChar Second);
    int ProvenCharUnits(QChar Ch) const;
    int ProvenPairUnits(TScript Script, QChar First, QChar Second);

    QFont FFont;
    std::vector<int> FChars;
    std::array<std::vector<int>, sCount> FAsciiPairs;
    std::unordered_map<std::uint64_t, int> FOtherPairs;
};

}  // namespace plat
