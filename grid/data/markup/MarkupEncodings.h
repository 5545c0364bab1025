#pragma once

#include <string>
#include <string_view>

namespace skelda::grid {

// The bytes of the HTML and XML files and their UTF-8 text. A file holds what it declares: a
// character its encoding lacks is written as a numeric character reference ("&#233;"), which
// every reader of HTML and XML turns back into the character.

// Each character at or below MaxCodePoint as one byte (0x7F: 7-bit ASCII, 0xFF: ISO-8859-1),
// any other as a character reference. Ill-formed UTF-8 reads as U+FFFD.
std::string SingleByteWithCharRefs(std::string_view Utf8Text, char32_t MaxCodePoint);

// How an XML file is written for the encoding it declares (letter case and the usual aliases
// do not matter): "UTF-8" as UTF-8, "ISO-8859-1" (Latin-1) one byte per character, "UTF-16"
// little endian after its byte-order mark, and any other name as 7-bit ASCII, which every
// ASCII-based encoding reads alike; characters beyond the encoding as references.
std::string XmlFileBytes(std::string_view Utf8Text, std::string_view EncodingName);
// An XML file's text as UTF-8, for a parser that then takes it as UTF-8: a byte-order mark, or
// the UTF-16 form of "<?", selects UTF-8 or UTF-16; else the declaration's encoding: ISO-8859-1
// and Windows-1252 by their bytes, anything else as UTF-8 when the bytes are well-formed UTF-8
// and as Windows-1252 otherwise.
std::string TextOfXmlFileBytes(std::string_view Bytes);

}  // namespace skelda::grid
