#pragma once

#include <QFont>
#include <QString>

#include <cstddef>

namespace plat {

// The advance width of a text in a font, as QFontMetrics::horizontalAdvance gives it, remembered
// so that a text drawn again (a grid repainting its cells) is not shaped again to be measured.
//
// Model: one table per thread from (font key, text) to the width in pixels; FontKey is
// QFont::key() of the font, which names everything that changes a width.
// Memory: at most kMaxEntries texts of at most kMaxKeptLength characters each; a full table is
// emptied and filled again, so the bound holds whatever is drawn. A longer text is measured and
// not kept: shaping it costs more than finding it, and it would take the room of many short ones.
// Cost: one hash of the text on a hit; a miss shapes the text once.
//
// A text whose width is proven to be the sum of its characters' advances and the adjustments
// between neighbours (see SummedTextWidths), in a font without extra letter or word spacing or
// capitalisation, is neither shaped nor kept: a list of 100,000 distinct captions so costs a few
// look-ups each instead of 100,000 shapings. Every other text is shaped, and kept.
class TextWidthCache {
public:
    static constexpr std::size_t kMaxEntries = 4096;
    static constexpr qsizetype kMaxKeptLength = 256;

    // FontKey is QFont::key() of Font.
    static int Advance(const QFont& Font, const QString& FontKey, const QString& Text);
    // The texts remembered on this thread.
    static std::size_t Count();
};

}  // namespace plat
