#pragma once

#include <string>

namespace plat {
class TStream;
}  // namespace plat

namespace skelda::grid {

// UTF-8 lines, each ended already, written to a stream at its position in an encoding
// (TextFileBytes.h: Windows-1252, or UTF-16 little endian without a byte-order mark) a block at
// a time, so that a large text never sits whole in memory. Text is converted a whole number of
// lines at a time, so characters never split.
class TBlockTextWriter {
public:
    TBlockTextWriter(plat::TStream& AStream, bool AUtf16) : FStream(AStream), FUtf16(AUtf16) {}

    // The pending text, to append whole lines to.
    std::string& Pending() { return FPending; }
    // Writes the pending text once it has grown past a block.
    void FlushWhenFull();
    void Flush();

private:
    plat::TStream& FStream;
    bool FUtf16;
    std::string FPending;
};

}  // namespace skelda::grid
