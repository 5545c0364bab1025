#pragma once

#include "grid/data/cellstream/CellStreamContent.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace skelda::grid {

// Reads a whole cell stream (docs/cell-stream.md) into its plain description and checks it
// before a grid sees any of it: every record of the known classes in the documented sequence,
// every property known, in its order and of its type, the counts within the caps below, the
// width and height lists exactly as long as the counts, every cell inside the rectangle the
// header gives (counted from the first cell) and as many cells as it holds, every picture
// decodable within its caps, and every image index a number. A stream that breaks any of it
// raises ECellStreamError; one cut short says how many cells it holds of those announced.
//
// Cost: one pass over the bytes; what it holds is the cells' texts and decoded pictures. Every
// read is bounded by the bytes left, so a stated length never reserves more than the stream has.
class TCellStreamReader {
public:
    // The rectangle a stream may describe, and the lines a cell may aim at: well beyond what a
    // grid is used for, so that only damaged or hostile streams meet them.
    static constexpr int MaxColumns = 16384;
    static constexpr int MaxRows = 10'000'000;
    // A column width or row height in pixels.
    static constexpr int MaxLineSizePx = 65535;
    // The bytes of one text (a cell's, a caption, a name) and the items of one list.
    static constexpr std::size_t MaxTextBytes = std::size_t{16} << 20;
    static constexpr std::size_t MaxListItems = 65536;

    // Reads records while more than one byte is left: a single trailing byte is not read.
    // Consumed is the count of bytes the records took. The cells' texts view Bytes.
    static TCellStreamContent Read(std::span<const std::uint8_t> Bytes, std::size_t& Consumed);
};

}  // namespace skelda::grid
