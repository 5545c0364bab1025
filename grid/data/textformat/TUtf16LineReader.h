#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {
class TStream;
}  // namespace plat

namespace skelda::grid {

// Reads lines of UTF-16 little endian code units from a stream, one unit after another up to a
// CR, from the stream's position on: the stream form of the grid's own text format, which
// TBlockTextWriter writes (each line ended by CR LF, no byte-order mark). It goes through the
// stream in blocks, so that a line costs no stream call of its own, and the stream stays at the
// reader's position after every call, so a caller may stop between any two lines.
class TUtf16LineReader {
public:
    explicit TUtf16LineReader(plat::TStream& AStream);

    // Whether a whole unit is left before the end; a last odd byte is no unit and stays unread.
    bool HasUnit() const { return FPos + 2 <= FSize; }
    std::int64_t Position() const { return FPos; }
    // The units up to the next CR, which is consumed but not kept, or up to the end; an LF right
    // after the CR is consumed too, any other unit is left for the next line. A unit that is no
    // character (a surrogate without its partner) reads as U+FFFD.
    std::string ReadLine();
    // Back (or on) to a position a line started at.
    void SeekTo(std::int64_t APosition);

private:
    // Units from FPos on into the block; false at the end.
    [[nodiscard]] bool Fill();
    char16_t UnitAt(std::int64_t APosition) const;

    plat::TStream& FStream;
    std::int64_t FSize = 0;
    std::int64_t FPos = 0;
    // The block read, starting at stream position FBlockStart.
    std::vector<std::uint8_t> FBlock;
    std::int64_t FBlockStart = 0;
    std::u16string FLine;
};

}  // namespace skelda::grid
