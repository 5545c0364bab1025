/*
 * Converts between the bytes of text files and UTF-8 strings. Reading checks for a byte-order
 * mark, then falls back to UTF-8 or Windows-1252 as TUnmarkedText allows, and skips conversion
 * when the bytes are pure ASCII. Writing goes through TTextFileWriter, which writes the mark once
 * when it is created, encodes each piece through EncodedPiece and replaces the target file only on
 * Commit. FileBytesOfText and ReplaceFileText are one-piece forms of the same path.
 */
#include "grid/support/TextFileBytes.h"

#include "platform/core/TFileContents.h"
#include "platform/core/TStream.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace skelda::grid {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LEMark = "\xFF\xFE";
constexpr std::string_view Utf16BEMark = "\xFE\xFF";

// The mark written ahead of a file's text. Ansi and Utf8 get an empty view, so zero mark bytes are
// written.
std::string_view MarkOf(TTextFileEncoding Encoding)
{
    switch (Encoding) {
    case TTextFileEncoding::Utf8WithMark:
        return Utf8Mark;
    case TTextFileEncoding::Utf16WithMark:
        // UTF-16 is written only little endian, matching the byte order that EncodedPiece
        // produces.
        return Utf16LEMark;
    case TTextFileEncoding::Ansi:
    case TTextFileEncoding::Utf8:
        break;
    }
    return {};
}

// The bytes of a piece of text without the mark: Utf8Text itself where it is already its own
// form (ASCII, which most texts are, is written without a copy), else the converted bytes in
// Scratch.
std::string_view EncodedPiece(std::string_view Utf8Text, TTextFileEncoding Encoding, std::string& Scratch)
{
    switch (Encoding) {
    case TTextFileEncoding::Ansi:
        if (plat::IsAscii(Utf8Text))
            return Utf8Text;
        return Scratch = plat::Utf8ToWindows1252(Utf8Text);
    case TTextFileEncoding::Utf8:
    case TTextFileEncoding::Utf8WithMark:
        if (plat::IsAscii(Utf8Text))
            return Utf8Text;
        return Scratch = plat::Utf8Sanitize(Utf8Text);
    case TTextFileEncoding::Utf16WithMark:
        break;
    }
    // Each UTF-16 unit is split into bytes low byte first, so U+00E9 becomes E9 00, matching the
    // FF FE mark.
    const std::u16string Units = plat::Utf8ToUtf16(Utf8Text);
    Scratch.clear();
    Scratch.reserve(2 * Units.size());
    for (const char16_t U : Units) {
        Scratch += static_cast<char>(U & 0xFF);
        Scratch += static_cast<char>(U >> 8);
    }
    return Scratch;
}

std::string RestOfStream(plat::TStream& Stream)
{
    // Left is clamped to zero when the position lies past the end, which gives an empty string
    // without a read.
    const std::int64_t Left = Stream.GetSize() - Stream.GetPosition();
    std::string Bytes(static_cast<std::size_t>(std::max<std::int64_t>(Left, 0)), '\0');
    if (!Bytes.empty())
        Stream.ReadBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    return Bytes;
}

}  // namespace

bool HasByteOrderMark(std::string_view Bytes)
{
    return Bytes.starts_with(Utf8Mark) || Bytes.starts_with(Utf16LEMark) || Bytes.starts_with(Utf16BEMark);
}

TTextFileEncoding EncodingOfFileBytes(std::string_view Bytes, TUnmarkedText Unmarked)
{
    if (Bytes.starts_with(Utf8Mark))
        return TTextFileEncoding::Utf8WithMark;
    if (Bytes.starts_with(Utf16LEMark) || Bytes.starts_with(Utf16BEMark))
        return TTextFileEncoding::Utf16WithMark;
    // Pure ASCII stays Ansi, because both encodings write it alike. Only non-ASCII valid UTF-8
    // counts as Utf8.
    if (Unmarked == TUnmarkedText::Utf8WhenValid && !plat::IsAscii(Bytes) && plat::IsValidUtf8(Bytes))
        return TTextFileEncoding::Utf8;
    return TTextFileEncoding::Ansi;
}

std::string TextOfFileBytes(std::string_view Bytes, TUnmarkedText Unmarked)
{
    // The mark itself is dropped before conversion. UTF-8 after a mark is still sanitised, so
    // ill-formed sequences become U+FFFD.
    if (Bytes.starts_with(Utf8Mark))
        return plat::Utf8Sanitize(Bytes.substr(Utf8Mark.size()));
    if (Bytes.starts_with(Utf16LEMark))
        return plat::Utf16BytesToUtf8(Bytes.substr(Utf16LEMark.size()), false);
    // The true flag selects big-endian byte order for the FE FF mark.
    if (Bytes.starts_with(Utf16BEMark))
        return plat::Utf16BytesToUtf8(Bytes.substr(Utf16BEMark.size()), true);
    // Without a mark, valid UTF-8 is taken as it stands. Anything else, and all bytes when
    // Unmarked is Ansi, is converted as Windows-1252.
    if (Unmarked == TUnmarkedText::Utf8WhenValid && plat::IsValidUtf8(Bytes))
        return std::string(Bytes);
    return plat::Windows1252ToUtf8(Bytes);
}

std::string ReadStreamText(plat::TStream& Stream, TUnmarkedText Unmarked)
{
    std::string Bytes = RestOfStream(Stream);
    // An ASCII file has no byte-order mark and is its own text; most files are such. Handed on,
    // not copied: a CSV file of a million rows is some 100 MB.
    if (plat::IsAscii(Bytes))
        return Bytes;
    return TextOfFileBytes(Bytes, Unmarked);
}

std::string ReadFileText(const std::string& FileName, TUnmarkedText Unmarked)
{
    // Goes through TFileText and copies its view into the returned string.
    return std::string(TFileText(FileName, Unmarked).Text());
}

TFileText::TFileText(const std::string& FileName, TUnmarkedText Unmarked)
    : FFile(std::make_unique<plat::TFileContents>(FileName)), FText(FFile->Bytes())
{
    // ASCII bytes are their own UTF-8 text, so FText keeps viewing the file's buffer and FFile
    // must stay alive.
    if (plat::IsAscii(FText))
        return;
    FConverted = TextOfFileBytes(FText, Unmarked);
    // FText is pointed at FConverted before FFile is released, so it never views freed bytes.
    FText = FConverted;
    // The file's own bytes are no longer needed once converted.
    FFile.reset();
}

TFileText::~TFileText() = default;

std::string ReadTextFileBytes(const std::string& FileName)
{
    return std::string(plat::TFileContents(FileName).Bytes());
}

TTextFileWriter::TTextFileWriter(const std::string& FileName, TTextFileEncoding Encoding)
    : FFile(std::make_unique<plat::TReplacingFileStream>(FileName)), FEncoding(Encoding)
{
    const std::string_view Mark = MarkOf(Encoding);
    // Writes the mark first, so every later Write appends after it. For Ansi and Utf8 nothing is
    // written here.
    FFile->WriteBuffer(Mark.data(), static_cast<std::int64_t>(Mark.size()));
}

TTextFileWriter::~TTextFileWriter() = default;

void TTextFileWriter::Write(std::string_view Utf8Text)
{
    // Scratch lives only for this call, which is enough because the bytes are written before the
    // call returns.
    std::string Scratch;
    const std::string_view Bytes = EncodedPiece(Utf8Text, FEncoding, Scratch);
    FFile->WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
}

void TTextFileWriter::Commit() { FFile->Commit(); }

std::string FileBytesOfText(std::string_view Utf8Text, TTextFileEncoding Encoding)
{
    std::string Scratch;
    const std::string_view Piece = EncodedPiece(Utf8Text, Encoding, Scratch);
    std::string Bytes(MarkOf(Encoding));
    Bytes += Piece;
    return Bytes;
}

void ReplaceFileText(const std::string& FileName, std::string_view Utf8Text, TTextFileEncoding Encoding)
{
    TTextFileWriter File(FileName, Encoding);
    File.Write(Utf8Text);
    // If Write raises, Commit is never reached and the writer's destruction leaves the old file in
    // place.
    File.Commit();
}

}  // namespace skelda::grid
