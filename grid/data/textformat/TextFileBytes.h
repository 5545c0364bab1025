#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {
class TStream;
}  // namespace plat

namespace skelda::grid {

// A text file of the grid's own format: the bytes its UTF-8 text is written as, and its lines
// read back as UTF-8.

// Without Unicode the text in Windows-1252 ("ANSI"), a character that code page lacks becoming
// "?"; with it in UTF-16 little endian, which keeps every character. Both without a byte-order
// mark: a file in UTF-16 starts with UnicodeFileMark.
std::string TextToFileBytes(std::string_view Utf8Text, bool Unicode);
inline constexpr std::string_view UnicodeFileMark = "\xFF\xFE";

// The lines of a text file of the grid's own format as UTF-8, read from a stream's position to
// its end and split at CR LF, CR or LF; a line end at the very end opens no further line. A
// byte-order mark selects the encoding (EF BB BF UTF-8, FF FE UTF-16 little endian, FE FF UTF-16
// big endian); without one the bytes are Windows-1252. Ill-formed UTF-8, a surrogate without its
// partner and an odd last byte of UTF-16 read as U+FFFD. Windows-1252 and UTF-8 are read a block
// at a time and converted a line at a time, so that a large file is never held whole; UTF-16 is
// read and converted whole. The stream's errors propagate (EReadError for a file that ends
// before its size).
class TTextFileLines {
public:
    static constexpr std::size_t BlockBytes = 1 << 20;

    explicit TTextFileLines(plat::TStream& AStream);

    // The next line, valid until the next call; false once no line is left.
    [[nodiscard]] bool Next(std::string_view& Line);

private:
    // Plain: UTF-8 known to be well-formed (a UTF-16 file converted whole).
    enum class TEncoding { Windows1252, Utf8, Plain };

    // Appends the next block behind the line begun, dropping the lines read; false at the end.
    bool ReadBlock();
    std::string_view Converted(std::string_view Line);

    plat::TStream& FStream;
    std::int64_t FLeft = 0;
    TEncoding FEncoding = TEncoding::Windows1252;
    std::string FText;
    // The next line starts at FPos; no line end lies between FPos and FScan.
    std::size_t FPos = 0;
    std::size_t FScan = 0;
    // The last line read, when it needed converting.
    std::string FLine;
};

}  // namespace skelda::grid
