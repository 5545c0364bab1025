#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

class TXlsCodePage;

// One record of a legacy workbook's stream: its type and its data, where its header starts.
struct TXlsRecord {
    unsigned Type = 0;
    std::string_view Data;
    std::size_t At = 0;
};

inline constexpr unsigned XlsContinue = 0x003C;

// The records of a workbook stream from a place on, each read once. A record that claims more
// bytes than the stream has left ends where the stream ends.
class TXlsRecordReader {
public:
    TXlsRecordReader(std::string_view Stream, std::size_t At) : FStream(Stream), FAt(At) {}

    [[nodiscard]] bool Next(TXlsRecord& Record);
    // First and the data of the CONTINUE records right after it, which are read with it.
    std::vector<std::string_view> WithContinues(std::string_view First);

private:
    std::string_view FStream;
    std::size_t FAt;
};

// The texts of a record and the CONTINUE records after it, read in turn as one run of pieces.
// A BIFF8 text is UTF-16: a count of characters, a flags byte (one or two bytes a character,
// rich-text runs, extra data), the characters, the runs and the extra data. Its characters may
// be cut at a piece's end any number of times; the next piece then starts with a flags byte of
// its own (0 or 1), so that one or two bytes a character may change within a text. A piece whose
// first byte is no such flags byte goes on with the characters as they stand, as some writers
// continue a formula's text. A BIFF5 text is a
// count of bytes and the bytes, in the workbook's code page. What a damaged record lacks is read
// as far as it goes.
class TXlsTextReader {
public:
    // CodePage: the byte texts' code page, or none for BIFF8 texts.
    TXlsTextReader(std::vector<std::string_view> Pieces, const TXlsCodePage* CodePage)
        : FPieces(std::move(Pieces)), FCodePage(CodePage)
    {
    }

    // A text whose count takes CountBytes (1 or 2), as UTF-8.
    std::string Text(int CountBytes);
    void Skip(std::size_t Bytes);
    unsigned Word();
    [[nodiscard]] bool AtEnd();

private:
    unsigned Byte();
    std::string WideText(std::size_t Count);

    std::vector<std::string_view> FPieces;
    const TXlsCodePage* FCodePage;
    std::size_t FPiece = 0;
    std::size_t FAt = 0;
};

}  // namespace skelda::grid
