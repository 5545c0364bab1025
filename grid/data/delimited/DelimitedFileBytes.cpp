/*
 * Reads and writes whole text files as UTF-8 strings. Reading picks the encoding from a leading
 * byte-order mark and treats unmarked non-ASCII bytes as Windows-1252. Writing puts the chosen
 * encoding's mark first, then encodes each Write in that encoding. TTextFileWriter writes into a
 * replacing file stream that Commit finishes; ReplaceFileText does all of this in one call.
 */
#include "grid/data/delimited/DelimitedFileBytes.h"

#include "platform/core/TStream.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace skelda::grid {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LEMark = "\xFF\xFE";
constexpr std::string_view Utf16BEMark = "\xFE\xFF";

}  // namespace

// The mark is stripped before decoding, and the two UTF-16 marks choose little or big byte order.
std::string TextOfFileBytes(std::string_view Bytes)
{
    if (Bytes.starts_with(Utf8Mark))
        return plat::Utf8Sanitize(Bytes.substr(Utf8Mark.size()));
    if (Bytes.starts_with(Utf16LEMark))
        return plat::Utf16BytesToUtf8(Bytes.substr(Utf16LEMark.size()), false);
    if (Bytes.starts_with(Utf16BEMark))
        return plat::Utf16BytesToUtf8(Bytes.substr(Utf16BEMark.size()), true);
    return plat::Windows1252ToUtf8(Bytes);
}

std::string ReadStreamText(plat::TStream& Stream)
{
    // Only the bytes from the current position onward are read; a position past the end reads
    // nothing.
    const std::int64_t Left = Stream.GetSize() - Stream.GetPosition();
    std::string Bytes(static_cast<std::size_t>(std::max<std::int64_t>(Left, 0)), '\0');
    if (!Bytes.empty())
        Stream.ReadBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    // An ASCII file has no byte-order mark and is its own text; most files are such.
    if (plat::IsAscii(Bytes))
        return Bytes;
    return TextOfFileBytes(Bytes);
}

std::string ReadFileText(const std::string& FileName)
{
    plat::TFileStream File(FileName, plat::fmOpenRead);
    return ReadStreamText(File);
}

TTextFileWriter::TTextFileWriter(const std::string& FileName, TTextFileEncoding Encoding)
    : FFile(std::make_unique<plat::TReplacingFileStream>(FileName)), FEncoding(Encoding)
{
    // The mark is written at construction, before any Write; Ansi writes no mark.
    if (Encoding == TTextFileEncoding::Utf8WithMark)
        FFile->WriteBuffer(Utf8Mark.data(), static_cast<std::int64_t>(Utf8Mark.size()));
    else if (Encoding == TTextFileEncoding::Utf16WithMark)
        FFile->WriteBuffer(Utf16LEMark.data(), static_cast<std::int64_t>(Utf16LEMark.size()));
}

TTextFileWriter::~TTextFileWriter() = default;

void TTextFileWriter::Write(std::string_view Utf8Text)
{
    std::string Bytes;
    std::string_view Written = Utf8Text;
    switch (FEncoding) {
    case TTextFileEncoding::Ansi:
        // Most texts are ASCII, which is their own ANSI form: written without a copy.
        if (!plat::IsAscii(Utf8Text))
            Written = Bytes = plat::Utf8ToWindows1252(Utf8Text);
        break;
    case TTextFileEncoding::Utf8WithMark:
        if (!plat::IsAscii(Utf8Text))
            Written = Bytes = plat::Utf8Sanitize(Utf8Text);
        break;
    case TTextFileEncoding::Utf16WithMark: {
        const std::u16string Units = plat::Utf8ToUtf16(Utf8Text);
        Bytes.reserve(2 * Units.size());
        for (const char16_t U : Units) {
            // Low byte first, matching the little-endian mark: unit 0x20AC becomes bytes AC then
            // 20.
            Bytes += static_cast<char>(U & 0xFF);
            Bytes += static_cast<char>(U >> 8);
        }
        Written = Bytes;
        break;
    }
    }
    FFile->WriteBuffer(Written.data(), static_cast<std::int64_t>(Written.size()));
}

void TTextFileWriter::Commit() { FFile->Commit(); }

void ReplaceFileText(const std::string& FileName, std::string_view Utf8Text, TTextFileEncoding Encoding)
{
    // Commit is reached only after the whole text was written; an exception from Write skips it.
    TTextFileWriter File(FileName, Encoding);
    File.Write(Utf8Text);
    File.Commit();
}

}  // namespace skelda::grid
