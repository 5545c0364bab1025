/*
 * Reads CR-ended lines of little endian UTF-16 from a stream through a block of at most 64 KiB,
 * with FPos holding the next unit's stream position. Fill rereads the block whenever FPos leaves
 * it. ReadLine gathers units into FLine and converts them to UTF-8, and every ReadLine or SeekTo
 * leaves the stream at FPos.
 */
#include "grid/data/textformat/TUtf16LineReader.h"

#include "platform/core/TStream.h"
#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::grid {

namespace {

constexpr std::size_t ReadBlockBytes = 64 * 1024;
constexpr char16_t CR = u'\r';
constexpr char16_t LF = u'\n';

}  // namespace

TUtf16LineReader::TUtf16LineReader(plat::TStream& AStream)
    : FStream(AStream), FSize(AStream.GetSize()), FPos(AStream.GetPosition()), FBlockStart(FPos)
{
}

bool TUtf16LineReader::Fill()
{
    const auto BlockEnd = FBlockStart + static_cast<std::int64_t>(FBlock.size());
    // FPos lies before FBlockStart after a SeekTo backwards; a unit counts as buffered only when
    // both of its bytes lie inside the block.
    if (FPos >= FBlockStart && FPos + 2 <= BlockEnd)
        return true;
    if (!HasUnit())
        return false;
    FStream.Seek(FPos, plat::soBeginning);
    FBlock.resize(static_cast<std::size_t>(std::min<std::int64_t>(ReadBlockBytes, FSize - FPos)));
    const std::int64_t Read = FStream.Read(FBlock.data(), static_cast<std::int64_t>(FBlock.size()));
    FBlock.resize(static_cast<std::size_t>(std::max<std::int64_t>(Read, 0)));
    FBlockStart = FPos;
    // A short read shrinks FSize, so HasUnit turns false and the callers' loops end there.
    if (FBlock.size() < 2) {
        // The stream gave less than its size promised: its end is here.
        FSize = FPos + static_cast<std::int64_t>(FBlock.size());
        return false;
    }
    return true;
}

char16_t TUtf16LineReader::UnitAt(std::int64_t APosition) const
{
    const auto I = static_cast<std::size_t>(APosition - FBlockStart);
    // Low byte first: the bytes 41 00 give U+0041.
    return static_cast<char16_t>(FBlock[I] | (FBlock[I + 1] << 8));
}

std::string TUtf16LineReader::ReadLine()
{
    FLine.clear();
    bool Ended = false;
    while (!Ended && Fill()) {
        const auto BlockEnd = FBlockStart + static_cast<std::int64_t>(FBlock.size());
        for (; FPos + 2 <= BlockEnd; FPos += 2) {
            const char16_t Unit = UnitAt(FPos);
            if (Unit == CR) {
                FPos += 2;
                Ended = true;
                break;
            }
            FLine.push_back(Unit);
        }
    }
    // The CR may be the block's last unit, so Fill may read the next block before the LF test.
    if (Ended && Fill() && UnitAt(FPos) == LF)
        FPos += 2;
    // The stream is set to match the reader's position, so a caller may stop reading here.
    FStream.Seek(FPos, plat::soBeginning);
    return plat::Utf16ToUtf8(FLine);
}

void TUtf16LineReader::SeekTo(std::int64_t APosition)
{
    FPos = APosition;
    FStream.Seek(FPos, plat::soBeginning);
}

}  // namespace skelda::grid
