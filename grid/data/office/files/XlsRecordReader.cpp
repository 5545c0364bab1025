#include "grid/data/office/files/XlsRecordReader.h"

#include "grid/data/office/files/XlsBytes.h"
#include "grid/data/office/files/XlsCodePage.h"
#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::grid {

bool TXlsRecordReader::Next(TXlsRecord& Record)
{
    if (FAt > FStream.size() || FStream.size() - FAt < 4)
        return false;
    Record.At = FAt;
    Record.Type = XlsU16(FStream, FAt);
    Record.Data = FStream.substr(FAt + 4, XlsU16(FStream, FAt + 2));
    FAt += 4 + Record.Data.size();
    return true;
}

std::vector<std::string_view> TXlsRecordReader::WithContinues(std::string_view First)
{
    std::vector<std::string_view> pieces{First};
    TXlsRecord next;
    while (XlsU16(FStream, FAt) == XlsContinue && Next(next))
        pieces.push_back(next.Data);
    return pieces;
}

bool TXlsTextReader::AtEnd()
{
    while (FPiece < FPieces.size() && FAt >= FPieces[FPiece].size()) {
        ++FPiece;
        FAt = 0;
    }
    return FPiece >= FPieces.size();
}

unsigned TXlsTextReader::Byte()
{
    if (AtEnd())
        return 0;
    return static_cast<unsigned char>(FPieces[FPiece][FAt++]);
}

unsigned TXlsTextReader::Word()
{
    const unsigned low = Byte();
    return low | Byte() << 8;
}

void TXlsTextReader::Skip(std::size_t Bytes)
{
    while (Bytes > 0 && !AtEnd()) {
        const std::size_t step = std::min(Bytes, FPieces[FPiece].size() - FAt);
        FAt += step;
        Bytes -= step;
    }
}

std::string TXlsTextReader::Text(int CountBytes)
{
    const std::size_t count = CountBytes == 1 ? Byte() : Word();
    if (!FCodePage)
        return WideText(count);
    std::string bytes;
    for (std::size_t i = 0; i < count && !AtEnd(); ++i)
        bytes += static_cast<char>(Byte());
    return FCodePage->ToUtf8(bytes);
}

std::string TXlsTextReader::WideText(std::size_t Count)
{
    const unsigned flags = Byte();
    bool wide = (flags & 1) != 0;
    const std::size_t runs = (flags & 8) ? Word() : 0;
    std::size_t extra = 0;
    if (flags & 4) {
        extra = Word();
        extra |= static_cast<std::size_t>(Word()) << 16;
    }
    std::u16string text;
    std::size_t left = Count;
    for (std::size_t piece = FPiece; left > 0 && !AtEnd();) {
        if (FPiece != piece) {
            // The characters go on in the next piece, which starts with their flags byte: 0 or 1,
            // one or two bytes a character. Some writers leave it out; a first byte that cannot
            // be one is the next character, read on as the characters before it were.
            piece = FPiece;
            const auto first = static_cast<unsigned char>(FPieces[FPiece][FAt]);
            if (first <= 1) {
                wide = first == 1;
                ++FAt;
            }
            continue;
        }
        const std::string_view data = FPieces[FPiece];
        for (; left > 0 && data.size() - FAt >= (wide ? 2u : 1u); --left)
            text += static_cast<char16_t>(wide ? Word() : Byte());
        if (left > 0 && FAt < data.size())
            break;  // half a character before the piece's end: a damaged record
    }
    Skip(runs * 4 + extra);
    return plat::Utf16ToUtf8(text);
}

}  // namespace skelda::grid
