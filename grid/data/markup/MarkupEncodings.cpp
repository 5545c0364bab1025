/*
 * Converts between UTF-8 text and the bytes of an XML file in a named encoding, with names matched
 * case-blind to a few known encodings. XmlFileBytes writes UTF-8 or UTF-16 through the file-bytes
 * helpers, and otherwise one byte per character, with a numeric reference for each character the
 * encoding lacks. XmlEncodingHolds tells whether a text fits the encoding without such references.
 * TextOfXmlFileBytes reads bytes back: a byte order mark decides first, then a UTF-16 "<?" start,
 * then the declared encoding. Bytes still undecided are taken as UTF-8 when valid, else as
 * Windows-1252.
 */
#include "grid/data/markup/MarkupEncodings.h"

#include "grid/support/TextFileBytes.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace skelda::grid {

namespace {

enum class TXmlEncoding { Utf8, Latin1, Windows1252, Utf16, Ascii, Unknown };

std::string LowerAscii(std::string_view Text)
{
    std::string Lower(Text);
    std::transform(Lower.begin(), Lower.end(), Lower.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    return Lower;
}

TXmlEncoding XmlEncodingOf(std::string_view Name)
{
    const std::string Lower = LowerAscii(Name);
    // An empty name, as from a declaration without an encoding, counts as UTF-8.
    if (Lower.empty() || Lower == "utf-8" || Lower == "utf8")
        return TXmlEncoding::Utf8;
    if (Lower == "iso-8859-1" || Lower == "iso8859-1" || Lower == "iso_8859-1" || Lower == "latin1" ||
        Lower == "latin-1" || Lower == "l1")
        return TXmlEncoding::Latin1;
    if (Lower == "windows-1252" || Lower == "cp1252")
        return TXmlEncoding::Windows1252;
    // Other spellings such as "utf-16be" fall to Unknown and are written as ASCII with references.
    if (Lower == "utf-16" || Lower == "utf-16le" || Lower == "utf16")
        return TXmlEncoding::Utf16;
    if (Lower == "us-ascii" || Lower == "ascii")
        return TXmlEncoding::Ascii;
    return TXmlEncoding::Unknown;
}

std::string Latin1ToUtf8(std::string_view Bytes)
{
    std::string Text;
    Text.reserve(Bytes.size());
    for (const char B : Bytes)
        Text += plat::CodePointToUtf8(static_cast<unsigned char>(B));
    return Text;
}

// The byte of C in Windows-1252, none when it has none.
std::optional<char> Windows1252Byte(char32_t C)
{
    const std::string Byte = plat::Utf8ToWindows1252(plat::CodePointToUtf8(C), '?');
    // A character without a byte comes back as '?', so a '?' counts only when C itself is '?'.
    if (Byte.size() == 1 && (Byte[0] != '?' || C == U'?'))
        return Byte[0];
    return std::nullopt;
}

// The byte of C in a single-byte Encoding, none when it has none.
std::optional<char> SingleByte(TXmlEncoding Encoding, char32_t C)
{
    switch (Encoding) {
    case TXmlEncoding::Latin1:
        return C <= 0xFF ? std::optional<char>(static_cast<char>(C)) : std::nullopt;
    case TXmlEncoding::Windows1252:
        return Windows1252Byte(C);
    case TXmlEncoding::Ascii:
    // Unknown encodings keep only ASCII, so every other character goes out as a reference.
    case TXmlEncoding::Unknown:
        return C <= 0x7F ? std::optional<char>(static_cast<char>(C)) : std::nullopt;
    case TXmlEncoding::Utf8:
    case TXmlEncoding::Utf16:
        break;
    }
    // The UTF encodings give no single byte; their callers handle them before asking.
    return std::nullopt;
}

std::string EncodedWithCharRefs(std::string_view Utf8Text, TXmlEncoding Encoding)
{
    std::string Bytes;
    Bytes.reserve(Utf8Text.size());
    for (const char32_t C : plat::Utf8ToCodePoints(Utf8Text)) {
        if (const std::optional<char> Byte = SingleByte(Encoding, C))
            Bytes += *Byte;
        else
            Bytes += "&#" + std::to_string(static_cast<std::uint32_t>(C)) + ";";
    }
    return Bytes;
}

// The value of encoding="..." in the XML declaration at the start of Bytes; empty when none.
std::string_view DeclaredEncoding(std::string_view Bytes)
{
    if (!Bytes.starts_with("<?xml"))
        return {};
    // Only the text up to the first "?>" is searched, or all of it when there is none.
    const std::string_view Declaration = Bytes.substr(0, Bytes.find("?>"));
    std::size_t At = Declaration.find("encoding");
    if (At == std::string_view::npos)
        return {};
    // The value's quote, single or double, is the first one after "encoding", and the same quote
    // closes it.
    At = Declaration.find_first_of("\"'", At);
    if (At == std::string_view::npos)
        return {};
    const std::size_t End = Declaration.find(Declaration[At], At + 1);
    if (End == std::string_view::npos)
        return {};
    return Declaration.substr(At + 1, End - At - 1);
}

}  // namespace

std::string SingleByteWithCharRefs(std::string_view Utf8Text, char32_t MaxCodePoint)
{
    std::string Bytes;
    Bytes.reserve(Utf8Text.size());
    for (const char32_t C : plat::Utf8ToCodePoints(Utf8Text)) {
        if (C <= MaxCodePoint)
            Bytes += static_cast<char>(C);
        else
            Bytes += "&#" + std::to_string(static_cast<std::uint32_t>(C)) + ";";
    }
    return Bytes;
}

bool IsXmlEncodingName(std::string_view EncodingName)
{
    // The empty check is needed because XmlEncodingOf takes an empty name as UTF-8.
    return !EncodingName.empty() && XmlEncodingOf(EncodingName) != TXmlEncoding::Unknown;
}

bool XmlEncodingHolds(std::string_view EncodingName, std::string_view Utf8Text)
{
    const TXmlEncoding Encoding = XmlEncodingOf(EncodingName);
    if (Encoding == TXmlEncoding::Utf8 || Encoding == TXmlEncoding::Utf16)
        return true;
    const std::u32string CodePoints = plat::Utf8ToCodePoints(Utf8Text);
    return std::all_of(CodePoints.begin(), CodePoints.end(),
                       [Encoding](char32_t C) { return SingleByte(Encoding, C).has_value(); });
}

std::string XmlFileBytes(std::string_view Utf8Text, std::string_view EncodingName)
{
    const TXmlEncoding Encoding = XmlEncodingOf(EncodingName);
    switch (Encoding) {
    case TXmlEncoding::Utf8:
        return FileBytesOfText(Utf8Text, TTextFileEncoding::Utf8);
    case TXmlEncoding::Utf16:
        return FileBytesOfText(Utf8Text, TTextFileEncoding::Utf16WithMark);
    case TXmlEncoding::Latin1:
    case TXmlEncoding::Windows1252:
    case TXmlEncoding::Ascii:
    case TXmlEncoding::Unknown:
        break;
    }
    return EncodedWithCharRefs(Utf8Text, Encoding);
}

std::string TextOfXmlFileBytes(std::string_view Bytes)
{
    if (HasByteOrderMark(Bytes))
        return TextOfFileBytes(Bytes);
    // Without a mark, the two-byte start "<?" tells UTF-16 by the place of the zero bytes: after
    // each character here, before each in the next test.
    if (Bytes.starts_with(std::string_view("<\0?\0", 4)))
        return plat::Utf16BytesToUtf8(Bytes, false);
    if (Bytes.starts_with(std::string_view("\0<\0?", 4)))
        return plat::Utf16BytesToUtf8(Bytes, true);
    // A single-byte "<?xml" declaring UTF-16 falls through like UTF-8, since its bytes are not
    // UTF-16.
    switch (XmlEncodingOf(DeclaredEncoding(Bytes))) {
    case TXmlEncoding::Latin1:
        return Latin1ToUtf8(Bytes);
    case TXmlEncoding::Windows1252:
        return plat::Windows1252ToUtf8(Bytes);
    case TXmlEncoding::Utf8:
    case TXmlEncoding::Utf16:
    case TXmlEncoding::Ascii:
    case TXmlEncoding::Unknown:
        break;
    }
    // A file with no declared single-byte encoding stays as it is when it is valid UTF-8;
    // otherwise it is read as Windows-1252, so every byte still becomes a character.
    return plat::IsValidUtf8(Bytes) ? std::string(Bytes) : plat::Windows1252ToUtf8(Bytes);
}

}  // namespace skelda::grid
